#pragma once
#include "Record.h"

/// One card as the server sends it: rank 1 to 13 with the ace 1 (14 is an ace
/// counted high), suit 0 to 3, its meld mark and group, and its index.
struct CardData {
    qint32 card = 0;
    qint32 face = 0;
    qint32 pair = 0;
    float suite = 0;
    qint32 index = 0;

    CardData() = default;
    CardData(qint32 rank, qint32 suit) : card(rank), face(suit) {}
    bool operator==(const CardData&) const = default;

    RECORD_FIELDS(card, face, pair, suite, index)
};

/// End-of-match details of a card player's hand.
struct Extra {
    qint32 TuQuy = 0;
    qint32 FourCouples = 0;
    qint32 CardsTwo = 0;
    qint32 ThreeCouples = 0;
    QList<CardData> cards;
    QList<CardData> punishedCards;
    QList<CardData> bestHand;
    qint32 handType = 0;
    qint32 point = 0;
    RECORD_FIELDS(TuQuy, FourCouples, CardsTwo, ThreeCouples, cards, punishedCards, bestHand, handType, point)
};

/// One pot of Liêng and Poker.
struct LIENGPot {
    qint32 order = 0;
    qint32 takenUserId = 0;
    qint64 totalKoins = 0;
    RECORD_FIELDS(order, takenUserId, totalKoins)
};

/// A Phỏm meld.
struct PHOM_SuiteData {
    qint32 type = 0;
    qint32 userId = 0;
    qint32 order = 0;
    QList<CardData> cards;
    RECORD_FIELDS(type, userId, order, cards)
};

/// A Phỏm or Xì Dách turn: what was taken, laid down or attached.
struct PHOM_TurnData {
    qint32 type = 0;
    qint32 userId = 0;
    CardData card;
    PHOM_SuiteData suite;
    QList<QList<CardData>> suites;
    QList<CardData> cards;
    bool check = false;
    qint32 handType = 0;
    qint32 point = 0;
    RECORD_FIELDS(type, userId, card, suite, suites, cards, check, handType, point)
};

/// One player's row in a Mậu Binh comparison.
struct MAUBINH_User {
    qint32 userId = 0;
    QString username;
    qint32 numOfChiTaken = 0;
    bool binhlung = false;
    bool maubinh = false;
    QList<CardData> cards;
    RECORD_FIELDS(userId, username, numOfChiTaken, binhlung, maubinh, cards)
};

/// One compared set of Mậu Binh.
struct MAUBINH_Chi {
    QList<MAUBINH_User> users;
    qint32 index = 0;
    RECORD_FIELDS(users, index)
};
