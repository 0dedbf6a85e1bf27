#include "DealerTables.h"

#include "PortalDice.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <algorithm>
#include <numeric>

namespace {
Q_LOGGING_CATEGORY(lcDealer, "practice.dealer")

using Places = PortalPlaces;
using namespace std::chrono_literals;

constexpr quint8 joinRoom = 22, updatePeers = 28, getRoomInfo = 29;
/// The house is a listed user whose number no account or bot ever takes.
constexpr qint32 houseId = -1'000'000;
/// The house's bank, which covers every pot of a round; rounds move no money yet, so it stays.
constexpr qint64 houseBank = 1'000'000'000;
/// The chips a bot picks from, as multiples of the table's stake.
constexpr std::array<qint64, 4> chipSteps{1, 5, 10, 20};

QRandomGenerator& dice() { return PortalDice::dice(); }

ScriptedReply refused(qint32 type, quint8 result, const char* why)
{
    return Places::reply(updatePeers, result,
                         {{QStringLiteral("type"), type}, {QStringLiteral("desc"), QString::fromUtf8(why)}});
}

qint64 total(const std::array<qint64, DealerTables::pots>& bets) { return std::accumulate(bets.begin(), bets.end(), qint64{0}); }
}  // namespace

std::chrono::milliseconds DealerTables::length(State state)
{
    switch (state) {
    case waiting: return 3s;
    case dealing: return 2s;
    case betting: return 20s;
    case showing: return 8s;
    case ending: return 5s;
    case idle: break;
    }
    return 0ms;
}

DealerTables::State DealerTables::after(State state)
{
    switch (state) {
    case waiting: return dealing;
    case dealing: return betting;
    case betting: return showing;
    case showing: return ending;
    case ending:
    case idle: break;
    }
    return waiting;
}

DealerTables::DealerTables(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places,
                           QObject* parent)
    : QObject(parent), m_server(server), m_sessions(sessions), m_accounts(accounts), m_places(places),
      m_passJoin(server.handler(joinRoom)), m_passInformation(server.handler(getRoomInfo)),
      m_passAct(server.handler(updatePeers))
{
    server.handle(joinRoom, [this](const PortalRequest& request) { return join(request); });
    server.handle(getRoomInfo, [this](const PortalRequest& request) { return roomInformation(request); });
    server.handle(updatePeers, [this](const PortalRequest& request) { return act(request); });
    m_clock.setInterval(100);
    connect(&m_clock, &QTimer::timeout, this, [this] { advance(std::chrono::steady_clock::now()); });
}

bool DealerTables::isDealerLobby(qint32 lobbyId) { return lobbyId == 28 || lobbyId == 29; }

void DealerTables::start(double pace)
{
    m_pace = pace > 0 ? pace : 1;
    m_clock.start();
}

PortalPlaces::Table* DealerTables::dealerTableOf(qint32 session)
{
    Places::Table* table = m_places.tableOf(session);
    return table && isDealerLobby(table->lobbyId) ? table : nullptr;
}

ScriptedReply DealerTables::join(const PortalRequest& request)
{
    const QJsonObject body = Places::body(request);
    const qint32 roomId = body.value(QLatin1String("roomId")).toInt(-1);
    const qint32 zone = body.value(QLatin1String("zoneId")).toInt(-1);
    const qint64 stake = body.value(QLatin1String("bet")).toInteger(-1);
    Places::Table* table = roomId > 0 ? m_places.table(roomId) : nullptr;
    if (roomId <= 0 && isDealerLobby(zone))
        for (const Places::Table* open : m_places.tablesOf(zone))
            if (open->password.isEmpty() && (stake < 0 || open->bet == stake)) {
                table = m_places.table(open->id);
                break;
            }
    const bool ours = table ? isDealerLobby(table->lobbyId) : isDealerLobby(zone);
    if (!ours)
        return m_passJoin ? m_passJoin(request) : Places::reply(joinRoom, Places::badRequest);
    std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(joinRoom, Places::invalidSession);
    if (!table)
        return Places::reply(joinRoom, Places::badRequest);
    const qint32 tableId = table->id;
    if (!table->player(request.sessionId)) {
        // One table a player: any other seat of his ends first.
        for (const qint32 session : m_places.seatsOf(player->accountId))
            m_places.stand(session);
        table = m_places.table(tableId);
        player->seat = standing;
        table->players.append(*player);
        qCInfo(lcDealer) << "a player comes to the house's table" << tableId;
        tell(*table, Places::notice(1, {{QStringLiteral("userId"), player->accountId},
                                        {QStringLiteral("users"), QJsonArray{user(*table, *player)}}}));
    }
    QJsonObject reply = turnData(*table);
    reply.insert(QStringLiteral("userId"), player->accountId);
    return Places::reply(joinRoom, Places::success, reply);
}

