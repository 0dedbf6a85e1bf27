/*
 * Plays a slot room of the practice portal over a raw peer connection and checks a spin from
 * several sides: the reply, the balance in the account book and the room's fund. SetUp logs the
 * player in and joins a room, whose id the helpers then share. A test mostly fixes the faces
 * straight on the portal, sends a spin as a client would, waits for the reply and compares the
 * amounts with sums worked out by hand. An audit that gives back an empty string means that the
 * account book adds up.
 */
#include "ChannelFixture.h"
#include "PortalPeer.h"

#include "PracticeControl.h"
#include "slot/SlotRules.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// At 100 a line, all twenty cost 20 × 100 = 2.000 a spin, the stake with which the balances below
// are reckoned.
const QByteArray allLines = "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20]";
// Three 5s on the middle row and three 3s on lines 3 and 9: 300 a hundred and two free spins.
const SlotRules::Faces paysAndFrees{{{6, 7, 4, 6, 7}, {5, 5, 5, 2, 4}, {3, 6, 3, 7, 3}}};
// Five 1s on the middle row: the fund, and 8.000 on the lines through it.
const SlotRules::Faces fiveOnes{{{6, 7, 4, 6, 7}, {1, 1, 1, 1, 1}, {7, 6, 5, 7, 4}}};
// No symbol stands on three reels, so no line holds three alike.
const SlotRules::Faces nothing{{{1, 3, 6, 2, 5}, {2, 4, 7, 3, 6}, {1, 5, 1, 4, 7}}};

/// A player in the 100 room of the first slot lobby.
class PracticeSlotTest : public ChannelFixture {
protected:
    PortalPeer peer;
    // Set once in SetUp and not by a later join, so fund() goes on reading the first room even
    // after a test has moved the player to another.
    qint32 roomId = 0;

    // A failed ASSERT in here keeps gtest from running the test body, so a test can count on a
    // logged-in player with 100.000 and on a room id taken from a good reply.
    void SetUp() override
    {
        ChannelFixture::SetUp();
        ASSERT_TRUE(portal.accounts().create("lan", "Hoa-Sen 42#", "Lan", 100000));
        ASSERT_TRUE(logInPeer(peer, "lan", "Hoa-Sen 42#"));
        // No room is named (-1), only the stake; the reply tells which room she was given.
        peer.send(22, R"({"bet":100,"type":1,"roomId":-1,"zoneId":18})");
        const std::optional<PortalPeer::Message> joined = await(22);
        ASSERT_TRUE(joined);
        ASSERT_EQ(joined->result, 0);
        EXPECT_EQ(joined->body["room"]["bet"].toInteger(), 100);
        roomId = joined->body["room"]["id"].toInt();
    }
    // Lets frames pass until the peer holds a message with this code. If none comes in time the
    // result stays empty, so callers assert it before they read it. `notice` tells a message sent
    // unasked from the reply to a request, since both can bear the same code, as 14 does below.
    std::optional<PortalPeer::Message> await(int code, bool notice = false)
    {
        std::optional<PortalPeer::Message> message;
        live([&] { return bool(message = peer.take(notice, code)); });
        return message;
    }
    // `lines` goes into the body as it stands, which lets a test send malformed lists too. With
    // `deal` at 1 the spin is paid for or uses up a free one; 0 makes it a trial.
    std::optional<PortalPeer::Message> spin(const QByteArray& lines, int deal = 1)
    {
        peer.send(28, R"({"type":202,"deal":)" + QByteArray::number(deal) + R"(,"line":)" + lines + "}");
        return await(28);
    }
    // Read from the account book and not from the last reply, so a reply that tells a balance
    // never booked is caught.
    qint64 gold() { return portal.accounts().find("lan")->gold; }
    qint64 fund() { return *portal.slotMachines().fund(*portal.places().table(roomId)); }
};
}  // namespace

