/*
 * Answers the joins and plays of the roulette lobby and hands other requests to the handlers that
 * were there before. A join gives the player his own table; later requests are matched to that
 * table by session and sent on to a spin or the history. A spin checks the bets and the balance,
 * picks the number, settles the net with the house and only then records the spin and replies.
 * Fixed numbers, a delay and a refusal are one-time settings that spins use up.
 */
#include "RouletteTables.h"

#include "MatchSettlement.h"
#include "PortalTables.h"
#include "RouletteRules.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcRoulette, "practice.roulette")

using Places = PortalPlaces;
}  // namespace

// The earlier handlers must be fetched before handle replaces them, and the initialiser list runs
// before the body. Fetched afterwards, they would be this object's own, and passing a request on
// would call itself without end. The new handlers capture this, so the object must live as long as
// the server may call them.
RouletteTables::RouletteTables(GameServer& server, PortalSessions& sessions, AccountBook& accounts,
                               PortalPlaces& places, RouletteSpins& spins, QObject* parent)
    : QObject(parent), m_server(server), m_sessions(sessions), m_accounts(accounts), m_places(places), m_spins(spins),
      m_passJoin(server.handler(PortalTables::joinRoom)), m_passAct(server.handler(PortalTables::updatePeers))
{
    server.handle(PortalTables::joinRoom, [this](const PortalRequest& request) { return join(request); });
    server.handle(PortalTables::updatePeers, [this](const PortalRequest& request) { return act(request); });
}

// Numbers queue up and are spent from the front: fixing 7 and then 0 makes the next two drawn
// spins stop on 7 and 0.
bool RouletteTables::fixNumber(qint32 number)
{
    if (number < 0 || number > 36)
        return false;
    m_fixed.push_back(number);
    return true;
}

ScriptedReply RouletteTables::join(const PortalRequest& request)
{
    // Other lobbies' joins go to the earlier handler, which may be empty, hence the test before
    // the call.
    if (m_places.lobbyOfJoin(request) != lobbyId)
        return m_passJoin ? m_passJoin(request) : Places::reply(PortalTables::joinRoom, Places::badRequest);
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(PortalTables::joinRoom, Places::invalidSession);
    bool made = false;
    // The table belongs to the player; made tells whether this call created it, so a repeated join
    // is not logged as a new arrival.
    const Places::Table& table = m_places.ownTable(lobbyId, *player, request.sessionId, &made);
    if (made)
        qCInfo(lcRoulette) << "a player comes to his roulette table" << table.id;
    QJsonObject reply = Places::users(table);
    reply.insert(QStringLiteral("userId"), player->accountId);
    return Places::reply(PortalTables::joinRoom, Places::success, reply);
}

ScriptedReply RouletteTables::act(const PortalRequest& request)
{
    Places::Table* table = m_places.tableOf(request.sessionId);
    // Both cases matter: the session may sit at no table, or at another game's table whose handler
    // has to get the request.
    if (!table || table->lobbyId != lobbyId)
        return m_passAct ? m_passAct(request)
                         : Places::reply(PortalTables::updatePeers, Places::badRequest,
                                         {{QStringLiteral("desc"), QStringLiteral("not at a table")}});
    const QJsonObject body = Places::body(request);
    // The pointer is used without a test because the table was found by this same session, so the
    // session must be seated there.
    const Places::Player& player = *table->player(request.sessionId);
    switch (body.value(QLatin1String("type")).toInt(-1)) {
    case spinType: return spin(*table, player, body, request.sessionId);
    case historyType: return history(player);
    default:
        return Places::reply(PortalTables::updatePeers, Places::badRequest, {{QStringLiteral("desc"), QStringLiteral("no such play")}});
    }
}

