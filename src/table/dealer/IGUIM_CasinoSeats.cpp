/*
 * Fills the table's seats from the room's user list. SetUsers hands the list to UpdateUIPlayers,
 * which renews the local player's record in ZODIR::me and his own view first, then lets placeSeats
 * fill the seats and empty those nobody took. playersOnBoard maps user ids to views and is what
 * the chip and effect methods look players up in. In Tài Xỉu mode the list is ignored.
 */
#include "IGUIM_Casino.h"

#include "GameManager.h"
#include "UILogView.h"
#include "UIToast.h"
#include "ZODIR.h"

#include <algorithm>

// Who sits where at a house table: the dealer's seat first, then the players' by their order.

int IGUIM_Casino::seatView(qint32 seatOrder)
{
    if (seatOrder == UserData::standing)
        return -1;
    // View 0 is kept for the dealer, so the others move up by one: order 0 sits in view 1, order 3
    // in view 4. Standing users get -1 and no seat.
    return seatOrder == UserData::dealerSeat ? 0 : seatOrder + 1;
}

bool IGUIM_Casino::hasDealerRole()
{
    return ZODIR::me && (ZODIR::me->seatOrder == UserData::dealerSeat || ZODIR::me->owner);
}

void IGUIM_Casino::SetUsers(const QList<UserData>& users)
{
    if (IGUIM_Casino* table = IGUIM_Casino::instance())
        table->UpdateUIPlayers(users);
    else
        qCWarning(lcTable) << "SetUIPlayers: Game UI Controller has been destroyed";
}

void IGUIM_Casino::UpdateUIPlayers(const QList<UserData>& users)
{
    if (casinoMode == CasinoMode::TAIXIU)
        return;
    allUsers = users;
    const qint32 ownId = ZODIR::me ? ZODIR::me->id : 0;
    const auto own = std::find_if(users.begin(), users.end(), [ownId](const UserData& user) { return user.id == ownId; });
    if (own == users.end()) {
        qCCritical(lcTable) << "SetUIPlayers: Ban ko con trong phong!";
        UIToast::Show(QStringLiteral("Bạn đã thoát khỏi phòng hiện tại"), UIToast::ToastType::Warning, 1);
        return;
    }
    auto record = std::make_shared<UserData>(*own);
    // Has to happen before ZODIR::me is replaced, while the old record can still be read.
    if (ZODIR::me)
        record->keepAccountFields(*ZODIR::me);
    ZODIR::me = record;
    currentUser->FillData(record, false);
    playersOnBoard.insert(record->id, currentUser);
    if (isOldVersion) {
        UILogView::Log(QStringLiteral("Version cũ không cần update vị trí user"));
        currentUser->SetReady(true);
        return;
    }
    currentUser->SetReady(false);
    QString failure;
    if (!placeSeats(users, failure)) {
        const QString line = QStringLiteral("UpdateUIPlayers throw ex: ") + failure;
        qCCritical(lcTable).noquote() << line;
        UILogView::Log(line, true);
        UIToast::Show(QStringLiteral("Có sự cố xảy ra, vui lòng thử lại"), UIToast::ToastType::Warning, 1);
        BackBtn_Click();
    }
}

bool IGUIM_Casino::placeSeats(const QList<UserData>& users, QString& failure)
{
    QList<bool> free(players.size(), true);
    const bool started = roomData && roomData->started;
    for (const UserData& user : users) {
        const int view = seatView(user.seatOrder);
        if (view < 0)
            continue;
        // Stops at the first user without a seat. Those before him are already placed, and the
        // caller reports the failure and goes back.
        if (view >= players.size() || !players[view]) {
            failure = QStringLiteral("no seat for seat order %1").arg(user.seatOrder);
            return false;
        }
        free[view] = false;
        PlayerView* seat = players[view];
        seat->FillData(std::make_shared<UserData>(user), false);
        seat->SetReady(true);
        if (!user.isPlayer || !started)
            seat->Reset();
        // For a seated local player this replaces the currentUser entry made earlier, so his chips
        // start from his seat at the table.
        playersOnBoard.insert(user.id, seat);
    }
    for (qsizetype view = 0; view < players.size(); ++view)
        if (free[view] && players[view])
            players[view]->FillData(nullptr, false);
    return true;
}
