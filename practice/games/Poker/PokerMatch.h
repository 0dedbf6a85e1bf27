#pragma once
#include "PokerRules.h"
#include "BettingMatches.h"

#include <QHash>
#include <QJsonObject>
#include <optional>

/// One table's hold'em match, kept by PokerMatch.
struct PokerTableMatch;
extern template class TableMatches<PokerTableMatch>;
extern template class BettingMatches<PokerTableMatch>;

/// A hold'em match at one of the portal's tables: the dealer's mark one seat
/// on each match, blinds of one and two stakes, two cards each, then rounds
/// of betting with the board growing by three, one and one. A player calls
/// (a check when nothing is owed), raises by at least a big blind, or folds;
/// what he cannot cover puts him all in. A round ends when every live player
/// has matched or is all in; with one left, or after the last card, the
/// hands are shown, the pots split by all-in level and the match settles.
class PokerMatch : public BettingMatches<PokerTableMatch> {
public:
    static constexpr qint32 lobbyId = 35;
    // Notices
    static constexpr quint8 roomChanged = 71;
    static constexpr quint8 started = 6;
    static constexpr quint8 ended = 10;
    static constexpr quint8 blinds = 39;
    static constexpr quint8 potSplit = 43;
    static constexpr quint8 round = 73;
    /// A raise beyond what the player holds after his call.
    static constexpr quint8 beyondMaxBet = 22;
    /// Seconds counted down before a deal, at the portal's own pace.
    static constexpr int countdownSeconds = 8;
    /// A stack is the balance up to this many big blinds.
    static constexpr qint64 deepestStack = 200;

    PokerMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement);
    ~PokerMatch();

    /// The whole seconds the countdown runs: the room says them once and the
    /// players' clock counts them, so the pace shortens what it says, and the
    /// deal waits for just that.
    int countdownLength() const;
    /// The countdown's notice: the room waits for its start.
    ScriptedReply countdown(const PortalPlaces::Table& table) const;
    /// Deals the table. `fixed` holds two cards a seat from the small blind
    /// on; a five-card list among them is the board. The rest come from the deck.
    /// False when fewer than two can cover the big blind: nothing is dealt.
    bool deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed);
    /// A returning player's view: the bets, the board, whose turn it is, and his own cards alone.
    bool describe(qint32 tableId, qint32 accountId, QJsonObject& room) const;
    /// Ends the betting now: the board runs out and the hands are shown.
    bool finishNow(qint32 tableId);

private:
    /// Opens a round's betting from the first who can act after `from`.
    void openRound(qint32 tableId, qint32 from);
    std::optional<ScriptedReply> refuseRaise(const Match& match, qint32 accountId, qint64 amount) const override;
    void botMove(qint32 tableId, qint32 accountId) override;
    /// The next round, or the end when one hand is left.
    void closeRound(qint32 tableId, bool oneLeft) override;
    /// The board grows by its next cards, and each player hears it.
    void nextRound(qint32 tableId);
    void finish(qint32 tableId);

    /// Each table's last dealer; the next match's is one seat on.
    QHash<qint32, qint32> m_dealers;
};
