#pragma once
#include "LiengRules.h"
#include "TableMatches.h"

#include <QHash>
#include <QJsonObject>
#include <optional>

/// One table's Liêng match, kept by LiengMatch.
struct LiengTableMatch;
extern template class TableMatches<LiengTableMatch>;

/// A Liêng match at one of the portal's tables: three cards each, an ante of
/// one stake, then one round of betting from the seat after the opener
/// (the owner at first, one seat on at each match): a call (a check when
/// nothing is owed), a raise of one to ten stakes over the highest bet, or a
/// fold; what a player cannot cover puts him all in. The round ends when
/// every live player has matched or is all in, or one is left; the hands are
/// shown, the pots split by all-in level and the match settles.
class LiengMatch : public TableMatches<LiengTableMatch> {
public:
    static constexpr qint32 lobbyId = 15;
    // Actions, in "type"
    static constexpr qint32 raise = 215;
    static constexpr qint32 call = 216;
    static constexpr qint32 fold = 217;
    // Notices
    static constexpr quint8 started = 6;
    static constexpr quint8 ended = 10;
    static constexpr quint8 turn = 13;
    static constexpr quint8 ante = 39;
    static constexpr quint8 raised = 40;
    static constexpr quint8 called = 41;
    static constexpr quint8 folded = 42;
    static constexpr quint8 potSplit = 43;
    /// Seconds of a human's turn, as his ring shows them: the pace leaves them whole.
    static constexpr int turnSeconds = 30;
    /// A raise's bounds, in stakes.
    static constexpr int fewestStakes = 1, mostStakes = 10;

    LiengMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement);
    ~LiengMatch();

    /// Deals the table; `fixed` hands go by seat order, the others from the rest of the deck.
    void deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed);
    /// A call, raise or fold; an answer for the player, or none when the notices answer him.
    std::optional<ScriptedReply> act(qint32 session, qint32 type, const QJsonObject& body);
    /// A returning player's view: the bets, whose turn it is, and his own cards alone.
    bool describe(qint32 tableId, qint32 accountId, QJsonObject& room) const;
    /// Ends the betting now: the hands are shown as they stand and no money moves.
    bool finishNow(qint32 tableId);
    /// A player left mid-match: his bet goes back to him and the round goes on without him.
    void abandon(qint32 tableId);

private:
    void giveTurn(qint32 tableId, qint32 accountId);
    void idleMove(qint32 tableId, qint32 accountId, int serial);
    void botMove(qint32 tableId, qint32 accountId);
    void doCall(qint32 tableId, qint32 accountId);
    void doRaise(qint32 tableId, qint32 accountId, qint64 amount);
    void doFold(qint32 tableId, qint32 accountId);
    /// The next turn, or the end when the round is over.
    void advance(qint32 tableId);
    /// Ends the match; `settles` splits the pots and moves the money, else every bet stays its bettor's.
    void finish(qint32 tableId, bool settles = true);

    /// Who opened each table's last round; the next opens one seat on.
    QHash<qint32, qint32> m_openers;
};
