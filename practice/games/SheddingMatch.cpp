/*
 * Runs one table's match of a game won by going out of cards, asking the game's Rules for whatever
 * differs between games. The deal leads, after a delay, to a hand that wins at once, to the
 * declarations or to the first turn. Each turn then ends through a player's own action, a bot's
 * move or the idle timer, and all three meet in play or passTurn, which go on to advance or
 * finish. Timers fire later than they are set, so their callbacks check first that the match still
 * waits for them.
 */
#include "SheddingMatch.h"

#include "SamGame.h"
#include "TienLenGame.h"
#include "TienLenRules.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcMatches, "practice.matches")

using Places = PortalPlaces;
using TablePlay::refused;

/// The pause between the close of the declarations and the first turn.
constexpr double afterDeclarations = 1;
/// A bot thinks this long over a play, in ms.
constexpr int shortestPlayThought = 1000, longestPlayThought = 3000;
constexpr auto refusedPlay = "Đánh bài không hợp lệ";
}  // namespace

// The deal sets every field here anew except lastWinner and turns, which carry over from one match
// to the next. A field added for a single match needs its reset there too.
struct SheddingTableMatch : DealtMatch {
    // Null until the table's first deal.
    const SheddingGame::Rules* rules = nullptr;
    // 0 from the deal until the first giveTurn, so act refuses plays and passes while declarations
    // are open and during the pauses before the first turn.
    qint32 mover = 0;
    /// Who made the play on the board; the series' opener until someone plays.
    qint32 leader = 0;
    // The play to beat; empty at the start of a series, when the mover may not pass.
    QList<PortalCard> board;
    // Whoever passes is out until a new series clears this set.
    QSet<qint32> passers;
    /// The last match's winner, who leads the next; none at a table's first.
    qint32 lastWinner = 0;
    /// The play that went down last.
    QList<PortalCard> lastPlay;
    /// Counts the turns given, so that a turn's own time-out knows it is still that turn.
    int turns = 0;
    // The declarations
    bool declaring = false;
    QSet<qint32> declined;
    // 0 for nobody. While it is set, a play by anyone else ends the match.
    qint32 declarer = 0;
    bool declarerBeaten = false;
};
// The header declares this instantiation extern, and it is made here because the template's
// members need the complete struct above.
template class TableMatches<SheddingTableMatch>;

SheddingMatch::SheddingMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement)
    : TableMatches(server, places, settlement)
{
}
// Defaulted here because SheddingTableMatch is still an incomplete type in the header.
SheddingMatch::~SheddingMatch() = default;

// Both deal and finish take their rules from here, so a new lobby needs its case before its tables
// can be dealt.
const SheddingGame::Rules* SheddingMatch::rulesOf(qint32 lobbyId)
{
    switch (lobbyId) {
    case 7:
    case 25: return &TienLenGame::rules();
    case 16:
    case 27: return &SamGame::rules();
    default: return nullptr;
    }
}

// The deal

