#pragma once
#include "AccountRecords.h"

/// One game tile of the lobby list.
struct Lobby {
    qint32 id = 0;
    qint32 gameId = 0;
    qint32 playmode = 0;
    qint32 lobbymode = 0;
    bool onlyChip = false;
    QString name;
    QString desc;
    QString scenename;
    qint32 order = 0;
    QString releaseDate;
    qint32 status = 0;
    qint64 level = 0;
    qint64 win = 0;
    qint64 play = 0;
    QString shotname;
    QString subname;
    qint64 tables = 0;
    qint64 players = 0;
    qint32 multipleOfFund = 0;
    /// The counters come from a status reply; until one names the lobby they are unknown.
    bool counted = false;
    RECORD_FIELDS(id, gameId, playmode, lobbymode, onlyChip, name, desc, scenename, order, releaseDate, status, level, win,
                  play, shotname, subname, tables, players, multipleOfFund)
};

struct RootLobby {
    QList<Lobby> lobbies;
    RECORD_FIELDS(lobbies)
};

/// The live counters of one lobby.
struct LobbyStatus {
    qint32 zoneId = 0;
    qint64 tables = 0;
    qint64 player = 0;
    RECORD_FIELDS(zoneId, tables, player)
};

struct LobiesStatus {
    QList<LobbyStatus> list;
    RECORD_FIELDS(list)
};

struct Game {
    QString desc;
    qint32 id = 0;
    QString name;
    qint32 status = 0;
    qint32 type = 0;
    RECORD_FIELDS(desc, id, name, status, type)
};

struct RootGame {
    QList<Game> games;
    RECORD_FIELDS(games)
};

/// Bet levels per currency.
struct ListBet {
    QList<qint64> gold;
    QList<qint64> koin;
    RECORD_FIELDS(gold, koin)
};

struct ListBetAvailable {
    QList<qint64> gold;
    QList<qint64> koin;
    RECORD_FIELDS(gold, koin)
};

/// The reply to subscribing a lobby: its bet levels and those the player can afford.
struct RootRoom {
    QString desc;
    ListBet listBet;
    ListBetAvailable listBetAvailable;
    RECORD_FIELDS(desc, listBet, listBetAvailable)
};

/// A table with its players, as join, leave, state and room-information messages carry it.
struct Room {
    qint32 intervalPlay = 0;
    RoomInfo room;
    QList<UserData> users;
    qint32 userId = 0;
    QString message;
    RECORD_FIELDS(intervalPlay, room, users, userId, message)
};

/// One table of a slot lobby.
struct RoomSlot {
    qint32 timeCountDown = 0;
    qint32 id = 0;
    QJsonValue name;
    QJsonValue type;
    qint32 chipType = 0;
    qint64 bet = 0;
    qint32 maxUsers = 0;
    qint32 max_player = 0;
    qint32 curr_num_of_player = 0;
    bool locked = false;
    bool started = false;
    bool quickplay = false;
    qint64 funds = 0;
    RECORD_FIELDS(timeCountDown, id, name, type, chipType, bet, maxUsers, max_player, curr_num_of_player, locked, started,
                  quickplay, funds)
};

struct RootRoomSlot {
    QList<RoomSlot> rooms;
    RECORD_FIELDS(rooms)
};

/// A slot lobby's new jackpot for one table.
struct SlotJacpot {
    qint64 jackpot = 0;
    qint32 roomId = 0;
    RECORD_FIELDS(jackpot, roomId)
};

/// One table of the betting hall.
struct SanhCuocRoom {
    qint32 id = 0;
    qint32 roomState = 0;
    qint64 bet = 0;
    qint64 minGold = 0;
    QString name;
    qint32 currNumOfPlayer = 0;
    qint32 maxPlayer = 0;
    bool locked = false;
    qint32 chipType = 0;
    RECORD_FIELDS(id, roomState, bet, minGold, name, currNumOfPlayer, maxPlayer, locked, chipType)
};

struct SanhCuocRoomList {
    QList<SanhCuocRoom> rooms;
    RECORD_FIELDS(rooms)
};

struct CreateRoom {
    qint32 id = 0;
    qint32 roomState = 0;
    qint64 bet = 0;
    QString name;
    qint32 currNumOfPlayer = 0;
    qint32 maxPlayer = 0;
    bool locked = false;
    qint32 chipType = 0;
    RECORD_FIELDS(id, roomState, bet, name, currNumOfPlayer, maxPlayer, locked, chipType)
};

struct CreateRoomInfo {
    CreateRoom room;
    RECORD_FIELDS(room)
};

/// The reply to leaving a table while a match runs.
struct LeaveRoomMessage {
    QString desc;
    RECORD_FIELDS(desc)
};
