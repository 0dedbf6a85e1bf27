/*
 * Checks how claimed wins and losses become chip movements, first as plain arithmetic and then
 * against an account database. divide works on stakes alone, while settle and settleHouseTable
 * take a table and book the result through an AccountBook in a temporary SQLite file. A settled
 * match conserves chips: the changes plus the fee come to zero. The database tests read balances
 * and the audit back from the book, so the returned outcome is compared with what was stored.
 */
#include "MatchSettlement.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

namespace {
// The fee is the starting value because it is the part the winners gave up; a conserved match
// gives 0, as in -5000 + 4750 + 250.
qint64 sumOf(const MatchSettlement::Outcome& outcome)
{
    return std::accumulate(outcome.changes.begin(), outcome.changes.end(), outcome.fee,
                           [](qint64 sum, const MatchSettlement::Change& change) { return sum + change.chipChange; });
}
}  // namespace

TEST(MatchSettlement, LosersPayWhatTheyHaveAndTheWinnersGainsGiveUpTheFee)
{
    struct Case {
        const char* what;
        qint64 bet;
        // A stake is an account id, the claimed win or loss, and the balance held before the
        // match.
        QList<MatchSettlement::Stake> stakes;
        QList<qint64> changes;
        qint64 fee;
    };
    // The fee comes out of what was really paid, not what was claimed. In the short-loser row 6000
    // + 2000 = 8000 arrives, 5 % of it is 400, and the winner gets 7600. With two winners, 1000
    // paid against 2000 claimed leaves 500 each, or 475 after the fee.
    const Case cases[] = {
        {"one loser, 5 % below 500.000", 1000, {{1, 5000, 10'000}, {2, -5000, 10'000}}, {4750, -5000}, 250},
        {"3 % from 500.000", 500'000, {{1, 1'000'000, 0}, {2, -1'000'000, 9'000'000}}, {970'000, -1'000'000}, 30'000},
        {"a short loser pays all he has, no more",
         1000,
         {{1, 13'000, 50'000}, {2, -6000, 50'000}, {3, -7000, 2000}},
         {7600, -6000, -2000},
         400},
        {"two winners share a short payment by their claims",
         100,
         {{1, -2000, 1000}, {2, 1000, 0}, {3, 1000, 0}},
         {-1000, 475, 475},
         50},
        {"nobody owes: nothing moves", 100, {{1, 0, 500}, {2, 0, 500}}, {0, 0}, 0},
        {"a winner's gain never outgrows what was lost", 100, {{1, 900, 0}, {2, -300, 5000}}, {285, -300}, 15},
    };
    for (const Case& c : cases) {
        const MatchSettlement::Outcome outcome = MatchSettlement::divide(c.stakes, c.bet).value();
        QList<qint64> changes;
        for (qsizetype i = 0; i < outcome.changes.size(); ++i) {
            changes.append(outcome.changes[i].chipChange);
            EXPECT_EQ(outcome.changes[i].gold, c.stakes[i].balance + changes.last()) << c.what;
            EXPECT_GE(outcome.changes[i].gold, 0) << c.what;
        }
        EXPECT_EQ(changes, c.changes) << c.what;
        EXPECT_EQ(outcome.fee, c.fee) << c.what;
        EXPECT_EQ(sumOf(outcome), 0) << c.what;
    }
}

TEST(MatchSettlement, OddSharesStillSumToWhatWasPaid)
{
    // The loser owes 3 but holds 2, which three equal claims cannot split evenly, so whatever
    // rounding drops has to turn up in another share or in the fee.
    const MatchSettlement::Outcome outcome =
        MatchSettlement::divide({{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, -3, 2}}, 100).value();
    EXPECT_EQ(outcome.changeOf(4), -2);
    EXPECT_EQ(sumOf(outcome), 0);
}

TEST(MatchSettlement, OneBookingMovesEverySeatAndTheAuditFindsATamperedBalance)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    AccountBook book(path, 1000);
    const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 100'000);
    const auto lan = book.create(QStringLiteral("lan"), QStringLiteral("secret"), {}, 3000);
    ASSERT_TRUE(minh && lan);
    PortalPlaces::Table table{.id = 4, .lobbyId = 7, .bet = 1000, .seats = 4};
    // The seats of minh and lan show a gold of 1, far from their stored balances, so the figures
    // below prove that accounts are settled from the book. The bot was never created there; its
    // 60'000 comes from the seat.
    table.players = {{.session = 1, .accountId = minh->id, .username = QStringLiteral("minh"), .gold = 1},
                     {.session = 2, .accountId = lan->id, .username = QStringLiteral("lan"), .gold = 1},
                     {.session = -1, .accountId = 900'001, .username = QStringLiteral("bot1"), .gold = 60'000, .bot = true}};
    MatchSettlement settlement(book);

    // Nobody seated has the id 4242, so the whole result is refused, including the part for minh.
    EXPECT_FALSE(settlement.settle(table, {{minh->id, 1000}, {4242, -1000}})) << "a result for nobody seated";
    EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 100'000);

    // 8000 from minh and the 3000 lan holds make 11'000; 5 % of that is 550, and the bot receives
    // 10'450.
    const auto outcome = settlement.settle(table, {{minh->id, -8000}, {lan->id, -5000}, {900'001, 13'000}});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->changeOf(minh->id), -8000);
    EXPECT_EQ(outcome->changeOf(lan->id), -3000) << "all she had";
    EXPECT_EQ(outcome->changeOf(900'001), 10'450);
    EXPECT_EQ(outcome->fee, 550);
    EXPECT_EQ(outcome->of(minh->id)->gold, 92'000);
    EXPECT_EQ(book.find(QStringLiteral("lan"))->gold, 0);
    EXPECT_EQ(table.players[0].gold, 92'000) << "the seats take their new balances";
    EXPECT_EQ(table.players[2].gold, 70'450);
    EXPECT_EQ(book.matchesIn(minh->id, 7), 1);
    EXPECT_EQ(book.audit(), QString());

    {
        // This second connection changes the balance without a ledger entry. The block ends before
        // removeDatabase because Qt expects no QSqlDatabase or query to be using a connection when
        // it is removed.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tamper"));
        raw.setDatabaseName(path);
        ASSERT_TRUE(raw.open());
        QSqlQuery(raw).exec(QStringLiteral("UPDATE accounts SET gold = gold + 1 WHERE username = 'minh'"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
    EXPECT_TRUE(book.audit().contains(QStringLiteral("minh"))) << book.audit().toStdString();
}

TEST(MatchSettlement, ABookingThatDoesNotSumToZeroIsRefusedWhole)
{
    QTemporaryDir dir;
    AccountBook book(dir.filePath(QStringLiteral("accounts.sqlite")), 1000);
    const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 10'000);
    ASSERT_TRUE(minh);
    // -500 + 400 + 50 leaves -50, so 50 chips would vanish.
    EXPECT_FALSE(book.settle({7, 1, 100, {{minh->id, -500}, {900'001, 400, false}}, 50}));
    // This one does sum to zero, but minh holds only 10'000 and cannot pay 20'000.
    EXPECT_FALSE(book.settle({7, 1, 100, {{minh->id, -20'000}, {900'001, 19'000, false}}, 1000})) << "below zero";
    EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 10'000);
    EXPECT_EQ(book.matchesIn(minh->id, 7), 0);
    EXPECT_EQ(book.audit(), QString());
}

TEST(MatchSettlement, TheHouseCoversWhatItOwesWithoutAFeeAndKeepsItsPurseElsewhere)
{
    QTemporaryDir dir;
    AccountBook book(dir.filePath(QStringLiteral("accounts.sqlite")), 1000);
    const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 50'000);
    ASSERT_TRUE(minh);
    PortalPlaces::Table table{.id = 20001, .lobbyId = 20, .bet = 500, .seats = 0};
    // The house is named in the results below without having a seat here.
    table.players = {{.session = 1, .accountId = minh->id, .username = QStringLiteral("minh"), .gold = 50'000}};
    MatchSettlement settlement(book);

    // Far beyond any balance the house could be said to hold: it pays it whole, and takes no fee.
    const auto won = settlement.settleHouseTable(table, {{minh->id, 120'000}, {MatchSettlement::house, -120'000}});
    ASSERT_TRUE(won);
    EXPECT_EQ(won->changeOf(minh->id), 120'000);
    EXPECT_EQ(won->fee, 0);
    EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 170'000);
    const auto lost = settlement.settleHouseTable(table, {{minh->id, -20'000}, {MatchSettlement::house, 20'000}});
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->changeOf(MatchSettlement::house), 20'000);
    EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 150'000);
    // The ledger includes the opening balance: 50'000 + 120'000 - 20'000.
    EXPECT_EQ(book.ledgerTotal(minh->id), 150'000);
    EXPECT_EQ(book.audit(), QString());
}