ScriptedReply RouletteTables::spin(PortalPlaces::Table& table, const PortalPlaces::Player& player,
                                   const QJsonObject& body, qint32 session)
{
    const QJsonObject refusedType{{QStringLiteral("type"), spinType}};
    // The exchange clears the refusal as it reads it, so it hits one spin only. It comes before
    // the bets are read, and neither a fixed number nor the delay is used up.
    if (const std::optional<quint8> refusal = std::exchange(m_refusal, std::nullopt))
        return Places::reply(PortalTables::updatePeers, *refusal, refusedType);
    QString why;
    const std::optional<QList<RouletteRules::Bet>> bets =
        RouletteRules::read(body.value(QLatin1String("bets")).toArray(), &why);
    if (!bets) {
        qCInfo(lcRoulette) << "a spin is refused:" << why;
        return Places::reply(PortalTables::updatePeers, Places::badRequest,
                             {{QStringLiteral("type"), spinType}, {QStringLiteral("desc"), why}});
    }
    // Summed as Chips so that stakes too large to add up show as invalid instead of wrapping round
    // to a small sum.
    Chips stakes;
    for (const RouletteRules::Bet& bet : *bets)
        stakes += bet.stake;
    const std::optional<AccountBook::Account> account = m_accounts.find(player.username);
    // The validity test must stand before the comparison, which reads the sum. Stakes equal to the
    // whole balance are accepted.
    if (!account || !stakes.valid() || *stakes > account->gold) {
        qCInfo(lcRoulette) << "a spin is refused: its stakes are beyond the balance";
        return Places::reply(PortalTables::updatePeers, Places::invalidChip, refusedType);
    }
    const qint64 staked = *stakes;

    // The number is chosen only after bets and balance have passed, so a spin refused for those
    // leaves the fixed numbers in their queue. Both ends of the random range are included, giving
    // 37 numbers.
    qint32 number = 0;
    if (m_fixed.empty()) {
        number = std::uniform_int_distribution<qint32>(0, 36)(m_wheel);
    } else {
        number = m_fixed.front();
        m_fixed.pop_front();
    }
    // Adds up what the bets return, stakes included. A single stake of 100 on two numbers returns
    // 1800 if one comes up, a net of 1700; otherwise it returns 0, a net of -100.
    Chips returns;
    for (const RouletteRules::Bet& bet : *bets)
        returns += RouletteRules::returns(bet, number);
    // The stakes are within the balance and each return at most 36 of its stake, so this holds unless the
    // balance itself lies near the end of the range; then the spin is refused before anything moves.
    const Chips net = returns - staked;
    if (!net.valid()) {
        qCWarning(lcRoulette) << "a spin at table" << table.id << "is refused: its return would not fit";
        return Places::reply(PortalTables::updatePeers, Places::invalidChip, refusedType);
    }
    // The reply and the history carry this full return, while the settlement moves only the net.
    // The player's and the house's entries cancel out: +1700 for one is -1700 for the other.
    const qint64 returned = *returns;
    // The house deals and covers: one transaction a spin, no fee.
    const std::optional<MatchSettlement::Outcome> outcome = MatchSettlement(m_accounts).settleHouseTable(
        table, {{player.accountId, net}, {MatchSettlement::house, -net}});
    // Without an outcome the spin ends here, so it is neither written to the history nor shown as
    // a result.
    if (!outcome)
        return Places::reply(PortalTables::updatePeers, Places::badRequest,
                             {{QStringLiteral("type"), spinType}, {QStringLiteral("desc"), QStringLiteral("not settled")}});
    // The change may be null, so the reply below then falls back to the net and to the balance
    // read before the settlement.
    const MatchSettlement::Change* change = outcome->of(player.accountId);
    // The money is settled: a spin the history cannot keep is only missing from it.
    if (!m_spins.keep(player.accountId, QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                      staked, returned))
        qCWarning(lcRoulette) << "a spin is not kept in the history:" << m_spins.error();
    qCInfo(lcRoulette) << "the wheel stops on" << number << "at table" << table.id;

    const QJsonObject result{{QStringLiteral("vi"), QJsonObject{{QStringLiteral("face"), number}}},
                             {QStringLiteral("chipchange"), change ? change->chipChange : *net},
                             {QStringLiteral("winChips"), returned}};
    const ScriptedReply reply =
        Places::reply(PortalTables::updatePeers, Places::success,
                      {{QStringLiteral("type"), spinType},
                       {QStringLiteral("gold"), change ? change->gold : account->gold + *net},
                       {QStringLiteral("result"), result}});
    // Taken only by a spin that got this far, so a refused spin leaves the delay for a later one.
    // The reply is already built and is copied into the timer with the session, since the table
    // and player references may no longer hold when it fires. With this as the context, the
    // timer's call is dropped if the object is destroyed first.
    if (const std::optional<std::chrono::milliseconds> delay = std::exchange(m_delay, std::nullopt)) {
        QTimer::singleShot(*delay, this, [this, session, reply] { m_server.pushTo(session, reply); });
        ScriptedReply later;
        // Tells the server to send nothing now; the real reply is pushed when the timer fires.
        later.withhold = true;
        return later;
    }
    return reply;
}

ScriptedReply RouletteTables::history(const PortalPlaces::Player& player) const
{
    QJsonArray rows;
    // The spins arrive newest first and limited to historyShown. For 100 staked and 1800 returned,
    // a row shows bet and sub 100, add 1800 and total 1700.
    for (const RouletteSpins::Spin& spin : spinsOf(player.accountId))
        rows.append(QJsonObject{{QStringLiteral("id"), spin.id},
                                {QStringLiteral("time"), spin.time},
                                {QStringLiteral("bet"), spin.staked},
                                {QStringLiteral("add"), spin.returned},
                                {QStringLiteral("sub"), spin.staked},
                                {QStringLiteral("total"), spin.returned - spin.staked}});
    return Places::reply(PortalTables::updatePeers, Places::success,
                         {{QStringLiteral("type"), historyType}, {QStringLiteral("history"), rows}});
}
