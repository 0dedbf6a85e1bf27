/*
 * Runs a match at each table in which every seat arranges its hand into three chi of 5, 5 and 3
 * cards, which are then compared and settled. deal times the bots and the deadline; players'
 * arrangements come in through act, and both kinds pass through submit to considerCompare. Once
 * every seat has submitted or holds a special, compare fixes the outcomes and times three sendChi
 * notices and then finish. The running and comparing flags guard these steps, and replacing the
 * clock drops those still pending. Delayed steps carry ids and look the state up again.
 */
#include "MauBinhMatch.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcMauBinh, "practice.maubinh")

using Places = PortalPlaces;

/// A bot's thought over its arrangement, and the pauses of a take-back, in ms.
constexpr int shortestArrangement = 3000, longestArrangement = 8000;
constexpr int takeBackAfter = 1000, resubmitAfter = 2000;
/// One bot in this many takes its first arrangement back.
constexpr int takeBackOdds = 4;
/// The beat between the last submission and the first compare notice.
constexpr double beforeCompare = 1;

/// Three lists of cards; none when a card is no card. An ace counted high is the ace.
std::optional<QList<QList<PortalCard>>> suitesOf(const QJsonValue& value)
{
    QList<QList<PortalCard>> suites;
    // A value that is not an array gives an empty list, not none, so it is left to the check
    // against the hand in act to turn it down.
    for (const QJsonValue& chi : value.toArray()) {
        const std::optional<QList<PortalCard>> cards = PortalCard::listFromJson(chi);
        if (!cards)
            return std::nullopt;
        suites.append(*cards);
    }
    return suites;
}

using TablePlay::refused;

QJsonObject flagsOf(const QStringList& flags)
{
    QJsonObject properties;
    for (const QString& flag : flags)
        properties.insert(flag, true);
    return properties;
}
}  // namespace

// State of one table's match. A seat is ready when it is in submitted or has a special; the cards
// it plays come from laid, which is kept apart from readiness.
struct MauBinhTableMatch : DealtMatch {
    bool comparing = false;
    QHash<qint32, QStringList> specials;
    // The last arrangement each seat sent. A take-back leaves it here, so a player who takes back
    // and sends nothing more is compared with it.
    QHash<qint32, QList<QList<PortalCard>>> laid;
    QSet<qint32> submitted;
    /// Bots that will take their first arrangement back.
    QSet<qint32> takesBack;
    // Parallel to order: outcomes[i] belongs to order[i], so the order must not change between
    // compare and finish.
    QList<MauBinhRules::Outcome> outcomes;

    bool special(qint32 id) const { return !specials.value(id).isEmpty(); }
    QList<QList<PortalCard>> suitesOf(qint32 id) const
    {
        // A seat that never sent an arrangement plays its cards as they were dealt.
        return laid.contains(id) ? laid.value(id) : MauBinhRules::asDealt(hands.value(id));
    }
};
// Instantiated here because MauBinhTableMatch is complete only from this point on.
template class TableMatches<MauBinhTableMatch>;

MauBinhMatch::MauBinhMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
    : TableMatches(server, places, settlement)
{
}
MauBinhMatch::~MauBinhMatch() = default;

// The deal

