/*
 * Drives a row of reel columns and lights the result cells over them. Each Spin is refused while a
 * column still turns; otherwise it hands every column its results with a longer time than the
 * column before, so the reels stop one after another. The frame callback watches the columns and
 * signals when the machine as a whole starts or stops. ShowLine then picks out the cells of a
 * paying line.
 */
#include "SlotMachine.h"

#include "Looks.h"
#include "MiniPokerLoopingList.h"
#include "UILogView.h"
#include "UIManager.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcSlotMachine, "halvex.slot")
// A card column is readied for the cards a spin turns: each of its ten twice over.
static_assert(MiniPokerLoopingList::spinCards == 2 * SlotMachine::cardsPerColumn);
}  // namespace

bool SlotMachine::IsSpinning() const
{
    return std::ranges::any_of(columns, [](const KivoLoopingList* column) { return column && column->IsSpinning(); });
}

void SlotMachine::frame()
{
    // The columns say they have stopped only by hiding: the machine tells its screen once they all have.
    const bool now = IsSpinning();
    // Signals on a change only, not on every frame.
    if (now != m_wasSpinning) {
        m_wasSpinning = now;
        emit spinningChanged();
    }
}

void SlotMachine::takeColumns(const QList<QObject*>& reels)
{
    columns.clear();
    for (QObject* reel : reels) {
        auto* column = qobject_cast<KivoLoopingList*>(reel);
        if (!column)
            qCWarning(lcSlotMachine) << "a machine's column is no reel column:" << reel;
        // A failed cast is still appended, as null, so that later columns keep the index their
        // faces are read by. Loops over the columns therefore test for null.
        columns.append(column);
    }
}

void SlotMachine::UpdateUIByRoom(int skin)
{
    for (KivoLoopingList* column : std::as_const(columns))
        if (column)
            column->UpdateUI(skin);
}

void SlotMachine::prepare()
{
    for (KivoLoopingList* column : std::as_const(columns))
        if (column)
            column->prepare();
}

bool SlotMachine::refusedWhileSpinning() const
{
    if (!IsSpinning())
        return false;
    qCInfo(lcSlotMachine) << "Spinning!!!";
    return true;
}

void SlotMachine::Spin(const Faces& faces)
{
    if (refusedWhileSpinning())
        return;
    for (int i = 0; i < columns.size(); ++i) {
        // With fewer than three rows this stops at reel 0, before any column turns.
        if (faces.size() < 3 || i >= 5) {
            UILogView::Log(QStringLiteral("SlotMachine: Spin throw: the faces hold no reel %1").arg(i));
            return;
        }
        // Row 2 is handed over first and row 0 last. Reel 4 takes 2 + 0.33 × 4 = 3.32 s.
        if (columns[i])
            columns[i]->Spin(slotSpin + slotStep * i, {faces[2][i], faces[1][i], faces[0][i]});
    }
    emit spinningChanged();
}

void SlotMachine::Spin(const QList<CardData>& cards)
{
    if (refusedWhileSpinning())
        return;
    for (int i = 0; i < columns.size(); ++i) {
        // Reel 2 reads cards 20 to 29 and so needs at least 30 in the list.
        if (cards.size() < cardsPerColumn * (i + 1)) {
            UILogView::Log(QStringLiteral("SlotMachine: Spin throw: no ten cards for reel %1").arg(i));
            return;
        }
        QList<int> numbers;
        for (int k = 0; k < cardsPerColumn; ++k)
            numbers.append(cards[cardsPerColumn * i + k].IndexNumber());
        // The ten numbers are doubled to the twenty that the card column makes room for; the
        // assertion at the top ties the two counts together.
        if (columns[i])
            columns[i]->Spin(cardSpin + cardStep * i, numbers + numbers);
    }
    emit spinningChanged();
}

void SlotMachine::SpinTest()
{
    if (refusedWhileSpinning())
        return;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i])
            columns[i]->Spin(3 + 0.75 * i + 0.25 * Looks::below(6), {1, 2, 3});
    emit spinningChanged();
}

void SlotMachine::ShowLine(const QList<qint32>& cells, double delay)
{
    if (delay <= 0) {
        lightCells(cells);
        return;
    }
    // The tween changes nothing and serves as a timer: it carries the result's id, so ending that
    // id also cancels the lighting.
    tweenValue(0, 1, Seconds(delay), [](double) {}).id(resultTweenId).onComplete([this, cells] { lightCells(cells); });
}

void SlotMachine::lightCells(const QList<qint32>& cells)
{
    for (int cell = 0; cell < resultImages.size(); ++cell) {
        Picture* image = resultImages[cell];
        if (!image)
            continue;
        // With cells 0, 1 and 2, those three go to full opacity, each with its own sound, and the
        // others dim to 0.3. An empty list restores every picture silently.
        if (!cells.isEmpty() && !cells.contains(cell)) {
            image->setOpacity(dimmed);
            continue;
        }
        if (!cells.isEmpty())
            UIManager::PlaySound(QStringLiteral("combo_%1").arg(cell));
        image->setOpacity(1);
    }
}
