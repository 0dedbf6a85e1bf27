/*
 * Plays Phỏm matches through the portal: each test opens or finds a table, seats players over
 * sockets and checks the notices they receive. A player moves by sending code 28 with a move type,
 * and the course of the match is read from numbered notices such as 6 for the deal, 13 for a turn
 * and 10 for the end. Notices are consumed as they are read, so the order of the waits matters.
 * Pace, fixed deals and the movesFor hook are set on the portal's matches object, and a fixed deal
 * has to be there before the players sit down.
 */
#include "PortalPlayersFixture.h"
#include "PortalCards.h"
#include "PracticeControl.h"

#include <QJsonArray>

namespace {
/// Phỏm matches at the portal, its players speaking the protocol over sockets of their own.
class PhomMatchesTest : public PortalPlayersFixture {
protected:
    PortalPeer& sitDown(const char* name, qint32 lobby, qint32 table)
    {
        PortalPeer& peer = logIn(name);
        join(peer, lobby, table);
        return peer;
    }
    /// Waits for the turn notice that gives the turn to `userId`, passing over the earlier ones.
    static std::optional<PortalPeer::Message> turnOf(PortalPeer& peer, qint32 userId)
    {
        std::optional<PortalPeer::Message> found;
        live([&] {
            // Each pass empties the queue of turn notices, so other players' turns are dropped for
            // good, and of several that match the latest is kept.
            while (std::optional<PortalPeer::Message> turn = peer.take(true, 13))
                if (turn->body.value("userId").toInt() == userId)
                    found = turn;
            return bool(found);
        });
        return found;
    }
    // Sends one move and waits for the direct reply under the same code; take's first argument is
    // false here and true where notices are read. The result is empty if no reply comes within the
    // limit.
    static std::optional<PortalPeer::Message> answer(PortalPeer& peer, const QByteArray& json)
    {
        peer.send(28, json);
        std::optional<PortalPeer::Message> reply;
        live([&] { return bool(reply = peer.take(false, 28)); }, 2000);
        return reply;
    }
    // Writes a card in the rank_suit form of the deals below: card 7 with face 3 gives 7_3, and a
    // hidden card gives -1_-1. A missing field reads as 0.
    static QString cardOf(const QJsonValue& card)
    {
        return QStringLiteral("%1_%2").arg(card["card"].toInt()).arg(card["face"].toInt());
    }
    static QStringList cardsOf(const QJsonValue& list)
    {
        QStringList texts;
        for (const QJsonValue& card : list.toArray())
            texts << cardOf(card);
        return texts;
    }
    // Turns card texts into the groups fixDeal takes: a hand for each seat in order, then the pile
    // if one is given. Every text must parse, since fromText's result is dereferenced at once.
    static QList<QList<PortalCard>> deal(const QList<QStringList>& groups)
    {
        QList<QList<PortalCard>> hands;
        for (const QStringList& group : groups) {
            QList<PortalCard> cards;
            for (const QString& text : group)
                cards << *PortalCard::fromText(text);
            hands << cards;
        }
        return hands;
    }
    /// Plays the match out with the portal moving for everyone, and gives its end.
    std::optional<PortalPeer::Message> playedOut(PortalPeer& watcher)
    {
        // Both settings stay on the matches object after the return, so a test that goes on to
        // another match has to put them back.
        portal.tables().matches().movesFor = [](qint32) { return true; };
        portal.tables().matches().setPace(60);
        return hear(watcher, 10, 20000);
    }
    /// The end's changes and the house's fee add up to nothing, every player has a place, and the book is whole.
    void checkEnd(const QJsonObject& end, int players)
    {
        qint64 sum = 0;
        int firsts = 0;
        const QJsonArray users = end.value("users").toArray();
        EXPECT_EQ(users.size(), players);
        for (const QJsonValue& user : users) {
            sum += user["chipChange"].toInteger();
            // A missing order would read as 0 too, so exactly one first also shows that the others
            // carry a place of their own.
            firsts += user["order"].toInt() == 0;
            EXPECT_TRUE(user["isPlayer"].toBool());
            EXPECT_LE(user["extra"]["cards"].toArray().size(), 10);
        }
        // Changes of 475 and -500 give -25, which is the fee; a sum above 0 would mean chips from
        // nowhere.
        EXPECT_LE(sum, 0) << "the fee leaves the table";
        EXPECT_EQ(firsts, 1);
        EXPECT_EQ(portal.accounts().audit(), QString());
        const int specialty = end.value("specialty").toInt();
        EXPECT_TRUE(specialty == 4 || specialty == 6 || specialty == 7) << specialty;
    }
};
}  // namespace

