#include "CardMatches.h"

#include "PortalDice.h"
#include "SamGame.h"
#include "TienLenGame.h"
#include "TienLenRules.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcMatches, "practice.matches")

using Places = PortalPlaces;

constexpr quint8 updatePeers = 28;
/// The rest between the end of a match and the next countdown.
constexpr double restBetweenMatches = 3;
/// The pause between the close of the declarations and the first turn.
constexpr double afterDeclarations = 1;
constexpr int shortestThought = 1000, longestThought = 3000;  // ms
constexpr auto refusedPlay = "Đánh bài không hợp lệ";

QJsonArray toJson(const QList<PortalCard>& cards)
{
    QJsonArray list;
    for (const PortalCard& card : cards)
        list.append(QJsonObject{{QStringLiteral("card"), card.rank}, {QStringLiteral("face"), card.suit}});
    return list;
}

std::optional<QList<PortalCard>> fromJson(const QJsonValue& value)
{
    QList<PortalCard> cards;
    for (const QJsonValue& entry : value.toArray()) {
        const int rank = entry[QLatin1String("card")].toInt(-1), suit = entry[QLatin1String("face")].toInt(-1);
        // An ace counted high is the ace.
        const int plain = rank == 14 ? 1 : rank;
        if (plain < 1 || plain > 13 || suit < 0 || suit > 3)
            return std::nullopt;
        cards.append({plain, suit});
    }
    return cards;
}

ScriptedReply refused(qint32 type, const QString& why)
{
    return Places::reply(updatePeers, Places::badRequest, {{QStringLiteral("type"), type}, {QStringLiteral("desc"), why}});
}
}  // namespace

struct CardMatches::Match {
    const SheddingGame::Rules* rules = nullptr;
    /// Its pending pauses end with it.
    std::unique_ptr<QObject> clock = std::make_unique<QObject>();
    int secondsLeft = 0;
    bool counting = false;
    /// When Poker's countdown, said once, began.
    std::chrono::steady_clock::time_point countdownFrom;
    bool running = false;
    /// Account ids in seat order.
    QList<qint32> order;
    QHash<qint32, QList<PortalCard>> hands;
    qint32 mover = 0;
    /// Who made the play on the board; the series' opener until someone plays.
    qint32 leader = 0;
    QList<PortalCard> board;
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
    qint32 declarer = 0;
    bool declarerBeaten = false;
};

CardMatches::CardMatches(GameServer& server, PortalPlaces& places, AccountBook& book)
    : m_server(server), m_places(places), m_settlement(book)
{
    m_phom.onEnded = [this](qint32 tableId) {
        later(tableId, restBetweenMatches, [this, tableId] { consider(tableId); });
        if (onEnded)
            onEnded(tableId);
    };
    m_phom.movesFor = [this](qint32 accountId) { return movesFor && movesFor(accountId); };
    m_mauBinh.movesFor = [this](qint32 accountId) { return movesFor && movesFor(accountId); };
    m_mauBinh.onEnded = m_phom.onEnded;
    m_baCay.onEnded = m_phom.onEnded;
    m_lieng.movesFor = m_mauBinh.movesFor;
    m_lieng.onEnded = m_phom.onEnded;
    m_poker.movesFor = m_mauBinh.movesFor;
    m_poker.onEnded = m_phom.onEnded;
    m_xiDach.movesFor = m_mauBinh.movesFor;
    m_xiDach.onEnded = m_phom.onEnded;
}
CardMatches::~CardMatches() = default;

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

const SheddingGame::Rules* CardMatches::rulesOf(qint32 lobbyId)
{
    switch (lobbyId) {
    case 7:
    case 25: return &TienLenGame::rules();
    case 16:
    case 27: return &SamGame::rules();
    default: return nullptr;
    }
}

namespace {
bool isMauBinh(const PortalPlaces::Table* table) { return table && table->lobbyId == MauBinhMatch::lobbyId; }
bool isBaCay(const PortalPlaces::Table* table) { return table && BaCayMatch::plays(table->lobbyId); }
bool isLieng(const PortalPlaces::Table* table) { return table && table->lobbyId == LiengMatch::lobbyId; }
bool isPoker(const PortalPlaces::Table* table) { return table && table->lobbyId == PokerMatch::lobbyId; }
bool isXiDach(const PortalPlaces::Table* table) { return table && table->lobbyId == XiDachMatch::lobbyId; }
}  // namespace

