/*
 * Runs the cycle of a card table: countdown, deal, match, rest, and countdown again. consider
 * starts or stops the countdown, tick or Poker's single timer leads to deal, and deal hands the
 * table to the matches of its lobby's game. When a match ends, the shared end handler schedules
 * consider again after a rest. Players' actions, views and departures are routed by the table's
 * lobby or by which game reports a running match. Pending steps hang on a clock object per table,
 * so replacing that object cancels them.
 */
#include "CardMatches.h"

#include <QLoggingCategory>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <algorithm>

namespace {
using Places = PortalPlaces;

/// The rest between the end of a match and the next countdown.
constexpr double restBetweenMatches = 3;
}  // namespace

// State of one table between matches, created on first use and kept across its matches.
struct CardMatches::Countdown {
    /// Its pending ticks and rests end with it.
    std::unique_ptr<QObject> clock = std::make_unique<QObject>();
    int secondsLeft = 0;
    // True from the start of a countdown until it is stopped or the deal begins; ticks and Poker's
    // timer check it before they act.
    bool counting = false;
    /// When Poker's countdown, said once, began.
    std::chrono::steady_clock::time_point countdownFrom;
};

CardMatches::CardMatches(GameServer& server, PortalPlaces& places, AccountBook& book)
    : m_server(server), m_places(places), m_settlement(book)
{
    m_phom.onEnded = [this](qint32 tableId) {
        m_settlement.endVoid(tableId);
        // The hurried pace was given to every game, so the end of the hurried table's match puts
        // all of them back to the normal one.
        if (m_hurried == tableId) {
            m_hurried = 0;
            paceGames(m_pace);
        }
        later(tableId, restBetweenMatches, [this, tableId] { consider(tableId); });
        if (onEnded)
            onEnded(tableId);
    };
    m_phom.movesFor = [this](qint32 accountId) { return movesFor && movesFor(accountId); };
    m_mauBinh.movesFor = m_phom.movesFor;
    m_mauBinh.onEnded = m_phom.onEnded;
    m_baCay.onEnded = m_phom.onEnded;
    m_lieng.movesFor = m_phom.movesFor;
    m_lieng.onEnded = m_phom.onEnded;
    m_poker.movesFor = m_phom.movesFor;
    m_poker.onEnded = m_phom.onEnded;
    m_xiDach.movesFor = m_phom.movesFor;
    m_xiDach.onEnded = m_phom.onEnded;
    m_shedding.movesFor = m_phom.movesFor;
    m_shedding.onEnded = m_phom.onEnded;
}
// Defaulted here because the map's unique_ptr needs the complete Countdown type to destroy it.
CardMatches::~CardMatches() = default;

// Phỏm takes one flat deck, so the hands are joined in order and passed on at once. For other
// games they wait in m_fixed until the lobby's next deal, and a second call before that replaces
// them.
void CardMatches::fixDeal(qint32 lobbyId, const QList<QList<PortalCard>>& hands)
{
    if (!PhomMatches::plays(lobbyId)) {
        m_fixed[lobbyId] = hands;
        return;
    }
    QList<PortalCard> deck;
    for (const QList<PortalCard>& hand : hands)
        deck += hand;
    m_phom.fixDeal(lobbyId, deck);
}

namespace {
// These checks accept a null table and answer false, so callers can pass a lookup's result
// directly.
bool isMauBinh(const PortalPlaces::Table* table) { return table && table->lobbyId == MauBinhMatch::lobbyId; }
bool isBaCay(const PortalPlaces::Table* table) { return table && BaCayMatch::plays(table->lobbyId); }
bool isLieng(const PortalPlaces::Table* table) { return table && table->lobbyId == LiengMatch::lobbyId; }
bool isPoker(const PortalPlaces::Table* table) { return table && table->lobbyId == PokerMatch::lobbyId; }
bool isXiDach(const PortalPlaces::Table* table) { return table && table->lobbyId == XiDachMatch::lobbyId; }
}  // namespace

CardMatches::Countdown& CardMatches::countdownOf(qint32 tableId)
{
    std::unique_ptr<Countdown>& countdown = m_countdowns[tableId];
    if (!countdown)
        countdown = std::make_unique<Countdown>();
    return *countdown;
}

// Multiplies the general pace by the lobby's factor: 2 and 3 give 6, so a 3 second rest takes half
// a second. The floor of 0.01 keeps the divisor above zero, and a table that is gone gets the
// general pace.
double CardMatches::paceOf(qint32 tableId) const
{
    const Places::Table* table = m_places.table(tableId);
    return std::max(m_pace * (table ? m_quickened.value(table->lobbyId, 1.0) : 1.0), 0.01);
}

// Both kinds of pause belong to the table's clock object, so a step still waiting is dropped when
// that clock is replaced. An unpaced one runs on a plain timer in real seconds.
void CardMatches::later(qint32 tableId, double seconds, std::function<void()> fn, bool paced)
{
    if (!paced) {
        QTimer::singleShot(static_cast<int>(seconds * 1000), countdownOf(tableId).clock.get(), std::move(fn));
        return;
    }
    PacedPause::start(countdownOf(tableId).clock.get(), seconds, paceOf(tableId), std::move(fn));
}

