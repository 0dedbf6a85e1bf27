#pragma once
#include "PortalPlaces.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>

/// The tables the house deals, in the lobbies entered by number only: the
/// house sits at seat order -2 as "Nhà cái", six seats round it, and those who
/// come in stand until they sit down. While a human is there the round runs
/// its states on a clock (waiting, dealing, bets open, showing, the end); the
/// seated bots bet while bets are open. At the end of a round every bet goes
/// back to its owner and no money moves.
class DealerTables : public QObject {
    Q_OBJECT

public:
    // Requests and actions, in "type" of the table request
    static constexpr qint32 bet = 214;
    static constexpr qint32 cancelBet = 219;
    static constexpr qint32 sitDown = 224;
    static constexpr qint32 standUp = 230;
    // Notices
    static constexpr quint8 betPlaced = 38;
    static constexpr quint8 betCancelled = 58;
    static constexpr quint8 seated = 63;
    static constexpr quint8 stood = 70;
    static constexpr quint8 roomState = 71;

    /// The house's seat order, and a standing player's.
    static constexpr qint32 houseSeat = -2, standing = -1;
    static constexpr qint32 pots = 6;
    static constexpr auto houseName = "Nhà cái";

    /// The states of a round; showing's two before it belong to a game where a player deals.
    enum State : qint32 { idle = -1, waiting = 0, dealing = 1, betting = 2, showing = 5, ending = 6 };
    /// How long each state lasts, at pace 1.
    static std::chrono::milliseconds length(State state);
    static State after(State state);

    /// Takes over the table requests at the house's tables, passing all others
    /// to the handlers `server` has now; every argument must outlive it.
    DealerTables(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places,
                 QObject* parent = nullptr);

    static bool isDealerLobby(qint32 lobbyId);
    /// Starts the rounds' clock; `pace` divides every state's length and the bots' pauses.
    void start(double pace = 1);
    void stop() { m_clock.stop(); }
    /// Moves every table on to whatever is due at `now`: what the clock does each tick.
    void advance(std::chrono::steady_clock::time_point now);
    /// A bot's bet at `tableId`, as the clock places them while bets are open; false when none can.
    bool botBet(qint32 tableId);

    State state(qint32 tableId) const { return m_rounds.value(tableId).state; }
    /// The money on each pot at a table.
    std::array<qint64, pots> potTotals(qint32 tableId) const;
    qint64 betOf(qint32 tableId, qint32 accountId) const;

private:
    struct Round {
        State state = idle;
        std::chrono::steady_clock::time_point due;
        std::chrono::steady_clock::time_point nextBotBet;
        /// Each player's money on the six pots, by account id.
        QHash<qint32, std::array<qint64, pots>> bets;
    };

    ScriptedReply join(const PortalRequest& request);
    ScriptedReply roomInformation(const PortalRequest& request);
    ScriptedReply act(const PortalRequest& request);
    ScriptedReply placeBet(PortalPlaces::Table& table, PortalPlaces::Player& player, const QJsonObject& body);
    ScriptedReply cancel(PortalPlaces::Table& table, const PortalPlaces::Player& player);
    ScriptedReply seat(PortalPlaces::Table& table, PortalPlaces::Player& player, bool down);
    /// Places a bet that has been checked, and tells the table.
    void accept(PortalPlaces::Table& table, const PortalPlaces::Player& player, qint32 pot, qint64 amount);
    void enter(PortalPlaces::Table& table, State state, std::chrono::steady_clock::time_point now);
    PortalPlaces::Table* dealerTableOf(qint32 session);

    QJsonObject user(const PortalPlaces::Table& table, const PortalPlaces::Player& player) const;
    QJsonArray users(const PortalPlaces::Table& table) const;
    QJsonObject room(const PortalPlaces::Table& table) const;
    QJsonObject turnData(const PortalPlaces::Table& table) const;
    void tell(const PortalPlaces::Table& table, const ScriptedReply& notice);

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    PortalPlaces& m_places;
    GameServer::Handler m_passJoin, m_passInformation, m_passAct;
    QHash<qint32, Round> m_rounds;  // table id to its round
    QTimer m_clock;
    double m_pace = 1;
};
