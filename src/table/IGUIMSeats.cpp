/*
 * Seats the users of a room's list round the table: the own player on currentUser, the others on
 * views worked out from their seat order. UpdateUIPlayers renews the shell's own record first,
 * then placeOthers asks seatView for each other user's view. When the own player is missing from
 * the list, or another has no view, a toast tells the player and the table is left.
 */
#include "CardGameManager.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "UILogView.h"
#include "UIToast.h"
#include "ZODIR.h"

namespace {
/// The seat views by the other's place counted round the table from the player: 1 right, 2 across, 3 left.
constexpr int viewByPlace[] = {-1, 2, 0, 1};
constexpr qint32 tableSeats = 4;
}  // namespace

int IGUIM::seatView(qint32 ownSeat, qint32 seatOrder, LobbyId lobby)
{
    if (ownSeat < 0 || ownSeat >= tableSeats)
        return -1;
    if (lobby == LobbyId::TLMNDL_SOLO)
        return 0;
    if (seatOrder < 0 || seatOrder >= tableSeats || seatOrder == ownSeat)
        return -1;
    // Adding tableSeats keeps the remainder from going negative: own seat 3 and other seat 0 give
    // (0 - 3 + 4) % 4 = 1, so view 2.
    return viewByPlace[(seatOrder - ownSeat + tableSeats) % tableSeats];
}

int IGUIM::maxPlayerInGame() const
{
    switch (PlaceState::lobbyId()) {
    case LobbyId::TLMNDL_SOLO:
    case LobbyId::PHOM_SOLO:
    case LobbyId::SAM_SOLO: return 2;
    default: return static_cast<int>(players.size()) + 1;
    }
}

void IGUIM::UpdateUIPlayers(const QList<UserData>& users)
{
    const qint32 ownId = ZODIR::me ? ZODIR::me->id : 0;
    const auto own = std::find_if(users.begin(), users.end(), [ownId](const UserData& user) { return user.id == ownId; });
    if (own == users.end()) {
        UIToast::Show(QStringLiteral("Bạn đã thoát khỏi phòng hiện tại"), UIToast::ToastType::Warning, 1);
        ZODIR::GoBack();
        return;
    }
    auto record = std::make_shared<UserData>(*own);
    if (ZODIR::me)
        record->keepAccountFields(*ZODIR::me);
    // Must come before the seats are filled: PlayerView::FillData and placeOthers read ZODIR::me
    // to tell the own player from the others.
    ZODIR::me = record;
    const bool started = roomData && roomData->started;
    currentUser->FillData(record, false);
    currentUser->SetReady(record->isReady);
    AddOrUpdatePlayerOnBoard(record->id, currentUser);
    if (!started)
        currentUser->Reset();
    QString failure;
    if (!placeOthers(users, record->seatOrder, started, failure)) {
        UILogView::Log(QStringLiteral("UpdateUIPlayers: ") + failure, true);
        UIToast::Show(QStringLiteral("Có sự cố xảy ra, vui lòng thử lại"), UIToast::ToastType::Warning, 1);
        BackBtn_Click();
    }
}

bool IGUIM::placeOthers(const QList<UserData>& users, qint32 ownSeat, bool started, QString& failure)
{
    const qint32 ownId = ZODIR::me->id;
    const LobbyId lobby = PlaceState::lobbyId();
    for (const UserData& user : users) {
        if (user.id == ownId)
            continue;
        const int view = seatView(ownSeat, user.seatOrder, lobby);
        if (view < 0 || view >= players.size() || !players[view]) {
            failure = QStringLiteral("no seat for seat order %1 beside the own %2").arg(user.seatOrder).arg(ownSeat);
            return false;
        }
        PlayerView* seat = players[view];
        // A new copy each time makes PlayerView::FillData refresh avatar and money, which it skips
        // for the record it already holds.
        seat->FillData(std::make_shared<UserData>(user), false);
        seat->SetReady(user.isReady);
        if (!user.isPlayer || !started)
            seat->Reset();
        // Reset does not run for a player in a started match and keeps the bet in BACAY, so the
        // bet is cleared here.
        seat->SetBet(0);
        AddOrUpdatePlayerOnBoard(user.id, seat);
    }
    return true;
}