CardMatches::Match& CardMatches::matchOf(qint32 tableId)
{
    std::unique_ptr<Match>& match = m_matches[tableId];
    if (!match)
        match = std::make_unique<Match>();
    return *match;
}

void CardMatches::later(qint32 tableId, double seconds, std::function<void()> fn, bool paced)
{
    const int ms = static_cast<int>(seconds * 1000 / (paced ? std::max(m_pace, 0.01) : 1.0));
    QTimer::singleShot(ms, matchOf(tableId).clock.get(), std::move(fn));
}

void CardMatches::tell(const PortalPlaces::Table& table, const ScriptedReply& notice)
{
    table.tell(m_server, notice);
}

void CardMatches::consider(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    if (!table) {
        m_baCay.closed(tableId);
        return;
    }
    if (!plays(table->lobbyId) || table->started)
        return;
    Match& match = matchOf(tableId);
    const bool enough = table->players.size() >= 2 && table->hasHuman();
    if (enough && !match.counting && isPoker(table)) {
        // Poker's room says once when its match starts.
        match.counting = true;
        match.countdownFrom = std::chrono::steady_clock::now();
        tell(*table, m_poker.countdown(*table));
        later(tableId, PokerMatch::countdownSeconds, [this, tableId] {
            Places::Table* now = m_places.table(tableId);
            Match& counted = matchOf(tableId);
            if (!now || !counted.counting)
                return;
            counted.counting = false;
            if (!m_poker.deal(*now, m_fixed.take(now->lobbyId)))
                later(tableId, restBetweenMatches, [this, tableId] { consider(tableId); });
        });
    } else if (enough && !match.counting) {
        match.counting = true;
        match.secondsLeft = countdownSeconds;
        tick(tableId);
    } else if (!enough && match.counting) {
        match.counting = false;
        match.clock = std::make_unique<QObject>();
        tell(*table, Places::notice(countdownStopped, {}));
    }
}

void CardMatches::tick(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!table || !match.counting)
        return;
    if (match.secondsLeft == 0) {
        match.counting = false;
        deal(*table);
        return;
    }
    tell(*table, Places::notice(countdown, {{QStringLiteral("timeCountDown"), match.secondsLeft}}));
    --match.secondsLeft;
    later(tableId, 1, [this, tableId] { tick(tableId); });
}

void CardMatches::deal(PortalPlaces::Table& table)
{
    if (PhomMatches::plays(table.lobbyId)) {
        m_phom.start(table);
        return;
    }
    if (isMauBinh(&table)) {
        m_mauBinh.deal(table, m_fixed.take(table.lobbyId));
        return;
    }
    if (isBaCay(&table)) {
        m_baCay.deal(table, m_fixed.take(table.lobbyId));
        return;
    }
    if (isLieng(&table)) {
        m_lieng.deal(table, m_fixed.take(table.lobbyId));
        return;
    }
    if (isXiDach(&table)) {
        m_xiDach.deal(table, m_fixed.take(table.lobbyId));
        return;
    }
    Match& match = matchOf(table.id);
    match.rules = rulesOf(table.lobbyId);
    const int handSize = match.rules->handSize;
    QList<Places::Player*> seated;
    for (Places::Player& player : table.players)
        seated.append(&player);
    std::sort(seated.begin(), seated.end(), [](const Places::Player* a, const Places::Player* b) { return a->seat < b->seat; });
    QList<PortalCard> rest = TienLenRules::deck();
    std::shuffle(rest.begin(), rest.end(), PortalDice::dice());
    const QList<QList<PortalCard>> fixed = m_fixed.take(table.lobbyId);
    // The fixed hands by seat order first, out of the deck; the others from what is left.
    for (const QList<PortalCard>& hand : fixed)
        for (const PortalCard& card : hand)
            rest.removeOne(card);
    match.order.clear();
    match.hands.clear();
    for (const Places::Player* player : std::as_const(seated)) {
        QList<PortalCard> hand = fixed.value(player->seat);
        if (hand.isEmpty()) {
            hand = rest.mid(0, handSize);
            rest.remove(0, hand.size());
        }
        TienLenRules::order(hand);
        match.order.append(player->accountId);
        match.hands.insert(player->accountId, hand);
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
    for (const Places::Player* player : std::as_const(seated))
        if (!player->bot)
            m_server.pushTo(player->session,
                            Places::notice(started, {{QStringLiteral("cards"), toJson(match.hands.value(player->accountId))},
                                                     {QStringLiteral("userId"), player->accountId}}));
    qint32 first = match.lastWinner;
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
    match.leader = first;
    // The deal lands before the first turn, or before a hand that wins as dealt is shown.
    if (const std::optional<qint32> winner = dealtWinner(match))
        later(table.id, 2, [this, id = table.id, by = *winner] { winAsDealt(id, by); });
    else if (match.rules->declares)
        openDeclarations(table.id);
    else
        later(table.id, 2, [this, id = table.id, first] { giveTurn(id, first, true); });
}

void CardMatches::giveTurn(qint32 tableId, qint32 accountId, bool newTurn)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    if (!table || !match.running)
        return;
    match.mover = accountId;
    const int serial = ++match.turns;
    if (newTurn) {
        match.leader = accountId;
        match.board.clear();
        match.passers.clear();
    }
    tell(*table, Places::notice(turn, {{QStringLiteral("userId"), accountId}, {QStringLiteral("newTurn"), newTurn}}));
    for (const Places::Player& player : table->players) {
        if (player.accountId != accountId)
            continue;
        if (player.bot || (movesFor && movesFor(accountId))) {
            const double thought = PortalDice::dice().bounded(shortestThought, longestThought + 1) / 1000.0;
            later(tableId, thought, [this, tableId, accountId] { botMove(tableId, accountId); });
        } else {
            later(
                tableId, turnSeconds, [this, tableId, accountId, serial] { idleMove(tableId, accountId, serial); }, false);
        }
    }
}

