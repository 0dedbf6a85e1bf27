#pragma once
#include "CardGameManager.h"
#include "Lifetime.h"
#include "SheddingEnd.h"

/// The table of a game where the first out of cards wins: the base's table,
/// with a word called over a play that follows another, the end's texts and
/// seats, and the hand laid out again after the screen changes size. What
/// the game calls and how its end reads are the derived game's data.
class SheddingGameManager : public CardGameManager {
    Q_OBJECT

public:
    using CardGameManager::CardGameManager;

    /// The pause before the hand is laid out again for a new screen.
    static constexpr Seconds relayAfter{1};
    /// The room's countdown after an end.
    static constexpr int nextMatchCountdown = 5;

    void Instance_OnSubmitTurn(const TurnData& data) override;
    void Instance_OnEndMatch(const QByteArray& payLoadBytes) override;
    void Instance_OnSizeChanged() override;
    /// Plays land a little below the middle of the felt, in a narrow band: clear of the plaque of a
    /// call above them and of the start countdown below.
    PlayRow playRow() const override { return {.middle = -0.39, .scatter = 0.14}; }

protected:
    virtual const QList<SheddingEnd::Call>& calls() const = 0;
    virtual const SheddingEnd::Style& endStyle() const = 0;
    void RemoveListener() override;
    /// Where a text of the end goes for a seat.
    QPointF placeOf(SheddingEnd::Place place, const PlayerView& seat) const;
    /// The seat's card area: its card view; the own hand for the player's own seat.
    QPointF cardsOf(const PlayerView& seat) const;
    /// Where an end's words go at a seat: the own at his cards; an opponent's clear of the hand turned up beside him.
    QPointF endWordsOf(const PlayerView& seat) const;
    /// An opponent's cards turned up beside his seat toward the felt's middle, clear of his avatar and name.
    void showHand(qint32 userId, const QList<CardData>& cards);
    static PlayerView* seated(qint32 userId);
    /// A word at a seat, under the words still floating in its way, so that none covers another.
    void sayAt(const QString& text, QPointF at, bool active, qint32 owner = 0, bool rises = true);

    /// How far a word at a seat goes below the one before it, and how long a word floats.
    static constexpr double lineHeight = 0.6;
    static constexpr double wordLife = 2.2;
    /// Where a word of the match stands on its plaque: between the plays and the own hand, clear
    /// of the hand across, which a last play that ends the match turns up under the names.
    static constexpr QPointF plaqueAt{0, -1.95};
    /// Where the end's word of the match stands: below the hands turned up across, above the start countdown.
    static constexpr QPointF endPlaqueAt{0, -0.4};
    /// A word of the player's own sits this far above his hand's anchor: over his cards, under the start countdown.
    static constexpr double ownWordLift = 1.1;
    /// A shown hand's card, at the board's scale: its half size, and the steps between columns (wide
    /// enough that a ten's index reads whole) and rows.
    static constexpr QSizeF shownHalfCard{0.52, 0.73};
    static constexpr double shownColumn = 0.46;
    static constexpr double shownRow = 0.6;
    /// The half width of a side seat's name plate, which the hand beside it keeps clear of.
    static constexpr double plateHalfWidth = 1.08;
    /// An avatar's radius, and the gap a shown hand leaves from it.
    static constexpr double avatarRadius = 0.74;
    static constexpr double shownGap = 0.12;
    /// The highest a word at a seat floats: under the table's title and the names along the top.
    static constexpr double highestWord = 2.3;
    /// The half width of a seat's word: closer than this side by side, two words would touch.
    static constexpr double wordHalfWidth = 1.8;

    /// The game's own events, heard with the base's.
    Lifetime m_gameListening;

private:
    /// A word floating at a seat: where it is and when it goes.
    struct Word {
        QPointF at;
        double goes = 0;
    };
    QList<Word> m_words;
};
