#include "PortalPayload.h"
#include "dealer/DealerTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
using namespace std::chrono_literals;
using Player = PortalPlaces::Player;

/// A table of the new numbering with the clock, the notices and the balances in the test's hand:
/// the player (id 1), two seated bots (2, 3) and a standing bot (4).
class DealerTableTest : public ::testing::Test {
protected:
    PortalPlaces::Table table;
    DealerTable round{29, 29001, 1000};
    DealerTable::Clock::time_point now = DealerTable::Clock::now();
    QList<std::pair<quint8, QJsonObject>> heard;
    QHash<qint32, qint64> gold{{1, 1'000'000}, {2, 5'000}, {3, 5'000'000}, {4, 5'000}};
    DealerTable::Teller tell = [this](const ScriptedReply& notice) {
        for (const PortalFrame& frame : notice.frames)
            heard.append({frame.code, QJsonDocument::fromJson(PortalPayload::unpack(frame.payload).value_or(QByteArray())).object()});
    };
    DealerTable::Balance balance = [this](const Player& player) { return gold.value(player.accountId); };
    /// The results the last match settled, and how they were shared out as the portal shares them.
    QList<MatchSettlement::Result> settled;

    void SetUp() override
    {
        round.payThrough(
            [this](PortalPlaces::Table& at, const QList<MatchSettlement::Result>& results) {
                settled = results;
                QList<MatchSettlement::Stake> stakes;
                for (const MatchSettlement::Result& result : results)
                    stakes.append({result.accountId, *result.due,
                                   result.accountId == MatchSettlement::house ? std::max<qint64>(-*result.due, 0)
                                                                              : gold.value(result.accountId),
                                   true});
                return std::optional(MatchSettlement::divide(stakes, at.bet));
            },
            [this](const std::function<ScriptedReply(const Player&)>& noticeFor) {
                for (const Player& present : table.players)
                    if (!present.bot)
                        tell(noticeFor(present));
            });
        table.id = 29001;
        table.lobbyId = 29;
        table.bet = 1000;
        table.seats = 6;
        const auto bot = [](qint32 id, qint32 seat) {
            return Player{.accountId = id, .displayName = QStringLiteral("Bot %1").arg(id), .bot = true, .seat = seat};
        };
        table.players = {Player{.session = 9, .accountId = 1, .username = QStringLiteral("lan"),
                                .displayName = QStringLiteral("Lan"), .seat = 0},
                         bot(2, 1), bot(3, 2), bot(4, -1)};
    }
    Player& player() { return table.players[0]; }
    /// The player's request; the refusal's result, or 0 when the notices answer it.
    int act(qint32 type, qint32 pot = 0, qint64 bet = 0)
    {
        const ScriptedReply reply =
            round.act(table, player(), {{"type", type}, {"pot", pot}, {"bet", bet}}, tell, balance);
        return reply.withhold || reply.frames.isEmpty() ? 0 : reply.frames.front().result;
    }
    /// Runs on to `state`, the bots kept out of the dealer seat by the test.
    void runTo(qint32 state)
    {
        for (int step = 0; step < 12 && round.state() != state; ++step) {
            round.endStateNow();
            round.advance(table, now, 1, tell, balance);
        }
        ASSERT_EQ(round.state(), state);
    }
    std::optional<QJsonObject> last(quint8 code) const
    {
        for (auto notice = heard.crbegin(); notice != heard.crend(); ++notice)
            if (notice->first == code)
                return notice->second;
        return std::nullopt;
    }
};
}  // namespace

TEST_F(DealerTableTest, TheDealerSeatNeedsAHundredStakesChangesHandsBetweenMatchesAndKeepsItsHolder)
{
    gold[3] = 5'000;  // no bot can deal
    gold[1] = 99'999;
    EXPECT_EQ(act(DealerTable::takeDealer), 15) << "a hundred stakes of 1 000";
    gold[1] = 100'000;
    runTo(DealerTable::betting);
    EXPECT_EQ(act(DealerTable::takeDealer), 12) << "not while a match runs";
    runTo(DealerTable::settling);
    ASSERT_EQ(act(DealerTable::takeDealer), 0);
    const std::optional<QJsonObject> took = last(DealerTable::tookDealer);
    ASSERT_TRUE(took);
    EXPECT_EQ((*took)[QLatin1String("userId")], 1);
    EXPECT_EQ(player().seat, DealerTable::houseSeat);
    EXPECT_EQ(act(DealerTable::standUp), 4) << "a dealer cannot stand";
    EXPECT_EQ(act(DealerTable::bet, 1, 1000), 4) << "nor bet against himself";

    // With a dealer the match has its sale and its purchase.
    runTo(DealerTable::betting);
    EXPECT_EQ(round.after(DealerTable::betting), DealerTable::selling);
    runTo(DealerTable::settling);
    ASSERT_EQ(act(DealerTable::giveUpDealer), 0);
    EXPECT_EQ(round.dealer(), 0);
    EXPECT_GE(player().seat, 0) << "back on a seat of the felt";
    EXPECT_EQ(round.after(DealerTable::betting), DealerTable::ending) << "the house deals: no sale, no purchase";
}

