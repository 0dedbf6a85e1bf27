#pragma once
#include "GameServer.h"

#include <QObject>

/// The local portal the client is played and tested against: for now its game
/// server, answering a keep-alive as the real one does.
class PracticePortal : public QObject {
    Q_OBJECT

public:
    /// The portal's own codes: it shares no header with the client.
    static constexpr quint8 keepAliveCode = 30;

    explicit PracticePortal(QObject* parent = nullptr);

    /// Starts listening on loopback; port 0 takes a free one.
    bool start(quint16 gamePort = 0);
    GameServer& game() { return m_game; }

private:
    GameServer m_game;
};
