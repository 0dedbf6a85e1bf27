#include "MauBinhRules.h"
#include "PeerFixture.h"
#include "PracticeControl.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSet>
#include <utility>

namespace {
class PracticeMauBinhTest : public PeerFixture {
protected:
    qint32 tableId = 0;
    /// Every seat's hand for the next deal, when a test needs them all fixed.
    QList<QList<PortalCard>> wholeDeal;

    /// Four ordinary hands: none of a special shape, so every bot lays his cards out.
    static QList<QList<PortalCard>> ordinaryHands()
    {
        QList<QList<PortalCard>> hands(4);
        for (int seat = 0; seat < 4; ++seat)
            for (int rank = 1; rank <= 13; ++rank)
                hands[seat].append({rank, (rank + seat) % 4});
        // Thirteen ranks would be a dragon: each pair of hands trades an ace for a 2.
        for (int seat = 0; seat < 4; seat += 2)
            std::swap(hands[seat][0], hands[seat + 1][1]);
        return hands;
    }

    /// The peer sits down at the first Mậu Binh table beside the portal's bots.
    void seatPeer(const QList<PortalCard>& hand = {}, double pace = 10, double quickened = 4)
    {
        portal.bots().start();
        portal.bots().stop();
        const PortalPlaces::Table* table = portal.places().tablesOf(13).value(0);
        ASSERT_TRUE(table);
        tableId = table->id;
        if (!wholeDeal.isEmpty()) {
            portal.tables().matches().fixDeal(13, wholeDeal);
        } else if (!hand.isEmpty()) {
            QList<QList<PortalCard>> hands(4);
            hands[table->freeSeat()] = hand;
            portal.tables().matches().fixDeal(13, hands);
        }
        portal.tables().matches().setPace(pace);
        // The countdown, the bots' arranging and the beats between the compares pass faster still;
        // the arranging time stays whole.
        portal.tables().matches().quicken(13, quickened);
        seatPeerAt(13, tableId);
    }
    static QByteArray suites(const QJsonArray& cards, const QList<int>& order)
    {
        QJsonArray chi[3];
        for (int k = 0; k < order.size(); ++k)
            chi[k < 5 ? 0 : k < 10 ? 1 : 2].append(cards[order[k]]);
        const QJsonObject body{{"type", 211}, {"suites", QJsonArray{chi[0], chi[1], chi[2]}}};
        return QJsonDocument(body).toJson(QJsonDocument::Compact);
    }
};

QList<PortalCard> cards(std::initializer_list<const char*> texts)
{
    QList<PortalCard> list;
    for (const char* text : texts)
        list.append(*PortalCard::fromText(QString::fromLatin1(text)));
    return list;
}
}  // namespace

