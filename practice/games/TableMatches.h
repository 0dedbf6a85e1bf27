#pragma once
#include "GameServer.h"
#include "MatchSettlement.h"
#include "PacedPause.h"
#include "PortalCard.h"
#include "PortalPlaces.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>

/// What every card game's matches at the portal's tables do alike, whatever
/// their rules: the seats in order, the deal from a shuffled deck with the
/// roads' fixed hands first, the refusals, and the room's users in the end
/// notice and in a returning player's view.
namespace TablePlay {
/// The table's players by seat.
QList<const PortalPlaces::Player*> bySeat(const PortalPlaces::Table& table);
/// The player seated at `table` under `accountId`; none when he is gone.
const PortalPlaces::Player* seatedAs(const PortalPlaces::Table& table, qint32 accountId);
/// A hand for each of `seated`, in their order, from `deck` shuffled: the
/// `fixed` hand of the player's seat where one is given, else the next
/// `handSize` cards of what the fixed hands left.
QList<QList<PortalCard>> deal(QList<PortalCard> deck, const QList<const PortalPlaces::Player*>& seated,
                              const QList<QList<PortalCard>>& fixed, qsizetype handSize);
/// Takes out of `order` whoever no longer sits at `table`; everyone when the table is gone.
void dropGone(QList<qint32>& order, const PortalPlaces::Table* table);
/// The first seat of `order` after `from`'s, going round to his own, that `takes`; from the
/// first seat when `from` is not in `order`; none when nobody is taken.
std::optional<qint32> nextAfter(const QList<qint32>& order, qint32 from, const std::function<bool(qint32 id)>& takes);
/// The nearest seat of `before`, going back round from `gone`'s, whose player is still in `now`; none when nobody is.
std::optional<qint32> seatBefore(const QList<qint32>& before, qint32 gone, const QList<qint32>& now);
/// A card the table sees face down.
QJsonObject back();
/// A hand the table sees face down: its backs.
QJsonArray backs(qsizetype count);
/// A bot's pause over its move, from `shortestMs` to `longestMs`, in seconds.
double thought(int shortestMs, int longestMs);
/// A refused action, as the players' updates answer it.
ScriptedReply refused(qint32 type, const QString& why, quint8 result = PortalPlaces::badRequest);
ScriptedReply refused(qint32 type, const char* why, quint8 result = PortalPlaces::badRequest);
/// Runs `fn` over each entry of `room`'s users, in place.
void eachUser(QJsonObject& room, const std::function<void(qint32 id, QJsonObject& entry)>& fn);
/// The end notice's body: the room's users, each with the money the match
/// moved and the balance it left where it was settled, and what `fn` adds;
/// no reason, no specialty.
QJsonObject endBody(const PortalPlaces::Table& table, const std::optional<MatchSettlement::Outcome>& settled,
                    const std::function<void(qint32 id, QJsonObject& entry)>& fn);

/// What each player takes out of `pots`, by account; none for one whose takings would not fit.
template <class Pot>
QHash<qint32, Chips> takings(const QList<Pot>& pots)
{
    QHash<qint32, Chips> taken;
    for (const Pot& pot : pots)
        taken[pot.takenUserId] += pot.totalKoins;
    return taken;
}
/// The pots in the order they were split, as the table hears them.
template <class Pot>
QJsonArray potList(const QList<Pot>& pots)
{
    QJsonArray list;
    for (qsizetype i = 0; i < pots.size(); ++i)
        list.append(QJsonObject{{QStringLiteral("order"), static_cast<qint32>(i + 1)},
                                {QStringLiteral("takenUserId"), pots[i].takenUserId},
                                {QStringLiteral("totalKoins"), pots[i].totalKoins}});
    return list;
}
}  // namespace TablePlay

/// What a match at a table holds whatever its game: a clock whose pending
/// pauses end with it, whether it is running, who plays in the game's order
/// of turns, and their cards.
struct DealtMatch {
    std::unique_ptr<QObject> clock = std::make_unique<QObject>();
    bool running = false;
    /// Account ids of those who play, in turn order.
    QList<qint32> order;
    QHash<qint32, QList<PortalCard>> hands;
};

/// The matches of one card game at the portal's tables, one a table: the
/// base each game's own match class builds its rules on. A `Match` is a
/// `DealtMatch` with what its game adds.
/// Its type is complete only in the game's own source, which instantiates
/// the base there; the game's header declares that instantiation extern.
template <class M>
class TableMatches {
public:
    using Match = M;

