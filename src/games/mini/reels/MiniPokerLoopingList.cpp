/*
 * Runs a column of playing cards that turns and then rests on its results. A spin puts one card
 * view per result number on the strip, slides the strip by that count, gives as many items back
 * and copies the cards that remain to the still result panel. When idle, strip and panel are both
 * filled from one starting rank.
 */
#include "MiniPokerLoopingList.h"

namespace {
/// A reel's cards lie face up from the start: a turn this fast ends within the frame.
constexpr double faceUpAtOnce = 1000;
}  // namespace

void MiniPokerLoopingListResult::SetData(const QList<CardData>& records)
{
    // Stops at the shorter list: surplus records are ignored and surplus views keep their card.
    for (int i = 0; i < records.size() && i < cards.size(); ++i)
        if (cards[i]) {
            cards[i]->SetData(records[i]);
            cards[i]->SetFlip(true, faceUpAtOnce);
        }
}

Card* MiniPokerLoopingList::cardOf(QQuickItem* item)
{
    if (auto* card = qobject_cast<Card*>(item))
        return card;
    return item ? item->findChild<Card*>() : nullptr;
}

MiniPokerLoopingListResult* MiniPokerLoopingList::result() const
{
    if (!resultPanel)
        return nullptr;
    if (auto* own = qobject_cast<MiniPokerLoopingListResult*>(resultPanel.data()))
        return own;
    return resultPanel->findChild<MiniPokerLoopingListResult*>();
}

void MiniPokerLoopingList::UpdateUI(int roomId)
{
    Q_UNUSED(roomId)
    for (int i = 0; i < allItems.size(); ++i)
        if (Card* card = cardOf(allItems[i])) {
            // Faces cycle from 1 to 4, so item 5 shows face 5 % 4 + 1 = 2.
            card->SetData(record(startCard, i % 4 + 1));
            card->SetFlip(true, faceUpAtOnce);
        }
    if (MiniPokerLoopingListResult* panel = result())
        panel->SetData({record(startCard, 1), record(startCard, 2), record(startCard, 3)});
}

QQuickItem* MiniPokerLoopingList::CreateItem(QQuickItem* parent, int card, int face)
{
    Q_UNUSED(parent)
    QQuickItem* item = takeItem();
    if (Card* view = cardOf(item)) {
        view->SetData(record(card, face));
        view->SetFlip(true, faceUpAtOnce);
    }
    return item;
}

Routine MiniPokerLoopingList::DoSpin(double time, QList<int> results)
{
    const int count = int(results.size());
    for (const int number : std::as_const(results)) {
        // Number 51 gives rank 51 / 4 + 1 = 13 and face 51 % 4 + 1 = 4, which record() passes on
        // as suit 3.
        const auto [rank, face] = decode(number);
        CreateItem(rect, rank, face);
    }
    co_await wait(startDelay);
    slide(time, count, QLatin1String(tweenId), [this, count] {
        // The items go back first, so that the loop below reads just the cards still on the strip.
        giveBack(count, false);
        QList<CardData> shown;
        for (const QPointer<QQuickItem>& item : std::as_const(allItems))
            if (const Card* card = cardOf(item))
                shown.append(card->cardData);
        if (MiniPokerLoopingListResult* panel = result())
            panel->SetData(shown);
    });
}
