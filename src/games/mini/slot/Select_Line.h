#pragma once
#include "Component.h"

#include <QPointer>

/// The drawing of one payline over the machine: shown, it draws itself from
/// the first reel to the last, its dots light, and it goes again.
class Select_Line : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* lineDots MEMBER LineDots)
    /// How far the line is drawn, 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    /// The payline's number, 1 to 20.
    Q_PROPERTY(int line MEMBER line NOTIFY lineChanged)

public:
    using Component::Component;

    static constexpr Seconds drawTime{0.35}, holdTime{0.35};

    /// Shows the line and draws it at `speed` (1 the usual pace).
    Q_INVOKABLE void ShowLine(float speed);
    Q_INVOKABLE void ActiveLineDots();
    Q_INVOKABLE void DeActiveLineDots();

    double progress() const { return m_progress; }

    QPointer<QQuickItem> LineDots;
    int line = 0;

signals:
    void progressChanged();
    void lineChanged();

private:
    void setProgress(double value);

    double m_progress = 0;
};