void CardMatches::idleMove(qint32 tableId, qint32 accountId, int serial)
{
    Match& match = matchOf(tableId);
    if (!match.running || match.mover != accountId || match.turns != serial)
        return;
    qCInfo(lcMatches) << "player" << accountId << "let his turn run out at table" << tableId;
    if (!match.board.isEmpty()) {
        passTurn(tableId, accountId);
        return;
    }
    QList<PortalCard> hand = match.hands.value(accountId);
    TienLenRules::order(hand);
    play(tableId, accountId, {hand.first()});
}

// The declarations: each may say he goes out untouched, until one does, all decline or the time is up.

void CardMatches::openDeclarations(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    match.declaring = true;
    for (const Places::Player& player : table->players)
        if (player.bot || (movesFor && movesFor(player.accountId))) {
            const double thought = PortalDice::dice().bounded(shortestThought, longestThought + 1) / 1000.0;
            later(tableId, thought, [this, tableId, id = player.accountId] {
                if (matchOf(tableId).declaring)
                    declare(tableId, id, false);
            });
        }
    later(
        tableId, turnSeconds,
        [this, tableId] {
            if (matchOf(tableId).declaring)
                closeDeclarations(tableId);
        },
        false);
}

void CardMatches::declare(qint32 tableId, qint32 accountId, bool declares)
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
    if (match.declined.size() == match.order.size())
        closeDeclarations(tableId);
}

void CardMatches::closeDeclarations(qint32 tableId)
{
    Match& match = matchOf(tableId);
    match.declaring = false;
    // A declarer leads; else whoever would have. The table sees the last word of the window first.
    const qint32 first = match.declarer != 0 ? match.declarer : match.leader;
    later(tableId, afterDeclarations, [this, tableId, first] { giveTurn(tableId, first, true); });
}

std::optional<ScriptedReply> CardMatches::act(qint32 session, qint32 type, const QJsonObject& body)
{
    Places::Table* table = m_places.tableOf(session);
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
    if (!table || !m_matches.contains(table->id) || !matchOf(table->id).running)
        return refused(type, QStringLiteral("no match is running"));
    Match& match = matchOf(table->id);
    const qint32 accountId = table->player(session)->accountId;
    if (type == SamGame::declare || type == SamGame::decline) {
        if (!match.declaring || match.declined.contains(accountId))
            return refused(type, QStringLiteral("no declaration is open"));
        declare(table->id, accountId, type == SamGame::declare);
        return std::nullopt;
    }
    if (match.mover != accountId)
        return refused(type, QStringLiteral("not your turn"));
    if (type == pass) {
        if (match.board.isEmpty())
            return refused(type, QStringLiteral("the opener of a series plays"));
        passTurn(table->id, accountId);
        return std::nullopt;
    }
    const std::optional<QList<PortalCard>> cards = fromJson(body.value(QLatin1String("cards")));
    const QList<PortalCard>& hand = match.hands[accountId];
    const bool held = cards && std::all_of(cards->begin(), cards->end(), [&](PortalCard c) { return hand.contains(c); });
    if (!held || cards->isEmpty() || !match.rules->beats(*cards, match.board))
        return refused(type, QString::fromUtf8(refusedPlay));
    play(table->id, accountId, *cards);
    return std::nullopt;
}

