#include "MiniPlayShared.h"

#include "AvatarView.h"
#include "BuildWarpHelper.h"
#include "UILogView.h"
#include "UIToast.h"
#include "PopupHistory.h"
#include "ZODIR.h"

#include <algorithm>
#include <numeric>

namespace MiniPlayShared {

void takeBalance(qint64 gold)
{
    const std::shared_ptr<UserData>& me = ZODIR::me;
    if (!me)
        return;
    me->gold = gold;
    if (ZODIR* shell = ZODIR::instance(); shell && shell->meView)
        shell->meView->FillData(me);
}

void openHistory(LobbyId game)
{
    // The registry's window, over whatever lies beneath, keeps the game that opened it.
    App::Popups::MainMenu::PopupHistory::open(0, game, Enums::HistoryType::USER);
}

void subscribeAt(LobbyId game, qint64 bet, const std::weak_ptr<int>& alive, std::function<void()> restore)
{
    constexpr double toastFor = 1;
    UIToast::ShowLoading(QString(), toastFor);
    BuildWarpHelper::MINI_Sub(game, bet, 1, [alive, restore = std::move(restore)] {
        UIToast::Hide();
        UILogView::Log(QStringLiteral("MINI_Sub  MINI_SPIN is time out"));
        if (!alive.expired() && restore)
            restore();
    });
}

void unsubscribe(LobbyId game, const std::weak_ptr<int>& alive, std::function<void()> reopen)
{
    BuildWarpHelper::MINI_UnSub(game, [alive, reopen = std::move(reopen)] {
        UILogView::Log(QStringLiteral("MINI_UnSub is timeout!"));
        if (!alive.expired() && reopen)
            reopen();
    });
}

QList<CardData> deck()
{
    QList<CardData> cards;
    for (int i = 0; i < 52; ++i)
        cards.append(fromWire(CardData(i / 4 + 1, i % 4 + 1)));
    return cards;
}

CardData fromWire(const CardData& card)
{
    // The card views number their suits from 0.
    return CardData(card.card, card.face - 1);
}

void shuffle(QList<CardData>& cards)
{
    // Looks only, and the same every time: the reel's strip steps through the deck by a stride
    // that shares no factor with its size, so neighbours on the strip are far apart in the deck.
    const qsizetype count = cards.size();
    if (count < 2)
        return;
    qsizetype stride = 19;
    while (std::gcd(stride, count) != 1)
        ++stride;
    const QList<CardData> deck = cards;
    for (qsizetype i = 0; i < count; ++i)
        cards[i] = deck[(i * stride) % count];
}

}  // namespace MiniPlayShared
