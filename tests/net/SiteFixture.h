#pragma once
#include "Settle.h"
#include "PortalPeer.h"
#include "PracticeSite.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <list>
#include <optional>

/// A whole practice site in a folder of its own, and players who log in to it over their own sockets.
class SiteFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    PracticeSite site{{.dataDir = dir.filePath(QStringLiteral("portal")), .hashIterations = 1000}};
    std::list<PortalPeer> peers;

    void SetUp() override { ASSERT_TRUE(site.start()) << site.error().toStdString(); }
    AccountBook& book() { return site.game().accounts(); }

    /// Registers `name` (with a phone unless `mobile` is empty) when he has no account yet, and logs him in.
    PortalPeer& logIn(const char* name, const char* mobile = "0912345678")
    {
        const QString user = QString::fromLatin1(name);
        if (!book().find(user)) {
            EXPECT_EQ(site.web().accounts().registerAccount(user, QStringLiteral("matkhau1"), QString::fromLatin1(mobile), {}),
                      PortalAccounts::Registration::Made);
        }
        PortalPeer& peer = peers.emplace_back();
        EXPECT_TRUE(peer.connectTo(site.game().game().port()));
        peer.send(1, QByteArray(R"({"loginType":1,"username":")") + name + R"(","password":"matkhau1"})");
        const auto login = hear(peer, false, 1);
        peer.session = login ? login->body.value("sessionid").toInt() : 0;
        return peer;
    }
    /// The next reply (or notice) `code` that `peer` hears, within 8 s.
    static std::optional<PortalPeer::Message> hear(PortalPeer& peer, bool notice, int code)
    {
        std::optional<PortalPeer::Message> message;
        (void)waitForEvents([&] { return bool(message = peer.take(notice, code)); }, 8000);
        return message;
    }
};
