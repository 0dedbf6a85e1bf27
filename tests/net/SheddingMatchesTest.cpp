/*
 * Checks how two shedding card games settle and play, first by calling their reckon functions on
 * fixed end positions, then by running matches in a portal with one player on a real socket. In
 * the live tests sitDown logs him in and seats him, act sends his moves, and hear pumps events
 * until a given notice arrives. Bots are either put in by the portal or appended straight to the
 * table's player list. Where a test fixes the hands, fixDeal has to run before the call that leads
 * to that deal, be it consider or the control's finish.
 */
#include "PortalPlayersFixture.h"
#include "PortalCards.h"
#include "PortalDice.h"
#include "PracticeControl.h"
#include "SamGame.h"
#include "TienLenGame.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace {
using SheddingGame::End;

// A due that holds no value becomes the lowest qint64, so it shows up as a mismatch instead of
// passing for a due of 0.
QList<qint64> duesOf(const SheddingGame::Reckoning& reckoning)
{
    QList<qint64> dues;
    for (const MatchSettlement::Result& due : reckoning.dues)
        dues << due.due.value().value_or(std::numeric_limits<qint64>::min());
    return dues;
}

// Keeps the codes in the order they were raised and drops the bodies, so the cases check which
// notices come out and not what they say.
QList<quint8> noticesOf(const SheddingGame::Reckoning& reckoning)
{
    QList<quint8> codes;
    for (const auto& [code, body] : reckoning.notices)
        codes << code;
    return codes;
}
}  // namespace

// Calls the static reckon functions directly, so no portal, table or fee is involved, and the dues
// of each case add up to 0.
TEST(SheddingReckoning, EachGameReckonsItsEndsFromTheHandsLeft)
{
    // The values of end follow the order of End's fields: the players, their hands left by id, the
    // winner (0 for none), the last play, the bet, won as dealt, the declarer, and whether he was
    // beaten. Trailing fields a case leaves out keep their defaults.
    struct Case {
        const char* what;
        SheddingGame::Reckoning (*reckon)(const End&);
        End end;
        QList<qint64> dues;
        qint32 specialty;
        QList<quint8> notices;
    };
    const QList<qint32> four{1, 2, 3, 4};
    // In the first case the bet is 100. Player 2 holds two cards, one of them 3_0, and owes 3 bets
    // or 300; player 3 owes 100 for one card and player 4 owes 300 for three, which makes 700 for
    // the winner. In the last case the declarer pays 2000 to each of two players, and the cards
    // still held do not count.
    const Case cases[] = {
        {"a bet a card, one more for the three of spades", TienLenGame::reckon,
         {four, {{1, {}}, {2, cards("3_0 4_1")}, {3, cards("5_1")}, {4, cards("6_1 7_1 8_1")}}, 1, cards("9_2"), 100},
         {-300, -100, -300, 700}, 0, {TienLenGame::caughtWithThreeOfSpades}},
        {"out on the three of spades", TienLenGame::reckon,
         {{1, 2}, {{1, {}}, {2, cards("4_1")}}, 1, cards("3_0"), 100}, {-100, 100}, 0, {TienLenGame::wonOnThreeOfSpades}},
        {"a hand won as dealt takes 13 bets of each", TienLenGame::reckon,
         {{1, 2, 3}, {{1, cards("2_0 2_1 2_2 2_3")}, {2, cards("5_1")}, {3, cards("6_1")}}, 1, {}, 100, true},
         {-1300, -1300, 2600}, 0, {}},
        {"no winner, no money", TienLenGame::reckon, {{1, 2}, {{1, cards("5_1")}, {2, cards("6_1")}}, 0}, {0, 0}, 0, {}},
        {"Sâm: a bet a card", SamGame::reckon,
         {{1, 2, 3}, {{1, {}}, {2, cards("3_0 4_1")}, {3, cards("5_1")}}, 1, {}, 100}, {-200, -100, 300}, 0, {}},
        {"Sâm: a declarer out untouched takes 20 bets of each", SamGame::reckon,
         {{1, 2, 3}, {{1, {}}, {2, cards("3_0")}, {3, cards("5_1")}}, 1, {}, 100, false, 1},
         {-2000, -2000, 4000}, SamGame::declarerOut, {}},
        {"Sâm: a beaten declarer pays 20 bets to each", SamGame::reckon,
         {{1, 2, 3}, {{1, cards("3_0")}, {2, cards("3_1")}, {3, cards("5_1")}}, 2, {}, 100, false, 1, true},
         {-4000, 2000, 2000}, SamGame::declarerBeaten, {}},
    };
    // The label is streamed into each check, since a failing row of the table could not be told
    // apart otherwise.
    for (const Case& c : cases) {
        const SheddingGame::Reckoning reckoning = c.reckon(c.end);
        EXPECT_EQ(duesOf(reckoning), c.dues) << c.what;
        EXPECT_EQ(reckoning.specialty, c.specialty) << c.what;
        EXPECT_EQ(noticesOf(reckoning), c.notices) << c.what;
    }
    // Six pairs win, and the counting of equal ranks is the delicate part. The third hand has a
    // four, worth two pairs, plus pairs of 6, 7, 9 and 12, which makes six. The fourth has a
    // triple, worth one, plus pairs of 5, 6, 7 and 9, which makes five and does not win. The last
    // hand has only three 2s and too few pairs.
    const QList<std::pair<const char*, bool>> dealt{
        {"2_0 2_1 2_2 2_3 3_0 4_1 6_0 7_1 8_0 9_1 10_0 11_2 13_3", true},   // four 2s
        {"3_0 3_1 5_0 5_1 6_0 6_1 7_0 7_1 9_0 9_2 12_1 12_3 1_0", true},    // six pairs
        {"3_0 3_1 3_2 3_3 6_0 6_1 7_0 7_1 9_0 9_2 12_1 12_3 1_0", true},    // a four is two of them
        {"3_0 3_1 3_2 5_0 5_1 6_0 6_1 7_0 7_1 9_0 9_2 12_1 1_0", false},   // a triple is one
        {"2_0 2_1 2_2 4_1 5_0 5_1 6_0 6_1 7_0 7_1 8_0 9_1 10_0", false},
    };
    for (const auto& [hand, wins] : dealt)
        EXPECT_EQ(TienLenGame::winsAsDealt(cards(hand)), wins) << hand;
}

