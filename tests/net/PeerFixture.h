#pragma once
#include "ChannelFixture.h"
#include "PortalPeer.h"

/// The client's scene and the portal, with a second player, Lan, who speaks
/// the protocol over her own socket and sits down at the portal's tables.
class PeerFixture : public ChannelFixture {
protected:
    static constexpr auto peerName = "lan";
    static constexpr auto peerPassword = "Hoa-Sen 42#";
    PortalPeer peer;
    qint32 peerId = 0;

    /// Lan's account is made with `gold`; she logs in, enters `lobby` and sits down at `table`.
    void seatPeerAt(qint32 lobby, qint32 table, qint64 gold = 500000)
    {
        ASSERT_TRUE(portal.accounts().create(peerName, QString::fromUtf8(peerPassword), "Lan", gold));
        peerId = portal.accounts().find(peerName)->id;
        ASSERT_TRUE(logInPeer(peer, peerName, peerPassword));
        peer.send(10, QByteArray(R"({"lobbyId":)") + QByteArray::number(lobby) + "}");
        peer.send(22, QByteArray(R"({"bet":-1,"type":1,"roomId":)") + QByteArray::number(table) + R"(,"zoneId":-1})");
        ASSERT_TRUE(live([&] { return bool(peer.take(false, 22)); }));
    }

    /// The next message of `code` that reaches Lan, or none within `milliseconds`.
    std::optional<PortalPeer::Message> await(bool isNotice, int code, int milliseconds = 8000)
    {
        std::optional<PortalPeer::Message> message;
        live([&] { return bool(message = peer.take(isNotice, code)); }, milliseconds);
        return message;
    }
};
