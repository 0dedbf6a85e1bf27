#pragma once
#include "LobbyRecords.h"

/// A card-table turn: plays, passes, readiness, owner changes, raises and the like.
struct TurnData {
    QList<CardData> cards;
    QList<CardData> playedCards;
    QList<UserData> users;
    RoomInfo room;
    UserData user;
    qint32 remainCardCount = 0;
    qint32 userId = 0;
    qint32 loserId = 0;
    qint32 winnerId = 0;
    bool newTurn = false;
    bool keyTurn = false;
    qint32 type = 0;
    Properties properties;
    QList<CardData> deal;
    QList<CardData> common_cards;
    qint64 pot = 0;
    QList<LIENGPot> pots;
    qint32 specialty = 0;
    qint64 total_chips = 0;
    qint64 call_chips = 0;
    qint64 bet = 0;
    qint64 maxBet = 0;
    qint32 handType = 0;
    qint32 point = 0;
    RECORD_FIELDS(cards, playedCards, users, room, user, remainCardCount, userId, loserId, winnerId, newTurn, keyTurn,
                  type, properties, deal, common_cards, pot, pots, specialty, total_chips, call_chips, bet, maxBet,
                  handType, point)
};

/// The end of a card match.
struct CardEndMatchData {
    qint32 reason = 0;
    qint32 specialty = 0;
    QList<UserData> users;
    RoomInfo room;
    RECORD_FIELDS(reason, specialty, users, room)
};

/// The state of a running card table, on entering it.
struct GetRoomInfoData {
    QList<CardData> cards;
    qint32 lastTurnUser = 0;
    qint32 currTurnUser = 0;
    RoomInfo room;
    QList<UserData> users;
    bool isNewTurn = false;
    qint64 turnStartTime = 0;
    /// At Phỏm, the melds on the table in the order they were laid, each with its owner.
    QList<PHOM_SuiteData> suites;
    RECORD_FIELDS(cards, lastTurnUser, currTurnUser, room, users, isNewTurn, turnStartTime, suites)
};

struct StartMatchCountDownData {
    qint32 timeCountDown = 0;
    RECORD_FIELDS(timeCountDown)
};

struct UpdatePeerData {
    qint32 type = 0;
    QList<UserData> users;
    RECORD_FIELDS(type, users)
};

/// One result of a dealer game: coin faces, dice faces, winning pots and points.
struct CasinoVi {
    QList<qint32> face;
    QList<qint32> faces;
    qint32 mainPot = 0;
    qint32 smallPot = 0;
    qint32 point = 0;
    QList<qint32> results;
    RECORD_FIELDS(face, faces, mainPot, smallPot, point, results)
};

/// Dealer-table bets, states, results and the betting notices of Ba Cây, Liêng and Poker.
struct CasinoTurnData {
    qint32 userId = 0;
    qint64 bet = 0;
    qint32 pot = 0;
    qint64 smallPot = 0;
    qint64 mainPot = 0;
    QList<CasinoVi> history;
    UserData user;
    QList<UserData> users;
    RoomInfo room;
    CasinoVi vi;
    qint64 chip = 0;
    qint32 type = 0;
    QList<Slot> pots;
    bool lucky = false;
    CasinoLuckySlot luckySlot;
    qint64 total = 0;
    qint64 potTotal = 0;
    qint64 gold = 0;
    qint64 chipChange = 0;
    qint32 dealer = 0;
    qint32 smallBlind = 0;
    qint32 bigBlind = 0;
    RECORD_FIELDS(userId, bet, pot, smallPot, mainPot, history, user, users, room, vi, chip, type, pots, lucky, luckySlot,
                  total, potTotal, gold, chipChange, dealer, smallBlind, bigBlind)
};

struct CasinoPot {
    qint32 pot = 0;
    RECORD_FIELDS(pot)
};

/// Dealer-seat and pot notices: take or pass the dealer seat, sell or buy a pot, sit, stand.
struct CasinoData {
    QList<UserData> users;
    qint32 userId = 0;
    qint32 username = 0;
    qint64 value = 0;
    qint32 pot = 0;
    QList<CasinoPot> pots;
    RECORD_FIELDS(users, userId, username, value, pot, pots)
};

/// One roulette bet: the numbers it covers, its amount and its kind.
struct PotBet {
    QList<qint32> pot;
    qint64 bet = 0;
    qint32 type = 0;
    RECORD_FIELDS(pot, bet, type)
};

/// The roulette spin: the placed bets.
struct RoulletRequest {
    qint32 type = 0;
    qint32 deal = 0;
    QList<PotBet> bets;
    RECORD_FIELDS(type, deal, bets)
};
