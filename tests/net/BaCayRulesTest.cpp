/*
 * Checks the Ba Cay rules on their own and then together with the account book. The first tests
 * give hands and stakes to BaCayRules and compare scores and dues, where whatever one seat wins
 * must come from another seat or from the pot. The last test follows a pot through the book: antes
 * are staked first, MatchSettlement then moves the rest, and a pot left open is paid back after a
 * restart.
 */
#include "BaCayRules.h"
#include "MatchSettlement.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

namespace {
QList<PortalCard> hand(const char* texts)
{
    QList<PortalCard> cards;
    // Cards are written rank_suit, with 1 for the ace and 11 to 13 for the court cards. The result
    // of fromText() is used unchecked, so the text has to be valid.
    for (const QString& text : QString::fromLatin1(texts).split(QLatin1Char(',')))
        cards.append(*PortalCard::fromText(text));
    return cards;
}

// The start value is a qint64 because accumulate() adds in the type of its start value; a plain 0
// would add in int.
qint64 sum(const QList<qint64>& values) { return std::accumulate(values.begin(), values.end(), qint64{0}); }
}  // namespace

TEST(BaCayRules, APointIsTheSumsLastDigitAndASapBeatsThemAll)
{
    struct Case {
        const char* cards;
        int score;
    };
    // 1 + 4 + 7 = 12 scores 2, while a sum ending in 0 scores 10, the best plain point. Three
    // sevens would score 1 by their sum of 21, but three of a kind is a SÁP and has its own score.
    const Case cases[] = {
        {"1_0,4_1,7_2", 2}, {"3_0,3_1,4_2", 10}, {"4_0,6_1,13_2", 10}, {"1_0,9_1,13_2", 10},
        {"11_0,12_1,13_2", 10}, {"13_0,13_1,5_2", 5}, {"7_0,7_1,7_2", BaCayRules::sapScore}, {"1_0,1_1,2_2", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BaCayRules::score(hand(c.cards)), c.score) << c.cards;
    // Equal points go to the higher top card, the ace highest, then the suit.
    EXPECT_TRUE(BaCayRules::beats(hand("1_0,2_1,3_2"), hand("13_3,2_2,3_3")));
    // Both hands make 10 with a five on top, so suit 3 against suit 2 decides.
    EXPECT_TRUE(BaCayRules::beats(hand("5_3,2_1,3_2"), hand("5_2,2_2,3_3")));
    EXPECT_EQ(BaCayRules::places({hand("5_3,2_1,3_2"), hand("9_0,9_1,9_2"), hand("5_2,2_2,3_3")}), (QList<int>{1, 0, 2}));
}

TEST(BaCayRules, AgainstTheBankerTiesAreHisAndAShortBankerPaysInSeatOrder)
{
    using Seat = BaCayRules::Seat;
    struct Case {
        const char* what;
        QList<Seat> seats;
        qsizetype banker;
        QList<qint64> dues;
    };
    // A seat is its stake, its gold and its hand. In the first case the banker has 9: he pays 5000
    // to the 10 and takes 2000 from the tie, -3000 in all. In the last he holds 4000 and takes
    // 5000 from the seat with 5 points; the 9000 pays the next winner's 5000 in full and leaves
    // 4000 for the SÁP, which comes later in seat order although it is the better hand.
    const Case cases[] = {
        {"the higher point takes the stake, a tie the banker",
         {{0, 100'000, hand("9_0,10_1,13_2")}, {5000, 50'000, hand("4_0,6_1,13_1")}, {2000, 50'000, hand("9_1,10_2,12_3")}},
         0,
         {-3000, 5000, -2000}},
        {"a SÁP beats a 10",
         {{0, 100'000, hand("4_0,6_1,13_2")}, {3000, 50'000, hand("2_0,2_1,2_2")}},
         0,
         {-3000, 3000}},
        {"a loser pays no more than he has",
         {{0, 100'000, hand("9_0,10_1,13_2")}, {5000, 1500, hand("2_0,3_1,13_1")}},
         0,
         {1500, -1500}},
        {"a short banker pays the winners in seat order from what he holds and took",
         {{5000, 60'000, hand("2_3,3_3,13_2")}, {0, 4000, hand("1_0,2_1,3_2")}, {5000, 60'000, hand("4_0,6_1,12_2")},
          {5000, 60'000, hand("2_0,2_1,2_2")}},
         1,
         {-5000, -4000, 5000, 4000}},
    };
    for (const Case& c : cases) {
        const QList<qint64> dues = BaCayRules::againstBanker(c.seats, c.banker);
        EXPECT_EQ(dues, c.dues) << c.what;
        EXPECT_EQ(sum(dues), 0) << c.what;
    }
}

TEST(BaCayRules, TheChickenPotRidesUntilASapTakesIt)
{
    const BaCayRules::ChickenDues rides =
        BaCayRules::chicken({hand("9_0,10_1,13_2"), hand("4_0,6_1,13_1"), hand("1_0,2_1,3_2")}, 1000, 5000);
    EXPECT_EQ(rides.best, 1);
    EXPECT_FALSE(rides.taken);
    // Each seat antes 1000 and each loser pays the best hand another 1000, so the winner ends at
    // -1000 + 2000 = 1000 and the pot grows by the three antes.
    EXPECT_EQ(rides.seats, (QList<qint64>{-2000, 1000, -2000}));
    EXPECT_EQ(rides.pot, 3000);
    const BaCayRules::ChickenDues taken =
        BaCayRules::chicken({hand("9_0,10_1,13_2"), hand("8_0,8_1,8_2"), hand("1_0,2_1,3_2")}, 1000, 5000);
    EXPECT_TRUE(taken.taken);
    // The SÁP adds the 5000 already riding and the three antes to that: -1000 + 2000 + 8000 =
    // 9000. The pot field is the change in the pot, so here it is -5000.
    EXPECT_EQ(taken.seats, (QList<qint64>{-2000, 9000, -2000}));
    EXPECT_EQ(taken.pot, -5000);
    EXPECT_EQ(sum(taken.seats) + taken.pot, 0);
}

TEST(BaCayRules, ThePotsStakesStandInTheBookWithTheirPayersAndARestartPaysThemBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    qint32 minhId = 0;
    qint64 riding = 0;
    {
        AccountBook book(path, 1000);
        const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 100'000);
        ASSERT_TRUE(minh);
        minhId = minh->id;
        PortalPlaces::Table table{.id = 9, .lobbyId = 17, .bet = 1000, .seats = 4};
        table.players = {{.session = 1, .accountId = minh->id, .username = QStringLiteral("minh"), .gold = 100'000},
                         {.session = -1, .accountId = 900'001, .username = QStringLiteral("bot1"), .gold = 60'000, .bot = true}};
        MatchSettlement settlement(book);
        const auto stakeBoth = [&](qint64 pot) {
            const std::optional<qint64> left = book.stakeIntoPot(pot, {minh->id, 1000});
            // The false marks a stake from an account that isn't in the book, as the bot's gold is
            // kept at his seat.
            EXPECT_TRUE(book.stakeIntoPot(pot, {900'001, 1000, false}));
            EXPECT_EQ(left, book.find(QStringLiteral("minh"))->gold) << "his stake leaves his balance at once";
        };

        // Each ante is its own booking; the match that follows moves the rest, and the pot rides.
        const qint64 first = book.openPot(17, table.id, 1000);
        ASSERT_GT(first, 0);
        stakeBoth(first);
        EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, 99'000);
        EXPECT_EQ(settlement.heldIn(first), 2000);
        // The antes are booked already, so this match changes the pot by 0 and only 1000 moves
        // between the players.
        ASSERT_TRUE(settlement.settle(table, {{minh->id, -1000}, {900'001, 1000}}, MatchSettlement::Held{0, first}));
        EXPECT_EQ(book.audit(), QString());

        // A SÁP takes it: the pot empties into the taker's gain, less the fee on the whole gain, and closes.
        stakeBoth(first);
        // Two rounds of antes make 4000. The changes 5000 and -1000 cancel against the -4000
        // leaving the pot, and the final true closes it.
        const auto taken =
            settlement.settle(table, {{minh->id, 1000 + 4000}, {900'001, -1000}}, MatchSettlement::Held{-4000, first, true});
        ASSERT_TRUE(taken);
        // The fee is 5% of the full 5000, the pot's part included.
        EXPECT_EQ(taken->changeOf(minh->id), 5000 - 250);
        EXPECT_EQ(settlement.heldIn(first), 0);
        EXPECT_FALSE(book.stakeIntoPot(first, {minh->id, 1000})) << "a closed pot takes nothing more";
        EXPECT_EQ(book.audit(), QString());

        // The next pot is a new one, though the table is the same.
        const qint64 second = book.openPot(17, table.id, 1000);
        EXPECT_GT(second, first);
        stakeBoth(second);
        ASSERT_TRUE(settlement.settle(table, {{minh->id, 1000}, {900'001, -1000}}, MatchSettlement::Held{0, second}));
        riding = settlement.heldIn(second);
        EXPECT_EQ(riding, 2000);
        EXPECT_EQ(book.audit(), QString());
    }
    // The portal stopped with the pot open: at the next start it goes back to those who paid it in.
    AccountBook again(path, 1000);
    EXPECT_EQ(again.audit(), QString());
    const QList<AccountBook::Pot> open = again.openPots();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].held, riding);
    ASSERT_EQ(open[0].payers.size(), 2);
    EXPECT_EQ(open[0].payers[0].accountId, minhId);
    EXPECT_EQ(open[0].payers[1].onBook, false) << "the bot's balance was his seat's";
    const qint64 before = again.find(QStringLiteral("minh"))->gold;
    // The result is the number of pots paid back, not an amount.
    EXPECT_EQ(MatchSettlement(again).payBackOpenPots(), 1);
    // Half of the 2000 is his own ante; the other half was the bot's and must not reach his
    // balance.
    EXPECT_EQ(again.find(QStringLiteral("minh"))->gold, before + riding / 2);
    EXPECT_TRUE(again.openPots().isEmpty());
    EXPECT_EQ(again.audit(), QString());
    EXPECT_EQ(MatchSettlement(again).payBackOpenPots(), 0) << "paid back once";
}
