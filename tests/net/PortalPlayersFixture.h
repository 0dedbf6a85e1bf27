#pragma once
#include "Settle.h"
#include "PortalPeer.h"
#include "PracticePortal.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <list>
#include <optional>

/// The portal alone in a folder of its own, and players who speak the
/// protocol over sockets of their own.
class PortalPlayersFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    PracticePortal portal{dir.filePath(QStringLiteral("portal")), 1000};
    std::list<PortalPeer> peers;
    /// How long a login or a seat's reply may take.
    int patience = 8000;

    void SetUp() override { ASSERT_TRUE(portal.start()); }

    template <typename Ready>
    static bool live(Ready ready, int milliseconds = 8000)
    {
        return waitForEvents(ready, milliseconds);
    }
    qint32 accountOf(const char* name) { return portal.accounts().find(QString::fromLatin1(name))->id; }

    /// Logs `name` in on a socket of his own, his account made first with `gold` unless `makeAccount` is false.
    PortalPeer& logIn(const char* name, qint64 gold = 50000, bool makeAccount = true)
    {
        if (makeAccount) {
            EXPECT_TRUE(portal.accounts().create(QString::fromLatin1(name), QStringLiteral("Mật-khẩu 1"), {}, gold));
        }
        PortalPeer& peer = peers.emplace_back();
        EXPECT_TRUE(peer.connectTo(portal.game().port()));
        peer.send(1, QByteArray(R"({"loginType":1,"username":")") + name + R"(","password":"Mật-khẩu 1"})");
        std::optional<PortalPeer::Message> login;
        EXPECT_TRUE(live([&] { return bool(login = peer.take(false, 1)); }, patience));
        peer.session = login ? login->body.value("sessionid").toInt() : 0;
        return peer;
    }
    /// `peer` enters `lobby` and sits down at `table`: the reply to the seat, or none.
    std::optional<PortalPeer::Message> join(PortalPeer& peer, qint32 lobby, qint32 table)
    {
        peer.send(10, QByteArray(R"({"lobbyId":)") + QByteArray::number(lobby) + "}");
        peer.send(22, QByteArray(R"({"bet":-1,"type":1,"roomId":)") + QByteArray::number(table) + R"(,"zoneId":-1})");
        std::optional<PortalPeer::Message> joined;
        EXPECT_TRUE(live([&] { return bool(joined = peer.take(false, 22)); }, patience));
        return joined;
    }
    /// The next notice `code` that `peer` hears, or none within `milliseconds`.
    static std::optional<PortalPeer::Message> hear(PortalPeer& peer, int code, int milliseconds = 8000)
    {
        std::optional<PortalPeer::Message> notice;
        live([&] { return bool(notice = peer.take(true, code)); }, milliseconds);
        return notice;
    }
};
