#include "PhomMatches.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcPhom, "practice.phom")

using Places = PortalPlaces;

constexpr quint8 updatePeers = 28;
/// The deal lands before the opener's first turn.
constexpr double dealFlight = 2;
constexpr int shortestThought = 1000, longestThought = 3000;  // ms
/// A bot's pause between its pick and the rest of its turn.
constexpr double afterPickPause = 0.8;

QJsonObject cardJson(PortalCard card)
{
    return {{QStringLiteral("card"), card.rank}, {QStringLiteral("face"), card.suit}};
}

using TablePlay::refused;

/// A meld on the table, and whose it is.
struct Laid {
    qint32 owner = 0;
    QList<PortalCard> cards;
};

bool holdsAll(const QList<PortalCard>& hand, const QList<PortalCard>& cards)
{
    return PortalCard::distinct(cards)
           && std::all_of(cards.begin(), cards.end(), [&](PortalCard c) { return hand.contains(c); });
}
}  // namespace

/// Its `order` runs from seat 0, and its `hands` hold every card a player
/// holds, the cards he took among them.
struct PhomTableMatch : DealtMatch {
    qint32 opener = 0;
    /// Taken cards not laid yet.
    QHash<qint32, QList<PortalCard>> taken;
    /// Every card a player took this match, for the room's information.
    QHash<qint32, QList<PortalCard>> acquired;
    QHash<qint32, QList<PortalCard>> discards;
    QHash<qint32, int> discardCount;
    /// Laid a meld this match.
    QSet<qint32> hasLaid;
    /// Went through the lay-down of the fourth round.
    QSet<qint32> layDownDone;
    QList<Laid> melds;
    QList<PortalCard> pile;
    qint32 mover = 0;
    /// The mover drew or took, or opens the match and discards at once.
    bool picked = false;
    /// The last discard while it may still be taken, and who made it.
    std::optional<PortalCard> lastDiscard;
    qint32 lastDiscarder = 0;
    /// Told everyone the fourth round began.
    bool keyTurnTold = false;
    /// The last match's winner, who opens the next.
    qint32 lastWinner = 0;
    /// Bumped at each turn, so a stale pause moves nobody.
    int turnSerial = 0;
};
template class TableMatches<PhomTableMatch>;

PhomMatches::PhomMatches(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
    : TableMatches(server, places, settlement)
{
}
PhomMatches::~PhomMatches() = default;

void PhomMatches::tellOne(const PortalPlaces::Table& table, qint32 accountId, const ScriptedReply& notice)
{
    for (const Places::Player& seated : table.players)
        if (seated.accountId == accountId && !seated.bot)
            m_server.pushTo(seated.session, notice);
}

// The deal

void PhomMatches::start(PortalPlaces::Table& table)
{
    std::unique_ptr<Match>& slot = m_matches[table.id];
    const qint32 lastWinner = slot ? slot->lastWinner : 0;
    slot = std::make_unique<Match>();
    Match& match = *slot;
    match.lastWinner = lastWinner;
    const QList<const Places::Player*> seated = TablePlay::bySeat(table);
    for (const Places::Player* player : std::as_const(seated))
        match.order.append(player->accountId);
    // Seat 0 opens a table's first match, the last winner the next ones.
    const int opener = std::max<int>(0, static_cast<int>(match.order.indexOf(lastWinner)));
    match.opener = match.order.value(opener);

    QList<PortalCard> deck = m_fixed.take(table.lobbyId);
    QList<PortalCard> rest = PortalCard::deck();
    for (const PortalCard& card : std::as_const(deck))
        rest.removeOne(card);
    std::shuffle(rest.begin(), rest.end(), PortalDice::dice());
    deck += rest;
    const PhomRules::Deal dealt = PhomRules::deal(deck, static_cast<int>(match.order.size()), opener);
    for (qsizetype i = 0; i < match.order.size(); ++i)
        match.hands.insert(match.order[i], dealt.hands.value(i));
    match.pile = dealt.pile;
    match.running = true;
    table.started = true;
    qCInfo(lcPhom) << "a match starts at table" << table.id << "seats" << match.order << "opener" << match.opener;
    for (const Places::Player* player : std::as_const(seated))
        if (!player->bot)
            m_server.pushTo(player->session,
                            Places::notice(started, {{QStringLiteral("cards"), PortalCard::toJson(match.hands.value(player->accountId))},
                                                     {QStringLiteral("userId"), player->accountId}}));
    const qint32 tableId = table.id;
    for (const qint32 id : std::as_const(match.order))
        if (PhomRules::isUKhan(match.hands.value(id))) {
            later(tableId, dealFlight, [this, tableId, id] {
                if (const Places::Table* at = m_places.table(tableId); at && running(tableId)) {
                    tell(*at, Places::notice(uKhan, {{QStringLiteral("userId"), id}}));
                    finish(tableId, End::UKhan, id);
                }
            });
            return;
        }
    later(tableId, dealFlight, [this, tableId, opener = match.opener] { giveTurn(tableId, opener); });
}

// Turns

void PhomMatches::giveTurn(qint32 tableId, qint32 accountId)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    if (!table || !match || !match->running)
        return;
    match->mover = accountId;
    const bool opening = accountId == match->opener && match->discardCount.value(accountId) == 0;
    match->picked = opening;
    const bool lastRound = match->discardCount.value(accountId) == PhomRules::rounds - 1;
    if (lastRound && !match->keyTurnTold) {
        // The fourth round begins: the last discarder holds the key until the next turn.
        match->keyTurnTold = true;
        tell(*table, Places::notice(keyTurn, {{QStringLiteral("userId"), match->lastDiscarder}}));
    }
    tell(*table, Places::notice(turn, {{QStringLiteral("userId"), accountId},
                                       {QStringLiteral("newTurn"), opening},
                                       {QStringLiteral("keyTurn"), lastRound}}));
    const int serial = ++match->turnSerial;
    if (portalMoves(*table, accountId)) {
        later(tableId, TablePlay::thought(shortestThought, longestThought), [this, tableId, accountId, serial] {
            const Match* now = find(tableId);
            if (now && now->turnSerial == serial)
                botMove(tableId, accountId, true);
        });
    } else {
        // A human who lets his turn run out is moved for, after the whole length his ring counts.
        later(tableId, turnSeconds, [this, tableId, accountId, serial] {
            const Match* now = find(tableId);
            if (now && now->turnSerial == serial)
                botMove(tableId, accountId, false);
        }, false);
    }
}