namespace {
/// The portal alone, with a player who speaks the protocol over his own socket.
class SheddingMatches : public PortalPlayersFixture {
protected:
    SheddingMatches() { patience = 10000; }

    void SetUp() override
    {
        // Seeded before the base set-up, so that a draw made during it already follows the fixed
        // sequence.
        PortalDice::seed(25);
        PortalPlayersFixture::SetUp();
    }

    template <typename Ready>
    static bool live(Ready ready, int milliseconds = 10000)
    {
        return waitForEvents(ready, milliseconds);
    }

    /// Logs `name` in and seats him at the lobby's table of the lowest stake.
    PortalPeer& sitDown(const char* name, qint32 lobby, qint32& tableId)
    {
        PortalPeer& peer = logIn(name);
        // The lobby must have at least one table, as first() may not be called on an empty list.
        // The id goes out through the parameter even when the join fails.
        tableId = portal.places().tablesOf(lobby).first()->id;
        const std::optional<PortalPeer::Message> joined = join(peer, lobby, tableId);
        // A missing reply counts as -1 and so fails like a refusal. The check does not stop the
        // test, because a fatal assertion cannot be used in a function that returns a value.
        EXPECT_EQ(joined ? joined->result : -1, 0);
        return peer;
    }
    // Returns nothing when the wait runs out, so callers assert on the result before they read its
    // body.
    static std::optional<PortalPeer::Message> hear(PortalPeer& peer, int code)
    {
        std::optional<PortalPeer::Message> notice;
        live([&] { return bool(notice = peer.take(true, code)); });
        return notice;
    }
    // The cards are pasted into the request as raw JSON, so the caller must pass a complete array.
    // A declaration or a refusal to declare carries none and uses the empty default.
    void act(PortalPeer& peer, qint32 type, const QByteArray& cardsJson = "[]")
    {
        peer.send(28, QByteArray(R"({"type":)") + QByteArray::number(type) + R"(,"cards":)" + cardsJson + "}");
    }
    // The account must exist already, as the result of the lookup is dereferenced unchecked; the
    // tests call this after the login.
    qint32 idOf(const char* name) { return portal.accounts().find(QString::fromLatin1(name))->id; }
};
}  // namespace