void SheddingMatch::deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed)
{
    // The table's lobby must be one that rulesOf knows, as the rules are used straight away for
    // the hand size.
    Match& match = matchOf(table.id);
    match.rules = rulesOf(table.lobbyId);
    const QList<const Places::Player*> seated = TablePlay::bySeat(table);
    // The fixed hands by seat order first, out of the deck; the others from what is left.
    const QList<QList<PortalCard>> hands = TablePlay::deal(TienLenRules::deck(), seated, fixed, match.rules->handSize);
    // order and hands are rebuilt together from the same seat-sorted list, so order is the turn
    // order and each id in it has a hand.
    match.order.clear();
    match.hands.clear();
    for (qsizetype i = 0; i < seated.size(); ++i) {
        QList<PortalCard> hand = hands[i];
        TienLenRules::order(hand);
        match.order.append(seated[i]->accountId);
        match.hands.insert(seated[i]->accountId, hand);
    }
    table.started = true;
    match.running = true;
    match.board.clear();
    match.passers.clear();
    match.lastPlay.clear();
    match.mover = 0;
    match.declaring = false;
    match.declined.clear();
    match.declarer = 0;
    match.declarerBeaten = false;
    qCInfo(lcMatches) << "a match starts at table" << table.id << "seats" << match.order;
    // Each human is sent his own cards only; bots get no message, since botMove reads their hands
    // from the match.
    for (const Places::Player* player : seated)
        if (!player->bot)
            m_server.pushTo(player->session,
                            Places::notice(started, {{QStringLiteral("cards"), PortalCard::toJson(match.hands.value(player->accountId))},
                                                     {QStringLiteral("userId"), player->accountId}}));
    qint32 first = match.lastWinner;
    // This also covers a last winner who is no longer among those dealt in. With lastWinner at 0
    // the test fails as well, as 0 stands for nobody.
    if (!match.order.contains(first)) {
        // The lowest card dealt leads a table's first match.
        int lowest = 1 << 30;
        for (const qint32 id : std::as_const(match.order))
            for (const PortalCard& card : match.hands.value(id))
                if (card.strength() < lowest) {
                    lowest = card.strength();
                    first = id;
                }
    }
    // Set before any turn is given because closeDeclarations and finishNow may need the opener
    // while there is no mover yet.
    match.leader = first;
    // The deal lands before the first turn, or before a hand that wins as dealt is shown.
    if (const std::optional<qint32> winner = dealtWinner(match))
        later(table.id, 2, [this, id = table.id, by = *winner] { winAsDealt(id, by); });
    else if (match.rules->declares)
        openDeclarations(table.id);
    else
        later(table.id, 2, [this, id = table.id, first] { giveTurn(id, first, true); });
}

// Turns

void SheddingMatch::giveTurn(qint32 tableId, qint32 accountId, bool newTurn)
{
    // This is often reached from a delayed call, by which time the table may be gone or the match
    // over.
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!table || !match.running)
        return;
    match.mover = accountId;
    // The idle timer keeps this number. If a player has turn 4 and is on move again at turn 7, the
    // timer of turn 4 finds 7 and does nothing, though the mover is the same.
    const int serial = ++match.turns;
    if (newTurn) {
        // The opener counts as leader before playing, and the cleared board and passers let
        // everyone back in for the new series.
        match.leader = accountId;
        match.board.clear();
        match.passers.clear();
    }
    tell(*table, Places::notice(turn, {{QStringLiteral("userId"), accountId}, {QStringLiteral("newTurn"), newTurn}}));
    if (!TablePlay::seatedAs(*table, accountId))
        return;
    // A seat the portal plays for moves after 1 to 3 seconds; any other gets the whole turn before
    // idleMove steps in.
    if (portalMoves(*table, accountId))
        later(tableId, TablePlay::thought(shortestPlayThought, longestPlayThought), [this, tableId, accountId] { botMove(tableId, accountId); });
    else
        later(tableId, turnSeconds, [this, tableId, accountId, serial] { idleMove(tableId, accountId, serial); }, false);
}

void SheddingMatch::idleMove(qint32 tableId, qint32 accountId, int serial)
{
    // The mover alone would not prove that this is the same turn, so the serial must match too.
    Match& match = matchOf(tableId);
    if (!match.running || match.mover != accountId || match.turns != serial)
        return;
    qCInfo(lcMatches) << "player" << accountId << "let his turn run out at table" << tableId;
    if (!match.board.isEmpty()) {
        passTurn(tableId, accountId);
        return;
    }
    // With an empty board a pass is not allowed, so the lowest card is led. The hand cannot be
    // empty here, since play ends the match as soon as one is. A single card on an empty board
    // goes down without asking the rules.
    QList<PortalCard> hand = match.hands.value(accountId);
    TienLenRules::order(hand);
    play(tableId, accountId, {hand.first()});
}

// The declarations: each may say he goes out untouched, until one does, all decline or the time is up.