std::optional<ScriptedReply> PhomMatches::act(qint32 session, qint32 type, const QJsonObject& body)
{
    Places::Table* table = m_places.tableOf(session);
    Match* match = table ? find(table->id) : nullptr;
    if (!match || !match->running)
        return refused(type, "no match is running");
    const qint32 tableId = table->id;
    const qint32 me = table->player(session)->accountId;
    const QList<PortalCard>& hand = match->hands[me];
    const QList<PortalCard>& taken = match->taken[me];
    const bool lastRound = match->discardCount.value(me) == PhomRules::rounds - 1;
    if (type == attach && body.value(QLatin1String("check")).toBool()) {
        QList<QList<PortalCard>> laid;
        for (const int m : othersMelds(*match, me))
            laid.append(match->melds[m].cards);
        const bool can = match->mover == me && match->hasLaid.contains(me) && PhomRules::canAttach(hand, laid);
        return Places::reply(updatePeers, can ? Places::success : Places::badRequest, {{QStringLiteral("type"), attach}});
    }
    if (match->mover != me)
        return refused(type, "not your turn");
    switch (type) {
    case draw:
        if (match->picked)
            return refused(type, "you have drawn");
        drawCard(tableId, me);
        return std::nullopt;
    case take:
        if (match->picked)
            return refused(type, "you have drawn");
        if (!match->lastDiscard || !PhomRules::canTake(hand, taken, *match->lastDiscard))
            return refused(type, "the card completes nothing");
        takeCard(tableId, me);
        return std::nullopt;
    case layDown: {
        QList<QList<PortalCard>> melds;
        for (const QJsonValue& meld : body.value(QLatin1String("suites")).toArray()) {
            const std::optional<QList<PortalCard>> cards = PortalCard::listFromJson(meld);
            if (!cards)
                return refused(type, "no such card");
            melds.append(*cards);
        }
        if (!match->picked || !lastRound || match->layDownDone.contains(me) || melds.isEmpty()
            || !PhomRules::laysDown(hand, taken, melds))
            return refused(type, "not a lay-down");
        lay(tableId, me, melds);
        return std::nullopt;
    }
    case attach: {
        const std::optional<QList<PortalCard>> cards = PortalCard::listFromJson(body.value(QLatin1String("cards")));
        const std::optional<QList<PortalCard>> onto =
            PortalCard::listFromJson(body.value(QLatin1String("suite")).toObject().value(QLatin1String("cards")));
        int meld = -1;
        if (onto && !onto->isEmpty())
            for (const int m : othersMelds(*match, me))
                if (match->melds[m].cards.contains(onto->first()))
                    meld = m;
        if (!cards || cards->isEmpty() || meld < 0 || !match->hasLaid.contains(me) || !holdsAll(hand, *cards)
            || hand.size() <= cards->size() || !PhomRules::attaches(match->melds[meld].cards, *cards))
            return Places::reply(updatePeers, Places::badRequest, {{QStringLiteral("type"), attach}});
        attachTo(tableId, me, meld, *cards);
        return std::nullopt;
    }
    case discard: {
        const std::optional<QList<PortalCard>> cards = PortalCard::listFromJson(body.value(QLatin1String("cards")));
        if (!match->picked)
            return refused(type, "draw first");
        if (!cards || cards->size() != 1 || !hand.contains(cards->first())
            || !PhomRules::mayDiscard(hand, taken, cards->first()))
            return refused(type, "not a discard");
        discardCard(tableId, me, cards->first());
        return std::nullopt;
    }
    default:
        return refused(type, "not offered at this table");
    }
}