ScriptedReply DealerTables::roomInformation(const PortalRequest& request)
{
    const Places::Table* table = dealerTableOf(request.sessionId);
    if (!table)
        return m_passInformation ? m_passInformation(request) : Places::reply(getRoomInfo, Places::notInTheRoom);
    return Places::reply(getRoomInfo, Places::success, turnData(*table));
}

ScriptedReply DealerTables::act(const PortalRequest& request)
{
    Places::Table* table = dealerTableOf(request.sessionId);
    if (!table)
        return m_passAct ? m_passAct(request) : refused(0, Places::badRequest, "not at a table");
    const QJsonObject body = Places::body(request);
    const qint32 type = body.value(QLatin1String("type")).toInt();
    Places::Player& player = *table->player(request.sessionId);
    switch (type) {
    case bet: return placeBet(*table, player, body);
    case cancelBet: return cancel(*table, player);
    case sitDown: return seat(*table, player, true);
    case standUp: return seat(*table, player, false);
    case 220: {
        QJsonObject players{{QStringLiteral("type"), 220}, {QStringLiteral("users"), users(*table)}};
        return Places::reply(updatePeers, Places::success, players);
    }
    default: return refused(type, Places::badRequest, "not offered at this table");
    }
}

ScriptedReply DealerTables::placeBet(PortalPlaces::Table& table, PortalPlaces::Player& player, const QJsonObject& body)
{
    const qint32 pot = body.value(QLatin1String("pot")).toInt();
    const qint64 amount = body.value(QLatin1String("bet")).toInteger();
    if (pot < 1 || pot > pots || amount <= 0)
        return refused(bet, Places::badRequest, "no such pot or bet");
    if (state(table.id) != betting)
        return refused(bet, Places::roomStarted, "bets are closed");
    const std::optional<AccountBook::Account> account = m_accounts.find(player.username);
    const qint64 gold = account ? account->gold : player.gold;
    if (betOf(table.id, player.accountId) + amount > gold)
        return refused(bet, Places::invalidChip, "beyond the balance");
    accept(table, player, pot, amount);
    // The notice to all is the bettor's answer too.
    return {.withhold = true};
}

void DealerTables::accept(PortalPlaces::Table& table, const PortalPlaces::Player& player, qint32 pot, qint64 amount)
{
    Round& round = m_rounds[table.id];
    round.bets[player.accountId][static_cast<std::size_t>(pot - 1)] += amount;
    tell(table, Places::notice(betPlaced, {{QStringLiteral("user"), user(table, player)},
                                           {QStringLiteral("pot"), pot},
                                           {QStringLiteral("bet"), amount},
                                           {QStringLiteral("room"), room(table)}}));
}

ScriptedReply DealerTables::cancel(PortalPlaces::Table& table, const PortalPlaces::Player& player)
{
    Round& round = m_rounds[table.id];
    if (round.state != betting)
        return refused(cancelBet, Places::roomStarted, "bets are closed");
    if (!round.bets.remove(player.accountId))
        return refused(cancelBet, Places::badRequest, "no bet to cancel");
    tell(table, Places::notice(betCancelled, {{QStringLiteral("user"), user(table, player)},
                                              {QStringLiteral("room"), room(table)}}));
    return {.withhold = true};
}

ScriptedReply DealerTables::seat(PortalPlaces::Table& table, PortalPlaces::Player& player, bool down)
{
    const qint32 type = down ? sitDown : standUp;
    if (down == (player.seat != standing))
        return refused(type, Places::badRequest, down ? "already seated" : "not seated");
    if (down) {
        const qint32 free = table.freeSeat();
        if (free < 0)
            return refused(type, Places::invalidMaxPlayer, "no seat is free");
        player.seat = free;
        tell(table, Places::notice(seated, {{QStringLiteral("users"), users(table)}}));
    } else {
        player.seat = standing;
        tell(table, Places::notice(stood, {{QStringLiteral("userId"), player.accountId},
                                           {QStringLiteral("users"), users(table)}}));
    }
    return {.withhold = true};
}

bool DealerTables::botBet(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    if (!table || state(tableId) != betting)
        return false;
    QList<Places::Player*> bots;
    for (Places::Player& seated : table->players)
        if (seated.bot && seated.seat >= 0)
            bots << &seated;
    if (bots.isEmpty())
        return false;
    const Places::Player& bot = *bots[dice().bounded(static_cast<int>(bots.size()))];
    const qint64 amount = table->bet * chipSteps[dice().bounded(static_cast<int>(chipSteps.size()))];
    if (betOf(tableId, bot.accountId) + amount > bot.gold)
        return false;
    accept(*table, bot, 1 + dice().bounded(pots), amount);
    return true;
}

