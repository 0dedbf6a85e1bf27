#include "LiengMatch.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QTimer>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcLieng, "practice.lieng")

using Places = PortalPlaces;
namespace Rules = LiengRules;

constexpr quint8 updatePeers = 28;
/// A bot's thought over its move, in ms.
constexpr int shortestThought = 1500, longestThought = 4000;
/// The beat between the ante and the first turn.
constexpr double beforeFirstTurn = 1;

QJsonArray toJson(const QList<PortalCard>& cards)
{
    QJsonArray list;
    for (const PortalCard& card : cards)
        list.append(QJsonObject{{QStringLiteral("card"), card.rank}, {QStringLiteral("face"), card.suit}});
    return list;
}

/// A folded hand as the table sees it: its backs.
QJsonArray backs(qsizetype count)
{
    QJsonArray list;
    for (qsizetype i = 0; i < count; ++i)
        list.append(QJsonObject{{QStringLiteral("card"), -1}, {QStringLiteral("face"), -1}});
    return list;
}

ScriptedReply refused(qint32 type, const char* why)
{
    return Places::reply(updatePeers, Places::badRequest,
                         {{QStringLiteral("type"), type}, {QStringLiteral("desc"), QString::fromUtf8(why)}});
}

/// A bot raises a hand this strong, once a match, and folds one this weak against a raise.
bool strong(const Rules::Strength& s) { return s.kind != Rules::Kind::Point || s.point >= 8; }
bool weak(const Rules::Strength& s) { return s.kind == Rules::Kind::Point && s.point <= 3; }
}  // namespace

struct LiengMatch::Match {
    std::unique_ptr<QObject> clock = std::make_unique<QObject>();
    bool running = false;
    qint64 stake = 0;
    /// Account ids in seat order.
    QList<qint32> order;
    QHash<qint32, QList<PortalCard>> hands;
    QHash<qint32, qint64> bets;
    QHash<qint32, qint64> balances;
    QSet<qint32> folded;
    /// Who has acted since the last raise.
    QSet<qint32> acted;
    QSet<qint32> botsRaised;
    qint64 highest = 0;
    qint32 mover = 0;
    int turns = 0;

    bool allIn(qint32 id) const { return bets.value(id) >= balances.value(id); }
    bool live(qint32 id) const { return order.contains(id) && !folded.contains(id); }
    qint64 owes(qint32 id) const { return std::max<qint64>(0, std::min(highest, balances.value(id)) - bets.value(id)); }
    QList<qint32> livePlayers() const
    {
        QList<qint32> list;
        for (const qint32 id : order)
            if (!folded.contains(id))
                list.append(id);
        return list;
    }
    QJsonObject properties(qint32 id) const
    {
        return {{QStringLiteral("user_bet"), bets.value(id)}, {QStringLiteral("user_allin"), allIn(id)}};
    }
    QJsonObject betNotice(qint32 id) const
    {
        return {{QStringLiteral("userId"), id}, {QStringLiteral("total_chips"), bets.value(id)},
                {QStringLiteral("properties"), properties(id)}};
    }
};

LiengMatch::LiengMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
    : m_server(server), m_places(places), m_settlement(settlement)
{
}
LiengMatch::~LiengMatch() = default;

LiengMatch::Match& LiengMatch::matchOf(qint32 tableId)
{
    std::unique_ptr<Match>& match = m_matches[tableId];
    if (!match)
        match = std::make_unique<Match>();
    return *match;
}

bool LiengMatch::running(qint32 tableId) const
{
    const auto found = m_matches.find(tableId);
    return found != m_matches.end() && found->second->running;
}

void LiengMatch::later(qint32 tableId, double seconds, std::function<void()> fn, bool paced)
{
    const int ms = static_cast<int>(seconds * 1000 / (paced ? std::max(m_pace, 0.01) : 1.0));
    QTimer::singleShot(ms, matchOf(tableId).clock.get(), std::move(fn));
}

void LiengMatch::tell(const PortalPlaces::Table& table, const ScriptedReply& notice)
{
    for (const Places::Player& seated : table.players)
        if (!seated.bot)
            m_server.pushTo(seated.session, notice);
}

// The deal and the ante

