#pragma once
#include "AccountBook.h"
#include "GameServer.h"
#include "PortalSessions.h"

#include <QObject>
#include <QString>

/// The local portal the client is played and tested against: its game server
/// with the accounts of its data folder, which logs players in, keeps their
/// sessions alive and logs them out.
class PracticePortal : public QObject {
    Q_OBJECT

public:
    /// The accounts live in `dataDir`, made when absent.
    explicit PracticePortal(const QString& dataDir, QObject* parent = nullptr);

    /// Starts listening on loopback; port 0 takes a free one. False when the
    /// port is taken or the accounts cannot be opened.
    bool start(quint16 gamePort = 0);
    GameServer& game() { return m_game; }
    AccountBook& accounts() { return m_accounts; }
    PortalSessions& sessions() { return m_sessions; }

private:
    GameServer m_game;
    AccountBook m_accounts;
    PortalSessions m_sessions;
};