TEST_F(PhomMatchesTest, TwoPlayersDrawTakeAndDiscardAsTheRulesAllowAndTheMatchEndsInPlaces)
{
    const qint32 tableId = portal.places().open(26, 100, {}).id;
    portal.tables().matches().setPace(10);
    // Lan holds 5_3 6_3 and mai 7_3, so that mai's discard can complete lan's run. The third group
    // is the pile, and its 10_3 is what the first draw must give.
    portal.tables().matches().fixDeal(
        26, deal({{"5_3", "6_3", "9_0", "9_1", "2_1", "12_0", "3_2", "11_2", "8_0", "4_0"},
                  {"7_3", "13_0", "13_1", "10_2", "1_1", "4_2", "6_0", "11_3", "1_2"},
                  {"10_3"}}));
    PortalPeer& lan = sitDown("lan", 26, tableId);
    PortalPeer& mai = sitDown("mai", 26, tableId);
    const qint32 lanId = accountOf("lan"), maiId = accountOf("mai");
    const std::optional<PortalPeer::Message> dealt = hear(lan, 6);
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->body.value("cards").toArray().size(), 10) << "ten to the opener at seat 0";
    EXPECT_EQ(hear(mai, 6)->body.value("cards").toArray().size(), 9);
    std::optional<PortalPeer::Message> turn = turnOf(lan, lanId);
    ASSERT_TRUE(turn);
    EXPECT_TRUE(turn->body.value("newTurn").toBool());

    struct Refusal {
        PortalPeer* who;
        QByteArray json;
        int type;
    };
    // The opener already holds ten cards and may not draw, mai is out of turn, and a discard is
    // one card, not two.
    const Refusal openers[] = {
        {&lan, R"({"type":208})", 208},
        {&mai, R"({"type":208})", 208},
        {&lan, R"({"type":204,"cards":[{"card":5,"face":3},{"card":6,"face":3}]})", 204},
    };
    for (const Refusal& r : openers) {
        // A refusal gives result 4 with the move's own type and leaves the turn where it was:
        // lan's discard below still goes through.
        const std::optional<PortalPeer::Message> reply = answer(*r.who, r.json);
        ASSERT_TRUE(reply) << r.json.constData();
        EXPECT_EQ(reply->result, 4) << r.json.constData();
        EXPECT_EQ(reply->body.value("type").toInt(), r.type);
    }

    lan.send(28, R"({"type":204,"cards":[{"card":2,"face":1}]})");
    std::optional<PortalPeer::Message> discarded = hear(mai, 11);
    ASSERT_TRUE(discarded);
    EXPECT_EQ(discarded->body.value("userId").toInt(), lanId);
    EXPECT_EQ(cardsOf(discarded->body.value("playedCards")), QStringList{"2_1"});
    ASSERT_TRUE(turnOf(mai, maiId));

    // Mai has to draw or take before she discards. Taking 2_1 fails as well: she has 1_1 but no
    // 3_1, and no other 2.
    const Refusal seconds[] = {
        {&mai, R"({"type":204,"cards":[{"card":7,"face":3}]})", 204},
        {&mai, R"({"type":209})", 209},
    };
    for (const Refusal& r : seconds) {
        const std::optional<PortalPeer::Message> reply = answer(*r.who, r.json);
        ASSERT_TRUE(reply) << r.json.constData();
        EXPECT_EQ(reply->result, 4) << r.json.constData();
        EXPECT_EQ(reply->body.value("type").toInt(), r.type);
    }

    mai.send(28, R"({"type":208})");
    const std::optional<PortalPeer::Message> drawn = hear(mai, 29);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(cardOf(drawn->body.value("card")), QStringLiteral("10_3")) << "the pile's top";
    EXPECT_EQ(cardOf(hear(lan, 29)->body.value("card")), QStringLiteral("-1_-1")) << "the others see a back";

    mai.send(28, R"({"type":204,"cards":[{"card":7,"face":3}]})");
    ASSERT_TRUE(turnOf(lan, lanId));
    lan.send(28, R"({"type":209})");
    const std::optional<PortalPeer::Message> taken = hear(mai, 30);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->body.value("userId").toInt(), lanId);
    EXPECT_EQ(cardOf(taken->body.value("card")), QStringLiteral("7_3"));
    const std::optional<PortalPeer::Message> changed = hear(mai, 33);
    ASSERT_TRUE(changed);
    // 7_3 was mai's one discard, so her row is empty once lan has it, and the card shows among
    // lan's acquired cards instead.
    for (const QJsonValue& user : changed->body.value("users").toArray()) {
        if (user["id"].toInt() == maiId)
            EXPECT_TRUE(user["playedCards"].toArray().isEmpty()) << "the take leaves his row";
        else
            EXPECT_EQ(cardsOf(user["acquiredCards"]), QStringList{"7_3"});
    }
    // Without 6_3 the taken 7_3 has no run, and lan holds no other sevens for a set.
    const std::optional<PortalPeer::Message> refused = answer(lan, R"({"type":204,"cards":[{"card":6,"face":3}]})");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, 4) << "a discard that leaves the take without its meld";

    // A human's turn runs its whole length at any pace: both end theirs before the portal plays on for them.
    portal.tables().matches().movesFor = [](qint32) { return true; };
    lan.send(28, R"({"type":204,"cards":[{"card":12,"face":0}]})");
    const std::optional<PortalPeer::Message> end = playedOut(lan);
    ASSERT_TRUE(end);
    checkEnd(end->body, 2);
    EXPECT_FALSE(portal.places().table(tableId)->started);
}

