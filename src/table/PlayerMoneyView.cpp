#include "PlayerMoneyView.h"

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
    moneyNumber->setChipChange(record->chipChange);
    moneyNumber->FillData(record->gold, QString(), 1, true, asCurrentUser, isEndMatch);
    // The player's balance is what his seat shows: mid-match that is the amount with its change.
    if (ZODIR::me && record->id == ZODIR::me->id)
        ZODIR::me->gold = moneyNumber->next;
}

void PlayerMoneyView::FillData(MoneyType, qint64 value, bool isSetChipChange)
{
    if (!moneyNumber)
        return;
    moneyNumber->setChipChange(userData && isSetChipChange ? userData->chipChange : 0);
    moneyNumber->FillData(value, QString(), 1, true, false, false);
}

void PlayerMoneyView::UpdateBet(qint64 value)
{
    if (moneyNumber)
        moneyNumber->FillData(value, QString(), 1, true, false, false);
}