TEST_F(SheddingMatches, BotsPlayWholeMatchesAtFourSeatsAndAtTwoEveryPlayLegalAndTheBookStaysSound)
{
    portal.bots().start();
    portal.bots().stop();
    struct Game {
        qint32 lobby;
        const char* name;
    };
    for (const Game& game : {Game{7, "minh"}, Game{25, "lan"}, Game{16, "khoi"}, Game{27, "hoa"}}) {
        qint32 tableId = 0;
        PortalPeer& peer = sitDown(game.name, game.lobby, tableId);
        // The portal moves for him too: every seat plays as a bot would.
        portal.tables().matches().movesFor = [](qint32) { return true; };
        portal.tables().matches().setPace(200);
        portal.tables().matches().quicken(game.lobby, 20);
        const SheddingGame::Rules* rules = CardMatches::rulesOf(game.lobby);
        for (int match = 0; match < 2; ++match) {
            std::optional<PortalPeer::Message> end;
            // Declared inside the loop, so that the cards of one match are not held against the
            // first play of the next.
            QList<PortalCard> board;
            // Reads the queue directly instead of through hear, which looks for one code: here the
            // order between new series, plays and the end is what is being checked.
            ASSERT_TRUE(live([&] {
                // Each notice in the order it came: a new series clears the board, each play must beat it.
                while (!peer.received.isEmpty()) {
                    const PortalPeer::Message message = peer.received.takeFirst();
                    if (!message.isNotice)
                        continue;
                    if (message.code == 13 && message.body.value("newTurn").toBool())
                        board.clear();
                    if (message.code == 11) {
                        QList<PortalCard> played;
                        for (const QJsonValue& card : message.body.value("cards").toArray())
                            played.append({card["card"].toInt(), card["face"].toInt()});
                        // On a cleared board this checks that the opening play is a legal
                        // combination by itself. It has to be EXPECT, since a fatal assertion does
                        // not compile in a lambda returning bool.
                        EXPECT_TRUE(rules->beats(played, board)) << game.lobby;
                        board = played;
                    }
                    if (message.code == 10) {
                        // Returning here leaves whatever follows the end in the queue, where the
                        // next round of the loop finds the start of the following match.
                        end = message;
                        return true;
                    }
                }
                return false;
            }, 60'000)) << game.lobby << " match " << match;
            qint64 sum = 0, won = 0;
            // The changes are added up over all users, while won takes only the row whose id is
            // the winner's. The winner's fee is taken off his gain, so the sum falls below zero:
            // in a match for 1400 he gets 1330, and the sum is -70.
            for (const QJsonValue& user : end->body.value("users").toArray()) {
                sum += user["chipChange"].toInteger();
                won += user["id"].toInt() == end->body.value("winnerId").toInt() ? user["chipChange"].toInteger() : 0;
            }
            EXPECT_LE(sum, 0) << "the fee alone leaves the table";
            EXPECT_GT(won, 0) << game.lobby;
        }
        EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");
        peer.send(25, "{}");
        // Waits for the reply, so this player's request is done with before the next lobby's
        // player logs in.
        live([&] { return bool(peer.take(false, 25)); });
    }
}

TEST_F(SheddingMatches, ADeclarerLeadsAndTheFirstToPlayOverHimEndsTheMatch)
{
    qint32 tableId = 0;
    PortalPeer& peer = sitDown("minh", 16, tableId);
    const qint32 own = idOf("minh");
    // A reference to the portal's own table and not a copy, so the bots added below really sit at
    // it.
    PortalPlaces::Table& table = *portal.places().table(tableId);
    // Two bots sit with him; he leads his 3, and the next beats it.
    for (int k = 0; k < 2; ++k)
        table.players.append({.session = -1 - k, .accountId = 900'100 + k, .username = QStringLiteral("bot"),
                              .gold = 1'000'000, .bot = true, .seat = table.freeSeat()});
    QList<QList<PortalCard>> hands(4);
    // Hands are listed by seat, so his must go under the seat the table gave him. Only his is
    // filled in; his single 3 is a low lead that any higher rank can beat.
    hands[table.player(peer.session)->seat] = cards("3_1 5_0 5_1 5_2 7_0 7_1 9_0 9_1 11_0 11_1");
    portal.tables().matches().fixDeal(16, hands);
    portal.tables().matches().setPace(50);
    portal.tables().matches().consider(tableId);
    ASSERT_TRUE(hear(peer, 6));

    act(peer, SamGame::declare);
    const std::optional<PortalPeer::Message> declared = hear(peer, SamGame::declared);
    ASSERT_TRUE(declared);
    EXPECT_EQ(declared->body.value("userId").toInt(), own);
    // He has already declared, so this second answer has to be refused, and the refusal comes as a
    // reply to request 28 and not as a notice.
    act(peer, SamGame::decline);
    std::optional<PortalPeer::Message> refused;
    ASSERT_TRUE(live([&] { return bool(refused = peer.take(false, 28)); }));
    EXPECT_EQ(refused->result, 4) << "the window closed with his declaration";
    const std::optional<PortalPeer::Message> first = hear(peer, 13);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->body.value("userId").toInt(), own) << "a declarer leads";
    // The same card as 3_1 in the fixed hand: card is the rank and face the number after the
    // underscore.
    act(peer, 204, R"([{"card":3,"face":1}])");
    const std::optional<PortalPeer::Message> end = hear(peer, 10);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->body.value("specialty").toInt(), SamGame::declarerBeaten);
    // The bet is 100, so 20 bets are 2000 for each of the two others and 4000 from the declarer.
    // The fee comes off the gains only: 2000 less 100 leaves 1900. His account goes from 50000 to
    // 46000.
    for (const QJsonValue& user : end->body.value("users").toArray()) {
        const bool declarer = user["id"].toInt() == own;
        EXPECT_EQ(user["chipChange"].toInteger(), declarer ? -4000 : 1900) << "20 bets to each, less the fee";
        if (declarer) {
            EXPECT_EQ(user["gold"].toInteger(), 46'000) << "the balance after the change";
        }
    }
    // The account itself must agree with the balance the end notice announced.
    EXPECT_EQ(portal.accounts().find("minh")->gold, 46'000);
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");
}

TEST_F(SheddingMatches, TheRoadsEndMovesNoMoneyTheLastWinnerLeadsAndALoserLeftWithTheThreeOfSpadesIsCalledOut)
{
    qint32 tableId = 0;
    PortalPeer& peer = sitDown("minh", 25, tableId);
    const qint32 own = idOf("minh");
    PortalPlaces::Table& table = *portal.places().table(tableId);
    table.players.append({.session = -1, .accountId = 900'100, .username = QStringLiteral("bot"), .gold = 1'000'000,
                          .bot = true, .seat = table.freeSeat()});
    // The table has two seats, 0 and 1, which is why 1 - ownSeat below names the other player's.
    const qint32 ownSeat = table.player(peer.session)->seat;
    QList<QList<PortalCard>> first(2), second(2);
    first[ownSeat] = cards("3_0 4_0 5_0 6_0 7_0 8_0 9_0 10_0 11_0 12_0 13_0 1_0 2_0");
    portal.tables().matches().fixDeal(25, first);
    portal.tables().matches().setPace(50);
    portal.tables().matches().consider(tableId);
    PracticeControl control(portal);
    // His three of spades leads the table's first match, which the road ends with him out, for nothing.
    std::optional<PortalPeer::Message> turn = hear(peer, 13);
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->body.value("userId").toInt(), own);
    // Set before the first match is finished, so the hands are in place when the next deal
    // follows. The other player gets 3_0 and a full run as well, but his ace 1_0 is below 1_3 and
    // his 2_0 below 2_2, so he can answer neither play.
    second[ownSeat] = cards("3_3 4_3 5_3 6_3 7_3 8_3 9_3 10_3 11_3 12_3 13_3 1_3 2_2");
    second[1 - ownSeat] = cards("3_0 4_0 5_0 6_0 7_0 8_0 9_0 10_0 11_0 12_0 13_0 1_0 2_0");
    portal.tables().matches().fixDeal(25, second);
    EXPECT_EQ(control.perform(QStringLiteral("finish %1").arg(tableId)), "ok");
    std::optional<PortalPeer::Message> end = hear(peer, 10);
    ASSERT_TRUE(end);
    for (const QJsonValue& user : end->body.value("users").toArray())
        EXPECT_EQ(user["chipChange"].toInteger(), 0);
    // The opening balance is untouched, so a match ended by the control takes no fee either.
    EXPECT_EQ(portal.accounts().find("minh")->gold, 50'000);

    // The last winner leads, though the other holds the three; nothing answers his run of hearts nor his 2.
    turn = hear(peer, 13);
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->body.value("userId").toInt(), own);
    QByteArray run = "[";
    // Twelve cards in run order with the ace, rank 1, last. The text starts as a lone bracket, so
    // a size above 1 means that a card is already in it and a comma is due.
    for (int rank : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1})
        run += QByteArray(run.size() > 1 ? "," : "") + R"({"card":)" + QByteArray::number(rank) + R"(,"face":3})";
    act(peer, 204, run + "]");
    // The next turn notice may name the other player, who can only pass. This goes on taking
    // notices until one names him, where hear would stop at the first.
    ASSERT_TRUE(live([&] {
        const std::optional<PortalPeer::Message> next = peer.take(true, 13);
        return next && next->body.value("userId").toInt() == own;
    }));
    // His last card, which empties his hand and ends the match.
    act(peer, 204, R"([{"card":2,"face":2}])");
    const std::optional<PortalPeer::Message> caught = hear(peer, TienLenGame::caughtWithThreeOfSpades);
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->body.value("loserId").toInt(), 900'100);
    EXPECT_EQ(caught->body.value("winnerId").toInt(), own);
    end = hear(peer, 10);
    ASSERT_TRUE(end);
    // The loser holds 13 cards, one of them the three of spades, and so pays 14 bets or 1400. The
    // winner gets that less a fee of 70, which is 1330.
    for (const QJsonValue& user : end->body.value("users").toArray()) {
        const bool mine = user["id"].toInt() == own;
        EXPECT_EQ(user["chipChange"].toInteger(), mine ? 1330 : -1400) << "14 bets, less the fee for the winner";
        EXPECT_EQ(user["extra"]["cards"].toArray().size(), mine ? 0 : 13) << "every hand left turns up";
    }
    EXPECT_EQ(control.perform(QStringLiteral("audit")), "ok");
}