TEST_F(DealerTableTest, PotsAreSoldAfterTheBetsBoughtAfterTheSaleAndTheRestGoBack)
{
    ASSERT_EQ(act(DealerTable::takeDealer), 0);
    runTo(DealerTable::betting);
    // The bots bet by the clock; the test places its own bets for them.
    heard.clear();
    Player& rich = table.players[2];
    const auto botBet = [&](qint32 pot, qint64 amount) {
        return round.act(table, rich, {{"type", DealerTable::bet}, {"pot", pot}, {"bet", amount}}, tell, balance);
    };
    botBet(1, 400'000);
    botBet(2, 300'000);
    botBet(3, 200'000);
    botBet(4, 200'000);
    EXPECT_EQ(act(DealerTable::sellPot, 2), 4) << "no sale before the bets close";
    runTo(DealerTable::selling);
    for (const qint32 pot : {2, 3, 4})
        EXPECT_EQ(act(DealerTable::sellPot, pot), 0) << pot;
    EXPECT_EQ(act(DealerTable::sellPot, 5), 4) << "three pots at most";
    EXPECT_EQ(round.sold(), (QList<qint32>{2, 3, 4}));
    ASSERT_TRUE(last(DealerTable::soldPot));

    // The player cannot buy from himself; the bot who buys must cover the pot.
    Player& poor = table.players[1];
    const auto buy = [&](Player& who, qint32 pot) {
        const ScriptedReply reply = round.act(table, who, {{"type", DealerTable::buyPot}, {"pot", pot}}, tell, balance);
        return reply.withhold ? 0 : reply.frames.front().result;
    };
    EXPECT_EQ(buy(rich, 2), 4) << "nothing is bought before the sale ends";
    // Short of every pot, the bots buy nothing by themselves; the test buys for them.
    gold[3] = 0;
    runTo(DealerTable::buying);
    EXPECT_TRUE(round.buyers().isEmpty());
    gold[3] = 5'000'000;
    EXPECT_EQ(buy(rich, 2), 0);
    EXPECT_EQ(round.buyers().value(2), 3);
    EXPECT_EQ(last(DealerTable::boughtPot).value_or(QJsonObject())[QLatin1String("userId")], 3);
    EXPECT_EQ(buy(poor, 3), 15) << "5 000 does not cover 200 000";
    EXPECT_EQ(buy(rich, 2), 4) << "bought already";

    // What nobody bought goes back, and so does what the dealer's million no longer covers.
    heard.clear();
    runTo(DealerTable::ending);
    const std::optional<QJsonObject> back = last(DealerTable::returnedPots);
    ASSERT_TRUE(back);
    QList<qint32> returned;
    for (const QJsonValue pot : (*back)[QLatin1String("pots")].toArray())
        returned << pot[QLatin1String("pot")].toInt();
    EXPECT_EQ(returned, (QList<qint32>{3, 4})) << "1 the dealer covers, 2 is bought, 3 and 4 nobody bought";
    EXPECT_TRUE(last(DealerTable::matchEnded)) << "the bowl lifts";
}

TEST_F(DealerTableTest, EveryBetHasItsBuyerTheDealerOrTheHouseOnTheOtherSideAndTheMatchSumsToZero)
{
    ASSERT_EQ(act(DealerTable::takeDealer), 0);
    runTo(DealerTable::betting);
    const auto botBet = [&](Player& bot, qint32 pot, qint64 amount) {
        round.act(table, bot, {{"type", DealerTable::bet}, {"pot", pot}, {"bet", amount}}, tell, balance);
    };
    botBet(table.players[2], 1, 10'000);  // the rich bot on Hươu
    botBet(table.players[1], 3, 1'000);   // the other on Gà
    runTo(DealerTable::selling);
    ASSERT_EQ(act(DealerTable::sellPot, 3), 0);
    gold[2] = 999;  // short of the pot he bet on: the rich bot buys it
    runTo(DealerTable::buying);
    ASSERT_EQ(round.buyers().value(3), 3) << "the rich bot buys the first pot sold";
    ASSERT_TRUE(round.fixThrow({3, 3, 5}));
    EXPECT_FALSE(round.fixThrow({3, 7, 5})) << "no die shows 7";
    heard.clear();
    runTo(DealerTable::ending);

    // Gà twice pays the bettor two stakes, from its buyer; Hươu's stake goes to the dealer.
    QHash<qint32, qint64> dues;
    qint64 sum = 0;
    for (const MatchSettlement::Result& result : std::as_const(settled))
        dues.insert(result.accountId, *result.due), sum += *result.due;
    EXPECT_EQ(dues, (QHash<qint32, qint64>{{1, 10'000}, {2, 2'000}, {3, -12'000}}));
    EXPECT_EQ(sum, 0);
    const std::optional<QJsonObject> end = last(DealerTable::matchEnded);
    ASSERT_TRUE(end);
    EXPECT_EQ((*end)[QLatin1String("vi")][QLatin1String("faces")].toArray(), (QJsonArray{3, 3, 5}));
    EXPECT_EQ((*end)[QLatin1String("pots")].toArray(),
              (QJsonArray{QJsonObject{{"pot", 3}, {"bet", 2'000}}, QJsonObject{{"pot", 5}, {"bet", 0}}}))
        << "a pot for each face shown, with what is paid on it";
    EXPECT_EQ((*end)[QLatin1String("user")][QLatin1String("chipChange")], 10'000) << "the dealer's own part";
    for (const QJsonValue user : (*end)[QLatin1String("users")].toArray())
        EXPECT_EQ(user[QLatin1String("chipChange")].toInteger(), dues.value(user[QLatin1String("id")].toInt()));
    ASSERT_EQ(round.history().size(), 1);

    // Nobody in the dealer seat: the house takes the other side, and the Xóc Đĩa side pot pays twelve stakes.
    gold[3] = 5'000;  // no bot takes the dealer seat
    DealerTable xoc(28, 28001, 1000);
    xoc.payThrough(
        [this](PortalPlaces::Table&, const QList<MatchSettlement::Result>& results) {
            settled = results;
            return std::optional<MatchSettlement::Outcome>();
        },
        {});
    table.lobbyId = 28;
    for (int step = 0; step < 12 && xoc.state() != DealerTable::betting; ++step)
        xoc.endStateNow(), xoc.advance(table, now, 1, tell, balance);
    xoc.act(table, table.players[2], {{"type", DealerTable::bet}, {"pot", 4}, {"bet", 1000}}, tell, balance);
    xoc.act(table, player(), {{"type", DealerTable::bet}, {"pot", 2}, {"bet", 3000}}, tell, balance);
    ASSERT_TRUE(xoc.fixThrow({0, 0, 0, 0}));
    for (int step = 0; step < 12 && xoc.state() != DealerTable::ending; ++step)
        xoc.endStateNow(), xoc.advance(table, now, 1, tell, balance);
    dues.clear();
    for (const MatchSettlement::Result& result : std::as_const(settled))
        dues.insert(result.accountId, *result.due);
    EXPECT_EQ(dues, (QHash<qint32, qint64>{{3, 12'000}, {1, -3'000}, {MatchSettlement::house, -9'000}}));
}

TEST_F(DealerTableTest, TheOldTablesCountFromTheDealAndTheirLuckyPotIsTheOneAskedFor)
{
    DealerTable old(20, 20001, 500);
    table.lobbyId = 20;
    old.makeNextLucky({4, 3});
    old.advance(table, now, 1, tell, balance);
    ASSERT_EQ(old.state(), 0) << "the deal";
    std::optional<QJsonObject> state = last(DealerTable::roomState);
    ASSERT_TRUE(state);
    const QJsonObject room = (*state)[QLatin1String("room")].toObject();
    EXPECT_TRUE(room[QLatin1String("lucky")].toBool());
    EXPECT_EQ(room[QLatin1String("luckySlot")][QLatin1String("pot")], 4);
    EXPECT_EQ(room[QLatin1String("luckySlot")][QLatin1String("rate")], 3);
    EXPECT_EQ(room[QLatin1String("timeCountDown")], 3);
    EXPECT_FALSE(room.contains(QLatin1String("stateNew"))) << "the old numbering sends its own fields";
    const ScriptedReply refused =
        old.act(table, player(), {{"type", DealerTable::takeDealer}}, tell, balance);
    EXPECT_EQ(refused.frames.front().result, 4) << "the old tables have no dealer seat";

    old.endStateNow();
    old.advance(table, now + 1s, 1, tell, balance);
    ASSERT_EQ(old.state(), 1);
    EXPECT_EQ((*last(DealerTable::roomState))[QLatin1String("room")][QLatin1String("timeCountDown")], 20)
        << "what is left of the state, in seconds";
    // The clock runs with nobody there: the table rests and says nothing.
    table.players.removeFirst();
    heard.clear();
    old.advance(table, now + 60s, 1, tell, balance);
    EXPECT_EQ(old.state(), DealerTable::idle);
    EXPECT_TRUE(heard.isEmpty());
}
