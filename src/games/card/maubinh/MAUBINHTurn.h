#pragma once
#include "CardRecords.h"

#include <QList>
#include <QString>

/// The kinds of a Mậu Binh chi or a five-card spin, weakest first.
enum class MAUBINH_TurnKind : qint32 { NONE = 0, MT, D, HD, SC, S, T, CL, TQ, TPS };

/// Labels one hand of three or five cards: its kind, the kind's key and
/// display name, and a strength where a stronger hand is larger. It only
/// labels and pre-checks; the server decides every result.
class MAUBINHTurn {
public:
    /// The base strength of each kind; a kind's kickers stay below the next base.
    static constexpr qint32 ONE_PAIR = 1000000, TWO_PAIRS = 2000000, SET = 3000000, STRAIGHT = 4000000,
                            FLUSH = 5000000, FULL_HOUSE = 6000000, FOUR_OF_A_KIND = 7000000,
                            STRAIGHT_FLUSH = 8000000;

    MAUBINHTurn() = default;
    explicit MAUBINHTurn(const QList<CardData>& cards) { DataOfCards(cards); }

    /// The cards, by rank with the ace first; cards of one rank keep their given order.
    const QList<CardData>& DataOfCards() const { return _dataOfCards; }
    /// Keeps an ordered copy of `cards` (at most five, ace as 1) and classifies it.
    void DataOfCards(const QList<CardData>& cards);

    MAUBINH_TurnKind Kind = MAUBINH_TurnKind::NONE;
    QString Name;

    /// The display name of `Name`; any other key reads "Mậu Thầu".
    QString FullName() const;
    /// The strength by the kind; 0 before any cards.
    qint32 Value() const;
    void Reset();
    /// The kind's short name: "NONE", "MT", "D" … "TPS".
    QString ToString() const;
    /// Classifies the stored cards, sets `Name` and returns the kind.
    MAUBINH_TurnKind GetKindByCards();

    /// The high cards' sum: ranks ascending, aces 14, each weighing 15 to its
    /// place; a three-card hand takes the top three places of five.
    static qint32 valueHighCard(const QList<CardData>& cards, bool checkAce);
    static qint32 valueOnePair(const QList<CardData>& cards);
    static qint32 valueTwoPairs(const QList<CardData>& cards);
    static qint32 valueSet(const QList<CardData>& h);
    static qint32 valueStraight(const QList<CardData>& h);
    static qint32 valueFlush(const QList<CardData>& h);
    static qint32 valueFullHouse(const QList<CardData>& h);
    static qint32 valueFourOfAKind(const QList<CardData>& h);
    static qint32 valueStraightFlush(const QList<CardData>& h);

private:
    QList<CardData> _dataOfCards;
};
