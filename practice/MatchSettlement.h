#pragma once
#include "AccountBook.h"
#include "Chips.h"
#include "PortalPlaces.h"

#include <QList>
#include <QSet>
#include <optional>

/// The one way a card table's match moves money, whatever the game: the game
/// says what each seat won or lost by its rules, and the settlement turns that
/// into true changes. Nobody pays beyond his balance, so the winners share
/// what the losers could pay; the house takes its fee from the gains; all of
/// it is booked in one transaction, and the seats take their new balances.
class MatchSettlement {
public:
    /// A seat's result by the game's rules: above 0 won, below 0 lost, before balances and the fee;
    /// none when the rules' sum would not fit, and the match is then not settled.
    struct Result {
        qint32 accountId = 0;
        Chips due;
    };
    /// What the end notice tells of a seat: the money it moved and the balance it now holds.
    struct Change {
        qint32 accountId = 0;
        qint64 chipChange = 0;
        qint64 gold = 0;
        /// What it won before the house's fee.
        qint64 gain = 0;
    };
    struct Outcome {
        /// In the order of the results.
        QList<Change> changes;
        qint64 fee = 0;
        /// What the match moved into (above 0) or out of the money held for the table.
        qint64 heldChange = 0;
        /// The change of one seat; 0 for a seat without a result.
        qint64 changeOf(qint32 accountId) const;
        const Change* of(qint32 accountId) const;
    };

    /// The stake from which the house takes the smaller fee.
    static constexpr qint64 smallerFeeFrom = 500'000;
    /// The house's share of a gain, in percent, at a table of `bet`.
    static constexpr int feePercent(qint64 bet) { return bet < smallerFeeFrom ? 5 : 3; }
    /// The house's fee on a gain at a table of `bet`, rounded down; it never wraps, whatever the gain.
    static constexpr qint64 feeOn(qint64 gain, qint64 bet)
    {
        return gain <= 0 ? 0 : gain / 100 * feePercent(bet) + gain % 100 * feePercent(bet) / 100;
    }

    /// A seat's result with the balance it can pay from.
    struct Stake {
        qint32 accountId = 0;
        qint64 due = 0;
        qint64 balance = 0;
        /// A stake that pays no fee on what it takes in: money held for the table, or any stake at the house's own table.
        bool feeFree = false;
    };
    /// A pot the book holds for a table between matches, what the game's rules move to (above 0) or
    /// from it, and whether the match empties it: a pot taken closes, and the next is a new one.
    struct Held {
        qint64 due = 0;
        qint64 potId = 0;
        bool closes = false;
    };
    /// The arithmetic alone: each loser pays what he owes, or all he has; the
    /// winners share what was paid by what they were owed; each gain gives up
    /// the fee. The changes and the fee sum to zero. None when a sum or a
    /// balance it comes to would not fit.
    static std::optional<Outcome> divide(const QList<Stake>& stakes, qint64 bet);

    explicit MatchSettlement(AccountBook& book) : m_book(book) {}
    AccountBook& book() { return m_book; }

    /// The party of a result that the house takes: it covers all it owes, and
    /// its purse is kept elsewhere, as the fee's is.
    static constexpr qint32 house = AccountBook::house;

    /// Settles a match at `table` and gives every seat its new balance; none
    /// (and nothing moved) when a result names nobody seated there or the book
    /// refuses. A seated player without a result keeps his balance.
    /// With `held`, the money the book holds for the table takes part as one more seat that pays no fee.
    std::optional<Outcome> settle(PortalPlaces::Table& table, const QList<Result>& results,
                                  std::optional<Held> held = std::nullopt)
    {
        return settle(table, results, held, true);
    }
    /// The same at one of the house's own tables, where it deals: no fee is taken.
    std::optional<Outcome> settleHouseTable(PortalPlaces::Table& table, const QList<Result>& results)
    {
        return settle(table, results, std::nullopt, false);
    }
    /// What a pot holds, paid back to its payers by what each staked, with no fee, and the pot closed. The
    /// amounts paid back in the order of its payers; none (and nothing moved) when the book refuses.
    std::optional<QList<qint64>> payBack(const AccountBook::Pot& pot);
    /// The same for the open pot of that id; none when no such pot is open.
    std::optional<QList<qint64>> payBack(qint64 potId);
    /// Pays back every pot the book still holds open, as after a stop: the count paid back.
    int payBackOpenPots();
    /// What the book holds in a pot now.
    qint64 heldIn(qint64 potId) const { return potId == 0 ? 0 : m_book.heldIn(potId); }

    /// The match running at a table ends with nothing booked: its settlements book nothing and
    /// answer none, until `endVoid` (the road's own end of a match moves no money).
    void beginVoid(qint32 tableId) { m_void.insert(tableId); }
    void endVoid(qint32 tableId) { m_void.remove(tableId); }

private:
    std::optional<Outcome> settle(PortalPlaces::Table& table, const QList<Result>& results, std::optional<Held> held,
                                  bool takesFee);

    QSet<qint32> m_void;

    AccountBook& m_book;
};