TEST_F(SheddingMatches, TheRoadsNextDealsAtOnceWhereACountdownRunsAndItsTicksStop)
{
    qint32 tableId = 0;
    PortalPeer& peer = sitDown("minh", 25, tableId);
    PortalPlaces::Table& table = *portal.places().table(tableId);
    table.players.append({.session = -1, .accountId = 900'100, .username = QStringLiteral("bot"), .gold = 1'000'000,
                          .bot = true, .seat = table.freeSeat()});
    PracticeControl control(portal);
    EXPECT_TRUE(control.perform(QStringLiteral("next 25")).startsWith(QLatin1String("fail: "))) << "nothing counts down yet";
    // At the portal's own pace the countdown would take five seconds.
    portal.tables().matches().consider(tableId);
    // The countdown must have been announced before the control may cut it short; the same command
    // was refused a moment ago.
    ASSERT_TRUE(hear(peer, 80));
    QElapsedTimer since;
    since.start();
    EXPECT_EQ(control.perform(QStringLiteral("next 25")), "ok");
    ASSERT_TRUE(hear(peer, 6));
    // One second is far below the five the countdown would take, so a deal that merely came at the
    // end of it fails here.
    EXPECT_LT(since.elapsed(), 1000) << "the deal came at once";
    // Once dealt, the match is what the command asks for; and the countdown's own ticks are gone
    // with it: no second count, no second deal.
    EXPECT_EQ(control.perform(QStringLiteral("next 25")), "ok");
    // Lets events run long enough for a leftover tick to show itself. The first count and the
    // first deal were taken above, so another 80 or 6 would be a repeat.
    QTest::qWait(1500);
    EXPECT_FALSE(peer.take(true, 80));
    EXPECT_FALSE(peer.take(true, 6));
}