void CardMatches::repace()
{
    for (const auto& [tableId, countdown] : m_countdowns)
        PacedPause::repace(countdown->clock.get(), paceOf(tableId));
}

void CardMatches::tell(const PortalPlaces::Table& table, const ScriptedReply& notice)
{
    table.tell(m_server, notice);
}

// Safe to call repeatedly: a countdown already running is left alone while enough players sit, and
// a started table is skipped. A table that no longer exists only has its Ba Cây state and void
// mark cleared.
void CardMatches::consider(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    if (!table) {
        m_baCay.closed(tableId);
        m_settlement.endVoid(tableId);
        return;
    }
    if (!plays(table->lobbyId) || table->started)
        return;
    Countdown& state = countdownOf(tableId);
    const bool enough = table->players.size() >= 2 && table->hasHuman();
    if (enough && !state.counting && isPoker(table)) {
        // Poker's room says once when its match starts.
        state.counting = true;
        state.countdownFrom = std::chrono::steady_clock::now();
        tell(*table, m_poker.countdown(*table));
        // The deal comes when the players' clock runs out: it counts what the room said, whole.
        later(
            tableId, m_poker.countdownLength(),
            [this, tableId] {
                // The table is looked up again by id, since it may have closed while the timer
                // ran.
                Places::Table* now = m_places.table(tableId);
                Countdown& counted = countdownOf(tableId);
                if (!now || !counted.counting)
                    return;
                counted.counting = false;
                deal(*now);
            },
            false);
    } else if (enough && !state.counting) {
        state.counting = true;
        state.secondsLeft = countdownSeconds;
        tick(tableId);
    } else if (!enough && state.counting) {
        state.counting = false;
        // Dropping the old clock cancels the pending tick; otherwise a countdown restarted within
        // that second would have two chains of ticks.
        state.clock = std::make_unique<QObject>();
        tell(*table, Places::notice(countdownStopped, {}));
    }
}

// Sends one notice per call and schedules the next. Starting from 5 it announces 5, 4, 3, 2 and 1,
// and the sixth call finds 0 and deals.
void CardMatches::tick(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    Countdown& state = countdownOf(tableId);
    if (!table || !state.counting)
        return;
    if (state.secondsLeft == 0) {
        state.counting = false;
        deal(*table);
        return;
    }
    tell(*table, Places::notice(countdown, {{QStringLiteral("timeCountDown"), state.secondsLeft}}));
    --state.secondsLeft;
    later(tableId, 1, [this, tableId] { tick(tableId); });
}

bool CardMatches::dealNow(qint32 lobbyId)
{
    bool dealt = false;
    for (const Places::Table* shown : m_places.tablesOf(lobbyId)) {
        const auto found = m_countdowns.find(shown->id);
        if (found == m_countdowns.end() || !found->second->counting) {
            // A deal that came as the command did is what it asked for.
            dealt = dealt || (shown->started && shown->hasHuman());
            continue;
        }
        // The countdown's pending ticks end with its clock.
        found->second->counting = false;
        // The clock is replaced before the deal because dealing can schedule a new pause, which
        // must land on the new clock and not be cancelled with the old.
        found->second->clock = std::make_unique<QObject>();
        // The list gives read-only tables, so the one to deal at is fetched again by id.
        if (Places::Table* table = m_places.table(shown->id))
            deal(*table);
        dealt = true;
    }
    return dealt;
}

// Picks the game by lobby, with the shedding games as the remainder. Taking the hands out of
// m_fixed makes a fixed deal serve one match; with none set, an empty list is passed.
void CardMatches::deal(PortalPlaces::Table& table)
{
    if (isPoker(&table)) {
        // A Poker deal that does not come about starts no match to end, so the next look at the
        // table is scheduled here.
        if (!m_poker.deal(table, m_fixed.take(table.lobbyId)))
            later(table.id, restBetweenMatches, [this, id = table.id] { consider(id); });
        return;
    }
    if (PhomMatches::plays(table.lobbyId))
        m_phom.start(table);
    else if (isMauBinh(&table))
        m_mauBinh.deal(table, m_fixed.take(table.lobbyId));
    else if (isBaCay(&table))
        m_baCay.deal(table, m_fixed.take(table.lobbyId));
    else if (isLieng(&table))
        m_lieng.deal(table, m_fixed.take(table.lobbyId));
    else if (isXiDach(&table))
        m_xiDach.deal(table, m_fixed.take(table.lobbyId));
    else
        m_shedding.deal(table, m_fixed.take(table.lobbyId));
}

