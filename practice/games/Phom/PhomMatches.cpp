/*
 * Deals a Phỏm match, passes the turn and checks what players ask for before carrying it out.
 * start replaces the table's previous match, then either ends it at once for a ù khan or schedules
 * the first giveTurn. giveTurn announces the mover and sets a delayed move for a bot or for a
 * human who runs out of time. act checks a human's request against the mover, the picked flag and
 * PhomRules, and hands it on only if it passes. Delayed steps look the match up again when they
 * fire, since it may have ended or moved on.
 */
#include "PhomTableMatch.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <algorithm>

Q_LOGGING_CATEGORY(lcPhom, "practice.phom")

using namespace PhomParts;

// The template's members are generated here, so the match type has to be complete at this point.
template class TableMatches<PhomTableMatch>;

PhomMatches::PhomMatches(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
    : TableMatches(server, places, settlement)
{
}
// Defined where the match type is complete, which destroying the stored matches requires.
PhomMatches::~PhomMatches() = default;

void PhomMatches::tellOne(const PortalPlaces::Table& table, qint32 accountId, const ScriptedReply& notice)
{
    // Bots are passed over, and an account not seated here gets nothing.
    for (const Places::Player& seated : table.players)
        if (seated.accountId == accountId && !seated.bot)
            m_server.pushTo(seated.session, notice);
}

// The deal

void PhomMatches::start(PortalPlaces::Table& table)
{
    std::unique_ptr<Match>& slot = m_matches[table.id];
    // Read before the slot is overwritten, because the old match is destroyed by the assignment
    // and the last winner is all that carries over.
    const qint32 lastWinner = slot ? slot->lastWinner : 0;
    slot = std::make_unique<Match>();
    Match& match = *slot;
    match.lastWinner = lastWinner;
    const QList<const Places::Player*> seated = TablePlay::bySeat(table);
    for (const Places::Player* player : std::as_const(seated))
        match.order.append(player->accountId);
    // Seat 0 opens a table's first match, the last winner the next ones.
    const int opener = std::max<int>(0, static_cast<int>(match.order.indexOf(lastWinner)));
    // If the last winner has left or there was none, indexOf gives -1 and max turns it into seat
    // 0.
    match.opener = match.order.value(opener);

    // take removes the prepared cards as it returns them, so they serve one deal only.
    QList<PortalCard> deck = m_fixed.take(table.lobbyId);
    QList<PortalCard> rest = PortalCard::deck();
    for (const PortalCard& card : std::as_const(deck))
        rest.removeOne(card);
    std::shuffle(rest.begin(), rest.end(), PortalDice::dice());
    deck += rest;
    // The opener goes in as an index into match.order, and the hands come back by the same index.
    const PhomRules::Deal dealt = PhomRules::deal(deck, static_cast<int>(match.order.size()), opener);
    for (qsizetype i = 0; i < match.order.size(); ++i)
        match.hands.insert(match.order[i], dealt.hands.value(i));
    match.pile = dealt.pile;
    match.running = true;
    table.started = true;
    qCInfo(lcPhom) << "a match starts at table" << table.id << "seats" << match.order << "opener" << match.opener;
    // Each human is sent his own hand and nobody else's.
    for (const Places::Player* player : std::as_const(seated))
        if (!player->bot)
            m_server.pushTo(player->session,
                            Places::notice(started, {{QStringLiteral("cards"), PortalCard::toJson(match.hands.value(player->accountId))},
                                                     {QStringLiteral("userId"), player->accountId}}));
    const qint32 tableId = table.id;
    // The first player in seat order with such a hand wins outright, even if another has one too.
    for (const qint32 id : std::as_const(match.order))
        if (PhomRules::isUKhan(match.hands.value(id))) {
            later(tableId, dealFlight, [this, tableId, id] {
                // The table or the match may have gone while the cards were in flight.
                if (const Places::Table* at = m_places.table(tableId); at && running(tableId)) {
                    tell(*at, Places::notice(uKhan, {{QStringLiteral("userId"), id}}));
                    finish(tableId, End::UKhan, id);
                }
            });
            // Leaving here keeps the first turn from being scheduled alongside the ending.
            return;
        }
    later(tableId, dealFlight, [this, tableId, opener = match.opener] { giveTurn(tableId, opener); });
}

// Turns

void PhomMatches::giveTurn(qint32 tableId, qint32 accountId)
{
    // Reached after a delay as well as directly, so a vanished table or a finished match is simply
    // ignored.
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    if (!table || !match || !match->running)
        return;
    match->mover = accountId;
    // The opener's first turn starts with picked set: draw and take are refused, and he goes
    // straight to his discard.
    const bool opening = accountId == match->opener && match->discardCount.value(accountId) == 0;
    match->picked = opening;
    // A player who has made all but one of his discards is in his last round, the only one in
    // which act accepts a lay-down.
    const bool lastRound = match->discardCount.value(accountId) == PhomRules::rounds - 1;
    if (lastRound && !match->keyTurnTold) {
        // The fourth round begins: the last discarder holds the key until the next turn.
        match->keyTurnTold = true;
        tell(*table, Places::notice(keyTurn, {{QStringLiteral("userId"), match->lastDiscarder}}));
    }
    tell(*table, Places::notice(turn, {{QStringLiteral("userId"), accountId},
                                       {QStringLiteral("newTurn"), opening},
                                       {QStringLiteral("keyTurn"), lastRound}}));
    // Every turn gets a new number. If the timer of turn 5 fires during turn 6, the numbers differ
    // and nothing happens. The account alone would not tell them apart, as the same player may be
    // on the move again.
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
    // An empty result means that the request was carried out; a reply is returned for refusals and
    // for the attach check.
    Places::Table* table = m_places.tableOf(session);
    Match* match = table ? find(table->id) : nullptr;
    if (!match || !match->running)
        return refused(type, "no match is running");
    const qint32 tableId = table->id;
    const qint32 me = table->player(session)->accountId;
    const QList<PortalCard>& hand = match->hands[me];
    const QList<PortalCard>& taken = match->taken[me];
    const bool lastRound = match->discardCount.value(me) == PhomRules::rounds - 1;
    // A mere question whether attaching is possible; it changes nothing. It comes before the turn
    // test, so asking out of turn gets a plain negative answer of type attach.
    if (type == attach && body.value(QLatin1String("check")).toBool()) {
        QList<QList<PortalCard>> laid;
        for (const int m : othersMelds(*match, me))
            laid.append(match->melds[m].cards);
        const bool can = match->mover == me && match->hasLaid.contains(me) && PhomRules::canAttach(hand, laid);
        return Places::reply(PortalTables::updatePeers, can ? Places::success : Places::badRequest, {{QStringLiteral("type"), attach}});
    }
    if (match->mover != me)
        return refused(type, "not your turn");
    switch (type) {
    case draw:
        // draw and take share this flag, so a turn allows one or the other.
        if (match->picked)
            return refused(type, "you have drawn");
        drawCard(tableId, me);
        return std::nullopt;
    case take:
        if (match->picked)
            return refused(type, "you have drawn");
        // There may be no discard to take, so the optional is tested before it is read.
        if (!match->lastDiscard || !PhomRules::canTake(hand, taken, *match->lastDiscard))
            return refused(type, "the card completes nothing");
        takeCard(tableId, me);
        return std::nullopt;
    case layDown: {
        QList<QList<PortalCard>> melds;
        for (const QJsonValue& meld : body.value(QLatin1String("suites")).toArray()) {
            // One unreadable card refuses the whole lay-down before anything has changed.
            const std::optional<QList<PortalCard>> cards = PortalCard::listFromJson(meld);
            if (!cards)
                return refused(type, "no such card");
            melds.append(*cards);
        }
        // Laying down needs a card already picked up, the last round, and no earlier lay-down by
        // this player.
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
        // At least one card must remain for the discard: with two in hand, one may be attached but
        // not both. The test for meld below 0 has to come before the meld is indexed.
        if (!cards || cards->isEmpty() || meld < 0 || !match->hasLaid.contains(me) || !holdsAll(hand, *cards)
            || hand.size() <= cards->size() || !PhomRules::attaches(match->melds[meld].cards, *cards))
            return Places::reply(PortalTables::updatePeers, Places::badRequest, {{QStringLiteral("type"), attach}});
        attachTo(tableId, me, meld, *cards);
        return std::nullopt;
    }
    case discard: {
        const std::optional<QList<PortalCard>> cards = PortalCard::listFromJson(body.value(QLatin1String("cards")));
        if (!match->picked)
            return refused(type, "draw first");
        // Exactly one card, and one he holds; the rules also weigh the cards he has taken, so
        // holding a card is not enough to discard it.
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