    /// Divides the pauses that are not a clock the players see counting, those already running too.
    void setPace(double pace);
    /// Makes those pauses pass `times` faster still at one lobby's tables, from now on and what
    /// is left of those running.
    void quicken(qint32 lobbyId, double times);
    bool running(qint32 tableId) const;

    /// Told when a match has ended at a table.
    std::function<void(qint32 tableId)> onEnded;
    /// Whether a seated player is away and the portal moves for him.
    std::function<bool(qint32 accountId)> movesFor;

protected:
    TableMatches(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
        : m_server(server), m_places(places), m_settlement(settlement)
    {
    }
    ~TableMatches() = default;

    /// The table's match, made when it has none yet.
    Match& matchOf(qint32 tableId)
    {
        std::unique_ptr<Match>& match = m_matches[tableId];
        if (!match)
            match = std::make_unique<Match>();
        return *match;
    }
    /// The table's match; none when it never had one.
    Match* find(qint32 tableId)
    {
        const auto found = m_matches.find(tableId);
        return found == m_matches.end() ? nullptr : found->second.get();
    }
    const Match* find(qint32 tableId) const
    {
        const auto found = m_matches.find(tableId);
        return found == m_matches.end() ? nullptr : found->second.get();
    }
    /// What a player's action acts on: his table's running match and his account.
    struct Move {
        qint32 tableId;
        Match& match;
        qint32 accountId;
    };
    /// The match that `session`'s player acts in; none when no match runs at his table.
    std::optional<Move> moveOf(qint32 session)
    {
        PortalPlaces::Table* table = m_places.tableOf(session);
        if (!table || !running(table->id))
            return std::nullopt;
        return Move{table->id, matchOf(table->id), table->player(session)->accountId};
    }
    /// Runs `fn` on the match's clock after `seconds`: divided by the pace,
    /// unless it is a clock the players see counting, which runs whole.
    void later(qint32 tableId, double seconds, std::function<void()> fn, bool paced = true)
    {
        if (!paced) {
            QTimer::singleShot(static_cast<int>(seconds * 1000), matchOf(tableId).clock.get(), std::move(fn));
            return;
        }
        PacedPause::start(matchOf(tableId).clock.get(), seconds, paceOf(tableId), std::move(fn));
    }
    /// The pace of a table's pauses; the portal's when the table is gone.
    double paceOf(qint32 tableId) const
    {
        const PortalPlaces::Table* table = m_places.table(tableId);
        return table ? paceAt(table->lobbyId) : std::max(m_pace, 0.01);
    }
    /// Each match's running pauses take up its table's pace as it now is.
    void repace();
    /// The pace of a lobby's tables: the portal's, quickened where the lobby is.
    double paceAt(qint32 lobbyId) const { return std::max(m_pace * m_quickened.value(lobbyId, 1.0), 0.01); }
    /// Every human seated at `table` hears `notice`.
    void tell(const PortalPlaces::Table& table, const ScriptedReply& notice) { table.tell(m_server, notice); }
    /// Whether the portal moves for a seat: a bot's, or one whose player is away.
    bool portalMoves(const PortalPlaces::Table& table, qint32 accountId) const
    {
        const PortalPlaces::Player* player = TablePlay::seatedAs(table, accountId);
        return player && (player->bot || (movesFor && movesFor(accountId)));
    }

    GameServer& m_server;
    PortalPlaces& m_places;
    MatchSettlement& m_settlement;
    double m_pace = 1;
    QHash<qint32, double> m_quickened;
    std::map<qint32, std::unique_ptr<Match>> m_matches;
};

template <class M>
bool TableMatches<M>::running(qint32 tableId) const
{
    const Match* match = find(tableId);
    return match && match->running;
}

template <class M>
void TableMatches<M>::setPace(double pace)
{
    m_pace = pace;
    repace();
}

template <class M>
void TableMatches<M>::quicken(qint32 lobbyId, double times)
{
    m_quickened.insert(lobbyId, times);
    repace();
}

template <class M>
void TableMatches<M>::repace()
{
    for (const auto& [tableId, match] : m_matches)
        PacedPause::repace(match->clock.get(), paceOf(tableId));
}
