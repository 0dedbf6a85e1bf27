#pragma once
#include "AccountBook.h"
#include "PortalPlaces.h"

#include <QList>
#include <optional>

/// The one way a card table's match moves money, whatever the game: the game
/// says what each seat won or lost by its rules, and the settlement turns that
/// into true changes. Nobody pays beyond his balance, so the winners share
/// what the losers could pay; the house takes its fee from the gains; all of
/// it is booked in one transaction, and the seats take their new balances.
class MatchSettlement {
public:
    /// A seat's result by the game's rules: above 0 won, below 0 lost, before balances and the fee.
    struct Result {
        qint32 accountId = 0;
        qint64 due = 0;
    };
    /// What the end notice tells of a seat: the money it moved and the balance it now holds.
    struct Change {
        qint32 accountId = 0;
        qint64 chipChange = 0;
        qint64 gold = 0;
    };
    struct Outcome {
        /// In the order of the results.
        QList<Change> changes;
        qint64 fee = 0;
        /// The change of one seat; 0 for a seat without a result.
        qint64 changeOf(qint32 accountId) const;
        const Change* of(qint32 accountId) const;
    };

    /// The stake from which the house takes the smaller fee.
    static constexpr qint64 smallerFeeFrom = 500'000;
    /// The house's share of a gain, in percent, at a table of `bet`.
    static constexpr int feePercent(qint64 bet) { return bet < smallerFeeFrom ? 5 : 3; }

    /// A seat's result with the balance it can pay from.
    struct Stake {
        qint32 accountId = 0;
        qint64 due = 0;
        qint64 balance = 0;
    };
    /// The arithmetic alone: each loser pays what he owes, or all he has; the
    /// winners share what was paid by what they were owed; each gain gives up
    /// the fee. The changes and the fee sum to zero.
    static Outcome divide(const QList<Stake>& stakes, qint64 bet) { return divide(stakes, bet, true); }
    /// The same, the fee taken or not.
    static Outcome divide(const QList<Stake>& stakes, qint64 bet, bool takesFee);

    explicit MatchSettlement(AccountBook& book) : m_book(book) {}

    /// The party of a result that the house takes: it covers all it owes, and
    /// its purse is kept elsewhere, as the fee's is.
    static constexpr qint32 house = AccountBook::house;

    /// Settles a match at `table` and gives every seat its new balance; none
    /// (and nothing moved) when a result names nobody seated there or the book
    /// refuses. A seated player without a result keeps his balance. The house's
    /// own tables, where it deals, take no fee.
    std::optional<Outcome> settle(PortalPlaces::Table& table, const QList<Result>& results)
    {
        return settle(table, results, true);
    }
    std::optional<Outcome> settle(PortalPlaces::Table& table, const QList<Result>& results, bool takesFee);

private:
    AccountBook& m_book;
};
