#pragma once
#include "Record.h"

/// One card as the server sends it: rank 1 to 13 with the ace 1 (14 is an ace
/// counted high), suit 0 to 3, its meld mark and group, and its index. Its
/// text, rank and suit joined by "_", keys every card dictionary and names
/// the card's picture; its order key puts hands and plays in order.
struct CardData {
    static constexpr qint32 SPADES = 0, CLUBS = 1, DIAMONDS = 2, HEARTS = 3;
    static constexpr qint32 MINSUIT = 0, MAXSUIT = 3, SUIT_COUNT = 4;
    static constexpr qint32 ACE = 1, TWO = 2, THREE = 3, FOUR = 4, FIVE = 5, SIX = 6, SEVEN = 7, EIGHT = 8,
                            NINE = 9, TEN = 10, JACK = 11, QUEEN = 12, KING = 13;
    static constexpr qint32 MINRANK = 1, MAXRANK = 13, RANK_COUNT = 13, DECK_COUNT = 52;

    qint32 card = 0;
    qint32 face = 0;
    qint32 pair = 0;
    float suite = 0;
    qint32 index = 0;

    CardData() = default;
    CardData(qint32 rank, qint32 suit) : card(rank), face(suit) {}
    bool operator==(const CardData&) const = default;

    /// "rank_suit", the high ace written as 1: one text per card of the deck.
    QString ToString() const;
    /// The hand order: 3 lowest, then up to the king, the ace and the 2; spades, clubs, diamonds, hearts within a rank.
    qint32 orderKey() const;
    /// Ace of spades -1 up to the king of hearts 50.
    qint32 ToNumber() const { return face + 4 * lowRank() - 5; }
    /// Ace of spades 0 up to the king of hearts 51.
    qint32 IndexNumber() const { return face + 4 * lowRank() - 4; }
    /// Rank by rank within a suit: ace of spades 0, king of spades 12, ace of clubs 13.
    qint32 IndexFace() const { return lowRank() + 13 * face - 1; }
    /// The same rank; an ace also matches the other's high ace, not the other way round.
    bool EqualNumber(const CardData& other) const { return card == other.card || other.card == card + 13; }
    bool EqualFace(const CardData& other) const { return face == other.face; }
    bool Equal(const CardData& other) const { return EqualNumber(other) && EqualFace(other); }
    /// A card whose rank or suit the server hides.
    bool isHidden() const { return card == -1 || face == -1; }

    RECORD_FIELDS(card, face, pair, suite, index)

private:
    qint32 lowRank() const { return card <= KING ? card : card % 13; }
};

/// Cards in hand order.
void sortByOrderKey(QList<CardData>& cards);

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