void SheddingMatch::openDeclarations(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    // Everyone may answer at once in this window, so it is governed by this flag and not by a
    // mover.
    match.declaring = true;
    for (const Places::Player& player : table->players)
        if (portalMoves(*table, player.accountId)) {
            // Seats the portal plays for always decline. The flag is read again when the timer
            // fires, as someone may have declared in the meantime.
            later(tableId, TablePlay::thought(shortestPlayThought, longestPlayThought), [this, tableId, id = player.accountId] {
                if (matchOf(tableId).declaring)
                    declare(tableId, id, false);
            });
        }
    // Closes the window for those who never answered; if it closed earlier, the flag is down and
    // nothing happens, so the first turn is not given twice.
    later(
        tableId, turnSeconds,
        [this, tableId] {
            if (matchOf(tableId).declaring)
                closeDeclarations(tableId);
        },
        false);
}

// Callers must have checked that the window is open. The first declaration closes it, so there is
// at most one declarer in a match.
void SheddingMatch::declare(qint32 tableId, qint32 accountId, bool declares)
{
    Match& match = matchOf(tableId);
    const Places::Table* table = m_places.table(tableId);
    tell(*table, Places::notice(declares ? SamGame::declared : SamGame::declined, {{QStringLiteral("userId"), accountId}}));
    if (declares) {
        match.declarer = accountId;
        qCInfo(lcMatches) << "player" << accountId << "declares at table" << tableId;
        closeDeclarations(tableId);
        return;
    }
    match.declined.insert(accountId);
    // With four players the fourth decline closes the window at once, without waiting for the time
    // to run out. Declines made for bots count too.
    if (match.declined.size() == match.order.size())
        closeDeclarations(tableId);
}

void SheddingMatch::closeDeclarations(qint32 tableId)
{
    Match& match = matchOf(tableId);
    // Lowered before the pause, so that late answers are refused and the timeout does not close
    // the window again.
    match.declaring = false;
    // A declarer leads; else whoever would have. The table sees the last word of the window first.
    const qint32 first = match.declarer != 0 ? match.declarer : match.leader;
    later(tableId, afterDeclarations, [this, tableId, first] { giveTurn(tableId, first, true); });
}

std::optional<ScriptedReply> SheddingMatch::act(qint32 session, qint32 type, const QJsonObject& body)
{
    const std::optional<Move> move = moveOf(session);
    if (!move)
        return refused(type, QStringLiteral("no match is running"));
    auto [tableId, match, accountId] = *move;
    // Handled ahead of the mover check, because during the declarations nobody is on move.
    if (type == SamGame::declare || type == SamGame::decline) {
        // One who has declined may not answer a second time.
        if (!match.declaring || match.declined.contains(accountId))
            return refused(type, QStringLiteral("no declaration is open"));
        declare(tableId, accountId, type == SamGame::declare);
        return std::nullopt;
    }
    if (match.mover != accountId)
        return refused(type, QStringLiteral("not your turn"));
    if (type == pass) {
        if (match.board.isEmpty())
            return refused(type, QStringLiteral("the opener of a series plays"));
        passTurn(tableId, accountId);
        return std::nullopt;
    }
    const std::optional<QList<PortalCard>> cards = PortalCard::listFromJson(body.value(QLatin1String("cards")));
    const QList<PortalCard>& hand = match.hands[accountId];
    // False as well when the cards could not be read from the body. The next test relies on that:
    // it stops at !held before it looks into cards.
    const bool held = cards && std::all_of(cards->begin(), cards->end(), [&](PortalCard c) { return hand.contains(c); });
    if (!held || cards->isEmpty() || !match.rules->beats(*cards, match.board))
        return refused(type, QString::fromUtf8(refusedPlay));
    play(tableId, accountId, *cards);
    return std::nullopt;
}

