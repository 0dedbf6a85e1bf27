/*
 * Turns a match's end payload into a timed payout on the shared table, and keeps the player's bet
 * total and cancel button in step with his bets. _wc_OnEndMatch parses the payload, shows the dice
 * and starts a routine over the steps in TaiXiuEnd, which all read the one record moved into it.
 * OnSetBet and OnClearBet change the table between payouts, and both do nothing until the table
 * and the player exist.
 */
#include "TaiXiuGameManager.h"

#include "ZODIR.h"
#include "dealer/IGUIM_Casino.h"

namespace {
const QString cancelBets = QStringLiteral("CASINO_huycuoc_btn");
}  // namespace

/// The steps of a match's end on this table.
namespace TaiXiuEnd {
using DealerEnd::Record;

void takeTheLoser(const Record& record)
{
    IGUIM_Casino::HideBatDia();
    if (IGUIM_Casino* table = IGUIM_Casino::instance())
        table->ShowGoDice();
    IGUIM_Casino::TakeChipToHostTaiXiu(record.data.vi.results);
    IGUIM_Casino::SetResultTaiXiu(record.data.vi.results);
}

void payTheWinner(const Record& record)
{
    const QList<qint32>& results = record.data.vi.results;
    // The results list is indexed from 0 while the table's pots count from 1, so results {0, 5}
    // pay pot 2 only.
    for (qsizetype i = 0; i < results.size(); ++i)
        if (results[i] > 0)
            IGUIM_Casino::AddChipFromHost(static_cast<qint32>(i + 1));
    if (record.data.chipChange != 0)
        IGUIM_Casino::SpawnTextEfx(DealerEnd::coinText(record.data.chipChange), QPointF(), true);
}

// Assigns the record's balance instead of adding the change, so running it again with the same
// record gives the same gold. That matters because sendHome calls it and the last step also lists
// it on its own.
void countTheBalance(const Record& record)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    // A record without a balance leaves the player's as it is.
    if (record.hasGold && ZODIR::me) {
        ZODIR::me->gold = record.data.gold;
        if (table && table->currentUser && table->currentUser->moneyView)
            table->currentUser->moneyView->FillData(MoneyType::FREE, record.data.gold, true);
    }
}

void sendHome(const Record& record)
{
    countTheBalance(record);
    IGUIM_Casino* table = IGUIM_Casino::instance();
    IGUIM_Casino::TakeChipToUser(true, DealerEnd::onBoard({record.data.vi.mainPot, record.data.vi.smallPot}));
    if (table)
        table->UpdateTotalBet(0);
}

constexpr DealerEnd::Step steps[]{{takeTheLoser}, {payTheWinner}, {sendHome, nullptr, countTheBalance}};
}  // namespace TaiXiuEnd

Routine TaiXiuGameManager::EndedMatch(DealerEnd::Record data) { return DealerEnd::play(TaiXiuEnd::steps, std::move(data)); }

void TaiXiuGameManager::created()
{
    // Api is a QPointer, so it turns null by itself when this table is destroyed.
    Api = this;
    CasinoGameManager::created();
}

void TaiXiuGameManager::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnTaiXiuClearBet, [this](const QByteArray& payloads) { OnClearBet(payloads); });
}

void TaiXiuGameManager::_wc_OnEndMatch(const QByteArray& payLoadBytes)
{
    CasinoGameManager::_wc_OnEndMatch(payLoadBytes);
    std::optional<DealerEnd::Record> record = DealerEnd::result(payLoadBytes);
    // A payload that gives no record ends here, after the base class has handled it: no dice, no
    // payout, and the cancel button stays as it was.
    if (!record)
        return;
    if (!record->data.vi.faces.isEmpty()) {
        IGUIM_Casino::SetVis(record->data.vi.faces);
        IGUIM_Casino::SetResultDice(record->data.vi.faces);
    }
    IGUIM_Casino::Open();
    // The record is moved into the routine, so anything that reads it must come before this line.
    start(EndedMatch(std::move(*record)));
    IGUIM_Casino::SetButtonActive(cancelBets, false);
}

void TaiXiuGameManager::OnSetBet(const CasinoTurnData& casinoData)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    if (!table || !ZODIR::me)
        return;
    // The answer to the player's own bet names nobody; another's bet is his and leaves the player's total alone.
    const qint32 bettor = casinoData.user.id;
    if (bettor != 0 && bettor != ZODIR::me->id) {
        // The server's pot 0 is the table's pot 1, hence the added one here and for the player's
        // own chip below.
        IGUIM_Casino::SpawnChipSprite(bettor, casinoData.pot + 1, -2);
        return;
    }
    table->UpdateTotalBet(casinoData.total);
    IGUIM_Casino::SpawnChipSprite(ZODIR::me->id, casinoData.pot + 1, -2);
    IGUIM_Casino::SetButtonActive(cancelBets, true);
}

void TaiXiuGameManager::OnClearBet(const QByteArray&)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    if (!table || !ZODIR::me)
        return;
    table->UpdateTotalBet(0);
    IGUIM_Casino::ClearUserBet(ZODIR::me->id);
    IGUIM_Casino::SetButtonActive(cancelBets, false);
}
