#include "MiniPlayShared.h"

#include "AvatarView.h"
#include "BuildWarpHelper.h"
#include "UILogView.h"
#include "UIToast.h"
#include "PopupHistory.h"
#include "ZODIR.h"

#include <QRandomGenerator>
#include <algorithm>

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
    QList<std::pair<quint32, CardData>> keyed;
    for (const CardData& card : std::as_const(cards))
        keyed.append({QRandomGenerator::global()->generate(), card});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 0; i < cards.size(); ++i)
        cards[i] = keyed[i].second;
}

}  // namespace MiniPlayShared
