#pragma once
#include "Component.h"

#include <QList>
#include <QString>

/// Mini Tài Xỉu's bowl: its three dice and the match's countdown, a number
/// and a ring filled by the time left. Each of the last seconds beats once,
/// on which the number keeps its text while the beat plays.
class BatDiaTaiXiu : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY countdownChanged)
    Q_PROPERTY(double ringFill READ ringFill NOTIFY countdownChanged)
    Q_PROPERTY(bool countdownShown READ countdownShown NOTIFY countdownChanged)
    Q_PROPERTY(QList<int> faces READ faces NOTIFY facesChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY openChanged)

public:
    explicit BatDiaTaiXiu(QQuickItem* parent = nullptr)
        : Component(parent), m_tweenId(QStringLiteral("TaiXiuCountDown%1").arg(quintptr(this)))
    {
    }

    /// From this many seconds left on, each half second below a whole one beats.
    static constexpr double beatsFrom = 6.5;

    /// Starts the countdown from `time` seconds, in place of any running; 1 s or less hides it.
    Q_INVOKABLE void SetTime(double time);
    /// The dice shown, and their sum kept.
    void SetVis(const QList<qint32>& faces);
    int getPoint() const { return m_point; }
    Q_INVOKABLE void Close();

    QString countdownText() const { return m_text; }
    double ringFill() const { return m_fill; }
    bool countdownShown() const { return m_shown; }
    QList<int> faces() const { return m_faces; }
    bool isOpen() const { return m_isOpen; }

signals:
    void countdownChanged();
    void facesChanged();
    void openChanged();
    /// One of the last seconds: the countdown's beat plays.
    void countDownBeat();

protected:
    void activated() override;
    void deactivated() override;

private:
    void step(double left);

    QString m_text;
    double m_fill = 0;
    bool m_shown = false;
    double m_time = 0;
    double m_threshold = 0;
    QList<int> m_faces{1, 2, 3};
    qint32 m_point = 6;
    bool m_isOpen = false;
    /// The countdown's tween is this bowl's alone, whether it was started while shown or hidden.
    QString m_tweenId;
};
