#pragma once
#include "PortalPlaces.h"

#include <QJsonObject>
#include <functional>
#include <optional>

/// The portal's lobby: the games it offers with their true table and player
/// counts, entering and leaving a game and its lobby and the lobby's tables.
/// Tests push any notice through it and tell a player his balance.
class PortalLobby {
public:
    static constexpr quint8 joinLobby = 10;
    static constexpr quint8 subscribeLobby = 11;
    static constexpr quint8 unsubscribeLobby = 12;
    static constexpr quint8 leaveLobby = 13;
    static constexpr quint8 listLobbies = 14;
    static constexpr quint8 listRoom = 19;
    static constexpr quint8 getRooms = 27;
    static constexpr quint8 subscribeGame = 94;
    static constexpr quint8 unsubscribeGame = 95;
    static constexpr quint8 lobbyStatus = 107;
    // Notices
    static constexpr quint8 moneyChanged = 8;
    /// The money notice's body: the balance after a change, the change and its cause.
    static QJsonObject moneyBody(qint64 total, qint64 change, qint32 type, bool popup = false);
    /// The games, the lobby list's tab groups, that players subscribe: cards, mini games, slots, folk games.
    static constexpr qint32 games[] = {1, 2, 4, 5};
    static bool isGame(qint32 gameId);

    /// The mini games' lobbies of the list, each with its game's request code: one table, played by its subscribers.
    struct MiniLobby {
        qint32 id;
        const char* code;
        qint32 game;
    };
    static constexpr MiniLobby miniLobbies[] = {{21, "MINI_TAIXIU2", 96}, {22, "MINI_POKER2", 98}, {32, "MINI_CAOTHAP2", 110}};
    /// The games listed after the mini games, with no table to sit at: the lottery.
    static constexpr qint32 tablelessLobbies[] = {23};
    static bool isTableless(qint32 lobbyId);
    /// How many play a mini game, by its request code; none are counted until it is set.
    std::function<qint32(qint32 game)> miniPlayers;
    /// A slot machine's largest room fund, which its tile shows where others count their tables;
    /// none for another lobby, or until it is set.
    std::function<std::optional<qint64>(qint32 lobbyId)> slotFund;

    /// Answers `server`'s lobby requests; all of them must outlive it.
    PortalLobby(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places);

    /// Pushes a notice of any code with any payload: to one session, or to every connection with 0.
    /// False when that session has no connection.
    bool notify(quint8 code, QByteArrayView json, qint32 session = 0);
    /// What a money notice says beside the amounts.
    struct MoneyNotice {
        qint32 type = AccountBook::smsTopUp;
        bool popup = false;
        QString message;
    };
    enum class MoneyResult { Booked, NoAccount, NotConnected, Refused };
    /// Books a change on a connected player's account and tells him his new balance, as the server does
    /// after a payment.
    MoneyResult sendMoney(const QString& username, qint64 change, const MoneyNotice& notice);
    /// The same with a top-up's cause and no popup.
    MoneyResult sendMoney(const QString& username, qint64 change);

private:
    ScriptedReply lobbyList(const PortalRequest& request) const;
    ScriptedReply counters(const PortalRequest& request) const;
    ScriptedReply enterGame(const PortalRequest& request) const;
    ScriptedReply enterLobby(const PortalRequest& request);
    ScriptedReply subscribe(const PortalRequest& request);
    ScriptedReply leave(const PortalRequest& request);
    ScriptedReply roomList(const PortalRequest& request) const;
    ScriptedReply slotRooms(const PortalRequest& request) const;
    bool live(const PortalRequest& request) const;
    qint32 miniPlayersOf(const MiniLobby& mini) const;
    /// What a listed lobby's `tables` says: its table count, or a slot machine's largest fund.
    qint64 tablesField(qint32 lobbyId) const;

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    PortalPlaces& m_places;
};
