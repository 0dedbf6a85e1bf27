/*
 * Plays one match of Ba Cây between a socket player and a bot that banks the table, with the deal
 * fixed in advance. The peer tries stakes before and during the match, shows his hand, and the
 * settlement is then checked against the fee and the portal's audit. Requests go out as code 28,
 * and their refusals come back as responses of that same code.
 */
#include "PeerFixture.h"
#include "PracticeControl.h"

#include <QJsonArray>

namespace {
class PracticeBaCayTest : public PeerFixture {
protected:
    qint32 tableId = 0;

    /// The peer sits down at the 1.000 Ba Cây table, which a bot banks.
    void seatPeer(const QList<QList<PortalCard>>& hands)
    {
        // Starting fills the tables with bots, and stopping straight after keeps them from coming
        // or going during the test.
        portal.bots().start();
        portal.bots().stop();
        const PortalPlaces::Table* table = portal.places().tablesOf(11).value(1);
        ASSERT_TRUE(table && table->owner() && table->owner()->bot);
        tableId = table->id;
        // The deal and the pace are set before the peer sits down, as a match can begin once he is
        // there.
        portal.tables().matches().fixDeal(11, hands);
        portal.tables().matches().setPace(10);
        seatPeerAt(11, tableId);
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

TEST_F(PracticeBaCayTest, AStakeBetweenMatchesIsHeardAndTheShownHandsSettleAgainstTheBanker)
{
    // The first hand goes to the banker: 9 + 9 + 5 = 23, which counts 3. The peer's 4 + 6 and a
    // king worth ten make 20, which counts as the full 10.
    seatPeer({cards({"9_0", "9_1", "5_2"}), cards({"4_0", "6_1", "13_2"})});
    peer.send(28, R"({"type":214,"bet":1500})");
    std::optional<PortalPeer::Message> refused = await(false, 28);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, 4) << "a stake is whole room bets";
    peer.send(28, R"({"type":214,"bet":5000})");
    const std::optional<PortalPeer::Message> staked = await(true, 38);
    ASSERT_TRUE(staked);
    EXPECT_EQ(staked->body.value("userId").toInt(), peerId);
    EXPECT_EQ(staked->body.value("bet").toInt(), 5000);

    const std::optional<PortalPeer::Message> start = await(true, 6);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->body.value("cards").toArray().size(), 3);
    peer.send(28, R"({"type":214,"bet":2000})");
    ASSERT_TRUE(refused = await(false, 28));
    EXPECT_EQ(refused->result, 12) << "no stakes mid-match";
    peer.send(28, R"({"type":204,"cards":[{"card":9,"face":0},{"card":9,"face":1},{"card":5,"face":2}]})");
    ASSERT_TRUE(refused = await(false, 28));
    EXPECT_EQ(refused->result, 4) << "the banker's cards are not his";
    peer.send(28, R"({"type":204,"cards":[{"card":13,"face":2},{"card":4,"face":0},{"card":6,"face":1}]})");
    std::optional<PortalPeer::Message> shown;
    // The banker's show uses the same notice, so notices for other users are taken and passed
    // over.
    ASSERT_TRUE(live([&] {
        shown = peer.take(true, 11);
        return shown && shown->body.value("userId").toInt() == peerId;
    }));

    const std::optional<PortalPeer::Message> end = await(true, 10);
    ASSERT_TRUE(end);
    qint64 sum = 0;
    for (const QJsonValue& user : end->body.value("users").toArray()) {
        const qint64 change = user["chipChange"].toInteger();
        if (user["id"].toInt() == peerId) {
            EXPECT_EQ(change, 4750) << "his 10 beats the banker's 3: the stake less the fee";
            EXPECT_EQ(user["properties"]["user_bet"].toInt(), 5000);
            EXPECT_FALSE(user.toObject().contains("extra")) << "his hand lies on the table already";
        }
        sum += change;
    }
    // The peer gains 5,000 less 5%, or 4,750, and the banker loses 5,000.
    EXPECT_EQ(sum, -250) << "only the house's fee is missing";
    EXPECT_EQ(PracticeControl(portal).perform(QStringLiteral("audit")), "ok");
}