void DealerTables::advance(std::chrono::steady_clock::time_point now)
{
    for (const qint32 lobbyId : {28, 29})
        for (const Places::Table* shown : m_places.tablesOf(lobbyId)) {
            Places::Table& table = *m_places.table(shown->id);
            Round& round = m_rounds[table.id];
            if (!table.hasHuman()) {
                // Nobody to deal for: the round rests, and nobody hears it.
                round = {};
                continue;
            }
            if (round.state == idle || round.due <= now)
                enter(table, after(round.state), now);
            if (round.state == betting && round.nextBotBet <= now) {
                botBet(table.id);
                const auto pause = std::chrono::milliseconds(600 + dice().bounded(1400));
                round.nextBotBet = now + std::chrono::duration_cast<std::chrono::milliseconds>(pause / m_pace);
            }
        }
}

void DealerTables::enter(PortalPlaces::Table& table, State state, std::chrono::steady_clock::time_point now)
{
    Round& round = m_rounds[table.id];
    round.state = state;
    round.due = now + std::chrono::duration_cast<std::chrono::milliseconds>(length(state) / m_pace);
    round.nextBotBet = now + std::chrono::duration_cast<std::chrono::milliseconds>(1s / m_pace);
    // Until the house throws and pays, the end gives every bet back and no money moves.
    if (state == ending)
        round.bets.clear();
    tell(table, Places::notice(roomState, {{QStringLiteral("room"), room(table)}}));
}

std::array<qint64, DealerTables::pots> DealerTables::potTotals(qint32 tableId) const
{
    std::array<qint64, pots> sums{};
    const Round round = m_rounds.value(tableId);
    for (const auto& bets : round.bets)
        for (std::size_t pot = 0; pot < sums.size(); ++pot)
            sums[pot] += bets[pot];
    return sums;
}

qint64 DealerTables::betOf(qint32 tableId, qint32 accountId) const
{
    const auto round = m_rounds.constFind(tableId);
    if (round == m_rounds.cend())
        return 0;
    const auto bets = round->bets.constFind(accountId);
    return bets == round->bets.cend() ? 0 : total(*bets);
}

QJsonObject DealerTables::user(const PortalPlaces::Table& table, const PortalPlaces::Player& player) const
{
    const std::array<qint64, pots> none{};
    const auto round = m_rounds.constFind(table.id);
    const std::array<qint64, pots>& bets =
        round == m_rounds.cend() ? none : round->bets.value(player.accountId, none);
    QJsonObject properties;
    for (qint32 pot = 1; pot <= pots; ++pot)
        properties.insert(QStringLiteral("pot_bet_%1").arg(pot), bets[static_cast<std::size_t>(pot - 1)]);
    const std::optional<AccountBook::Account> account =
        player.bot ? std::nullopt : m_accounts.find(player.username);
    QJsonObject body{{QStringLiteral("id"), player.accountId},
                     {QStringLiteral("username"), player.username},
                     {QStringLiteral("displayName"), player.displayName},
                     {QStringLiteral("gold"), account ? account->gold : player.gold},
                     {QStringLiteral("seatOrder"), player.seat},
                     {QStringLiteral("owner"), player.seat == houseSeat},
                     {QStringLiteral("isPlayer"), player.seat != standing},
                     {QStringLiteral("properties"), properties}};
    if (player.avatar > 0)
        body.insert(QStringLiteral("avatar"), QString::number(player.avatar));
    return body;
}

QJsonArray DealerTables::users(const PortalPlaces::Table& table) const
{
    const Places::Player house{.accountId = houseId,
                               .username = QStringLiteral("house"),
                               .displayName = QString::fromUtf8(houseName),
                               .gold = houseBank,
                               .avatar = 1,
                               .seat = houseSeat};
    QJsonArray list{user(table, house)};
    for (const Places::Player& present : table.players)
        list.append(user(table, present));
    return list;
}

QJsonObject DealerTables::room(const PortalPlaces::Table& table) const
{
    const State now = state(table.id);
    QJsonArray pots;
    const std::array<qint64, DealerTables::pots> sums = potTotals(table.id);
    for (std::size_t pot = 0; pot < sums.size(); ++pot)
        pots.append(QJsonObject{{QStringLiteral("pot"), static_cast<qint32>(pot + 1)}, {QStringLiteral("bet"), sums[pot]}});
    return {{QStringLiteral("id"), table.id},
            {QStringLiteral("bet"), table.bet},
            {QStringLiteral("stateNew"), now},
            {QStringLiteral("timeCountDownNew"),
             static_cast<qint32>(std::chrono::duration_cast<std::chrono::seconds>(length(now)).count())},
            {QStringLiteral("slots"), pots},
            {QStringLiteral("lucky"), false}};
}

QJsonObject DealerTables::turnData(const PortalPlaces::Table& table) const
{
    return {{QStringLiteral("users"), users(table)}, {QStringLiteral("room"), room(table)}};
}

void DealerTables::tell(const PortalPlaces::Table& table, const ScriptedReply& notice)
{
    // Bots hear nothing: no connection is theirs.
    for (const Places::Player& present : table.players)
        if (!present.bot)
            m_server.pushTo(present.session, notice);
}
