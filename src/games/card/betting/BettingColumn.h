#pragma once
#include "CardRecords.h"
#include "TableRecords.h"

#include <QPointF>
#include <QStringList>
#include <functional>

/// What sets one chip game's betting, pot split and shown hands apart from
/// another's: each game that bets or shows hands fills in its column once,
/// and the shared table behaviour reads it.
struct BettingColumn {
    /// How a shown hand is laid out, left to right.
    enum class CardOrder {
        /// Tens and faces first, then the rest by rank, equal keys as sent.
        TensFirst,
        AsSent,
        /// By rank, equal ranks as sent.
        RankAscending,
    };

    /// Where the pots are laid (world units).
    std::function<QPointF()> potAnchor = [] { return QPointF(); };
    /// A raise also flies a chip from the avatar to the seat's bet.
    bool raiseFliesChip = false;
    /// A call shows the seat's bet even when it added nothing.
    bool callAlwaysShowsBet = true;
    /// Work before the pots fly (a round pot to put away).
    std::function<void()> beforePotSplit;
    /// The buttons a shown own hand hides; none hides them all.
    QStringList ownShownHides;
    bool hidesAllOnOwnShown = false;
    CardOrder order = CardOrder::AsSent;
    /// The words under a shown hand, from the cards in their shown order and the notice.
    std::function<QString(const QList<CardData>&, const TurnData&)> label;
    /// A shown hand empties the seat's remaining-card badge.
    bool zeroesBadge = true;
    /// A folded player's shown hand reads "ÚP BỎ".
    bool labelsFold = true;
    /// Work after each own card leaves the hand for the felt.
    std::function<void()> afterOwnCardShown;
    /// The debug log names the pot and hand labels as they come.
    bool logsLabels = false;
};
