/*
 * Turns what each seat won or lost into changes that sum to zero with the fee, and books them.
 * `settle` gathers the stakes with the balances that can pay, `divide` does the arithmetic without
 * touching any state, the book takes the result, and only then do the seats get their new
 * balances. The `payBack` methods return a pot to its payers through the same `share` and the same
 * book. Parties are matched by index in stakes, seats, changes and the book's totals, so their
 * order must be kept.
 */
#include "MatchSettlement.h"

#include <QLoggingCategory>
#include <algorithm>
#include <numeric>

namespace {
Q_LOGGING_CATEGORY(lcSettlement, "practice.settlement")

/// Wide enough for a weight times a total.
__extension__ typedef __int128 Wide;

/// `total` shared by `weights`, each share rounded down and what is left
/// given a unit at a time to the largest remainders, the first seat first.
QList<qint64> share(const QList<qint64>& weights, qint64 total)
{
    // A sum that would not fit counts as 0 here, and every share is then 0.
    const qint64 whole = Chips::sum(weights).value().value_or(0);
    QList<qint64> shares(weights.size(), 0);
    if (whole <= 0 || total <= 0)
        return shares;
    QList<qint64> remainders(weights.size(), 0);
    qint64 given = 0;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        // The product may need 128 bits. No weight exceeds `whole`, so the quotient is at most
        // `total` and fits 64 again.
        const Wide part = static_cast<Wide>(weights[i]) * total;
        shares[i] = static_cast<qint64>(part / whole);
        remainders[i] = static_cast<qint64>(part % whole);
        given += shares[i];
    }
    QList<qsizetype> byRemainder(weights.size());
    std::iota(byRemainder.begin(), byRemainder.end(), 0);
    // Weights 5, 3 and 2 sharing 7 get 3, 2 and 1 with remainders 5, 1 and 4; the unit left makes
    // it 4, 2 and 1.
    std::stable_sort(byRemainder.begin(), byRemainder.end(),
                     [&](qsizetype a, qsizetype b) { return remainders[a] > remainders[b]; });
    // Rounding leaves fewer units than there are remainders above 0, so one pass is enough and a
    // weight of 0 gets none.
    for (qsizetype i = 0; given < total && i < byRemainder.size(); ++i, ++given)
        ++shares[byRemainder[i]];
    return shares;
}
}  // namespace

qint64 MatchSettlement::Outcome::changeOf(qint32 accountId) const
{
    const Change* change = of(accountId);
    return change ? change->chipChange : 0;
}

const MatchSettlement::Change* MatchSettlement::Outcome::of(qint32 accountId) const
{
    const auto found = std::find_if(changes.begin(), changes.end(),
                                    [accountId](const Change& change) { return change.accountId == accountId; });
    return found == changes.end() ? nullptr : &*found;
}

std::optional<MatchSettlement::Outcome> MatchSettlement::divide(const QList<Stake>& stakes, qint64 bet)
{
    // Each stake adds to both lists, with 0 where it does not belong, so indexes stay those of
    // `stakes`. A balance below 0 pays nothing.
    QList<qint64> owed, won;
    for (const Stake& stake : stakes) {
        // The most a loser can owe is all he has, so only a gain's size is left to check.
        owed.append(stake.due < 0 ? -std::max(stake.due, -std::max<qint64>(stake.balance, 0)) : 0);
        won.append(std::max<qint64>(stake.due, 0));
    }
    const std::optional<qint64> paid = Chips::sum(owed).value(), claimed = Chips::sum(won).value();
    if (!paid || !claimed)
        return std::nullopt;
    // What changes hands: no more than the losers can pay, nor than the winners are owed.
    const qint64 moved = std::min(*paid, *claimed);
    // `moved` exceeds neither sum, so no share exceeds its weight, even with a leftover unit.
    const QList<qint64> payments = share(owed, moved), gains = share(won, moved);
    Outcome outcome;
    Chips fees;
    for (qsizetype i = 0; i < stakes.size(); ++i) {
        const qint64 fee = stakes[i].feeFree ? 0 : feeOn(gains[i], bet);
        // At a bet of 1000, A owes 300 but has 200, B owes 100 and has it, and C is due 400. Then
        // 300 moves, the fee is 15, and the changes are -200, -100 and +285.
        const qint64 change = gains[i] - fee - payments[i];
        const std::optional<qint64> balance = (Chips(stakes[i].balance) + change).value();
        if (!balance)
            return std::nullopt;
        fees += fee;
        outcome.changes.append({stakes[i].accountId, change, *balance, gains[i]});
    }
    outcome.fee = fees.value().value_or(0);
    return outcome;
}

