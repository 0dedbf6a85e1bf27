/*
 * Runs a match of each player against the table's owner, from the deal through the turns and
 * checks to the closing notice. Timers on the match's clock drive it: `deal` schedules the first
 * turn, `giveTurn` starts a bot's thought or a player's idle clock, and `doStand` goes through
 * `advance` to the next player, the owner last. `doCheck` settles hands against the owner's and
 * gives him the turn again until `unsettled()` is empty, when `finish` closes the match. Requests,
 * bots and run-out clocks share the same `do...` steps, so whether a move is allowed is decided
 * before these are called.
 */
#include "XiDachMatch.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QSet>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcXiDach, "practice.xidach")

using Places = PortalPlaces;

/// A bot's thought over each draw or stand, in ms.
constexpr int shortestDrawThought = 1200, longestDrawThought = 3000;
/// The beat between the deal and the first turn, and after a check.
constexpr double dealToFirstTurn = 1.5, afterCheck = 1.5;
/// Below these points a bot draws: a player, and the owner who must beat him.
constexpr int playerDrawsBelow = 16, ownerDrawsBelow = 17;

using TablePlay::refused;
using TablePlay::seatedAs;

QJsonObject valueOf(const QList<PortalCard>& hand)
{
    const XiDachRules::Value v = XiDachRules::value(hand);
    return {{QStringLiteral("handType"), static_cast<int>(v.type)}, {QStringLiteral("point"), v.point}};
}
}  // namespace

// `order`, from the base, ends with the owner. The sets here only grow during a match; the next
// deal resets the whole struct.
struct XiDachTableMatch : DealtMatch {
    qint32 owner = 0;
    QList<PortalCard> pile;
    QSet<qint32> standing;
    QSet<qint32> settled;
    /// Whose hands the table has seen.
    QSet<qint32> shown;
    /// Each one's money moved and balance after the last check.
    QHash<qint32, qint64> changes;
    QHash<qint32, qint64> golds;
    // Whose turn it is; 0 after the deal, once a player has stood and during the pause after a
    // check, so that no seated player can act then.
    qint32 mover = 0;
    // Turns given so far; a timer carries the count it was started under, which tells an old
    // turn's timer from the present one's.
    int turns = 0;

    // The players still to be compared with the owner, in turn order. It is built from `order`, so
    // someone dropped by `abandon` no longer holds up the end.
    QList<qint32> unsettled() const
    {
        QList<qint32> list;
        for (const qint32 id : order)
            if (id != owner && !settled.contains(id))
                list.append(id);
        return list;
    }
};
// Must follow the full definition of the match type, as the base's members create matches and read
// their fields.
template class TableMatches<XiDachTableMatch>;

XiDachMatch::XiDachMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
    : TableMatches(server, places, settlement)
{
}
// Defined here, where the match type is complete, because destroying the base's map deletes the
// matches in it.
XiDachMatch::~XiDachMatch() = default;

// The deal and the ante