TEST_F(PracticeSlotTest, APaidSpinPaysItsLinesFeedsTheFundAndItsFreeSpinsCostNothing)
{
    EXPECT_EQ(fund(), 200000) << "seeded at 2.000 lines";
    ASSERT_TRUE(portal.slotMachines().fixFaces(paysAndFrees));
    const std::optional<PortalPeer::Message> won = spin(allLines);
    ASSERT_TRUE(won);
    ASSERT_EQ(won->result, 0);
    const QJsonValue result = won->body["result"];
    EXPECT_EQ(result["winChips"].toInteger(), 300);
    EXPECT_EQ(result["betChips"].toInteger(), 2000);
    EXPECT_EQ(result["freeSpins"].toInt(), 2);
    EXPECT_FALSE(result["isWinJackpot"].toBool());
    EXPECT_EQ(result["slots"]["faces"][1].toArray(), QJsonArray({5, 5, 5, 2, 4}));
    QList<qint32> paying;
    for (const QJsonValue line : result["payLines"].toArray())
        paying << line["line"].toInt();
    EXPECT_EQ(paying, (QList<qint32>{1, 3, 9}));
    EXPECT_EQ(result["payLines"][2]["matched"].toArray(), QJsonArray({10, 12, 14}));
    // 100.000 - 2.000 staked + 300 won.
    EXPECT_EQ(won->body["chips"].toInteger(), 98300);
    EXPECT_EQ(gold(), 98300);
    EXPECT_EQ(fund(), 200020) << "1 % of the stake";

    // A free spin takes nothing and feeds nothing; the second is free too, the third is paid.
    for (const auto& [left, balance] : {std::pair{1, 98300}, {0, 98300}, {0, 96300}}) {
        // Set again before each spin, because a drawn win or new free spins would upset the
        // expected balances.
        ASSERT_TRUE(portal.slotMachines().fixFaces(nothing));
        const std::optional<PortalPeer::Message> next = spin(allLines);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->body["result"]["freeSpins"].toInt(), left);
        EXPECT_EQ(gold(), balance);
    }
    // Only the last of the three spins was paid, so one more share of 20 came in.
    EXPECT_EQ(fund(), 200040);
    EXPECT_EQ(portal.accounts().audit(), QString());
}

TEST_F(PracticeSlotTest, PaidSpinsCountTowardSuperJackpotTicketsAndFreeOnesDoNot)
{
    // 2.000 a paid spin: the fifth paid one brings the stakes to 10.000, a ticket of 100; the two free
    // spins the first wins count for nothing.
    const qint32 lan = portal.accounts().find("lan")->id;
    ASSERT_TRUE(portal.slotMachines().fixFaces(paysAndFrees));
    ASSERT_TRUE(spin(allLines));
    // The first two of these six use up the free spins and the other four are paid. The count is
    // read before each spin: ahead of the last one the paid stakes stand at 4 × 2.000 = 8.000,
    // still short of a ticket.
    for (int played = 0; played < 6; ++played) {
        EXPECT_EQ(portal.accounts().jackpotTicketsOf(lan)[0], 0) << "after " << played << " spins more";
        ASSERT_TRUE(portal.slotMachines().fixFaces(nothing));
        ASSERT_TRUE(spin(allLines));
    }
    EXPECT_EQ(portal.accounts().jackpotTicketsOf(lan)[0], 1);
    EXPECT_EQ(portal.accounts().audit(), QString());
}

TEST_F(PracticeSlotTest, FiveOnesTakeTheFundWhichTheHouseSeedsAgainAndEveryoneInTheSlotsHears)
{
    ASSERT_TRUE(portal.slotMachines().fixFaces(fiveOnes));
    const std::optional<PortalPeer::Message> won = spin(allLines);
    ASSERT_TRUE(won);
    ASSERT_EQ(won->result, 0);
    EXPECT_TRUE(won->body["result"]["isWinJackpot"].toBool());
    // The fund with this stake's share, and the lines' 8.000.
    EXPECT_EQ(won->body["result"]["winChips"].toInteger(), 200020 + 8000);
    // 306.020 in all. The stake's share goes into the fund before the fund is paid out; the other
    // way round she would win 20 less and the new fund would start at 200.020.
    EXPECT_EQ(gold(), 100000 - 2000 + 208020);
    EXPECT_EQ(fund(), 200000);
    // The notice tells the fund as it stands after the new seed, not the amount won.
    const std::optional<PortalPeer::Message> notice = await(14, true);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->body["roomId"].toInt(), roomId);
    EXPECT_EQ(notice->body["jackpot"].toInteger(), 200000);
    EXPECT_EQ(portal.accounts().audit(), QString());
}

TEST_F(PracticeSlotTest, ATrialSpinShowsItsLinesAndMovesNothing)
{
    ASSERT_TRUE(portal.slotMachines().fixFaces(paysAndFrees));
    // The same faces bring 300 and two free spins when paid for, so whatever differs here comes
    // from the trial alone.
    const std::optional<PortalPeer::Message> trial = spin(allLines, 0);
    ASSERT_TRUE(trial);
    ASSERT_EQ(trial->result, 0);
    EXPECT_EQ(trial->body["result"]["winChips"].toInteger(), 300);
    EXPECT_EQ(trial->body["result"]["freeSpins"].toInt(), 0) << "a trial wins no spins to keep";
    EXPECT_EQ(trial->body["chips"].toInteger(), 100000);
    EXPECT_EQ(gold(), 100000);
    EXPECT_EQ(fund(), 200000);
    // Asks the portal as well, since the 0 in the reply would not show spins kept in silence.
    EXPECT_EQ(portal.slotMachines().freeSpins(portal.accounts().find("lan")->id, roomId), 0);
}

