#include "PlayerMoneyView.h"

#include "menu/ManagerUIViewButton.h"

#include "CheckedCoins.h"
#include "AvatarView.h"
#include "GameManager.h"
#include "ZODIR.h"

void PlayerMoneyView::FillData(const std::shared_ptr<UserData>& record, bool isEndMatch) { show(record, true, isEndMatch); }

void PlayerMoneyView::FillDataPlayer(const std::shared_ptr<UserData>& record, bool isEndMatch)
{
    show(record, record && ZODIR::me && record->id == ZODIR::me->id, isEndMatch);
}

void PlayerMoneyView::show(const std::shared_ptr<UserData>& record, bool asCurrentUser, bool isEndMatch)
{
    if (!record || !moneyNumber) {
        qCInfo(lcTable) << "a money view without a record or a counter shows nothing";
        return;
    }
    userData = record;
    takeBalance(*record, isEndMatch);
    // The label shows the figure whole: the counter adds no change of its own to it.
    moneyNumber->setChipChange(0);
    moneyNumber->FillData(balance.figure(), QString(), 1, true, asCurrentUser, isEndMatch);
    // The record now holds its balance, so filling it again counts its change no second time.
    record->gold = balance.figure();
    record->chipChange = 0;
    tellShell(record->id);
}

void PlayerMoneyView::tellShell(qint32 id) const
{
    if (!ZODIR::me || id != ZODIR::me->id)
        return;
    // The player's own figure is his balance in the shell too, and the header's beside his picture.
    ZODIR::me->gold = balance.figure();
    if (ZODIR* shell = ZODIR::instance(); shell && shell->meView)
        shell->meView->FillMoney(*ZODIR::me);
}

void PlayerMoneyView::takeBalance(const UserData& record, bool isEndMatch)
{
    if (isEndMatch || record.chipChange == 0)
        return balance.state(record.gold);
    // A notice without a balance brings the change alone. It counts once: the record, filled, holds it.
    if (record.gold == 0) {
        balance.add(record.chipChange);
        return;
    }
    // Mid-match a seat hears its change with the balance it starts from.
    if (const std::optional<Coins> now = CheckedCoins::add(record.gold, record.chipChange))
        balance.state(*now);
    else
        qCWarning(lcTable) << "a change past the range of a balance leaves the seat's money as it was";
}

void PlayerMoneyView::FillData(MoneyType, qint64 value, bool)
{
    if (!moneyNumber)
        return;
    // The amount is the server's balance: the change it holds is not added again.
    balance.state(value);
    moneyNumber->setChipChange(0);
    moneyNumber->FillData(value, QString(), 1, true, false, false);
    if (!userData)
        return;
    userData->gold = value;
    userData->chipChange = 0;
    tellShell(userData->id);
}

void PlayerMoneyView::UpdateBet(qint64 value)
{
    if (moneyNumber)
        moneyNumber->FillData(value, QString(), 1, true, false, false);
}

void PlayerMoneyView::ShowTopUp()
{
    if (ManagerUIViewButton* buttons = ManagerUIViewButton::instance())
        buttons->OpenPopupInApp();
}
