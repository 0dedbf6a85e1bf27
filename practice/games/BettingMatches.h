#pragma once
#include "TableMatches.h"

#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <optional>

/// What a betting match holds whatever its game: what each has put in, who folded, and the turn. `Derived`
/// says who is all in.
template <class Derived>
struct BettingState : DealtMatch {
    qint64 stake = 0;
    /// What each has put in the match.
    QHash<qint32, qint64> bets;
    QSet<qint32> folded;
    /// Who has acted since the last raise.
    QSet<qint32> acted;
    QSet<qint32> botsRaised;
    /// The bet a round asks each player to match.
    qint64 highest = 0;
    qint32 mover = 0;
    int turns = 0;

    bool live(qint32 id) const { return order.contains(id) && !folded.contains(id); }
    QList<qint32> livePlayers() const
    {
        QList<qint32> list;
        for (const qint32 id : order)
            if (!folded.contains(id))
                list.append(id);
        return list;
    }
    /// The live players who can still bet.
    QList<qint32> acting() const
    {
        QList<qint32> list;
        for (const qint32 id : livePlayers())
            if (!self().allIn(id))
                list.append(id);
        return list;
    }
    QJsonObject properties(qint32 id) const
    {
        return {{QStringLiteral("user_bet"), bets.value(id)}, {QStringLiteral("user_allin"), self().allIn(id)}};
    }
    QJsonObject betNotice(qint32 id) const
    {
        return {{QStringLiteral("userId"), id}, {QStringLiteral("total_chips"), bets.value(id)},
                {QStringLiteral("properties"), properties(id)}};
    }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

/// The matches of a betting game at the portal's tables: turns round the
/// table, a call (a check when nothing is owed), a raise over the highest
/// bet or a fold, and a round that closes once every live player has
/// matched or is all in, or one is left. A bot moves after a thought; a
/// human who lets his ring run out checks, or folds when he owes.
///
/// `M` is the game's `BettingState`, with `allIn(id)`, what the player
/// `owes(id)` to stay in, what he has `left(id)`, `put(id, amount)` into the
/// pot and his `roundBet(id)` in this round, and he can `leave(id)` mid-match; where it has `maxBet(id)`, the
/// turn tells the mover the most he may raise. The game says what a raise
/// may be, how a bot moves and what follows a closed round.
template <class M>
class BettingMatches : public TableMatches<M> {
public:
    using Match = M;

    // Actions, in "type"
    static constexpr qint32 raise = 215;
    static constexpr qint32 call = 216;
    static constexpr qint32 fold = 217;
    // Notices
    static constexpr quint8 turn = 13;
    static constexpr quint8 raised = 40;
    static constexpr quint8 called = 41;
    static constexpr quint8 folded = 42;
    /// Seconds of a human's turn, as his ring shows them: the pace leaves them whole.
    static constexpr int turnSeconds = 30;

    /// A call, raise or fold; an answer for the player, or none when the notices answer him.
    std::optional<ScriptedReply> act(qint32 session, qint32 type, const QJsonObject& body);
    /// Players left mid-match: their bets go back to them and the round goes on without them.
    void abandon(qint32 tableId);

protected:
    using TableMatches<M>::TableMatches;
    ~BettingMatches() = default;

    /// A refusal of `amount` as `accountId`'s raise; none when it stands.
    virtual std::optional<ScriptedReply> refuseRaise(const Match& match, qint32 accountId, qint64 amount) const = 0;
    /// The portal's move for a bot, or for a player who is away.
    virtual void botMove(qint32 tableId, qint32 accountId) = 0;
    /// The round's betting is over: `oneLeft` when a single hand is still in.
    virtual void closeRound(qint32 tableId, bool oneLeft) = 0;

