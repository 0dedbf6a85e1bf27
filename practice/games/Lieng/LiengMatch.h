#pragma once
#include "LiengRules.h"
#include "BettingMatches.h"

#include <QHash>
#include <QJsonObject>
#include <optional>

/// One table's Liêng match, kept by LiengMatch.
struct LiengTableMatch;
extern template class TableMatches<LiengTableMatch>;
extern template class BettingMatches<LiengTableMatch>;

/// A Liêng match at one of the portal's tables: three cards each, an ante of
/// one stake, then one round of betting from the seat after the opener
/// (the owner at first, one seat on at each match): a call (a check when
/// nothing is owed), a raise of one to ten stakes over the highest bet, or a
/// fold; what a player cannot cover puts him all in. The round ends when
/// every live player has matched or is all in, or one is left; the hands are
/// shown, the pots split by all-in level and the match settles.
class LiengMatch : public BettingMatches<LiengTableMatch> {
public:
    static constexpr qint32 lobbyId = 15;
    // Notices
    static constexpr quint8 started = 6;
    static constexpr quint8 ended = 10;
    static constexpr quint8 ante = 39;
    static constexpr quint8 potSplit = 43;
    /// A raise's bounds, in stakes.
    static constexpr int fewestStakes = 1, mostStakes = 10;

    LiengMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement);
    ~LiengMatch();

    /// Deals the table; `fixed` hands go by seat order, the others from the rest of the deck.
    void deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed);
    /// A returning player's view: the bets, whose turn it is, and his own cards alone.
    bool describe(qint32 tableId, qint32 accountId, QJsonObject& room) const;
    /// Ends the betting now: the hands are shown as they stand and no money moves.
    bool finishNow(qint32 tableId);

private:
    std::optional<ScriptedReply> refuseRaise(const Match& match, qint32 accountId, qint64 amount) const override;
    void botMove(qint32 tableId, qint32 accountId) override;
    /// Liêng bets one round: its close is the end.
    void closeRound(qint32 tableId, bool oneLeft) override;
    /// Ends the match; `settles` splits the pots and moves the money, else every bet stays its bettor's.
    void finish(qint32 tableId, bool settles = true);

    /// Who opened each table's last round; the next opens one seat on.
    QHash<qint32, qint32> m_openers;
};
