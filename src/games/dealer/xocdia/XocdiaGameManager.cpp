/*
 * Plays the end of a coin match: the coins are shown, the result joins the history, and a routine
 * then moves the chips in three steps. Each step works out the winning pots afresh from the record
 * it is handed, so the steps share no other state.
 */
#include "XocdiaGameManager.h"

#include "dealer/IGUIM_Casino.h"

/// The steps of a match's end on this table.
namespace XocDiaEnd {
using DealerEnd::Record;

/// The winning main and side pot; two coins of each colour win no side pot.
QList<qint32> winners(const Record& record) { return DealerEnd::onBoard({record.data.vi.mainPot, record.data.vi.smallPot}); }

void takeTheLosers(const Record& record)
{
    IGUIM_Casino::TakeChipToHost(winners(record));
    IGUIM_Casino::SetResult(winners(record));
}

void payTheWinners(const Record& record)
{
    DealerEnd::placeShown(record);
    const CasinoVi& vi = record.data.vi;
    const QList<qint32> main = DealerEnd::onBoard({vi.mainPot}), side = DealerEnd::onBoard({vi.smallPot});
    // The record's mainPot and smallPot only decide whether a payment is made; the pot that
    // receives it comes from the pots of the same name in vi.
    if (record.data.mainPot != 0)
        for (const qint32 pot : main)
            IGUIM_Casino::AddChipFromHost(pot);
    if (record.data.smallPot != 0)
        for (const qint32 pot : side)
            IGUIM_Casino::AddChipFromHost(pot);
    // The player's own record pays his pots once more.
    if (record.hasUser && record.hasProperties) {
        // Any main pot other than 1 is paid on pot 2 here, without the onBoard filter used above.
        IGUIM_Casino::AddChipFromHost(vi.mainPot == 1 ? 1 : 2);
        for (const qint32 pot : side)
            IGUIM_Casino::AddChipFromHost(pot);
    }
}

void sendHome(const Record& record)
{
    DealerEnd::resultTexts(record);
    IGUIM_Casino::TakeChipToUser(true, winners(record));
}

constexpr DealerEnd::Step steps[]{{takeTheLosers}, {payTheWinners, nullptr, DealerEnd::keepBalances}, {sendHome}};
}  // namespace XocDiaEnd

Routine XocdiaGameManager::EndedMatch(DealerEnd::Record data) { return DealerEnd::play(XocDiaEnd::steps, std::move(data)); }

void XocdiaGameManager::_wc_OnEndMatch(const QByteArray& payLoadBytes)
{
    // The base class handles the payload first, even when no record can be read from it.
    CasinoGameManager::_wc_OnEndMatch(payLoadBytes);
    std::optional<DealerEnd::Record> record = DealerEnd::result(payLoadBytes);
    if (!record)
        return;
    if (!record->data.vi.face.isEmpty())
        IGUIM_Casino::SetVis(record->data.vi.face);
    IGUIM_Casino::AddHistory(record->data.vi);
    IGUIM_Casino::Open();
    // Last, because the move empties the record that the coins and the history are read from.
    start(EndedMatch(std::move(*record)));
}