void PhomMatches::drawCard(qint32 tableId, qint32 accountId)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    if (match->pile.isEmpty()) {
        finish(tableId, End::Points);
        return;
    }
    const PortalCard card = match->pile.takeFirst();
    match->hands[accountId].append(card);
    match->picked = true;
    match->lastDiscard.reset();
    // Only the drawer sees the card.
    for (const Places::Player& seated : table->players) {
        if (seated.bot)
            continue;
        const bool mine = seated.accountId == accountId;
        const QJsonObject shown = mine ? cardJson(card) : TablePlay::back();
        m_server.pushTo(seated.session,
                        Places::notice(drew, {{QStringLiteral("userId"), accountId}, {QStringLiteral("card"), shown}}));
    }
    afterPick(tableId, accountId);
}

void PhomMatches::takeCard(qint32 tableId, qint32 accountId)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    const PortalCard card = *match->lastDiscard;
    const qint32 from = match->lastDiscarder;
    match->lastDiscard.reset();
    match->discards[from].removeOne(card);
    match->hands[accountId].append(card);
    match->taken[accountId].append(card);
    match->acquired[accountId].append(card);
    match->picked = true;
    qCInfo(lcPhom) << "player" << accountId << "takes" << card.text() << "at table" << tableId;
    tell(*table, Places::notice(took, {{QStringLiteral("userId"), accountId}, {QStringLiteral("card"), cardJson(card)}}));
    QJsonArray users;
    for (const qint32 id : {from, accountId})
        users.append(QJsonObject{{QStringLiteral("id"), id},
                                 {QStringLiteral("playedCards"), PortalCard::toJson(match->discards.value(id))},
                                 {QStringLiteral("acquiredCards"), PortalCard::toJson(match->acquired.value(id))}});
    tell(*table, Places::notice(cardsChanged, {{QStringLiteral("users"), users}}));
    afterPick(tableId, accountId);
}

void PhomMatches::afterPick(qint32 tableId, qint32 accountId)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    if (PhomRules::isU(match->hands.value(accountId), match->taken.value(accountId))) {
        finish(tableId, End::U, accountId);
        return;
    }
    if (match->discardCount.value(accountId) != PhomRules::rounds - 1)
        return;
    tell(*table, Places::notice(layDownStep, {{QStringLiteral("userId"), accountId}}));
    if (!match->taken.value(accountId).isEmpty())
        tellOne(*table, accountId, Places::notice(showHand, {{QStringLiteral("userId"), accountId}}));
}

QList<int> PhomMatches::othersMelds(const Match& match, qint32 accountId) const
{
    QList<int> found;
    for (qsizetype m = 0; m < match.melds.size(); ++m)
        if (match.melds[m].owner != accountId)
            found.append(static_cast<int>(m));
    return found;
}

void PhomMatches::lay(qint32 tableId, qint32 accountId, const QList<QList<PortalCard>>& melds)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    match->layDownDone.insert(accountId);
    QJsonArray suites;
    for (const QList<PortalCard>& meld : melds) {
        for (const PortalCard& card : meld) {
            match->hands[accountId].removeOne(card);
            match->taken[accountId].removeOne(card);
        }
        match->melds.append({accountId, meld});
        suites.append(PortalCard::toJson(meld));
    }
    if (!melds.isEmpty())
        match->hasLaid.insert(accountId);
    QJsonObject body{{QStringLiteral("userId"), accountId}, {QStringLiteral("suites"), suites}};
    // Its presence asks the layer's client to check whether he can attach.
    if (!othersMelds(*match, accountId).isEmpty())
        body.insert(QStringLiteral("check"), true);
    qCInfo(lcPhom) << "player" << accountId << "lays" << melds.size() << "melds at table" << tableId;
    tell(*table, Places::notice(laid, body));
}