void LiengMatch::deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed)
{
    Match& match = matchOf(table.id);
    match = Match{};
    match.stake = table.bet;
    QList<const Places::Player*> seated;
    for (const Places::Player& player : table.players)
        seated.append(&player);
    std::sort(seated.begin(), seated.end(), [](const Places::Player* a, const Places::Player* b) { return a->seat < b->seat; });
    QList<PortalCard> rest = PortalCard::deck();
    std::shuffle(rest.begin(), rest.end(), PortalDice::dice());
    for (const QList<PortalCard>& hand : fixed)
        for (const PortalCard& card : hand)
            rest.removeOne(card);
    for (const Places::Player* player : std::as_const(seated)) {
        QList<PortalCard> hand = fixed.value(player->seat);
        if (hand.isEmpty()) {
            hand = rest.mid(0, Rules::handSize);
            rest.remove(0, hand.size());
        }
        const qint32 id = player->accountId;
        match.order.append(id);
        match.hands.insert(id, hand);
        match.balances.insert(id, player->gold);
        match.bets.insert(id, std::min(table.bet, player->gold));
    }
    match.highest = table.bet;
    table.started = true;
    match.running = true;
    qCInfo(lcLieng) << "a match starts at table" << table.id << "seats" << match.order;
    const QJsonArray users = Places::users(table).value(QLatin1String("users")).toArray();
    for (const Places::Player* player : std::as_const(seated))
        if (!player->bot)
            m_server.pushTo(player->session,
                            Places::notice(started, {{QStringLiteral("cards"), toJson(match.hands.value(player->accountId))},
                                                     {QStringLiteral("userId"), player->accountId},
                                                     {QStringLiteral("users"), users}}));
    QJsonArray antes;
    for (const qint32 id : std::as_const(match.order))
        antes.append(QJsonObject{{QStringLiteral("id"), id},
                                 {QStringLiteral("isPlayer"), true},
                                 {QStringLiteral("total_chips"), match.bets.value(id)},
                                 {QStringLiteral("properties"), match.properties(id)}});
    tell(table, Places::notice(ante, {{QStringLiteral("users"), antes}, {QStringLiteral("room"), Places::roomInfo(table)}}));
    // The round opens one seat after the last opener; at a table's first match, after its owner.
    const Places::Player* owner = table.owner();
    const qint32 previous = m_openers.value(table.id, owner ? owner->accountId : match.order.value(0));
    const qsizetype at = match.order.indexOf(previous);
    const qint32 opener = match.order.value(at < 0 ? 0 : (at + 1) % match.order.size());
    m_openers.insert(table.id, opener);
    const qsizetype from = match.order.indexOf(opener);
    later(table.id, beforeFirstTurn, [this, id = table.id, from] {
        Match& now = matchOf(id);
        for (qsizetype step = 0; step < now.order.size(); ++step) {
            const qint32 who = now.order[(from + step) % now.order.size()];
            if (!now.allIn(who)) {
                giveTurn(id, who);
                return;
            }
        }
        finish(id);
    });
}

// Turns

void LiengMatch::giveTurn(qint32 tableId, qint32 accountId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!table || !match.running)
        return;
    match.mover = accountId;
    const int serial = ++match.turns;
    tell(*table, Places::notice(turn, {{QStringLiteral("userId"), accountId},
                                       {QStringLiteral("newTurn"), match.owes(accountId) == 0}}));
    const Places::Player* player = nullptr;
    for (const Places::Player& seated : table->players)
        if (seated.accountId == accountId)
            player = &seated;
    if (player && (player->bot || (movesFor && movesFor(accountId)))) {
        const double thought = PortalDice::dice().bounded(shortestThought, longestThought + 1) / 1000.0;
        later(tableId, thought, [this, tableId, accountId, serial] {
            if (running(tableId) && matchOf(tableId).turns == serial)
                botMove(tableId, accountId);
        });
        return;
    }
    later(tableId, turnSeconds, [this, tableId, accountId, serial] { idleMove(tableId, accountId, serial); }, false);
}

void LiengMatch::idleMove(qint32 tableId, qint32 accountId, int serial)
{
    const Match& match = matchOf(tableId);
    if (!match.running || match.turns != serial || match.mover != accountId)
        return;
    if (match.owes(accountId) > 0)
        doFold(tableId, accountId);
    else
        doCall(tableId, accountId);
}

