/*
 * Plays the end of a Bầu Cua match: the handler reads the record, shows its faces in the opened
 * bowl and starts a payout of three timed steps. The winning pots come from the record's pots and
 * the marked result from its faces, and both lists lose whatever lies outside the board's 1 to 6.
 */
#include "BAUCUAGameManager.h"

#include "dealer/IGUIM_Casino.h"

/// The steps of a match's end on this table.
namespace BauCuaEnd {
using DealerEnd::Record;

/// The pots the dice show, in the record's order.
QList<qint32> winners(const Record& record)
{
    QList<qint32> pots;
    for (const Slot& slot : record.data.pots)
        pots.append(slot.pot);
    return DealerEnd::onBoard(pots);
}

void takeTheLosers(const Record& record)
{
    IGUIM_Casino::TakeChipToHost(winners(record));
    IGUIM_Casino::SetResult(DealerEnd::onBoard(record.data.vi.faces));
}

/// The dealer pays nothing when no winning pot carries a payment.
bool nothingPaid(const Record& record)
{
    return std::none_of(record.data.pots.begin(), record.data.pots.end(), [](const Slot& slot) { return slot.bet > 0; });
}

void payTheWinners(const Record& record)
{
    for (const qint32 pot : winners(record))
        IGUIM_Casino::AddChipFromHost(pot);
}

void sendHome(const Record& record)
{
    DealerEnd::placeShown(record);
    DealerEnd::resultTexts(record);
    IGUIM_Casino::TakeChipToUser(true, winners(record));
}

// With the 2 s gap the steps fall at 2, 4 and 6 s, or at 2 and 4 s when nothing is paid. Once the
// next match is dealt, only the last step still acts, and it updates the balances alone.
constexpr DealerEnd::Step steps[]{{takeTheLosers}, {payTheWinners, nothingPaid}, {sendHome, nullptr, DealerEnd::keepBalances}};
}  // namespace BauCuaEnd

Routine BAUCUAGameManager::EndedMatch(DealerEnd::Record data) { return DealerEnd::play(BauCuaEnd::steps, std::move(data)); }

void BAUCUAGameManager::_wc_OnEndMatch(const QByteArray& payLoadBytes)
{
    CasinoGameManager::_wc_OnEndMatch(payLoadBytes);
    std::optional<DealerEnd::Record> record = DealerEnd::result(payLoadBytes);
    if (!record)
        return;
    // The faces are set before the bowl opens, so it opens on this match's dice.
    if (!record->data.vi.faces.isEmpty())
        IGUIM_Casino::SetVis(record->data.vi.faces);
    IGUIM_Casino::AddHistory(record->data.vi);
    IGUIM_Casino::Open();
    start(EndedMatch(std::move(*record)));
}