TEST_F(PhomMatchesTest, TheFourthRoundOpensWithTheKeyAndOffersTheLayDownToEachPlayer)
{
    const qint32 tableId = portal.places().open(26, 100, {}).id;
    portal.tables().matches().setPace(10);
    PortalPeer& lan = sitDown("lan", 26, tableId);
    sitDown("mai", 26, tableId);
    portal.tables().matches().movesFor = [](qint32) { return true; };
    portal.tables().matches().setPace(60);
    const std::optional<PortalPeer::Message> key = hear(lan, 37, 20000);
    ASSERT_TRUE(key);
    int layDownSteps = 0, keyTurns = 0;
    QList<qint32> laidBy;
    std::optional<PortalPeer::Message> end;
    // Each pass drains the step, lay-down and turn notices before it looks for the end, so those
    // that arrived together with the end are still counted.
    live([&] {
        while (std::optional<PortalPeer::Message> step = lan.take(true, 36))
            ++layDownSteps;
        bool heardLaid = false;
        while (std::optional<PortalPeer::Message> laid = lan.take(true, 32)) {
            heardLaid = true;
            // The owner is noted once for each meld: two melds in one notice add the id twice, to
            // match the room's list, which names an owner for every meld.
            for (qsizetype i = 0; i < laid->body.value("suites").toArray().size(); ++i)
                laidBy << laid->body.value("userId").toInt();
        }
        // One who comes back now finds every meld on the table, each with its owner, in the order laid.
        QJsonObject room;
        // Compared only on a pass that heard a lay-down, and after all the queued ones are read,
        // since laidBy would otherwise lag behind the table.
        if (heardLaid && portal.tables().matches().describe(tableId, 0, room)) {
            QList<qint32> owners;
            for (const QJsonValue& suite : room.value("suites").toArray()) {
                owners << suite["userId"].toInt();
                EXPECT_GE(suite["cards"].toArray().size(), 3);
            }
            EXPECT_EQ(owners, laidBy);
        }
        while (std::optional<PortalPeer::Message> turn = lan.take(true, 13))
            keyTurns += turn->body.value("keyTurn").toBool();
        return bool(end = lan.take(true, 10));
    }, 20000);
    ASSERT_TRUE(end);
    // A match can also end outright before both players reach their lay-down, so the counts are
    // checked for this end alone.
    if (end->body.value("specialty").toInt() == 6) {
        EXPECT_EQ(layDownSteps, 2) << "each player's fourth round";
        EXPECT_EQ(keyTurns, 2);
    }
}

