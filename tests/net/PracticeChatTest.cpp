/*
 * Starts a practice portal on a temporary directory and talks to it through client connections,
 * checking who hears a chat line and who does not. Each test logs its players in, sends requests
 * as raw JSON and waits for a notice or an answer with a given code, using a much shorter wait
 * where silence is expected. One test also replaces the portal with a new one on the same
 * directory to see which lines were kept.
 */
#include "PortalPeer.h"
#include "Settle.h"
#include "PracticePortal.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
/// The portal's chat, heard by players over their own sockets.
class PracticeChatTest : public ::testing::Test {
protected:
    // Declared before the portal because the portal's initialiser reads its path. Members are
    // destroyed in reverse order, so the directory also outlasts the portal.
    QTemporaryDir dir;
    std::unique_ptr<PracticePortal> portal = std::make_unique<PracticePortal>(dir.filePath(QStringLiteral("portal")), 1000);
    // logIn hands out references into this list; a std::list keeps them valid while later peers
    // are added, which a growing vector would not.
    std::list<PortalPeer> peers;

    void SetUp() override { ASSERT_TRUE(portal->start()); }

    template <typename Ready>
    static bool live(Ready ready, int milliseconds = 8000)
    {
        return waitForEvents(ready, milliseconds);
    }
    /// Logs `name` in; with a lobby, he watches its room list.
    PortalPeer& logIn(const char* name, int lobby = 0)
    {
        // A name already in the book is reused, so a test can log the same player in again after a
        // restart.
        if (!portal->accounts().find(QString::fromLatin1(name))) {
            EXPECT_TRUE(portal->accounts().create(QString::fromLatin1(name), QStringLiteral("Mật-khẩu 1"), {}, 50000));
        }
        PortalPeer& peer = peers.emplace_back();
        EXPECT_TRUE(peer.connectTo(portal->game().port()));
        peer.send(1, QByteArray(R"({"loginType":1,"username":")") + name + R"(","password":"Mật-khẩu 1"})");
        std::optional<PortalPeer::Message> login;
        EXPECT_TRUE(live([&] { return bool(login = peer.take(false, 1)); }));
        peer.session = login ? login->body.value("sessionid").toInt() : 0;
        if (lobby > 0) {
            peer.send(10, QByteArray(R"({"lobbyId":)") + QByteArray::number(lobby) + "}");
            // Waiting for the answer means the lobby request has been handled before the test goes
            // on to send chat.
            EXPECT_TRUE(live([&] { return bool(peer.take(false, 10)); }));
        }
        return peer;
    }
    // Returns the first matching message, or nothing once the time is up. `notice` separates what
    // the portal pushes from its answers to the peer's own requests, which can be waited for under
    // the same code.
    static std::optional<PortalPeer::Message> hear(PortalPeer& peer, bool notice, int code, int milliseconds = 8000)
    {
        std::optional<PortalPeer::Message> message;
        live([&] { return bool(message = peer.take(notice, code)); }, milliseconds);
        return message;
    }
    static QJsonArray history(PortalPeer& peer)
    {
        peer.send(73, R"({"type":1,"message":""})");
        const auto reply = hear(peer, false, 73);
        return reply ? reply->body.value("data").toArray() : QJsonArray();
    }
};
}  // namespace

TEST_F(PracticeChatTest, WorldLinesReachEveryoneAndTheNewestFiftyOutliveARestart)
{
    PortalPeer& minh = logIn("minh");
    PortalPeer& lan = logIn("lan");
    minh.send(73, R"({"type":0,"message":"Chào cả nhà"})");
    const auto line = hear(lan, true, 53);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->body.value("message").toString(), QStringLiteral("Chào cả nhà"));
    EXPECT_EQ(line->body.value("user").toObject().value("id").toInt(), portal->accounts().find("minh")->id);
    for (int i = 0; i < 55; ++i)
        ASSERT_TRUE(portal->chat().world(QStringLiteral("bot"), QString::number(i)));
    EXPECT_FALSE(portal->chat().world(QStringLiteral("nobody"), QStringLiteral("x")));
    // A line over 200 characters is refused and nobody hears it.
    ASSERT_TRUE(hear(minh, false, 73)) << "the first line's answer";
    // The greeting was already taken by hear, so of the 56 lines sent only the bot's 55 are left
    // to count.
    ASSERT_TRUE(live([&] {
        return std::count_if(lan.received.begin(), lan.received.end(), [](const PortalPeer::Message& m) { return m.code == 53; }) == 55;
    }));
    lan.received.clear();
    minh.send(73, QByteArray(R"({"type":0,"message":")") + QByteArray(201, 'a') + "\"}");
    const auto refused = hear(minh, false, 73);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->result, 4);
    EXPECT_FALSE(hear(lan, true, 53, 300));

    peers.clear();
    // The new portal is constructed before the assignment destroys the old one, but it is started
    // only afterwards.
    portal = std::make_unique<PracticePortal>(dir.filePath(QStringLiteral("portal")), 1000);
    ASSERT_TRUE(portal->start());
    const QJsonArray kept = history(logIn("minh"));
    // The greeting and the bot's "0" to "54" make 56 lines; dropping the oldest six leaves "5" to
    // "54". The refused lines take no place among them.
    ASSERT_EQ(kept.size(), 50);
    EXPECT_EQ(kept.first().toObject().value("message").toString(), QStringLiteral("5"));
    EXPECT_EQ(kept.last().toObject().value("message").toString(), QStringLiteral("54"));
    EXPECT_FALSE(kept.last().toObject().value("user").toObject().value("displayName").toString().isEmpty());
}

TEST_F(PracticeChatTest, TheChatBoxReachesTheLobbysListAndTablesAndNothingElse)
{
    PortalPeer& minh = logIn("minh", 7);
    PortalPeer& lan = logIn("lan", 7);
    PortalPeer& elsewhere = logIn("tu", 8);
    // Lan sits at one of the lobby's tables.
    const qint32 table = portal->places().tablesOf(7).first()->id;
    lan.send(22, QByteArray(R"({"bet":-1,"type":1,"roomId":)") + QByteArray::number(table) + R"(,"zoneId":-1})");
    // Once this answer is in, lan's request for the table has been handled, so the line sent next
    // tests a seated player.
    ASSERT_TRUE(hear(lan, false, 22));
    minh.send(125, R"({"message":"Ai vào bàn không?"})");
    for (PortalPeer* peer : {&minh, &lan}) {
        const auto line = hear(*peer, true, 77);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->body.value("message").toString(), QStringLiteral("Ai vào bàn không?"));
        EXPECT_EQ(line->body.value("userid").toInt(), portal->accounts().find("minh")->id);
    }
    EXPECT_FALSE(hear(minh, false, 125, 300)) << "the box's line has no answer";
    EXPECT_FALSE(hear(elsewhere, true, 77, 300));
    EXPECT_TRUE(portal->chat().chatBoxLine(7, QStringLiteral("bot"), QStringLiteral("Vào đi")));
    // The loop above already took lan's copy of minh's line, so this one can only be the bot's.
    EXPECT_TRUE(hear(lan, true, 77));
    EXPECT_FALSE(portal->chat().chatBoxLine(999, QStringLiteral("bot"), QStringLiteral("Vào đi")));
}
