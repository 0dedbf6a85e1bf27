#pragma once
#include "AccountBook.h"
#include "GameServer.h"
#include "PortalPlaces.h"
#include "PortalSessions.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <chrono>
#include <optional>
#include <random>

/// The house's roulette (lobby 36): a table to each player, who sends all his
/// bets with one spin; the house turns the wheel, settles the spin at its own
/// table and keeps each player's spins for his history.
class RouletteTables : public QObject {
    Q_OBJECT

public:
    static constexpr qint32 lobbyId = 36;
    static constexpr qint32 spinType = 202, historyType = 222;
    /// The spins a history reply carries at most, newest first.
    static constexpr qsizetype historyShown = 50;

    /// Takes over the joins and table requests of lobby 36, passing all others
    /// to the handlers `server` has now; every argument must outlive it.
    RouletteTables(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places,
                   QObject* parent = nullptr);

    /// The next spin stops on `number`; false for a number off the wheel.
    bool fixNumber(qint32 number);
    /// The next spin's reply is held back that long (it is settled at once).
    void delayNext(std::chrono::milliseconds delay) { m_delay = delay; }
    /// The next spin is refused with `result` and nothing is settled.
    void refuseNext(quint8 result) { m_refusal = result; }

    /// One spin as its history keeps it.
    struct Spin {
        qint32 id = 0;
        QString time;
        qint64 staked = 0;
        qint64 returned = 0;
    };
    QList<Spin> spinsOf(qint32 accountId) const { return m_spins.value(accountId); }

private:
    ScriptedReply join(const PortalRequest& request);
    ScriptedReply act(const PortalRequest& request);
    ScriptedReply spin(PortalPlaces::Table& table, const PortalPlaces::Player& player, const QJsonObject& body,
                       qint32 session);
    ScriptedReply history(const PortalPlaces::Player& player) const;

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    PortalPlaces& m_places;
    GameServer::Handler m_passJoin, m_passAct;
    QHash<qint32, QList<Spin>> m_spins;  // account id to his spins, oldest first
    std::optional<qint32> m_fixed;
    std::optional<std::chrono::milliseconds> m_delay;
    std::optional<quint8> m_refusal;
    std::mt19937 m_wheel{std::random_device{}()};
    qint32 m_nextSpin = 1;
};