void XiDachMatch::deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed)
{
    Match& match = matchOf(table.id);
    // Replaces the clock as well, which ends any pause left over from the table's previous match.
    match = Match{};
    const QList<const Places::Player*> seated = TablePlay::bySeat(table);
    QList<PortalCard> rest = PortalCard::deck();
    std::shuffle(rest.begin(), rest.end(), PortalDice::dice());
    // Every fixed card leaves the deck first, so no shuffled hand or pile can hold it a second
    // time.
    for (const QList<PortalCard>& group : fixed)
        for (const PortalCard& card : group)
            rest.removeOne(card);
    // Fixed groups past the last seat go to the front of the pile, ahead of the shuffled rest.
    // With 4 seats, `fixed[4]` holds the first cards to be drawn.
    for (qsizetype i = table.seats; i < fixed.size(); ++i)
        match.pile += fixed[i];
    // A table without an owner takes the first seated player for one, so at least one player must
    // be seated.
    const Places::Player* owner = table.owner();
    match.owner = owner ? owner->accountId : seated.value(0)->accountId;
    // Turns run from the owner's left round to him.
    const qsizetype at = std::max<qsizetype>(
        0, std::find_if(seated.begin(), seated.end(), [&](const Places::Player* p) { return p->accountId == match.owner; })
               - seated.begin());
    // Starts one past the owner and ends on him: with four seated and the owner at index 1, the
    // indexes run 2, 3, 0, 1.
    for (qsizetype step = 1; step <= seated.size(); ++step) {
        const Places::Player* player = seated[(at + step) % seated.size()];
        QList<PortalCard> hand = player->seat < table.seats ? fixed.value(player->seat) : QList<PortalCard>{};
        // A seat with no fixed hand, or one of another size, is dealt from the top of the shuffled
        // rest.
        if (hand.size() != XiDachRules::handSize) {
            hand = rest.mid(0, XiDachRules::handSize);
            rest.remove(0, hand.size());
        }
        match.order.append(player->accountId);
        match.hands.insert(player->accountId, hand);
        // The first check reports this balance, as no settlement has given a newer one yet.
        match.golds.insert(player->accountId, player->gold);
    }
    match.pile += rest;
    table.started = true;
    match.running = true;
    qCInfo(lcXiDach) << "a match starts at table" << table.id << "turns" << match.order;
    const QJsonArray users = Places::users(table).value(QLatin1String("users")).toArray();
    // Each player is sent only his own cards and their value; bots have no session to push to.
    for (const Places::Player* player : std::as_const(seated))
        if (!player->bot) {
            const QList<PortalCard>& hand = match.hands.value(player->accountId);
            QJsonObject body = valueOf(hand);
            body.insert(QStringLiteral("cards"), PortalCard::toJson(hand));
            body.insert(QStringLiteral("userId"), player->accountId);
            body.insert(QStringLiteral("users"), users);
            m_server.pushTo(player->session, Places::notice(started, body));
        }
    QJsonArray antes;
    for (const qint32 id : std::as_const(match.order))
        if (id != match.owner)
            antes.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("isPlayer"), true}});
    tell(table, Places::notice(ante, {{QStringLiteral("users"), antes}, {QStringLiteral("room"), Places::roomInfo(table)}}));
    const XiDachRules::Type dealt = XiDachRules::value(match.hands.value(match.owner)).type;
    const bool ownerWins = dealt == XiDachRules::Type::XiBang || dealt == XiDachRules::Type::XiDach;
    // An owner dealt one of the two winning types skips the turns: everyone is checked at once.
    // Otherwise the first in `order` is looked up when the pause ends, since `abandon` may have
    // shortened the list meanwhile.
    later(table.id, dealToFirstTurn, [this, id = table.id, ownerWins] {
        if (ownerWins) {
            doCheck(id, 0, dealtWin);
            return;
        }
        giveTurn(id, matchOf(id).order.value(0));
    });
}

// Turns

void XiDachMatch::giveTurn(qint32 tableId, qint32 accountId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!table || !match.running)
        return;
    match.mover = accountId;
    // Draws keep this number, so one idle clock covers the whole turn however many cards are
    // taken. If turn 3 has ended and turn 4 begun, a timer started with 3 finds 4 and does
    // nothing.
    const int serial = ++match.turns;
    tell(*table, Places::notice(turn, {{QStringLiteral("userId"), accountId}}));
    if (portalMoves(*table, accountId)) {
        later(tableId, TablePlay::thought(shortestDrawThought, longestDrawThought),
              [this, tableId, accountId, serial] { botMove(tableId, accountId, serial); });
        return;
    }
    // Unpaced, because the players see this clock counting and it must run its full seconds.
    later(tableId, turnSeconds, [this, tableId, accountId, serial] { idleMove(tableId, accountId, serial); }, false);
}

