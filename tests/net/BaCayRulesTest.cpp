#include "BaCayRules.h"
#include "MatchSettlement.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>

namespace {
QList<PortalCard> hand(const char* texts)
{
    QList<PortalCard> cards;
    for (const QString& text : QString::fromLatin1(texts).split(QLatin1Char(',')))
        cards.append(*PortalCard::fromText(text));
    return cards;
}

qint64 sum(const QList<qint64>& values) { return std::accumulate(values.begin(), values.end(), qint64{0}); }
}  // namespace

TEST(BaCayRules, APointIsTheSumsLastDigitAndASapBeatsThemAll)
{
    struct Case {
        const char* cards;
        int score;
    };
    const Case cases[] = {
        {"1_0,4_1,7_2", 2}, {"3_0,3_1,4_2", 10}, {"4_0,6_1,13_2", 10}, {"1_0,9_1,13_2", 10},
        {"11_0,12_1,13_2", 10}, {"13_0,13_1,5_2", 5}, {"7_0,7_1,7_2", BaCayRules::sapScore}, {"1_0,1_1,2_2", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BaCayRules::score(hand(c.cards)), c.score) << c.cards;
    // Equal points go to the higher top card, the ace highest, then the suit.
    EXPECT_TRUE(BaCayRules::beats(hand("1_0,2_1,3_2"), hand("13_3,2_2,3_3")));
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
    EXPECT_EQ(rides.seats, (QList<qint64>{-2000, 1000, -2000}));
    EXPECT_EQ(rides.pot, 3000);
    const BaCayRules::ChickenDues taken =
        BaCayRules::chicken({hand("9_0,10_1,13_2"), hand("8_0,8_1,8_2"), hand("1_0,2_1,3_2")}, 1000, 5000);
    EXPECT_TRUE(taken.taken);
    EXPECT_EQ(taken.seats, (QList<qint64>{-2000, 9000, -2000}));
    EXPECT_EQ(taken.pot, -5000);
    EXPECT_EQ(sum(taken.seats) + taken.pot, 0);
}

TEST(BaCayRules, TheBookHoldsThePotForItsTableAndPaysItBackWhenTheTableCloses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.sqlite"));
    qint32 minhId = 0;
    {
        AccountBook book(path, 1000);
        const auto minh = book.create(QStringLiteral("minh"), QStringLiteral("secret"), {}, 100'000);
        ASSERT_TRUE(minh);
        minhId = minh->id;
        PortalPlaces::Table table{.id = 9, .lobbyId = 17, .bet = 1000, .seats = 4};
        table.players = {{.session = 1, .accountId = minh->id, .username = QStringLiteral("minh"), .gold = 100'000},
                         {.session = -1, .accountId = 900'001, .username = QStringLiteral("bot1"), .gold = 60'000, .bot = true},
                         {.session = -2, .accountId = 900'002, .username = QStringLiteral("bot2"), .gold = 500, .bot = true}};
        MatchSettlement settlement(book);

        // The pot rides: the antes go in, the best hand (the bot's) takes a bet from each other; a short bot pays all he has.
        const auto rides = settlement.settle(table, {{minh->id, -2000}, {900'001, 1000}, {900'002, -2000}},
                                             MatchSettlement::Held{3000});
        ASSERT_TRUE(rides);
        const qint64 riding = rides->heldChange;
        EXPECT_GT(riding, 0);
        EXPECT_EQ(rides->changeOf(900'002), -500);
        EXPECT_EQ(std::accumulate(rides->changes.begin(), rides->changes.end(), rides->fee + riding,
                                  [](qint64 s, const MatchSettlement::Change& c) { return s + c.chipChange; }),
                  0);
        EXPECT_EQ(settlement.heldFor(table.id), riding);
        EXPECT_EQ(book.audit(), QString());

        // A SÁP takes it: the pot empties into the taker's gain, less the house's fee on the whole gain.
        const auto taken = settlement.settle(table, {{minh->id, 2000 + riding}, {900'001, -2000}},
                                             MatchSettlement::Held{-riding});
        ASSERT_TRUE(taken);
        EXPECT_EQ(taken->heldChange, -riding);
        EXPECT_EQ(taken->changeOf(minh->id), 2000 + riding - (2000 + riding) * 5 / 100);
        EXPECT_EQ(settlement.heldFor(table.id), 0);

        // One more that rides, then the table closes: the pot goes back to who paid it.
        ASSERT_TRUE(settlement.settle(table, {{minh->id, 0}, {900'001, -2000}}, MatchSettlement::Held{2000}));
        const qint64 before = book.find(QStringLiteral("minh"))->gold;
        const auto paid = settlement.payBack(17, table.id, 0, {{minh->id, 1000}, {900'001, 1000, false}});
        ASSERT_TRUE(paid);
        EXPECT_EQ(*paid, (QList<qint64>{1000, 1000}));
        EXPECT_EQ(book.find(QStringLiteral("minh"))->gold, before + (*paid)[0]);
        EXPECT_EQ(settlement.heldFor(table.id), 0);
        ASSERT_TRUE(settlement.settle(table, {{minh->id, -1000}, {900'001, 0}}, MatchSettlement::Held{1000}));
    }
    // After a restart the book still balances, and still holds the standing table's pot.
    AccountBook again(path, 1000);
    EXPECT_EQ(again.audit(), QString());
    EXPECT_EQ(MatchSettlement(again).heldFor(9), 1000);
    EXPECT_EQ(again.ledgerTotal(minhId), again.find(QStringLiteral("minh"))->gold);
}
