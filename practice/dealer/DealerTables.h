#pragma once
#include "DealerTable.h"
#include "PortalPlaces.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <chrono>

/// The tables the house keeps: Xóc Đĩa, Bầu Cua and the dealer's Tài Xỉu of
/// the old numbering (lobbies 19, 20, 33, one table each at a stake of 500)
/// and the new tables (28 and 29, entered by number only) with six seats and
/// the dealer's. It takes the joins, room information and table requests of
/// those lobbies and runs every table's matches on one clock while a human is
/// there; each table's own rules are DealerTable's.
class DealerTables : public QObject {
    Q_OBJECT

public:
    using State = DealerTable::State;
    static constexpr qint32 pots = DealerTable::pots;
    static constexpr quint8 roomState = DealerTable::roomState, betPlaced = DealerTable::betPlaced,
                            betCancelled = DealerTable::betCancelled, seated = DealerTable::seated,
                            stood = DealerTable::stood;

    /// Takes over the table requests at the house's tables, passing all others
    /// to the handlers `server` has now; every argument must outlive it.
    DealerTables(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places,
                 QObject* parent = nullptr);

    static bool isDealerLobby(qint32 lobbyId) { return DealerTable::isDealerLobby(lobbyId); }
    /// The lobbies entered by number only.
    static bool isNewLobby(qint32 lobbyId) { return DealerTable::isNewNumbering(lobbyId); }
    /// Starts the clock; `pace` divides every state's length and the bots' pauses.
    void start(double pace = 1);
    void stop() { m_clock.stop(); }
    /// Moves every table on to whatever is due at `now`: what the clock does each tick.
    void advance(std::chrono::steady_clock::time_point now);
    /// A bot's bet at `tableId`, as the clock places them while bets are open; false when none can.
    bool botBet(qint32 tableId);
    /// The seated bot `accountId` at `tableId` bets `amount` on `pot` (from 1) at the next betting, or now while
    /// bets are open; none when placed or waiting, else why it is refused.
    std::optional<QString> orderBotBet(qint32 tableId, qint32 accountId, qint32 pot, qint64 amount);

    /// Tells a new room's players who sits where, as after a seat is taken; false for a table that is no new room.
    bool tellSeats(qint32 tableId);
    /// Ends the running state of every table of a lobby; false for a lobby the house does not keep.
    bool next(qint32 lobbyId);
    /// At every table of a lobby between a match's end and its next bets, ends the rest, the wait and the deal, so the
    /// bets open at once; false for a lobby the house does not keep and for the dealer's Tài Xỉu.
    bool endDeal(qint32 lobbyId);
    /// The next throw at every table of a lobby: four coins (0 or 1) at Xóc Đĩa, three dice (1 to 6) else; false
    /// for a lobby the house does not keep or a throw its game cannot show.
    bool fixThrow(qint32 lobbyId, const QList<qint32>& faces);
    /// The next match of every table of a lobby has the lucky pot (from 0) at that rate.
    bool makeLucky(qint32 lobbyId, qint32 pot, qint32 rate);

    qint32 state(qint32 tableId) const { return m_rounds.value(tableId).state(); }
    std::array<qint64, pots> potTotals(qint32 tableId) const { return m_rounds.value(tableId).potTotals(); }
    qint64 betOf(qint32 tableId, qint32 accountId) const { return m_rounds.value(tableId).betOf(accountId); }
    const DealerTable* round(qint32 tableId) const;

private:
    ScriptedReply join(const PortalRequest& request);
    ScriptedReply roomInformation(const PortalRequest& request);
    ScriptedReply act(const PortalRequest& request);
    PortalPlaces::Table* dealerTableOf(qint32 session);
    DealerTable& roundOf(const PortalPlaces::Table& table);
    DealerTable::Teller tellerOf(qint32 tableId);
    DealerTable::Balance balance() const;

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    PortalPlaces& m_places;
    GameServer::Handler m_passJoin, m_passInformation, m_passAct;
    QHash<qint32, DealerTable> m_rounds;  // table id to its matches
    QTimer m_clock;
    double m_pace = 1;
};