TEST_F(PracticeSlotTest, UnsoundLinesAndAStakePastTheBalanceAreRefusedWithNothingTaken)
{
    // Lines must be a list, not empty, of different whole numbers from 1 to 20. Each case breaks
    // one of these rules: no line, one below, one above, one twice, a fraction, no list at all.
    for (const QByteArray& lines : {QByteArray("[]"), QByteArray("[0]"), QByteArray("[21]"), QByteArray("[3,3]"),
                                    QByteArray("[1.5]"), QByteArray("\"all\"")}) {
        const std::optional<PortalPeer::Message> refused = spin(lines);
        ASSERT_TRUE(refused) << lines.constData();
        EXPECT_EQ(refused->result, 4) << lines.constData();
    }
    // Into the 10.000 room: 20 lines are 200.000, past her 100.000.
    peer.send(22, R"({"bet":10000,"type":1,"roomId":-1,"zoneId":18})");
    ASSERT_TRUE(await(22));
    const std::optional<PortalPeer::Message> broke = spin(allLines);
    ASSERT_TRUE(broke);
    EXPECT_EQ(broke->result, 15);
    // One look at the end covers all the refusals, for a stake taken by any of them would still be
    // missing.
    EXPECT_EQ(gold(), 100000);
    EXPECT_EQ(portal.accounts().audit(), QString());
}

TEST_F(PracticeSlotTest, SeededSpinsMoveTheBalanceByTheRulesAndTheBookAddsUp)
{
    portal.slotMachines().seedReels(54);
    qint64 balance = gold();
    // 200 spins at 5 × 100 cost at most 100.000, just what she starts with, so no spin can lack
    // the gold even if none of them wins.
    for (int i = 0; i < 200; ++i) {
        const std::optional<PortalPeer::Message> spun = spin("[1,2,3,4,5]");
        ASSERT_TRUE(spun);
        ASSERT_EQ(spun->result, 0);
        const QJsonValue result = spun->body["result"];
        // The grid is rebuilt from the reply and judged again by the rules, so lines and win are
        // checked against the faces the player was shown.
        SlotRules::Faces faces{};
        for (int row = 0; row < SlotRules::rows; ++row)
            for (int reel = 0; reel < SlotRules::reels; ++reel)
                faces[row][reel] = result["slots"]["faces"][row][reel].toInt();
        const SlotRules::Outcome rules = SlotRules::evaluate(faces, {1, 2, 3, 4, 5}, 100);
        EXPECT_EQ(result["payLines"].toArray().size(), rules.payLines.size());
        // A win of the fund puts the fund into winChips too, and evaluate is given no fund to
        // count.
        if (!rules.wonJackpot) {
            EXPECT_EQ(result["winChips"].toInteger(), *rules.win);
        }
        const qint64 before = balance;
        balance = spun->body["chips"].toInteger();
        // A paid spin moves the balance by the win less 500, a free one by the whole win. The win
        // is the upper bound of both, so the test need not know which kind it was.
        EXPECT_LE(balance - before, result["winChips"].toInteger());
    }
    EXPECT_EQ(gold(), balance);
    EXPECT_EQ(portal.accounts().audit(), QString());
}

TEST_F(PracticeSlotTest, TheControlFixesFacesAndRefusesASpinWithNothingTaken)
{
    PracticeControl control(portal);
    // Too few faces, a face off the reels, a word that is no face.
    for (const char* bad :
         {"deal 18 6 7 4", "deal 18 6 7 4 6 7 5 5 5 2 4 3 6 3 7 8", "deal 18 6 7 4 6 7 5 5 5 2 4 3 6 3 7 x"})
        EXPECT_TRUE(control.perform(QString::fromLatin1(bad)).startsWith("fail")) << bad;
    // Fifteen faces, row by row and each row from its first reel: the same grid as paysAndFrees,
    // hence the same 300 and two free spins.
    EXPECT_EQ(control.perform(QStringLiteral("deal 18 6 7 4 6 7 5 5 5 2 4 3 6 3 7 3")), "ok");
    const std::optional<PortalPeer::Message> won = spin(allLines);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->body["result"]["winChips"].toInteger(), 300);
    EXPECT_EQ(won->body["result"]["freeSpins"].toInt(), 2);

    EXPECT_EQ(control.perform(QStringLiteral("refuse 18 15")), "ok");
    const std::optional<PortalPeer::Message> refused = spin(allLines);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, 15);
    EXPECT_EQ(gold(), 98300);
    // The refused spin would have been a free one, and it must not use one up.
    EXPECT_EQ(portal.slotMachines().freeSpins(portal.accounts().find("lan")->id, roomId), 2);
    EXPECT_EQ(control.perform(QStringLiteral("audit")), "ok");
}