void LiengMatch::botMove(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    const Rules::Strength hand = Rules::strength(match.hands.value(accountId));
    if (strong(hand) && !match.botsRaised.contains(accountId) && match.balances.value(accountId) > match.highest) {
        match.botsRaised.insert(accountId);
        doRaise(tableId, accountId, match.stake * PortalDice::dice().bounded(1, 4));
    } else if (weak(hand) && match.owes(accountId) > 0 && match.highest > match.stake) {
        doFold(tableId, accountId);
    } else {
        doCall(tableId, accountId);
    }
}

std::optional<ScriptedReply> LiengMatch::act(qint32 session, qint32 type, const QJsonObject& body)
{
    Places::Table* table = m_places.tableOf(session);
    if (!table || !running(table->id))
        return refused(type, "no match is running");
    Match& match = matchOf(table->id);
    const qint32 accountId = table->player(session)->accountId;
    if (!match.live(accountId) || match.mover != accountId)
        return refused(type, "not your turn");
    if (type == raise) {
        const qint64 amount = body.value(QLatin1String("bet")).toInteger();
        if (amount < fewestStakes * match.stake || amount > mostStakes * match.stake)
            return refused(type, "a raise is one to ten stakes");
        doRaise(table->id, accountId, amount);
    } else if (type == call) {
        doCall(table->id, accountId);
    } else {
        doFold(table->id, accountId);
    }
    return std::nullopt;
}

void LiengMatch::doCall(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    const qint64 added = match.owes(accountId);
    match.bets[accountId] += added;
    match.acted.insert(accountId);
    QJsonObject notice = match.betNotice(accountId);
    notice.insert(QStringLiteral("call_chips"), added);
    tell(*m_places.table(tableId), Places::notice(called, notice));
    advance(tableId);
}

void LiengMatch::doRaise(qint32 tableId, qint32 accountId, qint64 amount)
{
    Match& match = matchOf(tableId);
    const qint64 target = std::min(match.highest + amount, match.balances.value(accountId));
    match.bets[accountId] = std::max(match.bets.value(accountId), target);
    if (match.bets.value(accountId) > match.highest) {
        match.highest = match.bets.value(accountId);
        // A raise asks everyone again.
        match.acted.clear();
    }
    match.acted.insert(accountId);
    QJsonObject notice = match.betNotice(accountId);
    notice.insert(QStringLiteral("bet"), amount);
    tell(*m_places.table(tableId), Places::notice(raised, notice));
    advance(tableId);
}

void LiengMatch::doFold(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    match.folded.insert(accountId);
    tell(*m_places.table(tableId), Places::notice(folded, {{QStringLiteral("userId"), accountId}}));
    advance(tableId);
}

void LiengMatch::advance(qint32 tableId)
{
    Match& match = matchOf(tableId);
    const QList<qint32> live = match.livePlayers();
    QList<qint32> acting;
    for (const qint32 id : live)
        if (!match.allIn(id))
            acting.append(id);
    const bool settled = std::all_of(acting.begin(), acting.end(), [&](qint32 id) {
        // One left to act who owes nothing has nobody to answer.
        return match.owes(id) == 0 && (match.acted.contains(id) || acting.size() == 1);
    });
    if (live.size() <= 1 || settled) {
        later(tableId, beforeFirstTurn, [this, tableId] { finish(tableId); });
        match.mover = 0;
        return;
    }
    const qsizetype from = std::max<qsizetype>(0, match.order.indexOf(match.mover));
    for (qsizetype step = 1; step <= match.order.size(); ++step) {
        const qint32 who = match.order[(from + step) % match.order.size()];
        if (acting.contains(who) && (match.owes(who) > 0 || !match.acted.contains(who))) {
            giveTurn(tableId, who);
            return;
        }
    }
}

// The end