// Routes by the lobby of the table the session sits at. A session without a table falls through to
// the shedding matches, which give the answer.
std::optional<ScriptedReply> CardMatches::act(qint32 session, qint32 type, const QJsonObject& body)
{
    const Places::Table* table = m_places.tableOf(session);
    if (table && PhomMatches::plays(table->lobbyId))
        return m_phom.act(session, type, body);
    if (isMauBinh(table))
        return m_mauBinh.act(session, type, body);
    if (isBaCay(table))
        return m_baCay.act(session, type, body);
    if (isLieng(table))
        return m_lieng.act(session, type, body);
    if (isPoker(table))
        return m_poker.act(session, type, body);
    if (isXiDach(table))
        return m_xiDach.act(session, type, body);
    return m_shedding.act(session, type, body);
}

bool CardMatches::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    if (m_phom.describe(tableId, accountId, room))
        return true;
    if (m_mauBinh.running(tableId))
        return m_mauBinh.describe(tableId, accountId, room);
    // Ba Cây is chosen by the table's lobby, not by a running match, so its matches answer between
    // hands too.
    if (isBaCay(m_places.table(tableId)))
        return m_baCay.describe(tableId, accountId, room);
    if (m_lieng.running(tableId))
        return m_lieng.describe(tableId, accountId, room);
    if (m_poker.running(tableId))
        return m_poker.describe(tableId, accountId, room);
    if (isPoker(m_places.table(tableId))) {
        // One who sits while Poker's countdown runs finds it in the room, in the table's seconds.
        const auto found = m_countdowns.find(tableId);
        if (found != m_countdowns.end() && found->second->counting) {
            const double gone = std::chrono::duration<double>(std::chrono::steady_clock::now() - found->second->countdownFrom).count();
            QJsonObject info = room.value(QLatin1String("room")).toObject();
            info.insert(QStringLiteral("roomState"), 0);
            // Rounded up and held at 1 or more: with 3.2 seconds left the room shows 4, and a
            // timer about to fire still shows 1.
            info.insert(QStringLiteral("startCountDown"),
                        std::max(1, static_cast<int>(std::ceil(m_poker.countdownLength() - gone))));
            room.insert(QStringLiteral("room"), info);
        }
        return false;
    }
    if (m_xiDach.running(tableId))
        return m_xiDach.describe(tableId, accountId, room);
    return m_shedding.describe(tableId, accountId, room);
}

// Each running game handles the departure itself and most branches stop there, leaving the next
// countdown to the end handler. Otherwise the table goes on to consider, so that a countdown left
// with too few players stops.
void CardMatches::abandon(qint32 tableId)
{
    m_phom.abandon(tableId);
    if (m_mauBinh.running(tableId)) {
        m_mauBinh.abandon(tableId);
        return;
    }
    if (m_lieng.running(tableId)) {
        m_lieng.abandon(tableId);
        return;
    }
    if (m_poker.running(tableId)) {
        m_poker.abandon(tableId);
        return;
    }
    if (m_xiDach.running(tableId)) {
        m_xiDach.abandon(tableId);
        return;
    }
    if (m_baCay.running(tableId) || !m_places.table(tableId)) {
        m_baCay.abandon(tableId);
        // Asking for a countdown without this check would create one for a table that never had
        // any.
        if (!m_countdowns.contains(tableId))
            return;
    }
    if (!m_countdowns.contains(tableId))
        return;
    m_shedding.abandon(tableId);
    consider(tableId);
}

bool CardMatches::finishNow(qint32 tableId)
{
    // Whatever the game's end would book, this one books nothing; the flag goes with the end.
    m_settlement.beginVoid(tableId);
    if (!finishRunning(tableId)) {
        m_settlement.endVoid(tableId);
        return false;
    }
    return true;
}

// One table at a time may be hurried, because m_hurried remembers a single table to restore the
// pace for; asking again for the same table is accepted.
bool CardMatches::hurry(qint32 tableId)
{
    const Places::Table* table = m_places.table(tableId);
    if (!table || !table->started || (m_hurried && m_hurried != tableId))
        return false;
    m_hurried = tableId;
    // m_pace itself stays as it was, so countdowns and rests keep their speed: at pace 2 the games
    // run at 8 and the countdowns still at 2.
    paceGames(m_pace * hurried);
    return true;
}

bool CardMatches::countingDown(qint32 tableId) const
{
    const auto found = m_countdowns.find(tableId);
    return found != m_countdowns.end() && found->second->counting;
}

// Phỏm is asked directly and says itself whether it ended a match; the next games are asked only
// when they report one running, and the shedding matches give the final answer.
bool CardMatches::finishRunning(qint32 tableId)
{
    if (m_phom.finishNow(tableId))
        return true;
    if (m_mauBinh.running(tableId))
        return m_mauBinh.finishNow(tableId);
    if (m_baCay.running(tableId))
        return m_baCay.finishNow(tableId);
    if (m_lieng.running(tableId))
        return m_lieng.finishNow(tableId);
    if (m_poker.running(tableId))
        return m_poker.finishNow(tableId);
    if (m_xiDach.running(tableId))
        return m_xiDach.finishNow(tableId);
    return m_shedding.finishNow(tableId);
}