    void giveTurn(qint32 tableId, qint32 accountId);
    void doCall(qint32 tableId, qint32 accountId);
    void doRaise(qint32 tableId, qint32 accountId, qint64 amount);
    void doFold(qint32 tableId, qint32 accountId);
    /// The next turn, or the round closed when it is over.
    void advance(qint32 tableId);

private:
    void idleMove(qint32 tableId, qint32 accountId, int serial);
    /// The table hears `accountId`'s bet as `code`, with `key` set to `value`, and the round goes on.
    void betMade(qint32 tableId, qint32 accountId, quint8 code, const QString& key, qint64 value);
};

namespace BettingPlay {
/// A bot's thought over its move, in ms.
inline constexpr int shortestThought = 1500, longestThought = 4000;
/// The beat between a round's last move and what follows it.
inline constexpr double afterRound = 1;
}  // namespace BettingPlay

template <class M>
std::optional<ScriptedReply> BettingMatches<M>::act(qint32 session, qint32 type, const QJsonObject& body)
{
    const std::optional<typename TableMatches<M>::Move> move = this->moveOf(session);
    if (!move)
        return TablePlay::refused(type, "no match is running");
    auto [tableId, match, accountId] = *move;
    if (!match.live(accountId) || match.mover != accountId)
        return TablePlay::refused(type, "not your turn");
    if (type == raise) {
        const qint64 amount = body.value(QLatin1String("bet")).toInteger();
        if (std::optional<ScriptedReply> refusal = refuseRaise(match, accountId, amount))
            return refusal;
        doRaise(tableId, accountId, amount);
    } else if (type == call) {
        doCall(tableId, accountId);
    } else {
        doFold(tableId, accountId);
    }
    return std::nullopt;
}

template <class M>
void BettingMatches<M>::giveTurn(qint32 tableId, qint32 accountId)
{
    PortalPlaces::Table* table = this->m_places.table(tableId);
    Match& match = this->matchOf(tableId);
    if (!table || !match.running)
        return;
    match.mover = accountId;
    const int serial = ++match.turns;
    QJsonObject notice{{QStringLiteral("userId"), accountId}, {QStringLiteral("newTurn"), match.owes(accountId) == 0}};
    if constexpr (requires { match.maxBet(accountId); })
        notice.insert(QStringLiteral("maxBet"), match.maxBet(accountId));
    this->tell(*table, PortalPlaces::notice(turn, notice));
    if (this->portalMoves(*table, accountId)) {
        const double thought = TablePlay::thought(BettingPlay::shortestThought, BettingPlay::longestThought);
        this->later(tableId, thought, [this, tableId, accountId, serial] {
            if (this->running(tableId) && this->matchOf(tableId).turns == serial)
                botMove(tableId, accountId);
        });
        return;
    }
    this->later(tableId, turnSeconds, [this, tableId, accountId, serial] { idleMove(tableId, accountId, serial); }, false);
}

template <class M>
void BettingMatches<M>::idleMove(qint32 tableId, qint32 accountId, int serial)
{
    const Match& match = this->matchOf(tableId);
    if (!match.running || match.turns != serial || match.mover != accountId)
        return;
    if (match.owes(accountId) > 0)
        doFold(tableId, accountId);
    else
        doCall(tableId, accountId);
}

template <class M>
void BettingMatches<M>::doCall(qint32 tableId, qint32 accountId)
{
    Match& match = this->matchOf(tableId);
    const qint64 added = match.owes(accountId);
    match.put(accountId, added);
    betMade(tableId, accountId, called, QStringLiteral("call_chips"), added);
}

template <class M>
void BettingMatches<M>::doRaise(qint32 tableId, qint32 accountId, qint64 amount)
{
    Match& match = this->matchOf(tableId);
    // What he cannot cover puts him all in.
    const qint64 wanted = (Chips(match.owes(accountId)) + amount).value().value_or(std::numeric_limits<qint64>::max());
    match.put(accountId, std::min(wanted, match.left(accountId)));
    if (match.roundBet(accountId) > match.highest) {
        match.highest = match.roundBet(accountId);
        // A raise asks everyone again.
        match.acted.clear();
    }
    betMade(tableId, accountId, raised, QStringLiteral("bet"), amount);
}

template <class M>
void BettingMatches<M>::betMade(qint32 tableId, qint32 accountId, quint8 code, const QString& key, qint64 value)
{
    Match& match = this->matchOf(tableId);
    match.acted.insert(accountId);
    QJsonObject notice = match.betNotice(accountId);
    notice.insert(key, value);
    this->tell(*this->m_places.table(tableId), PortalPlaces::notice(code, notice));
    advance(tableId);
}

template <class M>
void BettingMatches<M>::doFold(qint32 tableId, qint32 accountId)
{
    Match& match = this->matchOf(tableId);
    match.folded.insert(accountId);
    this->tell(*this->m_places.table(tableId), PortalPlaces::notice(folded, {{QStringLiteral("userId"), accountId}}));
    advance(tableId);
}

template <class M>
void BettingMatches<M>::advance(qint32 tableId)
{
    Match& match = this->matchOf(tableId);
    const QList<qint32> live = match.livePlayers();
    const QList<qint32> acting = match.acting();
    const bool settled = std::all_of(acting.begin(), acting.end(), [&](qint32 id) {
        // One left to act who owes nothing has nobody to answer.
        return match.owes(id) == 0 && (match.acted.contains(id) || acting.size() == 1);
    });
    if (live.size() <= 1 || settled) {
        match.mover = 0;
        this->later(tableId, BettingPlay::afterRound, [this, tableId, oneLeft = live.size() <= 1] { closeRound(tableId, oneLeft); });
        return;
    }
    const std::optional<qint32> next = TablePlay::nextAfter(match.order, match.mover, [&](qint32 who) {
        return acting.contains(who) && (match.owes(who) > 0 || !match.acted.contains(who));
    });
    if (next)
        giveTurn(tableId, *next);
}

template <class M>
void BettingMatches<M>::abandon(qint32 tableId)
{
    if (!this->running(tableId))
        return;
    Match& match = this->matchOf(tableId);
    const qint32 mover = match.mover;
    const QList<qint32> before = match.order;
    TablePlay::dropGone(match.order, this->m_places.table(tableId));
    for (const qint32 id : before)
        if (!match.order.contains(id))
            match.leave(id);
    if (match.livePlayers().size() < 2) {
        closeRound(tableId, true);
        return;
    }
    if (mover == 0 || match.order.contains(mover))
        return;
    // The mover went: the turn goes on from the seat before his.
    if (const std::optional<qint32> who = TablePlay::seatBefore(before, mover, match.order))
        match.mover = *who;
    advance(tableId);
}