void MauBinhMatch::deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed)
{
    Match& match = matchOf(table.id);
    match = Match{};
    const QList<const Places::Player*> seated = TablePlay::bySeat(table);
    const QList<QList<PortalCard>> hands = TablePlay::deal(PortalCard::deck(), seated, fixed, MauBinhRules::handSize);
    for (qsizetype i = 0; i < seated.size(); ++i) {
        const Places::Player* player = seated[i];
        match.order.append(player->accountId);
        match.hands.insert(player->accountId, hands[i]);
        // Specials depend on the dealt cards alone, so they are found once and hold however the
        // player arranges them.
        match.specials.insert(player->accountId, MauBinhRules::specials(hands[i]));
        if (player->bot && PortalDice::dice().bounded(takeBackOdds) == 0)
            match.takesBack.insert(player->accountId);
    }
    table.started = true;
    match.running = true;
    qCInfo(lcMauBinh) << "a match starts at table" << table.id << "seats" << match.order;
    const QJsonArray users = Places::users(table).value(QLatin1String("users")).toArray();
    for (const Places::Player* player : std::as_const(seated))
        if (!player->bot)
            m_server.pushTo(player->session,
                            Places::notice(started, {{QStringLiteral("cards"), PortalCard::toJson(match.hands.value(player->accountId))},
                                                     {QStringLiteral("userId"), player->accountId},
                                                     {QStringLiteral("properties"), flagsOf(match.specials.value(player->accountId))},
                                                     {QStringLiteral("users"), users}}));
    // Seats that movesFor claims are arranged by the same code as the bots. With no movesFor set,
    // only bots are.
    for (const Places::Player* player : std::as_const(seated))
        if (player->bot || (movesFor && movesFor(player->accountId))) {
            later(table.id, TablePlay::thought(shortestArrangement, longestArrangement),
                  [this, id = table.id, who = player->accountId] { botArrange(id, who); });
        }
    // Past the clock, whoever has not arranged plays as dealt: the players' own timer counts the same seconds.
    later(
        table.id, arrangementSeconds,
        [this, id = table.id] {
            // By the deadline the match may have ended or begun its compare, and a second compare
            // would send the chi again.
            if (running(id) && !matchOf(id).comparing)
                compare(id);
        },
        false);
}

// Arranging

std::optional<ScriptedReply> MauBinhMatch::act(qint32 session, qint32 type, const QJsonObject& body)
{
    const std::optional<Move> move = moveOf(session);
    // Once the compare has begun the outcomes are fixed, so neither a new arrangement nor a
    // take-back may come in.
    if (!move || move->match.comparing)
        return refused(type, "no arrangement is open");
    auto [tableId, match, accountId] = *move;
    // Someone at the table may hold no hand in this match, and then has nothing to arrange.
    if (!match.hands.contains(accountId))
        return refused(type, "not in this match");
    if (type == cancelSuite) {
        if (!match.submitted.contains(accountId))
            return refused(type, "nothing to take back");
        takeBack(tableId, accountId);
        return std::nullopt;
    }
    // Every type other than cancelSuite is read as an arrangement. It must be made of the cards
    // the server dealt to this player; whether the chi are in sound order is only logged by submit
    // and settled in the compare.
    const std::optional<QList<QList<PortalCard>>> suites = suitesOf(body.value(QLatin1String("suites")));
    if (!suites || !MauBinhRules::arranges(match.hands.value(accountId), *suites))
        return refused(type, "those are not your cards in 5, 5 and 3");
    submit(tableId, accountId, *suites);
    return std::nullopt;
}

void MauBinhMatch::submit(qint32 tableId, qint32 accountId, const QList<QList<PortalCard>>& suites)
{
    Match& match = matchOf(tableId);
    // A later arrangement replaces the earlier one, so a player may send again without taking back
    // first.
    match.laid.insert(accountId, suites);
    match.submitted.insert(accountId);
    qCInfo(lcMauBinh) << "player" << accountId << "has arranged at table" << tableId
                      << (MauBinhRules::sound(suites) ? "soundly" : "lủng");
    tell(*m_places.table(tableId), Places::notice(submitted, {{QStringLiteral("userId"), accountId}}));
    // Comes last because this submission may be the one the table was waiting for.
    considerCompare(tableId);
}

void MauBinhMatch::takeBack(qint32 tableId, qint32 accountId)
{
    // Only the readiness goes. A compare already timed by considerCompare is not cancelled here;
    // it finds the seat missing when it looks again.
    matchOf(tableId).submitted.remove(accountId);
    qCInfo(lcMauBinh) << "player" << accountId << "takes his arrangement back at table" << tableId;
    tell(*m_places.table(tableId), Places::notice(cancelled, {{QStringLiteral("userId"), accountId}}));
}

void MauBinhMatch::botArrange(qint32 tableId, qint32 accountId)
{
    // This runs after a delay, and the match may have ended or moved on to the compare in the
    // meantime.
    if (!running(tableId) || matchOf(tableId).comparing)
        return;
    Match& match = matchOf(tableId);
    submit(tableId, accountId, MauBinhRules::botArrange(match.hands.value(accountId)));
    // remove is true only the first time, so the arrangement sent again by botTakesBack is not
    // taken back in turn. Dividing by 1000.0 keeps fractions: 1500 ms would be 1.5 s, not 1.
    if (running(tableId) && !match.comparing && match.takesBack.remove(accountId))
        later(tableId, takeBackAfter / 1000.0, [this, tableId, accountId] { botTakesBack(tableId, accountId); });
}