void XiDachMatch::advance(qint32 tableId)
{
    Match& match = matchOf(tableId);
    if (match.unsettled().isEmpty()) {
        finish(tableId);
        return;
    }
    // Restarts from the front of `order` each time; those who stood are skipped, so this finds the
    // next player even after someone has left. Only when all the others stand does the owner get
    // his turn.
    for (const qint32 id : std::as_const(match.order))
        if (id != match.owner && !match.standing.contains(id)) {
            giveTurn(tableId, id);
            return;
        }
    giveTurn(tableId, match.owner);
}

void XiDachMatch::idleMove(qint32 tableId, qint32 accountId, int serial)
{
    const Match& match = matchOf(tableId);
    if (!match.running || match.turns != serial || match.mover != accountId)
        return;
    // The owner cannot stand, so his run-out clock checks everyone left, whatever his points.
    if (accountId == match.owner)
        doCheck(tableId, 0);
    else
        doStand(tableId, accountId);
}

void XiDachMatch::botMove(qint32 tableId, qint32 accountId, int serial)
{
    Match& match = matchOf(tableId);
    if (!match.running || match.turns != serial || match.mover != accountId)
        return;
    const QList<PortalCard>& hand = match.hands.value(accountId);
    const bool owner = accountId == match.owner;
    const XiDachRules::Value v = XiDachRules::value(hand);
    if (XiDachRules::mayDraw(hand) && v.point < (owner ? ownerDrawsBelow : playerDrawsBelow)) {
        doDraw(tableId, accountId);
        // Passes the same serial on, since a draw does not end the turn; the next call weighs the
        // hand with its new card. A player at 14 draws, and at 17 stands.
        later(tableId, TablePlay::thought(shortestDrawThought, longestDrawThought),
              [this, tableId, accountId, serial] { botMove(tableId, accountId, serial); });
        return;
    }
    if (owner)
        doCheck(tableId, 0);
    else
        doStand(tableId, accountId);
}

std::optional<ScriptedReply> XiDachMatch::act(qint32 session, qint32 type, const QJsonObject& body)
{
    const std::optional<Move> move = moveOf(session);
    if (!move)
        return refused(type, QStringLiteral("no match is running"));
    auto [tableId, match, accountId] = *move;
    // A draw has its own refusal text, which covers both a wrong turn and a hand that may take no
    // more.
    if (type == draw) {
        if (match.mover != accountId || !XiDachRules::mayDraw(match.hands.value(accountId)))
            return refused(type, QStringLiteral("Không thể bốc được"));
        doDraw(tableId, accountId);
        return std::nullopt;
    }
    if (match.mover != accountId)
        return refused(type, QStringLiteral("not your turn"));
    if (type == stand) {
        if (accountId == match.owner)
            return refused(type, QStringLiteral("the banker checks rather than stands"));
        doStand(tableId, accountId);
        return std::nullopt;
    }
    // Whatever is neither a draw nor a stand is taken as a check from here on.
    if (accountId != match.owner)
        return refused(type, QStringLiteral("only the banker checks"));
    if (!XiDachRules::mayCheck(XiDachRules::value(match.hands.value(accountId))))
        return refused(type, QStringLiteral("the banker checks from 16 points"));
    // A missing or non-numeric `userId` reads as 0, which means everyone still unsettled. Any
    // other id must be in that list, which rules out the owner and those already checked.
    const qint32 who = body.value(QLatin1String("userId")).toInt();
    if (who != 0 && !match.unsettled().contains(who))
        return refused(type, QStringLiteral("nobody to check there"));
    doCheck(tableId, who);
    return std::nullopt;
}