void CardMatches::play(qint32 tableId, qint32 accountId, const QList<PortalCard>& cards)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    QList<PortalCard>& hand = match.hands[accountId];
    for (const PortalCard& card : cards)
        hand.removeOne(card);
    match.board = cards;
    match.lastPlay = cards;
    match.leader = accountId;
    QStringList texts;
    for (const PortalCard& card : cards)
        texts.append(card.text());
    qCInfo(lcMatches) << "player" << accountId << "plays" << texts.join(' ') << "at table" << tableId;
    tell(*table, Places::notice(played, {{QStringLiteral("userId"), accountId},
                                         {QStringLiteral("cards"), toJson(cards)},
                                         {QStringLiteral("remainCardCount"), static_cast<qint32>(hand.size())}}));
    if (match.rules->lastCardNotice != 0 && hand.size() == 1)
        tell(*table, Places::notice(match.rules->lastCardNotice, {{QStringLiteral("userId"), accountId}}));
    // A declarer must go out before anyone else plays: the first who does ends it.
    if (match.declarer != 0 && accountId != match.declarer) {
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

void CardMatches::passTurn(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    match.passers.insert(accountId);
    tell(*m_places.table(tableId), Places::notice(passed, {{QStringLiteral("userId"), accountId}}));
    advance(tableId);
}

void CardMatches::advance(qint32 tableId)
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

void CardMatches::botMove(qint32 tableId, qint32 accountId)
{
    Match& match = matchOf(tableId);
    if (!match.running || match.mover != accountId)
        return;
    const QList<PortalCard> choice = match.rules->botPlay(match.hands.value(accountId), match.board);
    if (choice.isEmpty())
        passTurn(tableId, accountId);
    else
        play(tableId, accountId, choice);
}

void CardMatches::finish(qint32 tableId, qint32 winner, qint32 reason, bool settles)
{
    Places::Table* table = m_places.table(tableId);
    Match& match = matchOf(tableId);
    match.running = false;
    match.declaring = false;
    match.lastWinner = winner;
    match.clock = std::make_unique<QObject>();
    if (!table)
        return;
    table->started = false;
    const SheddingGame::End end{.order = match.order,
                                .hands = match.hands,
                                .winner = winner,
                                .lastPlay = winner != 0 && match.hands.value(winner).isEmpty() ? match.lastPlay
                                                                                               : QList<PortalCard>{},
                                .bet = table->bet,
                                .dealt = reason == whiteWinReason,
                                .declarer = match.declarer,
                                .declarerBeaten = match.declarerBeaten};
    const SheddingGame::Reckoning reckoning =
        settles ? (match.rules ? match.rules : rulesOf(table->lobbyId))->reckon(end) : SheddingGame::Reckoning{};
    // Seats who left mid-match still sit, held; whoever is gone from the table has no part in the booking.
    QList<MatchSettlement::Result> dues;
    for (const MatchSettlement::Result& due : reckoning.dues)
        if (std::any_of(table->players.begin(), table->players.end(),
                        [&](const Places::Player& seated) { return seated.accountId == due.accountId; }))
            dues.append(due);
    const std::optional<MatchSettlement::Outcome> outcome = m_settlement.settle(*table, dues);
    if (!outcome)
        qCWarning(lcMatches) << "the match at table" << tableId << "ends unsettled";
    for (const auto& [code, body] : reckoning.notices)
        tell(*table, Places::notice(code, body));
    QJsonObject body = Places::users(*table);
    QJsonArray users = body.value(QLatin1String("users")).toArray();
    for (QJsonValueRef user : users) {
        QJsonObject entry = user.toObject();
        const qint32 id = entry.value(QLatin1String("id")).toInt();
        entry.insert(QStringLiteral("chipChange"), outcome ? outcome->changeOf(id) : 0);
        const QList<PortalCard> hand = match.hands.value(id);
        entry.insert(QStringLiteral("remainCardCount"), static_cast<qint32>(hand.size()));
        entry.insert(QStringLiteral("isPlayer"), match.order.contains(id));
        // Every hand turns up at the end.
        if (!hand.isEmpty())
            entry.insert(QStringLiteral("extra"), QJsonObject{{QStringLiteral("cards"), toJson(hand)}});
        user = entry;
    }
    body.insert(QStringLiteral("users"), users);
    body.insert(QStringLiteral("winnerId"), winner);
    body.insert(QStringLiteral("reason"), reckoning.reason);
    body.insert(QStringLiteral("specialty"), reckoning.specialty);
    tell(*table, Places::notice(ended, body));
    qCInfo(lcMatches) << "the match at table" << tableId << "is won by" << winner;
    later(tableId, restBetweenMatches, [this, tableId] { consider(tableId); });
    if (onEnded)
        onEnded(tableId);
}

bool CardMatches::describe(qint32 tableId, qint32 accountId, QJsonObject& room) const
{
    if (m_phom.describe(tableId, accountId, room))
        return true;
    if (m_mauBinh.running(tableId))
        return m_mauBinh.describe(tableId, accountId, room);
    if (isBaCay(m_places.table(tableId)))
        return m_baCay.describe(tableId, accountId, room);
    if (m_lieng.running(tableId))
        return m_lieng.describe(tableId, accountId, room);
    if (m_poker.running(tableId))
        return m_poker.describe(tableId, accountId, room);
    if (isPoker(m_places.table(tableId))) {
        // One who sits while Poker's countdown runs finds it in the room, in the table's seconds.
        const auto found = m_matches.find(tableId);
        if (found != m_matches.end() && found->second->counting) {
            const double gone = std::chrono::duration<double>(std::chrono::steady_clock::now() - found->second->countdownFrom).count();
            QJsonObject info = room.value(QLatin1String("room")).toObject();
            info.insert(QStringLiteral("roomState"), 0);
            info.insert(QStringLiteral("startCountDown"),
                        std::max(1, static_cast<int>(std::ceil(PokerMatch::countdownSeconds - gone * m_pace))));
            room.insert(QStringLiteral("room"), info);
        }
        return false;
    }
    if (m_xiDach.running(tableId))
        return m_xiDach.describe(tableId, accountId, room);
    const auto found = m_matches.find(tableId);
    if (found == m_matches.end() || !found->second->running)
        return false;
    const Match& match = *found->second;
    QJsonArray users = room.value(QLatin1String("users")).toArray();
    for (QJsonValueRef user : users) {
        QJsonObject entry = user.toObject();
        const qint32 id = entry.value(QLatin1String("id")).toInt();
        entry.insert(QStringLiteral("remainCardCount"), static_cast<qint32>(match.hands.value(id).size()));
        // Only the play on top of the board: the series' earlier plays lie under it.
        entry.insert(QStringLiteral("lastPlayedCards"), toJson(id == match.leader ? match.board : QList<PortalCard>{}));
        // Tiến Lên keeps no discards.
        entry.insert(QStringLiteral("playedCards"), QJsonArray{});
        user = entry;
    }
    room.insert(QStringLiteral("users"), users);
    room.insert(QStringLiteral("cards"), toJson(match.hands.value(accountId)));
    room.insert(QStringLiteral("currTurnUser"), match.mover);
    room.insert(QStringLiteral("isNewTurn"), match.board.isEmpty());
    return true;
}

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
        if (!m_matches.contains(tableId))
            return;
    }
    auto found = m_matches.find(tableId);
    if (found == m_matches.end())
        return;
    Match& match = *found->second;
    if (match.running) {
        finish(tableId, 0);
        match.lastWinner = 0;
    }
    consider(tableId);
}

// Instant wins and the roads' own end

std::optional<qint32> CardMatches::dealtWinner(const Match& match) const
{
    if (!match.rules->winsAsDealt)
        return std::nullopt;
    for (const qint32 id : match.order)
        if (match.rules->winsAsDealt(match.hands[id]))
            return id;
    return std::nullopt;
}

void CardMatches::winAsDealt(qint32 tableId, qint32 winner)
{
    Places::Table* table = m_places.table(tableId);
    if (!table || !matchOf(tableId).running)
        return;
    qCInfo(lcMatches) << "player" << winner << "wins as dealt at table" << tableId;
    tell(*table, Places::notice(wonAsDealt, {{QStringLiteral("userId"), winner},
                                             {QStringLiteral("cards"), toJson(matchOf(tableId).hands.value(winner))}}));
    finish(tableId, winner, whiteWinReason);
}

bool CardMatches::finishNow(qint32 tableId)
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
    auto found = m_matches.find(tableId);
    if (found == m_matches.end() || !found->second->running)
        return false;
    const Match& match = *found->second;
    // Before the first turn the series' opener stands for the mover.
    finish(tableId, match.order.contains(match.mover) ? match.mover : match.leader, 0, false);
    return true;
}