// Takes the cards as already judged: it removes them from the hand and puts them on the board
// without asking the rules.
void SheddingMatch::play(qint32 tableId, qint32 accountId, const QList<PortalCard>& cards)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    QList<PortalCard>& hand = match.hands[accountId];
    for (const PortalCard& card : cards)
        hand.removeOne(card);
    match.board = cards;
    match.lastPlay = cards;
    // The latest to play becomes the leader, so the series is his if the turn comes round to him
    // again.
    match.leader = accountId;
    QStringList texts;
    for (const PortalCard& card : cards)
        texts.append(card.text());
    qCInfo(lcMatches) << "player" << accountId << "plays" << texts.join(' ') << "at table" << tableId;
    tell(*table, Places::notice(played, {{QStringLiteral("userId"), accountId},
                                         {QStringLiteral("cards"), PortalCard::toJson(cards)},
                                         {QStringLiteral("remainCardCount"), static_cast<qint32>(hand.size())}}));
    if (match.rules->lastCardNotice != 0 && hand.size() == 1)
        tell(*table, Places::notice(match.rules->lastCardNotice, {{QStringLiteral("userId"), accountId}}));
    // A declarer must go out before anyone else plays: the first who does ends it.
    if (match.declarer != 0 && accountId != match.declarer) {
        // Tested before the empty hand, so a player who goes out with this very play still counts
        // as having beaten the declarer. Passes do not come this way, so the declarer may win any
        // number of series.
        match.declarerBeaten = true;
        finish(tableId, accountId);
        return;
    }
    if (hand.isEmpty()) {
        finish(tableId, accountId);
        return;
    }
    advance(tableId);
}

void SheddingMatch::passTurn(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    match.passers.insert(accountId);
    tell(*m_places.table(tableId), Places::notice(passed, {{QStringLiteral("userId"), accountId}}));
    advance(tableId);
}

// Walks the order from the mover, wrapping at the end. With order 5, 8, 9, say 5 leads, 8 passes,
// 9 plays and 5 passes: the walk from 5 skips 8, reaches the leader 9 and opens a new series with
// him.
void SheddingMatch::advance(qint32 tableId)
{
    Match& match = matchOf(tableId);
    const qsizetype at = match.order.indexOf(match.mover);
    for (qsizetype step = 1; step <= match.order.size(); ++step) {
        const qint32 next = match.order[(at + step) % match.order.size()];
        if (next == match.leader) {
            // Everyone else passed: the series is his, and a new one opens with him.
            giveTurn(tableId, next, true);
            return;
        }
        if (!match.passers.contains(next)) {
            giveTurn(tableId, next, false);
            return;
        }
    }
}

void SheddingMatch::botMove(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    if (!match.running || match.mover != accountId)
        return;
    // An empty choice means a pass, so the rules' bot must return a card when the board is empty.
    const QList<PortalCard> choice = match.rules->botPlay(match.hands.value(accountId), match.board);
    if (choice.isEmpty())
        passTurn(tableId, accountId);
    else
        play(tableId, accountId, choice);
}

void SheddingMatch::finish(qint32 tableId, qint32 winner, qint32 reason, bool settles)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    // The match is closed before anything is booked or told, and lastWinner is kept even if the
    // table is gone.
    match.running = false;
    match.declaring = false;
    match.lastWinner = winner;
    // Replacing the clock deletes the old QObject, and Qt drops the timers that had it as their
    // context.
    match.clock = std::make_unique<QObject>();
    if (!table)
        return;
    table->started = false;
    // lastPlay is handed over only if the winner really emptied his hand. It stays empty for a
    // hand that won as dealt, for a declarer beaten by someone still holding cards, and for a
    // match without a winner. The reason argument serves only to set dealt; the reason sent to the
    // table comes from the reckoning.
    const SheddingGame::End end{.order = match.order,
                                .hands = match.hands,
                                .winner = winner,
                                .lastPlay = winner != 0 && match.hands.value(winner).isEmpty() ? match.lastPlay
                                                                                               : QList<PortalCard>{},
                                .bet = table->bet,
                                .dealt = reason == whiteWinReason,
                                .declarer = match.declarer,
                                .declarerBeaten = match.declarerBeaten};
    // Without settling, the reckoning is blank: no dues, no notices, and reason and specialty 0.
    const SheddingGame::Reckoning reckoning =
        settles ? (match.rules ? match.rules : rulesOf(table->lobbyId))->reckon(end) : SheddingGame::Reckoning{};
    // Seats who left mid-match still sit, held; whoever is gone from the table has no part in the booking.
    QList<MatchSettlement::Result> dues;
    for (const MatchSettlement::Result& due : reckoning.dues)
        if (TablePlay::seatedAs(*table, due.accountId))
            dues.append(due);
    const std::optional<MatchSettlement::Outcome> outcome = m_settlement.settle(*table, dues);
    if (!outcome)
        qCWarning(lcMatches) << "the match at table" << tableId << "ends unsettled";
    for (const auto& [code, body] : reckoning.notices)
        tell(*table, Places::notice(code, body));
    QJsonObject body = Places::users(*table);
    TablePlay::eachUser(body, [&](qint32 id, QJsonObject& entry) {
        // An end that could not be settled shows a change of 0 for everyone.
        entry.insert(QStringLiteral("chipChange"), outcome ? outcome->changeOf(id) : 0);
        const QList<PortalCard> hand = match.hands.value(id);
        entry.insert(QStringLiteral("remainCardCount"), static_cast<qint32>(hand.size()));
        entry.insert(QStringLiteral("isPlayer"), match.order.contains(id));
        // Every hand turns up at the end.
        if (!hand.isEmpty())
            entry.insert(QStringLiteral("extra"), QJsonObject{{QStringLiteral("cards"), PortalCard::toJson(hand)}});
    });
    body.insert(QStringLiteral("winnerId"), winner);
    body.insert(QStringLiteral("reason"), reckoning.reason);
    body.insert(QStringLiteral("specialty"), reckoning.specialty);
    tell(*table, Places::notice(ended, body));
    qCInfo(lcMatches) << "the match at table" << tableId << "is won by" << winner;
    // Comes last, when the match is stopped and the table has been told.
    if (onEnded)
        onEnded(tableId);
}