void XiDachMatch::doDraw(qint32 tableId, qint32 accountId)
{
    const Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    // An empty pile leaves the hand and the turn as they were, and nobody is told.
    if (!table || match.pile.isEmpty())
        return;
    const PortalCard card = match.pile.takeFirst();
    QList<PortalCard>& hand = match.hands[accountId];
    hand.append(card);
    QJsonObject own = valueOf(hand);
    own.insert(QStringLiteral("userId"), accountId);
    own.insert(QStringLiteral("card"), PortalCard::toJson({card}).first());
    const ScriptedReply back =
        Places::notice(drawn, {{QStringLiteral("userId"), accountId}, {QStringLiteral("card"), TablePlay::back()}});
    // Only the one who drew gets the card's face and his new points; the others get its back.
    for (const Places::Player& seated : table->players)
        if (!seated.bot)
            m_server.pushTo(seated.session, seated.accountId == accountId ? Places::notice(drawn, own) : back);
}

void XiDachMatch::doStand(qint32 tableId, qint32 accountId)
{
    const Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!table)
        return;
    // Has to come before `advance`, which would otherwise give the same player his turn again.
    match.standing.insert(accountId);
    match.mover = 0;
    const Places::Player* player = seatedAs(*table, accountId);
    if (player && !player->bot) {
        QJsonObject body = valueOf(match.hands.value(accountId));
        body.insert(QStringLiteral("userId"), accountId);
        body.insert(QStringLiteral("cards"), PortalCard::toJson(match.hands.value(accountId)));
        m_server.pushTo(player->session, Places::notice(shown, body));
    }
    tell(*table, Places::notice(stood, {{QStringLiteral("userId"), accountId}}));
    advance(tableId);
}

// Checks

void XiDachMatch::doCheck(qint32 tableId, qint32 who, qint32 specialty)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!table || !match.running)
        return;
    // A check with nobody left to compare closes the match without settling anything.
    const QList<qint32> whom = who == 0 ? match.unsettled() : QList<qint32>{who};
    if (whom.isEmpty()) {
        finish(tableId);
        return;
    }
    const XiDachRules::Value banker = XiDachRules::value(match.hands.value(match.owner));
    QList<MatchSettlement::Result> results;
    Chips ownerDue;
    for (const qint32 id : whom) {
        const Chips due = XiDachRules::due(XiDachRules::value(match.hands.value(id)), banker, table->bet);
        results.append({id, due});
        // The owner takes the opposite of each due, so the results sum to zero: dues of 100 and
        // -200 leave him 100.
        ownerDue -= due;
    }
    results.append({match.owner, ownerDue});
    const std::optional<MatchSettlement::Outcome> outcome = m_settlement.settle(*table, results);
    // A failed settlement does not stop the match: changes count as 0, balances stay, and those
    // checked are still marked settled.
    if (!outcome)
        qCWarning(lcXiDach) << "a check at table" << tableId << "could not be settled: nothing moved";
    match.mover = 0;
    QJsonArray users;
    const QJsonArray all = Places::users(*table).value(QLatin1String("users")).toArray();
    for (const QJsonValue& user : all) {
        QJsonObject entry = user.toObject();
        const qint32 id = entry.value(QLatin1String("id")).toInt();
        // Only the checked players and the owner are listed; everyone else's hand and money stay
        // out of the notice.
        if (!whom.contains(id) && id != match.owner)
            continue;
        const MatchSettlement::Change* change = outcome ? outcome->of(id) : nullptr;
        const qint64 moved = change ? change->chipChange : 0;
        match.changes[id] += moved;
        // Mid-match a seat hears its change with the balance it starts from; the end gives the new one.
        entry.insert(QStringLiteral("chipChange"), moved);
        entry.insert(QStringLiteral("gold"), match.golds.value(id));
        // Kept for the next notice. An owner at 1000 who loses 200 is shown 1000 and -200; if he
        // then loses 100, he is shown 800 and -100, and the end gives him 700 and -300.
        if (change)
            match.golds[id] = change->gold;
        entry.insert(QStringLiteral("isPlayer"), true);
        // A hand goes out once, so the owner's is in the first check that lists him and left out
        // of later ones.
        if (!match.shown.contains(id)) {
            match.shown.insert(id);
            QJsonObject extra = valueOf(match.hands.value(id));
            extra.insert(QStringLiteral("cards"), PortalCard::toJson(match.hands.value(id)));
            entry.insert(QStringLiteral("extra"), extra);
        }
        users.append(entry);
    }
    // Marked before the pause, whose callback reads `unsettled()` to choose between the end and
    // another owner's turn.
    for (const qint32 id : whom)
        match.settled.insert(id);
    tell(*table, Places::notice(checked, {{QStringLiteral("specialty"), specialty}, {QStringLiteral("users"), users}}));
    qCInfo(lcXiDach) << "the banker checks" << whom << "at table" << tableId;
    later(tableId, afterCheck, [this, tableId] {
        if (matchOf(tableId).unsettled().isEmpty())
            finish(tableId);
        else
            giveTurn(tableId, matchOf(tableId).owner);
    });
}