TEST_F(PracticeSlotTest, TheHistoriesHoldHerSpinsNewestFirstAndTheFundsWonButNoTrial)
{
    // A line win with two free spins, a trial, the free spin taking the fund, a paid spin that loses.
    for (const auto& [faces, deal] : {std::pair{paysAndFrees, 1}, {nothing, 0}, {fiveOnes, 1}, {nothing, 1},
                                      {nothing, 1}}) {
        ASSERT_TRUE(portal.slotMachines().fixFaces(faces));
        const std::optional<PortalPeer::Message> spun = spin(allLines, deal);
        ASSERT_TRUE(spun);
        ASSERT_EQ(spun->result, 0);
    }
    // Type 222 asks for the player's own spins, 221 further down for the funds won.
    peer.send(28, R"({"type":222})");
    const std::optional<PortalPeer::Message> own = await(28);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->body["type"].toInt(), 222);
    const QJsonArray spins = own->body["slotHistory"].toArray();
    ASSERT_EQ(spins.size(), 4) << "the trial is no spin of hers";
    // Newest first: paid and lost, the second free spin, the free fund, the paid win.
    const QList<std::array<qint64, 3>> expected{{2000, 0, 0}, {0, 0, 2}, {0, 200020 + 8000, 1}, {2000, 300, 3}};
    // Each triple is sub, add and code. The fund is 200.020 although the spin that took it was
    // free: the 20 came from the first, paid spin.
    for (qsizetype i = 0; i < spins.size(); ++i) {
        EXPECT_EQ(spins[i]["bet"].toInteger(), 100) << i;
        EXPECT_EQ(spins[i]["sub"].toInteger(), expected[i][0]) << i;
        EXPECT_EQ(spins[i]["add"].toInteger(), expected[i][1]) << i;
        EXPECT_EQ(spins[i]["code"].toInt(), expected[i][2]) << i;
        EXPECT_FALSE(spins[i]["time"].toString().isEmpty()) << i;
    }
    // A later spin bears a higher id, which proves the order without comparing times.
    EXPECT_GT(spins[0]["id"].toInteger(), spins[1]["id"].toInteger());

    peer.send(28, R"({"type":221})");
    const std::optional<PortalPeer::Message> funds = await(28);
    ASSERT_TRUE(funds);
    EXPECT_EQ(funds->body["type"].toInt(), 221);
    const QJsonArray won = funds->body["slotHistory"].toArray();
    // The line win of 300 is not listed here, only the win of the fund.
    ASSERT_EQ(won.size(), 1);
    EXPECT_EQ(won[0]["displayName"].toString(), "Lan");
    EXPECT_EQ(won[0]["bet"].toInteger(), 100);
    EXPECT_EQ(won[0]["win"].toInteger(), 208020);
    EXPECT_EQ(portal.accounts().audit(), QString());
}

TEST_F(PracticeSlotTest, TheLobbyCountsShowEachMachinesLargestFundAndThePlayersAtIt)
{
    // Her spin feeds the 100 room's fund; the 10.000 room, not played yet, counts the seed it will get.
    ASSERT_TRUE(portal.slotMachines().fixFaces(nothing));
    ASSERT_TRUE(spin(allLines));
    EXPECT_EQ(fund(), 100 * SlotTables::seedLines + 20);
    EXPECT_EQ(portal.slotMachines().largestFund(18), 10000 * SlotTables::seedLines);
    EXPECT_FALSE(portal.slotMachines().largestFund(9)) << "a card lobby counts its tables";
    // Both requests tell the same counts under different names: 14 has lobbies, id and players,
    // 107 has list, zoneId and player. For a slot lobby `tables` carries the largest fund, here
    // 10.000 × 2.000 = 20.000.000.
    for (const quint8 code : {quint8(14), quint8(107)}) {
        peer.send(code, "{}");
        const std::optional<PortalPeer::Message> reply = await(code);
        ASSERT_TRUE(reply) << int(code);
        const QJsonArray lobbies = reply->body[code == 14 ? "lobbies" : "list"].toArray();
        // Were the lobby missing from the list, the checks inside the loop would be passed over
        // without a failure, so this is tested after it.
        bool found = false;
        for (const QJsonValue& lobby : lobbies) {
            const QJsonObject entry = lobby.toObject();
            if (entry[code == 14 ? "id" : "zoneId"].toInt() != 18)
                continue;
            found = true;
            EXPECT_EQ(entry["tables"].toInteger(), 10000 * SlotTables::seedLines) << int(code);
            EXPECT_EQ(entry[code == 14 ? "players" : "player"].toInt(), 1) << int(code);
        }
        EXPECT_TRUE(found) << int(code);
    }
    EXPECT_EQ(portal.accounts().audit(), QString());
}
