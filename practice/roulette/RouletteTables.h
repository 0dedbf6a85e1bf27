#pragma once
#include "AccountBook.h"
#include "GameServer.h"
#include "PortalPlaces.h"
#include "PortalSessions.h"
#include "RouletteSpins.h"

#include <QJsonObject>
#include <QObject>
#include <chrono>
#include <deque>
#include <optional>
#include <random>

/// The house's roulette (lobby 36): a table to each player, who sends all his
/// bets with one spin; the house turns the wheel, settles the spin at its own
/// table and keeps each player's spins for his history, which outlives the portal.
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
                   RouletteSpins& spins, QObject* parent = nullptr);

    /// The next spin stops on `number`, after the numbers fixed before it are
    /// spent, one a spin; false for a number off the wheel.
    bool fixNumber(qint32 number);
    /// The next spin's reply is held back that long (it is settled at once).
    void delayNext(std::chrono::milliseconds delay) { m_delay = delay; }
    /// The next spin is refused with `result` and nothing is settled.
    void refuseNext(quint8 result) { m_refusal = result; }

    /// The spins a history reply of the account carries, newest first.
    QList<RouletteSpins::Spin> spinsOf(qint32 accountId) const { return m_spins.newest(accountId, historyShown); }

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
    RouletteSpins& m_spins;
    GameServer::Handler m_passJoin, m_passAct;
    std::deque<qint32> m_fixed;
    std::optional<std::chrono::milliseconds> m_delay;
    std::optional<quint8> m_refusal;
    std::mt19937 m_wheel{std::random_device{}()};
};