// The end

void XiDachMatch::finish(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!match.running)
        return;
    // Cleared first, so that a second call returns at the guard above. The new clock drops every
    // pause still waiting on the old one.
    match.running = false;
    match.clock = std::make_unique<QObject>();
    // With the table gone there is nobody to tell, and `onEnded` is not called either.
    if (!table)
        return;
    table->started = false;
    // The checks moved the money: the end gives each one's sum of them and his balance after the last.
    QJsonObject body = Places::users(*table);
    TablePlay::eachUser(body, [&](qint32 id, QJsonObject& entry) {
        entry.insert(QStringLiteral("chipChange"), match.changes.value(id));
        if (match.golds.contains(id))
            entry.insert(QStringLiteral("gold"), match.golds.value(id));
        entry.insert(QStringLiteral("isPlayer"), match.order.contains(id));
    });
    body.insert(QStringLiteral("reason"), 0);
    body.insert(QStringLiteral("specialty"), 0);
    tell(*table, Places::notice(ended, body));
    qCInfo(lcXiDach) << "the match at table" << tableId << "is settled";
    // Comes last, once the notice is out and `match` is no longer read here, because a listener
    // that deals again would reset it.
    if (onEnded)
        onEnded(tableId);
}

// Around the match

bool XiDachMatch::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    if (!running(tableId))
        return false;
    // `running` has shown that the entry exists, so `at` cannot throw; `matchOf` is not const and
    // could not be used here.
    const Match& match = *m_matches.at(tableId);
    TablePlay::eachUser(room, [&](qint32 id, QJsonObject& entry) {
        entry.insert(QStringLiteral("isPlayer"), match.order.contains(id));
    });
    // Someone who joined after the deal has no hand and gets an empty list.
    room.insert(QStringLiteral("cards"), PortalCard::toJson(match.hands.value(accountId)));
    room.insert(QStringLiteral("currTurnUser"), match.mover);
    return true;
}

bool XiDachMatch::finishNow(qint32 tableId)
{
    if (!running(tableId))
        return false;
    // Settles everyone left at once, whoever's turn it is. `doCheck` clears the mover, so that
    // turn's timer does nothing when it fires; the end notice follows after the usual pause.
    doCheck(tableId, 0);
    return true;
}

void XiDachMatch::abandon(qint32 tableId)
{
    if (!running(tableId))
        return;
    Match& match = matchOf(tableId);
    const Places::Table* table = m_places.table(tableId);
    const qint32 mover = match.mover;
    TablePlay::dropGone(match.order, table);
    // Without the owner there is no hand to compare with, so the match ends on the checks already
    // made.
    if (!match.order.contains(match.owner) || match.unsettled().isEmpty()) {
        finish(tableId);
        return;
    }
    // A mover who is still seated keeps his turn and clock. With no mover, the pause after the
    // deal or a check is still pending and will give the next turn itself, so advancing here would
    // give it twice.
    if (mover != 0 && !match.order.contains(mover))
        advance(tableId);
}