void LiengMatch::finish(qint32 tableId, bool settles)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!match.running)
        return;
    match.running = false;
    match.clock = std::make_unique<QObject>();
    if (!table)
        return;
    table->started = false;
    QList<Rules::Stack> stacks;
    for (const qint32 id : std::as_const(match.order))
        stacks.append({id, match.bets.value(id), match.folded.contains(id), Rules::strength(match.hands.value(id))});
    const QList<Rules::Pot> pots = Rules::pots(stacks);
    QHash<qint32, qint64> taken;
    for (const Rules::Pot& pot : pots)
        taken[pot.takenUserId] += pot.totalKoins;
    QList<MatchSettlement::Result> results;
    for (const qint32 id : std::as_const(match.order))
        results.append({id, taken.value(id) - match.bets.value(id)});
    const std::optional<MatchSettlement::Outcome> settledMoney =
        settles ? m_settlement.settle(*table, results) : std::nullopt;
    if (settles && !settledMoney)
        qCWarning(lcLieng) << "the match at table" << tableId << "could not be settled: nothing moved";
    // With one hand left nobody shows his cards.
    const bool shown = match.livePlayers().size() > 1;
    QJsonObject body = Places::users(*table);
    QJsonArray users = body.value(QLatin1String("users")).toArray();
    for (QJsonValueRef user : users) {
        QJsonObject entry = user.toObject();
        const qint32 id = entry.value(QLatin1String("id")).toInt();
        const bool played = match.order.contains(id);
        const MatchSettlement::Change* change = settledMoney ? settledMoney->of(id) : nullptr;
        entry.insert(QStringLiteral("chipChange"), change ? change->chipChange : 0);
        if (change)
            entry.insert(QStringLiteral("gold"), change->gold);
        entry.insert(QStringLiteral("isPlayer"), played);
        if (played && shown) {
            const QList<PortalCard>& hand = match.hands.value(id);
            entry.insert(QStringLiteral("extra"),
                         QJsonObject{{QStringLiteral("cards"),
                                      match.folded.contains(id) ? backs(hand.size()) : toJson(hand)}});
        }
        user = entry;
    }
    body.insert(QStringLiteral("users"), users);
    body.insert(QStringLiteral("reason"), 0);
    body.insert(QStringLiteral("specialty"), 0);
    tell(*table, Places::notice(ended, body));
    if (!settles) {
        qCInfo(lcLieng) << "the match at table" << tableId << "ends with no money moved";
        if (onEnded)
            onEnded(tableId);
        return;
    }
    QJsonArray list;
    for (qsizetype i = 0; i < pots.size(); ++i)
        list.append(QJsonObject{{QStringLiteral("order"), static_cast<qint32>(i + 1)},
                                {QStringLiteral("takenUserId"), pots[i].takenUserId},
                                {QStringLiteral("totalKoins"), pots[i].totalKoins}});
    tell(*table, Places::notice(potSplit, {{QStringLiteral("pots"), list}}));
    qCInfo(lcLieng) << "the match at table" << tableId << "is settled in" << pots.size() << "pots";
    if (onEnded)
        onEnded(tableId);
}

// Around the match

bool LiengMatch::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    if (!running(tableId))
        return false;
    const Match& match = *m_matches.at(tableId);
    QJsonArray users = room.value(QLatin1String("users")).toArray();
    for (QJsonValueRef user : users) {
        QJsonObject entry = user.toObject();
        const qint32 id = entry.value(QLatin1String("id")).toInt();
        entry.insert(QStringLiteral("isPlayer"), match.order.contains(id));
        entry.insert(QStringLiteral("properties"), match.properties(id));
        user = entry;
    }
    room.insert(QStringLiteral("users"), users);
    room.insert(QStringLiteral("cards"), toJson(match.hands.value(accountId)));
    room.insert(QStringLiteral("currTurnUser"), match.mover);
    room.insert(QStringLiteral("isNewTurn"), match.mover != 0 && match.owes(match.mover) == 0);
    return true;
}

bool LiengMatch::finishNow(qint32 tableId)
{
    if (!running(tableId))
        return false;
    finish(tableId, false);
    return true;
}

void LiengMatch::abandon(qint32 tableId)
{
    if (!running(tableId))
        return;
    Match& match = matchOf(tableId);
    const Places::Table* table = m_places.table(tableId);
    const qint32 mover = match.mover;
    const QList<qint32> before = match.order;
    match.order.removeIf([&](qint32 id) {
        return !table || std::none_of(table->players.begin(), table->players.end(),
                                      [id](const Places::Player& p) { return p.accountId == id; });
    });
    for (const qint32 id : before)
        if (!match.order.contains(id))
            match.bets.remove(id);
    if (match.livePlayers().size() < 2) {
        finish(tableId);
        return;
    }
    if (mover == 0 || match.order.contains(mover))
        return;
    // The mover went: the turn goes on from the seat before his.
    const qsizetype at = before.indexOf(mover);
    for (qsizetype step = 1; step < before.size(); ++step) {
        const qint32 who = before[(at - step + before.size()) % before.size()];
        if (match.order.contains(who)) {
            match.mover = who;
            break;
        }
    }
    advance(tableId);
}