void PhomMatches::attachTo(qint32 tableId, qint32 accountId, int meld, const QList<PortalCard>& cards)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    Laid& onto = match->melds[meld];
    const QList<PortalCard> before = onto.cards;
    for (const PortalCard& card : cards) {
        match->hands[accountId].removeOne(card);
        onto.cards.append(card);
    }
    tell(*table, Places::notice(attached, {{QStringLiteral("userId"), accountId},
                                           {QStringLiteral("cards"), PortalCard::toJson(cards)},
                                           {QStringLiteral("suite"), QJsonObject{{QStringLiteral("cards"), PortalCard::toJson(before)},
                                                                                 {QStringLiteral("userId"), onto.owner}}}}));
}

void PhomMatches::discardCard(qint32 tableId, qint32 accountId, PortalCard card)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    if (match->discardCount.value(accountId) == PhomRules::rounds - 1 && !match->layDownDone.contains(accountId)) {
        // Who discards without laying lays only the melds that hold his takes.
        const std::optional<PhomRules::LayDown> must =
            PhomRules::takenMelds(match->hands.value(accountId), match->taken.value(accountId));
        if (must && !must->melds.isEmpty())
            lay(tableId, accountId, must->melds);
        match->layDownDone.insert(accountId);
    }
    match->hands[accountId].removeOne(card);
    match->discards[accountId].append(card);
    ++match->discardCount[accountId];
    match->lastDiscard = card;
    match->lastDiscarder = accountId;
    qCInfo(lcPhom) << "player" << accountId << "discards" << card.text() << "at table" << tableId;
    tell(*table, Places::notice(discarded, {{QStringLiteral("userId"), accountId},
                                            {QStringLiteral("cards"), PortalCard::toJson({card})},
                                            {QStringLiteral("playedCards"), PortalCard::toJson(match->discards.value(accountId))}}));
    const bool allDone = std::all_of(match->order.begin(), match->order.end(),
                                     [&](qint32 id) { return match->discardCount.value(id) >= PhomRules::rounds; });
    if (allDone) {
        finish(tableId, End::Points);
        return;
    }
    const qsizetype at = match->order.indexOf(accountId);
    giveTurn(tableId, match->order[(at + 1) % match->order.size()]);
}

// Bots, and the humans they stand in for

void PhomMatches::botMove(qint32 tableId, qint32 accountId, bool whole)
{
    Match* match = find(tableId);
    if (!match || !match->running || match->mover != accountId)
        return;
    if (!match->picked) {
        const bool takes = whole && match->lastDiscard
                           && PhomRules::botTakes(match->hands.value(accountId), match->taken.value(accountId),
                                                  *match->lastDiscard);
        if (takes)
            takeCard(tableId, accountId);
        else
            drawCard(tableId, accountId);
        if (!running(tableId))
            return;
        const int serial = match->turnSerial;
        later(tableId, afterPickPause, [this, tableId, accountId, whole, serial] {
            const Match* now = find(tableId);
            if (now && now->turnSerial == serial)
                botMove(tableId, accountId, whole);
        });
        return;
    }
    const bool lastRound = match->discardCount.value(accountId) == PhomRules::rounds - 1;
    if (whole && lastRound && !match->layDownDone.contains(accountId)) {
        const std::optional<PhomRules::LayDown> best =
            PhomRules::bestLayDown(match->hands.value(accountId), match->taken.value(accountId));
        if (best && !best->melds.isEmpty()) {
            lay(tableId, accountId, best->melds);
            QList<QList<PortalCard>> laid;
            const QList<int> others = othersMelds(*match, accountId);
            for (const int m : others)
                laid.append(match->melds[m].cards);
            for (const PhomRules::Attachment& sent : PhomRules::botAttachments(match->hands.value(accountId), laid))
                attachTo(tableId, accountId, others[sent.meld], {sent.card});
        }
    }
    discardCard(tableId, accountId, PhomRules::botDiscard(match->hands.value(accountId), match->taken.value(accountId)));
}

// The end