void MauBinhMatch::botTakesBack(qint32 tableId, qint32 accountId)
{
    if (!running(tableId) || matchOf(tableId).comparing)
        return;
    takeBack(tableId, accountId);
    // botArrange works from the same hand again, now with the take-back mark used up.
    later(tableId, resubmitAfter / 1000.0, [this, tableId, accountId] { botArrange(tableId, accountId); });
}

// The compare and the end

void MauBinhMatch::considerCompare(qint32 tableId)
{
    const Match& match = matchOf(tableId);
    const bool all = std::all_of(match.order.begin(), match.order.end(),
                                 [&](qint32 id) { return match.submitted.contains(id) || match.special(id); });
    // Submitting, taking back and submitting again within the beat can time this step twice; the
    // first to run sets comparing and the other then does nothing.
    if (all && !match.comparing)
        later(tableId, beforeCompare, [this, tableId] {
            const Match& now = matchOf(tableId);
            // Asked again because a player may have taken his arrangement back during the beat.
            const bool still = std::all_of(now.order.begin(), now.order.end(),
                                           [&](qint32 id) { return now.submitted.contains(id) || now.special(id); });
            if (running(tableId) && !now.comparing && still)
                compare(tableId);
        });
}

void MauBinhMatch::compare(qint32 tableId)
{
    Match& match = matchOf(tableId);
    // Set before anything else, as act, botArrange and abandon look at it to leave the
    // arrangements and the order alone.
    match.comparing = true;
    // Pending thoughts and take-backs end here.
    match.clock = std::make_unique<QObject>();
    QList<MauBinhRules::Player> players;
    // Built in seat order, which is what ties each outcome to its player by index.
    for (const qint32 id : std::as_const(match.order))
        players.append({match.suitesOf(id), match.special(id)});
    match.outcomes = MauBinhRules::settle(players);
    qCInfo(lcMauBinh) << "the chi are compared at table" << tableId;
    // The chi go out at 0, 1 and 2 gaps and finish follows at 3, so the last chi is seen as long
    // as the others. These steps must be timed after the clock is replaced, or they would be
    // dropped with it.
    for (int index = 1; index <= 3; ++index)
        later(tableId, compareGap * (index - 1), [this, tableId, index] { sendChi(tableId, index); });
    later(tableId, compareGap * 3, [this, tableId] { finish(tableId); });
}

void MauBinhMatch::sendChi(qint32 tableId, int index)
{
    const Places::Table* table = m_places.table(tableId);
    const Match& match = matchOf(tableId);
    if (!table)
        return;
    // Names come from those at the table now; a player who left during the compare is still
    // listed, with an empty name.
    QHash<qint32, QString> names;
    for (const Places::Player& seated : table->players)
        names.insert(seated.accountId, seated.username);
    QJsonArray users;
    for (qsizetype i = 0; i < match.order.size(); ++i) {
        const qint32 id = match.order[i];
        const MauBinhRules::Outcome& outcome = match.outcomes[i];
        // The notice counts chi from 1 and the lists from 0: index 2 reads taken[1] and the second
        // suite.
        users.append(QJsonObject{{QStringLiteral("userId"), id},
                                 {QStringLiteral("username"), names.value(id)},
                                 {QStringLiteral("numOfChiTaken"), outcome.taken[index - 1]},
                                 {QStringLiteral("binhlung"), outcome.binhLung},
                                 {QStringLiteral("maubinh"), outcome.mauBinh},
                                 {QStringLiteral("cards"), PortalCard::toJson(match.suitesOf(id).value(index - 1))}});
    }
    tell(*table, Places::notice(compared, {{QStringLiteral("index"), index}, {QStringLiteral("users"), users}}));
}

void MauBinhMatch::finish(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    // The state is closed before the table is looked at, so a match whose table is gone does not
    // stay running.
    match.running = false;
    match.comparing = false;
    match.clock = std::make_unique<QObject>();
    if (!table)
        return;
    table->started = false;
    // The money is settled first because the notice carries its result.
    tell(*table, Places::notice(ended, settleAndTell(*table, match)));
    qCInfo(lcMauBinh) << "the match at table" << tableId << "is settled";
    if (onEnded)
        onEnded(tableId);
}