TEST_F(PracticeMauBinhTest, AnArrangementIsHeardByAllTakenBackAndComparedChiByChiBeforeTheEndSettlesToZero)
{
    seatPeer();
    const std::optional<PortalPeer::Message> start = await(true, 6);
    ASSERT_TRUE(start);
    const QJsonArray hand = start->body.value("cards").toArray();
    ASSERT_EQ(hand.size(), 13);
    const QJsonArray users = start->body.value("users").toArray();
    ASSERT_GE(users.size(), 2);
    for (const QJsonValue& user : users)
        EXPECT_TRUE(user["isPlayer"].toBool());

    // Twelve cards, or a card twice, are not his hand in 5, 5 and 3.
    peer.send(28, suites(hand, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    std::optional<PortalPeer::Message> refused = await(false, 28);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, 4);
    EXPECT_EQ(refused->body.value("type").toInt(), 211);
    peer.send(28, suites(hand, {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_TRUE(refused = await(false, 28));
    EXPECT_EQ(refused->result, 4);

    // As dealt, lủng or not, is an arrangement; a take-back opens it again.
    peer.send(28, suites(hand, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    std::optional<PortalPeer::Message> heard;
    ASSERT_TRUE(live([&] {
        heard = peer.take(true, 32);
        return heard && heard->body.value("userId").toInt() == peerId;
    }));
    peer.send(28, R"({"type":218})");
    ASSERT_TRUE(live([&] {
        heard = peer.take(true, 44);
        return heard && heard->body.value("userId").toInt() == peerId;
    }));
    peer.send(28, suites(hand, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    QList<int> indexes;
    QHash<qint32, int> chiTaken;
    for (int k = 0; k < 3; ++k) {
        const std::optional<PortalPeer::Message> chi = await(true, 45);
        ASSERT_TRUE(chi);
        indexes << chi->body.value("index").toInt();
        for (const QJsonValue& user : chi->body.value("users").toArray()) {
            EXPECT_EQ(user["cards"].toArray().size(), k == 2 ? 3 : 5);
            chiTaken[user["userId"].toInt()] += user["numOfChiTaken"].toInt();
        }
    }
    EXPECT_EQ(indexes, (QList<int>{1, 2, 3}));
    // Too late to take back.
    peer.send(28, R"({"type":218})");
    ASSERT_TRUE(refused = await(false, 28));
    EXPECT_EQ(refused->result, 4);

    const std::optional<PortalPeer::Message> end = await(true, 10);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->body.value("reason").toInt(), 0);
    // Each one's money goes the way of his chi; the house's fee is all that is missing from zero.
    qint64 sum = 0;
    for (const QJsonValue& user : end->body.value("users").toArray()) {
        const qint32 id = user["id"].toInt();
        const qint64 change = user["chipChange"].toInteger();
        EXPECT_EQ((change > 0) - (change < 0), (chiTaken.value(id) > 0) - (chiTaken.value(id) < 0)) << id;
        EXPECT_TRUE(user["properties"].toObject().contains("sap_lang"));
        sum += change;
    }
    EXPECT_LE(sum, 0);
    EXPECT_FALSE(portal.places().table(tableId)->started);
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");
}

TEST_F(PracticeMauBinhTest, SixPairsWinWithoutArrangingAndAreNoSweep)
{
    seatPeer(cards({"2_0", "2_2", "4_1", "4_3", "6_0", "6_3", "8_1", "8_2", "10_0", "10_2", "12_1", "12_3", "13_0"}));
    const std::optional<PortalPeer::Message> start = await(true, 6);
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->body["properties"]["sau_doi"].toBool());
    // He sends nothing: the bots' arrangements alone open the compare.
    const std::optional<PortalPeer::Message> chi = await(true, 45);
    ASSERT_TRUE(chi);
    for (const QJsonValue& user : chi->body.value("users").toArray()) {
        if (user["userId"].toInt() == peerId) {
            EXPECT_TRUE(user["maubinh"].toBool());
        }
    }
    const std::optional<PortalPeer::Message> end = await(true, 10);
    ASSERT_TRUE(end);
    for (const QJsonValue& user : end->body.value("users").toArray())
        if (user["id"].toInt() == peerId) {
            EXPECT_GT(user["chipChange"].toInteger(), 0);
            EXPECT_FALSE(user["properties"]["sap_lang"].toBool()) << "an instant win is no sweep";
        }
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");
}

TEST_F(PracticeMauBinhTest, TheRoadsFinishEndsTheMatchWithNoMoneyMovedWhateverTheHands)
{
    // Six pairs win as dealt: an end that settled would move the peer's balance.
    seatPeer(cards({"2_0", "2_2", "4_1", "4_3", "6_0", "6_3", "8_1", "8_2", "10_0", "10_2", "12_1", "12_3", "13_0"}));
    ASSERT_TRUE(await(true, 6));
    QHash<qint32, qint64> before;
    for (const PortalPlaces::Player& seated : portal.places().table(tableId)->players)
        before.insert(seated.accountId, seated.gold);
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("finish %1").arg(tableId)), "ok");
    const std::optional<PortalPeer::Message> end = await(true, 10);
    ASSERT_TRUE(end);
    for (const QJsonValue& user : end->body.value("users").toArray())
        EXPECT_EQ(user["chipChange"].toInteger(), 0) << user["id"].toInt();
    for (const PortalPlaces::Player& seated : portal.places().table(tableId)->players)
        EXPECT_EQ(seated.gold, before.value(seated.accountId)) << seated.accountId;
    EXPECT_EQ(portal.accounts().find(peerName)->gold, 500000);
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");

    // The next match at the table settles again.
    QList<QList<PortalCard>> hands(4);
    hands[portal.places().table(tableId)->player(peer.session)->seat] = cards({"2_0", "2_2", "4_1", "4_3", "6_0", "6_3", "8_1", "8_2", "10_0", "10_2", "12_1", "12_3", "13_0"});
    portal.tables().matches().fixDeal(13, hands);
    ASSERT_TRUE(await(true, 6));
    ASSERT_TRUE(await(true, 10));
    EXPECT_GT(portal.accounts().find(peerName)->gold, 500000);
}

TEST_F(PracticeMauBinhTest, AQuickenedTableHurriesTheThoughtsItsBotsBeganAtTheDeal)
{
    // At the portal's own pace each bot thinks 3 to 8 s over his arrangement, from the deal on.
    seatPeer({}, 1, 1);
    ASSERT_TRUE(live([&] { return portal.tables().matches().dealNow(13); }));
    ASSERT_TRUE(await(true, 6));
    QElapsedTimer since;
    since.start();
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("quicken 13 20")), "ok");
    const qsizetype bots = portal.places().table(tableId)->players.size() - 1;
    ASSERT_GE(bots, 1);
    QSet<qint32> arranged;
    ASSERT_TRUE(live([&] {
        while (const std::optional<PortalPeer::Message> heard = peer.take(true, 32))
            arranged.insert(heard->body.value("userId").toInt());
        return arranged.size() == bots;
    }));
    // Well before the shortest thought at the old pace would have ended.
    EXPECT_LT(since.elapsed(), 2000);
}

TEST_F(PracticeMauBinhTest, TheRoadsTakeBackMakesABotTakeHisArrangementBackAndLayItOutAgain)
{
    // A bot dealt a special hand wins as dealt and has nothing to take back: every hand is an ordinary one.
    wholeDeal = ordinaryHands();
    for (const QList<PortalCard>& hand : std::as_const(wholeDeal))
        ASSERT_TRUE(MauBinhRules::specials(hand).isEmpty()) << MauBinhRules::specials(hand).join(u' ').toStdString();
    seatPeer();
    ASSERT_TRUE(await(true, 6));
    qint32 botId = 0;
    int botSeat = -1;
    for (const PortalPlaces::Player& seated : portal.places().table(tableId)->players)
        if (seated.bot) {
            botId = seated.accountId;
            botSeat = seated.seat;
        }
    ASSERT_NE(botId, 0);
    PracticeControl control(portal);
    // Only a bot of an arrangement still open takes back.
    const int peerSeat = portal.places().table(tableId)->player(peer.session)->seat;
    for (const QString& refused : {QStringLiteral("takeback %1 seat:%2").arg(tableId).arg(peerSeat),
                                   QStringLiteral("takeback %1 seat:9").arg(tableId), QStringLiteral("takeback 999 seat:0"),
                                   QStringLiteral("takeback %1").arg(tableId)})
        EXPECT_TRUE(control.perform(refused).startsWith("fail:")) << refused.toStdString();

    // Before he has laid his cards out: he lays them out, takes them back, lays them out again.
    ASSERT_EQ(control.perform(QStringLiteral("takeback %1 seat:%2").arg(tableId).arg(botSeat)), "ok");
    // What the table heard of him, laid out (32) and taken back (44), in order.
    const auto heard = [&] {
        QList<int> codes;
        for (const PortalPeer::Message& message : std::as_const(peer.received))
            if (message.isNotice && (message.code == 32 || message.code == 44)
                && message.body.value("userId").toInt() == botId)
                codes << message.code;
        return codes;
    };
    ASSERT_TRUE(live([&] { return heard().size() >= 3; }));
    EXPECT_EQ(heard().mid(0, 3), (QList<int>{32, 44, 32}));
    // Once laid out, he takes them back at once.
    ASSERT_EQ(control.perform(QStringLiteral("takeback %1 %2").arg(tableId).arg(botId)), "ok");
    ASSERT_TRUE(live([&] { return heard().size() >= 4; }));
    EXPECT_EQ(heard().value(3), 44);
}