void PhomMatches::finish(qint32 tableId, End kind, qint32 winner)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    if (!match || !match->running)
        return;
    match->running = false;
    match->clock = std::make_unique<QObject>();
    if (!table)
        return;
    table->started = false;
    const int players = static_cast<int>(match->order.size());
    // Turn order from the opener, as the places break ties.
    QList<qint32> turnOrder;
    const qsizetype first = std::max<qsizetype>(0, match->order.indexOf(match->opener));
    for (qsizetype i = 0; i < players; ++i)
        turnOrder.append(match->order[(first + i) % players]);
    QHash<qint32, PhomRules::Place> places;
    int specialty = 0;
    switch (kind) {
    case End::U:
    case End::UKhan: {
        specialty = kind == End::U ? PhomRules::uSpecialty : PhomRules::uKhanSpecialty;
        const QList<PhomRules::Place> outright = PhomRules::outright(players, static_cast<int>(turnOrder.indexOf(winner)));
        for (int i = 0; i < players; ++i)
            places.insert(turnOrder[i], outright[i]);
        break;
    }
    case End::Points: {
        specialty = PhomRules::pointsSpecialty;
        QList<PhomRules::Standing> standings;
        for (const qint32 id : std::as_const(turnOrder))
            standings.append({PhomRules::points(match->hands.value(id)), match->hasLaid.contains(id)});
        const QList<PhomRules::Place> ranked = PhomRules::byPoints(standings);
        for (int i = 0; i < players; ++i)
            places.insert(turnOrder[i], ranked[i]);
        winner = turnOrder.value(static_cast<int>(
            std::find_if(ranked.begin(), ranked.end(), [](const PhomRules::Place& p) { return p.order == 0; }) - ranked.begin()));
        break;
    }
    case End::Abandoned:
        break;
    }
    match->lastWinner = kind == End::Abandoned ? 0 : winner;
    // The bets each place owes or wins, in money, settled in one booking.
    QList<MatchSettlement::Result> results;
    for (auto place = places.cbegin(); place != places.cend(); ++place)
        results.append({place.key(), static_cast<qint64>(place.value().bets) * table->bet});
    const std::optional<MatchSettlement::Outcome> settled =
        results.isEmpty() ? std::nullopt : m_settlement.settle(*table, results);
    if (!results.isEmpty() && !settled)
        qCWarning(lcPhom) << "the match at table" << tableId << "could not be settled; no money moved";
    QJsonObject body = TablePlay::endBody(*table, settled, [&](qint32 id, QJsonObject& entry) {
        entry.insert(QStringLiteral("order"), places.value(id).order);
        entry.insert(QStringLiteral("isPlayer"), match->order.contains(id));
        entry.insert(QStringLiteral("properties"), QJsonObject{});
        entry.insert(QStringLiteral("extra"), QJsonObject{{QStringLiteral("cards"), PortalCard::toJson(match->hands.value(id))}});
    });
    body.insert(QStringLiteral("specialty"), specialty);
    body.insert(QStringLiteral("room"), Places::roomInfo(*table));
    tell(*table, Places::notice(ended, body));
    qCInfo(lcPhom) << "the match at table" << tableId << "ends, specialty" << specialty << "first" << winner;
    if (onEnded)
        onEnded(tableId);
}

void PhomMatches::abandon(qint32 tableId) { finish(tableId, End::Abandoned); }

bool PhomMatches::finishNow(qint32 tableId)
{
    if (!running(tableId))
        return false;
    finish(tableId, End::Points);
    return true;
}

bool PhomMatches::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    const Match* match = find(tableId);
    if (!match || !match->running)
        return false;
    TablePlay::eachUser(room, [&](qint32 id, QJsonObject& entry) {
        entry.insert(QStringLiteral("remainCardCount"), static_cast<qint32>(match->hands.value(id).size()));
        entry.insert(QStringLiteral("playedCards"), PortalCard::toJson(match->discards.value(id)));
        entry.insert(QStringLiteral("acquiredCards"), PortalCard::toJson(match->acquired.value(id)));
        entry.insert(QStringLiteral("isPlayer"), match->order.contains(id));
        entry.insert(QStringLiteral("isHaPhom"), match->hasLaid.contains(id));
    });
    // The melds on the table in the order they were laid, each with what was attached to it since.
    QJsonArray suites;
    QHash<qint32, int> spots;
    for (const Laid& meld : match->melds)
        suites.append(QJsonObject{{QStringLiteral("userId"), meld.owner},
                                  {QStringLiteral("order"), spots[meld.owner]++},
                                  {QStringLiteral("cards"), PortalCard::toJson(meld.cards)}});
    room.insert(QStringLiteral("suites"), suites);
    room.insert(QStringLiteral("cards"), PortalCard::toJson(match->hands.value(accountId)));
    room.insert(QStringLiteral("currTurnUser"), match->mover);
    room.insert(QStringLiteral("isNewTurn"), match->picked);
    return true;
}
