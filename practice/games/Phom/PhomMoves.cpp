// Phỏm's moves within a turn: the draw, the take, the lay-down, the
// attachments and the discard, and the bots' and the away players' turns.
#include "PhomTableMatch.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <algorithm>

using namespace PhomParts;

// Fills the pick half of a turn from the pile. With no card left to draw the match ends by points
// instead, so a caller must check that it still runs before going on with the turn.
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
    // Drawing gives up the previous player's discard: botMove offers a take only while lastDiscard
    // holds a card.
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

// lastDiscard must hold a card on entry, which botMove makes sure of before it calls. The
// discarder's discardCount stays as it was, so losing the card from his discards does not give him
// another round.
void PhomMatches::takeCard(qint32 tableId, qint32 accountId)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    const PortalCard card = *match->lastDiscard;
    const qint32 from = match->lastDiscarder;
    match->lastDiscard.reset();
    match->discards[from].removeOne(card);
    match->hands[accountId].append(card);
    // The take sits in the hand as well. Its entry in taken binds it to a meld until lay removes
    // it there, while lay leaves acquired alone, so the notices can still list it.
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

// Both kinds of pick end here. The win is tested before the round, so a hand completed in the
// fourth round ends the match rather than opening the lay-down step.
void PhomMatches::afterPick(qint32 tableId, qint32 accountId)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    if (PhomRules::isU(match->hands.value(accountId), match->taken.value(accountId))) {
        finish(tableId, End::U, accountId);
        return;
    }
    // discardCount counts the turns a player has finished: with four rounds, a count of 3 at the
    // pick means this is his last turn.
    if (match->discardCount.value(accountId) != PhomRules::rounds - 1)
        return;
    tell(*table, Places::notice(layDownStep, {{QStringLiteral("userId"), accountId}}));
    if (!match->taken.value(accountId).isEmpty())
        tellOne(*table, accountId, Places::notice(showHand, {{QStringLiteral("userId"), accountId}}));
}

QList<int> PhomMatches::othersMelds(const Match& match, qint32 accountId) const
{
    // Gives places in match.melds, not copies, because attachTo needs those places. With melds
    // owned by A, B, A in that order, asking for A gives [1].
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
    // Marked even when `melds` is empty, so that discardCard does not lay for him a second time.
    match->layDownDone.insert(accountId);
    QJsonArray suites;
    for (const QList<PortalCard>& meld : melds) {
        for (const PortalCard& card : meld) {
            match->hands[accountId].removeOne(card);
            // A laid take no longer ties down the rest of the hand, so the later choice of a
            // discard looks only at takes still held.
            match->taken[accountId].removeOne(card);
        }
        match->melds.append({accountId, meld});
        suites.append(PortalCard::toJson(meld));
    }
    // Kept apart from layDownDone, since a player can be through the lay-down step without having
    // laid a meld.
    if (!melds.isEmpty())
        match->hasLaid.insert(accountId);
    QJsonObject body{{QStringLiteral("userId"), accountId}, {QStringLiteral("suites"), suites}};
    // Its presence asks the layer's client to check whether he can attach.
    if (!othersMelds(*match, accountId).isEmpty())
        body.insert(QStringLiteral("check"), true);
    qCInfo(lcPhom) << "player" << accountId << "lays" << melds.size() << "melds at table" << tableId;
    tell(*table, Places::notice(laid, body));
}

// `meld` is a place in match->melds, so a place in a filtered list must be mapped back first, as
// botMove does.
void PhomMatches::attachTo(qint32 tableId, qint32 accountId, int meld, const QList<PortalCard>& cards)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    Laid& onto = match->melds[meld];
    // Copied before the cards go on, because the notice names the meld as it stood before it grew.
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

// Closes a turn: a lay-down still owed in the last round comes first, then the card leaves the
// hand, and then the match ends or the turn passes on.
void PhomMatches::discardCard(qint32 tableId, qint32 accountId, PortalCard card)
{
    Places::Table* table = m_places.table(tableId);
    Match* match = find(tableId);
    if (match->discardCount.value(accountId) == PhomRules::rounds - 1 && !match->layDownDone.contains(accountId)) {
        // Who discards without laying lays only the melds that hold his takes.
        const std::optional<PhomRules::LayDown> must =
            PhomRules::takenMelds(match->hands.value(accountId), match->taken.value(accountId));
        // Without takes the result holds no melds, so nothing is laid and hasLaid stays unset for
        // him.
        if (must && !must->melds.isEmpty())
            lay(tableId, accountId, must->melds);
        match->layDownDone.insert(accountId);
    }
    match->hands[accountId].removeOne(card);
    match->discards[accountId].append(card);
    // Counted separately because takeCard shortens the discards list: after three discards, one of
    // them taken, the list holds 2 cards and the count is 3.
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
    // The order wraps: in a match of four, place 3 is followed by (3 + 1) % 4 = 0.
    giveTurn(tableId, match->order[(at + 1) % match->order.size()]);
}

// Bots, and the humans they stand in for

void PhomMatches::botMove(qint32 tableId, qint32 accountId, bool whole)
{
    // Runs twice in a turn: the first call picks and books the second after a pause, and the
    // second lays, attaches and discards. Without `whole` it neither takes, lays its best melds
    // nor attaches; it just draws and discards.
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
        // The pick may have ended the match, by a win or an empty pile, and then there is no
        // discard to book.
        if (!running(tableId))
            return;
        // The serial ties the booked call to this turn, so it does nothing if another turn has
        // begun by the time it fires.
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
            // botAttachments answers with places in this list, and others[sent.meld] turns them
            // back into places in match->melds.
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
