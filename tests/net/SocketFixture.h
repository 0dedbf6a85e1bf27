#pragma once
#include "GameServer.h"
#include "NetFixture.h"
#include "TCPSocket.h"
#include "WarpClient.h"
#include "WarpFrames.h"

#include <memory>

/// The channel's part for tests against the practice portal: one real socket.
class SocketLink : public WarpLink {
public:
    std::unique_ptr<TCPSocket> socket;

    bool hasSocket() const override { return socket != nullptr; }
    bool isSocketConnected() const override { return socket && socket->isConnected(); }
    void socket_send(const QByteArray& frame) override
    {
        if (isSocketConnected())
            socket->Send(frame);
    }
    Seconds recieveTimeOut() const override { return 5s; }
};

/// The practice portal's game server on loopback, and sockets that talk to it.
class SocketFixture : public ClockFixture {
protected:
    GameServer portal;
    Lifetime owner;

    void SetUp() override
    {
        portal.keepRequests(10000);
        ASSERT_TRUE(portal.listen());
    }

    std::unique_ptr<TCPSocket> openSocket() { return std::make_unique<TCPSocket>("127.0.0.1", portal.port()); }

    /// Starts the connect and waits until both ends see the connection.
    bool connect(TCPSocket& socket, std::function<void()> onConnected = {})
    {
        const int before = portal.connectionCount();
        scheduler.start(owner, socket.Connect(std::move(onConnected)));
        return settle([&] { return socket.isConnected() && portal.connectionCount() > before; });
    }

    static QByteArray requestFrame(quint8 code, QByteArrayView payload)
    {
        return WarpFrames::request(WarpMessageTypeCode::REQUEST, code, 0, 0, 0, WarpContentTypeCode::MESSAGE_PACK, payload);
    }
};