TEST_F(PhomMatchesTest, SeededBotMatchesAtFourAndTwoSeatsEndInPlacesThatAddUp)
{
    portal.bots().start();
    portal.bots().stop();
    for (const qint32 lobby : {9, 26}) {
        const PortalPlaces::Table* table = nullptr;
        // The newcomer needs a table that has bots and a free seat; if several fit, the last one
        // is used.
        for (const PortalPlaces::Table* open : portal.places().tablesOf(lobby))
            if (open->bet == PortalPlaces::openingStakes[0] && !open->players.isEmpty() && !open->isFull())
                table = open;
        ASSERT_TRUE(table) << "a table with bots and a free seat at " << lobby;
        const qint32 tableId = table->id;
        // Counted before the newcomer joins, because the end must list one player more: with three
        // seated, four are expected.
        const qsizetype seated = table->players.size();
        // The countdown, the bots' thinking and the beats between plays pass faster still.
        portal.tables().matches().quicken(lobby, 20);
        PortalPeer& peer = sitDown(lobby == 9 ? "lan" : "mai", lobby, tableId);
        const std::optional<PortalPeer::Message> end = playedOut(peer);
        ASSERT_TRUE(end) << lobby;
        checkEnd(end->body, static_cast<int>(seated) + 1);
        // Undoes what playedOut set; otherwise the next lobby's match would begin with the portal
        // moving for its human at pace 60.
        portal.tables().matches().movesFor = nullptr;
        portal.tables().matches().setPace(1);
    }
}

TEST_F(PhomMatchesTest, ADealWithNoTwoCardsRelatedIsUKhan)
{
    const qint32 tableId = portal.places().open(26, 100, {}).id;
    portal.tables().matches().setPace(10);
    // Mai's ranks all differ and her cards of one suit lie at least three apart, as 1_0 4_0 7_0,
    // so no two could share a meld; lan's 5_3 6_3 could. No pile is given, since the match ends
    // before a draw.
    portal.tables().matches().fixDeal(
        26, deal({{"5_3", "6_3", "9_2", "9_3", "2_2", "12_2", "3_3", "11_2", "8_3", "4_2"},
                  {"1_0", "4_0", "7_0", "10_0", "13_0", "2_1", "5_1", "8_1", "11_1"}}));
    PortalPeer& lan = sitDown("lan", 26, tableId);
    sitDown("mai", 26, tableId);
    const std::optional<PortalPeer::Message> uk = hear(lan, 48);
    ASSERT_TRUE(uk);
    EXPECT_EQ(uk->body.value("userId").toInt(), accountOf("mai"));
    const std::optional<PortalPeer::Message> end = hear(lan, 10);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->body.value("specialty").toInt(), 7);
    for (const QJsonValue& user : end->body.value("users").toArray())
        EXPECT_EQ(user["chipChange"].toInteger(), user["id"].toInt() == accountOf("mai") ? 475 : -500)
            << "five bets of 100, the house's 5 % off the gain";
    EXPECT_EQ(portal.accounts().find("mai")->gold, 50475);
    EXPECT_EQ(portal.accounts().audit(), QString());
}
