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
    /// Plays land below the middle of the felt, clear of the plaque of a call above them.
    double playHeight() const override { return -0.9; }

protected:
    virtual const QList<SheddingEnd::Call>& calls() const = 0;
    virtual const SheddingEnd::Style& endStyle() const = 0;
    void RemoveListener() override;
    /// Where a text of the end goes for a seat.
    QPointF placeOf(SheddingEnd::Place place, const PlayerView& seat) const;
    /// The seat's card area: its card view; the own hand for the player's own seat.
    QPointF cardsOf(const PlayerView& seat) const;
    static PlayerView* seated(qint32 userId);
    /// A word at a seat, under the words still floating in its way, so that none covers another.
    void sayAt(const QString& text, QPointF at, bool active);

    /// How far a word at a seat goes below the one before it, and how long a word floats.
    static constexpr double lineHeight = 0.6;
    static constexpr double wordLife = 2.2;
    /// Where a word of the match stands on its plaque: above the plays, under the names along the top.
    static constexpr QPointF plaqueAt{0, 0.9};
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
