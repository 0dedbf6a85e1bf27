// The history list's jackpot kind, every player's jackpot wins in a game, and
// the lottery panel's own load.
#include "HistoryListView.h"

#include "BuildWarpHelper.h"
#include "LongConverter.h"
#include "UILogView.h"
#include "UIToast.h"

#include <QLoggingCategory>
#include <array>

namespace {
Q_LOGGING_CATEGORY(lcJackpots, "halvex.social.history")

using L = LobbyId;

/// The slot rooms, whose jackpot wins are asked at the table.
constexpr std::array slotRoomJackpotLobbies{L::SLOT,  L::LOTTERY_GAMES, L::SLOT2, L::SLOT3, L::SLOT4,
                                            L::SLOT5, L::SLOT6,         L::SLOT7, L::SLOT8, L::SLOT9};
/// The mini games with a jackpot, asked on their own number.
constexpr std::array miniJackpotLobbies{L::XENG_HOAQUA, L::MINI_TAIXIU, L::MINI_SPIN, L::MINI_POKER,
                                        L::MINI_CAOTHAP};

template <std::size_t N>
bool inGroup(const std::array<LobbyId, N>& group, LobbyId lobby)
{
    return std::find(group.begin(), group.end(), lobby) != group.end();
}
}  // namespace

void HistoryListView::askJackpots()
{
    const LobbyId lobby = lobbyId;
    if (inGroup(slotRoomJackpotLobbies, lobby)) {
        BuildWarpHelper::SLOT_GetSlotHistory([lobby] {
            UILogView::Log(QStringLiteral("SLOT_GetSlotHistory ") + nameOf(lobby) + QStringLiteral(" is time out!"));
        });
        return;
    }
    // A game without a jackpot has no wins to ask for: its number is another request's.
    if (!inGroup(miniJackpotLobbies, lobby)) {
        UIToast::ShowNotification(emptyJackpotHistory);
        return;
    }
    BuildWarpHelper::MINI_GetJackpotHis(qint32(lobby), [lobby] {
        UILogView::Log(QStringLiteral("MINI_GetJackpotHis ") + nameOf(lobby) + QStringLiteral(" is time out!"));
    });
}

void HistoryListView::Wc_OnJackpotHistory(const QList<HistoryBase>& list, LobbyId lobby)
{
    // Another game's wins, for a list shown beside this one, are not this list's.
    if (!sameHistory(lobby, lobbyId))
        return;
    if (list.isEmpty()) {
        UIToast::ShowNotification(emptyJackpotHistory);
        return;
    }
    qsizetype number = 0;
    for (const HistoryBase& entry : list) {
        ++number;
        if (entry.time.isNull()) {
            qCWarning(lcJackpots).noquote() << "Wc_OnSlotHuHistory: the entry has no time";
            continue;
        }
        listData.append({{QString::number(number), entry.displayName, entry.time, LongConverter::ToFull(entry.bet),
                          LongConverter::ToFull(entry.win)}});
    }
    FillData();
}

void HistoryListView::Get_DataLottery(bool reload)
{
    if (reload)
        clear();
    UpdateLabels();
    UIToast::ShowLoading(QString());
    askOwnHistory();
}
