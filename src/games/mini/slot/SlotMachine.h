#pragma once
#include "CardRecords.h"
#include "Component.h"
#include "KivoLoopingList.h"
#include "widgets/Picture.h"

#include <QQmlListProperty>
#include <array>

/// A machine of reel columns and its fifteen result cells, numbered
/// row × 5 + reel. Every delayed step of a result carries `resultTweenId`,
/// so that the next result ends them all at once.
class SlotMachine : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<KivoLoopingList> columns READ columnList)
    Q_PROPERTY(QQmlListProperty<Picture> resultImages READ imageList)
    Q_PROPERTY(QString resultTweenId MEMBER resultTweenId)
    Q_PROPERTY(bool spinning READ IsSpinning NOTIFY spinningChanged)

public:
    using Component::Component;

    using Faces = QList<std::array<qint32, 5>>;
    static constexpr double slotSpin = 2, slotStep = 0.33, cardSpin = 1.5, cardStep = 0.4;
    static constexpr int cardsPerColumn = 10;
    /// A cell that a paying line leaves out.
    static constexpr double dimmed = 0.3;

    bool IsSpinning() const;
    void UpdateUIByRoom(int skin);
    /// Readies every column's pool for spins: what a spin shows is then made ahead.
    void prepare();
    /// Column i lands on faces[2][i], faces[1][i], faces[0][i] in 2 + 0.33 × i s.
    void Spin(const Faces& faces);
    /// Column i turns its ten cards twice over in 1.5 + 0.4 × i s.
    void Spin(const QList<CardData>& cards);
    /// A demonstration turn of every column onto 1, 2, 3.
    Q_INVOKABLE void SpinTest();
    /// Takes the columns in order, for a screen whose reels stand apart from the machine:
    /// the card windows' list bound in place fails where their QML is compiled ahead of time.
    Q_INVOKABLE void takeColumns(const QList<QObject*>& reels);
    /// After `delay` (at once when none) lights `cells` and dims the rest; no cells light them all.
    void ShowLine(const QList<qint32>& cells, double delay);

    QList<KivoLoopingList*> columns;
    QList<Picture*> resultImages;
    QString resultTweenId = QStringLiteral("SlotResultTween");

signals:
    void spinningChanged();

protected:
    void started() override { requestFrames(); }
    void frame() override;

private:
    bool refusedWhileSpinning() const;
    void lightCells(const QList<qint32>& cells);
    QQmlListProperty<KivoLoopingList> columnList() { return {this, &columns}; }
    QQmlListProperty<Picture> imageList() { return {this, &resultImages}; }

    bool m_wasSpinning = false;
};