std::optional<MatchSettlement::Outcome> MatchSettlement::settle(PortalPlaces::Table& table, const QList<Result>& results,
                                                                std::optional<Held> held, bool takesFee)
{
    if (m_void.contains(table.id)) {
        qCInfo(lcSettlement) << "the match at table" << table.id << "was ended by a road: nothing is booked";
        return std::nullopt;
    }
    QList<Stake> stakes;
    QList<PortalPlaces::Player*> seats;
    for (const Result& result : results) {
        // The smallest 64-bit value has no positive counterpart, so negating it for the house
        // below would overflow.
        if (!result.due.valid() || *result.due == std::numeric_limits<qint64>::min()) {
            qCWarning(lcSettlement) << "a match at table" << table.id << "cannot be settled: its sums would not fit";
            return std::nullopt;
        }
        if (result.accountId == house) {
            // The balance is set to just what the house owes, so `divide` does not cap it: a due
            // of -700 brings 700.
            stakes.append({house, *result.due, std::max<qint64>(-*result.due, 0), !takesFee});
            seats.append(nullptr);
            continue;
        }
        const auto seated = std::find_if(table.players.begin(), table.players.end(), [&](const PortalPlaces::Player& p) {
            return p.accountId == result.accountId;
        });
        if (seated == table.players.end()) {
            qCWarning(lcSettlement) << "a result for" << result.accountId << "who sits not at table" << table.id;
            return std::nullopt;
        }
        qint64 balance = seated->gold;
        // A person pays from the book's balance, read now, and not from the figure at his seat.
        if (!seated->bot) {
            const std::optional<AccountBook::Account> account = m_book.find(seated->username);
            if (!account)
                return std::nullopt;
            balance = account->gold;
        }
        stakes.append({result.accountId, *result.due, balance, !takesFee});
        // This points into `table.players`, so that list must not be resized or reordered before
        // the last loop writes through it.
        seats.append(&*seated);
    }
    const qint32 heldId = held ? AccountBook::potAccount(held->potId) : 0;
    // The pot goes last so that it can be taken off the end again. With 600 in it and a due of
    // -900, it pays 600.
    if (held)
        stakes.append({heldId, held->due, heldIn(held->potId), true});
    const std::optional<Outcome> divided = divide(stakes, table.bet);
    if (!divided) {
        qCWarning(lcSettlement) << "a match at table" << table.id << "cannot be settled: a balance would not fit";
        return std::nullopt;
    }
    Outcome outcome = *divided;
    AccountBook::Settlement booking{table.lobbyId, table.id, table.bet, {}, outcome.fee, std::nullopt};
    booking.takesFee = takesFee;
    if (held) {
        // With the pot's change taken off, `changes` lines up with `seats` again.
        outcome.heldChange = outcome.changes.takeLast().chipChange;
        booking.held = AccountBook::Entry{heldId, outcome.heldChange, false};
        booking.potId = held->potId;
        booking.closesPot = held->closes;
    }
    for (qsizetype i = 0; i < seats.size(); ++i) {
        // What a winner won before the fee goes with his entry, so that the audit can take the fee again.
        booking.seats.append({stakes[i].accountId, outcome.changes[i].chipChange, seats[i] && !seats[i]->bot,
                              outcome.changes[i].gain});
    }
    // Every refusal comes before the seats are touched, so a failed settlement leaves their gold
    // as it was.
    const std::optional<QList<qint64>> totals = m_book.settle(booking);
    if (!totals) {
        qCWarning(lcSettlement).noquote() << "the book refused a settlement at table" << table.id << m_book.error();
        return std::nullopt;
    }
    for (qsizetype i = 0; i < seats.size(); ++i) {
        if (!seats[i])
            continue;
        // A person's balance is the book's; a bot's is his seat's own.
        if (!seats[i]->bot)
            outcome.changes[i].gold = totals->at(i);
        seats[i]->gold = outcome.changes[i].gold;
    }
    qCInfo(lcSettlement) << "a match at table" << table.id << "is settled; the house takes" << outcome.fee;
    return outcome;
}

std::optional<QList<qint64>> MatchSettlement::payBack(const AccountBook::Pot& pot)
{
    const qint64 held = heldIn(pot.id);
    QList<qint64> weights;
    for (const AccountBook::Entry& payer : pot.payers)
        weights.append(std::max<qint64>(payer.change, 0));
    // A pot of 90 staked as 200 and 100 pays back 60 and 30.
    const QList<qint64> shares = share(weights, held);
    const qint64 paid = std::accumulate(shares.begin(), shares.end(), qint64{0});
    AccountBook::Settlement booking{pot.lobbyId, pot.tableId, pot.bet, {}, 0,
                                    AccountBook::Entry{AccountBook::potAccount(pot.id), -paid, false}};
    booking.takesFee = false;
    booking.potId = pot.id;
    booking.closesPot = true;
    for (qsizetype i = 0; i < pot.payers.size(); ++i)
        booking.seats.append({pot.payers[i].accountId, shares[i], pot.payers[i].onBook});
    // The shares fall short when the pot holds money but no payer staked above 0. That is checked
    // first, so the book is not asked to close a pot with money left over.
    if (paid != held || !m_book.settle(booking)) {
        qCWarning(lcSettlement).noquote() << "the book refused to pay back pot" << pot.id << m_book.error();
        return std::nullopt;
    }
    qCInfo(lcSettlement) << "pot" << pot.id << "of table" << pot.tableId << "closes and pays back" << paid;
    return shares;
}

std::optional<QList<qint64>> MatchSettlement::payBack(qint64 potId)
{
    for (const AccountBook::Pot& pot : m_book.openPots())
        if (pot.id == potId)
            return payBack(pot);
    return std::nullopt;
}

int MatchSettlement::payBackOpenPots()
{
    int paid = 0;
    // A pot that is refused adds 0, and the others are still tried.
    for (const AccountBook::Pot& pot : m_book.openPots())
        paid += payBack(pot) ? 1 : 0;
    return paid;
}
