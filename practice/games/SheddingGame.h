#pragma once
#include "MatchSettlement.h"
#include "PortalCard.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <functional>
#include <utility>

/// What the card tables' match loop knows of a game where the first out of
/// cards wins: its deal, its judge and its bot, and how it reckons an end.
/// Each game gives one of these from its own folder.
namespace SheddingGame {
/// Everything the rules may weigh once a match is over.
struct End {
    /// Account ids in seat order.
    QList<qint32> order;
    /// What each still holds.
    QHash<qint32, QList<PortalCard>> hands;
    /// The first out, or the one the end names; 0 when the match ended with no winner.
    qint32 winner = 0;
    /// The play that ended the match; empty when none did.
    QList<PortalCard> lastPlay;
    qint64 bet = 0;
    /// The winner's hand won as it was dealt.
    bool dealt = false;
    /// Who declared he would go out untouched; 0 for nobody.
    qint32 declarer = 0;
    /// Another played before the declarer was out.
    bool declarerBeaten = false;
};

/// What the rules make of an end: each seat's due and the end's kind.
struct Reckoning {
    QList<MatchSettlement::Result> dues;
    qint32 reason = 0;
    qint32 specialty = 0;
    /// Notices the table hears before the end's own: code and body.
    QList<std::pair<quint8, QJsonObject>> notices;
};

struct Rules {
    int handSize = 13;
    bool (*beats)(const QList<PortalCard>& play, const QList<PortalCard>& board) = nullptr;
    QList<PortalCard> (*botPlay)(const QList<PortalCard>& hand, const QList<PortalCard>& board) = nullptr;
    /// Whether a hand wins as it is dealt.
    bool (*winsAsDealt)(const QList<PortalCard>& hand) = nullptr;
    /// Players may declare before the first turn that they will go out untouched.
    bool declares = false;
    /// Told to the table when a player is down to one card; 0 for nothing.
    quint8 lastCardNotice = 0;
    Reckoning (*reckon)(const End& end) = nullptr;
};

/// Every other seat pays `each`; the winner takes it all. The dues of an end won outright.
inline QList<MatchSettlement::Result> allPay(const End& end, const std::function<Chips(qint32 loser)>& each)
{
    QList<MatchSettlement::Result> dues;
    Chips won;
    for (const qint32 id : end.order)
        if (id != end.winner) {
            dues.append({id, -each(id)});
            won += each(id);
        }
    dues.append({end.winner, won});
    return dues;
}
}  // namespace SheddingGame