QJsonObject MauBinhMatch::settleAndTell(PortalPlaces::Table& table, const Match& match)
{
    QList<MatchSettlement::Result> results;
    QHash<qint32, const MauBinhRules::Outcome*> outcomes;
    for (qsizetype i = 0; i < match.order.size() && i < match.outcomes.size(); ++i) {
        // These pointers lead into match.outcomes, which stays unchanged until the body below has
        // been built.
        outcomes.insert(match.order[i], &match.outcomes[i]);
        results.append({match.order[i], MauBinhRules::chipChange(table.bet, match.outcomes[i].net)});
    }
    const std::optional<MatchSettlement::Outcome> settled = m_settlement.settle(table, results);
    // The end notice still goes out after a failed settlement, without an outcome to show.
    if (!settled)
        qCWarning(lcMauBinh) << "the match at table" << table.id << "could not be settled: nothing moved";
    return TablePlay::endBody(table, settled, [&](qint32 id, QJsonObject& entry) {
        // Someone seated but not in the match has no outcome: the pointer is null, isPlayer is
        // false and so are both flags.
        const MauBinhRules::Outcome* outcome = outcomes.value(id);
        entry.insert(QStringLiteral("isPlayer"), outcome != nullptr);
        entry.insert(QStringLiteral("properties"),
                     QJsonObject{{QStringLiteral("sap_ham"), outcome && outcome->sapHam},
                                 {QStringLiteral("sap_lang"), outcome && outcome->sapLang}});
    });
}

// Around the match

bool MauBinhMatch::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    if (!running(tableId))
        return false;
    const Match& match = *m_matches.at(tableId);
    TablePlay::eachUser(room, [&](qint32 id, QJsonObject& entry) {
        // Others are described by their number of cards alone; the cards themselves are added
        // below for the asking player only.
        entry.insert(QStringLiteral("remainCardCount"), static_cast<qint32>(match.hands.value(id).size()));
        entry.insert(QStringLiteral("properties"),
                     QJsonObject{{QStringLiteral("isSubmitSuiteMB"), match.submitted.contains(id)}});
    });
    room.insert(QStringLiteral("cards"), PortalCard::toJson(match.hands.value(accountId)));
    return true;
}

bool MauBinhMatch::finishNow(qint32 tableId)
{
    if (!running(tableId))
        return false;
    // Skips the wait for arrangements but not the compare: the chi are still sent in their gaps
    // and the money is settled. A compare already under way is left to run.
    if (!matchOf(tableId).comparing)
        compare(tableId);
    return true;
}

bool MauBinhMatch::makeTakeBack(qint32 tableId, qint32 accountId)
{
    if (!running(tableId) || matchOf(tableId).comparing)
        return false;
    Match& match = matchOf(tableId);
    const Places::Table* table = m_places.table(tableId);
    const bool bot = table && std::any_of(table->players.begin(), table->players.end(), [&](const Places::Player& p) {
        return p.accountId == accountId && p.bot;
    });
    // A seat with a special counts as ready whether it submitted or not, so its take-back would
    // hold nothing up.
    if (!bot || !match.hands.contains(accountId) || match.special(accountId))
        return false;
    // A bot that has submitted takes back at once; otherwise it is marked, and botArrange does it
    // after its first submission.
    if (match.submitted.contains(accountId))
        botTakesBack(tableId, accountId);
    else
        match.takesBack.insert(accountId);
    return true;
}

void MauBinhMatch::abandon(qint32 tableId)
{
    if (!running(tableId))
        return;
    Match& match = matchOf(tableId);
    // The compare has begun: it ends as it was dealt out.
    if (match.comparing)
        return;
    const Places::Table* table = m_places.table(tableId);
    // Whoever went is out of the match; his cards go with him.
    TablePlay::dropGone(match.order, table);
    // One player alone has nobody to be compared with, so the chi are skipped. Default outcomes,
    // one for each seat left, give settleAndTell an entry to settle and report.
    if (match.order.size() < 2) {
        match.outcomes = QList<MauBinhRules::Outcome>(match.order.size());
        finish(tableId);
        return;
    }
    // The player who left may have been the only one still arranging, in which case no further
    // submission would start the compare before the deadline.
    considerCompare(tableId);
}