bool SheddingMatch::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    if (!running(tableId))
        return false;
    // find gives a match here because running has just said there is one.
    const Match& match = *find(tableId);
    TablePlay::eachUser(room, [&](qint32 id, QJsonObject& entry) {
        entry.insert(QStringLiteral("remainCardCount"), static_cast<qint32>(match.hands.value(id).size()));
        // Only the play on top of the board: the series' earlier plays lie under it.
        entry.insert(QStringLiteral("lastPlayedCards"), PortalCard::toJson(id == match.leader ? match.board : QList<PortalCard>{}));
        // Tiến Lên keeps no discards.
        entry.insert(QStringLiteral("playedCards"), QJsonArray{});
    });
    // Only the returning player's own cards are sent; of the others he learns just the counts
    // above.
    room.insert(QStringLiteral("cards"), PortalCard::toJson(match.hands.value(accountId)));
    room.insert(QStringLiteral("currTurnUser"), match.mover);
    room.insert(QStringLiteral("isNewTurn"), match.board.isEmpty());
    return true;
}

void SheddingMatch::abandon(qint32 tableId)
{
    if (!running(tableId))
        return;
    // The winner is 0, yet the game's rules still reckon this end and decide whether anyone owes.
    finish(tableId, 0);
    matchOf(tableId).lastWinner = 0;
}

// Instant wins and the roads' own end

std::optional<qint32> SheddingMatch::dealtWinner(const Match& match) const
{
    if (!match.rules->winsAsDealt)
        return std::nullopt;
    // If two hands would win as dealt, the one earlier in seat order takes it.
    for (const qint32 id : match.order)
        if (match.rules->winsAsDealt(match.hands[id]))
            return id;
    return std::nullopt;
}

void SheddingMatch::winAsDealt(qint32 tableId, qint32 winner)
{
    Places::Table* table = m_places.table(tableId);
    // The match may have been ended while the deal was still being shown.
    if (!table || !matchOf(tableId).running)
        return;
    qCInfo(lcMatches) << "player" << winner << "wins as dealt at table" << tableId;
    tell(*table, Places::notice(wonAsDealt, {{QStringLiteral("userId"), winner},
                                             {QStringLiteral("cards"), PortalCard::toJson(matchOf(tableId).hands.value(winner))}}));
    finish(tableId, winner, whiteWinReason);
}

bool SheddingMatch::finishNow(qint32 tableId)
{
    if (!running(tableId))
        return false;
    const Match& match = *find(tableId);
    // Before the first turn the series' opener stands for the mover.
    finish(tableId, match.order.contains(match.mover) ? match.mover : match.leader, 0, false);
    return true;
}
