/*
 * Answers three kinds of table request itself when they concern a house lobby, and hands all
 * others to the handlers that were registered before it. Requests, clock ticks and the control
 * calls for a lobby or bot reach a table's match through roundOf, which makes the DealerTable for
 * a table id on first use. Seats come from PortalPlaces, money is read through balance() and
 * notices leave through tellerOf(). Time moves the matches only once start() has set the timer
 * going.
 */
#include "DealerTables.h"

#include "PortalTables.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcDealer, "practice.dealer")

using Places = PortalPlaces;
using Clock = std::chrono::steady_clock;

// These are the lobbies the clock walks. Requests are sorted by isDealerLobby instead, so a lobby
// known there but absent here would answer its players while its matches stood still.
constexpr std::array<qint32, 5> dealerLobbies{19, 20, 28, 29, 33};
}  // namespace

DealerTables::DealerTables(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places,
                           QObject* parent)
    : QObject(parent), m_server(server), m_sessions(sessions), m_accounts(accounts), m_places(places),
      m_passJoin(server.handler(PortalTables::joinRoom)), m_passInformation(server.handler(PortalTables::getRoomInfo)),
      m_passAct(server.handler(PortalTables::updatePeers))
{
    // The earlier handlers were fetched in the initialiser list, before these calls replace them.
    // Fetched afterwards they would be this object's own, and passing a request on would call
    // itself without end.
    server.handle(PortalTables::joinRoom, [this](const PortalRequest& request) { return join(request); });
    server.handle(PortalTables::getRoomInfo, [this](const PortalRequest& request) { return roomInformation(request); });
    server.handle(PortalTables::updatePeers, [this](const PortalRequest& request) { return act(request); });
    m_clock.setInterval(100);
    connect(&m_clock, &QTimer::timeout, this, [this] { advance(Clock::now()); });
}

void DealerTables::start(double pace)
{
    // Since the pace is a divisor, zero or a negative number counts as the plain pace of 1.
    m_pace = pace > 0 ? pace : 1;
    m_clock.start();
}

DealerTable::Balance DealerTables::balance() const
{
    // The balance is looked up at each call and not when the function is made, so one function
    // object shows money moved in the meantime.
    return [this](const Places::Player& player) {
        // A bot's money is on his seat. A human's is in the account book, and the seat's figure
        // stands in only when no account is found.
        if (player.bot)
            return player.gold;
        const std::optional<AccountBook::Account> account = m_accounts.find(player.username);
        return account ? account->gold : player.gold;
    };
}

DealerTable::Teller DealerTables::tellerOf(qint32 tableId)
{
    // The function holds the id, not a pointer, and finds the table anew for each notice; once the
    // table is gone, nothing is sent.
    return [this, tableId](const ScriptedReply& notice) {
        // Bots hear nothing: no connection is theirs.
        if (const Places::Table* table = m_places.table(tableId))
            for (const Places::Player& present : table->players)
                if (!present.bot)
                    m_server.pushTo(present.session, notice);
    };
}

DealerTable& DealerTables::roundOf(const PortalPlaces::Table& table)
{
    // The result refers into the hash. Inserting another table's round can move the entries, so
    // don't keep the reference across a call that may create one.
    auto found = m_rounds.find(table.id);
    if (found == m_rounds.end()) {
        // Lobby and stake are handed over once, when the round is made; later calls find it by id
        // alone.
        found = m_rounds.insert(table.id, DealerTable(table.lobbyId, table.id, table.bet));
        const qint32 tableId = table.id;
        // The house's tables take no fee; each human hears his own part of the end.
        found->payThrough(
            [this](Places::Table& at, const QList<MatchSettlement::Result>& results) {
                return MatchSettlement(m_accounts).settleHouseTable(at, results);
            },
            [this, tableId](const std::function<ScriptedReply(const Places::Player&)>& noticeFor) {
                if (const Places::Table* at = m_places.table(tableId))
                    for (const Places::Player& present : at->players)
                        if (!present.bot)
                            m_server.pushTo(present.session, noticeFor(present));
            });
    }
    return *found;
}

const DealerTable* DealerTables::round(qint32 tableId) const
{
    // Unlike roundOf this makes nothing: a table that no request or tick has reached yet gives
    // null.
    const auto found = m_rounds.constFind(tableId);
    return found == m_rounds.cend() ? nullptr : &*found;
}

PortalPlaces::Table* DealerTables::dealerTableOf(qint32 session)
{
    Places::Table* table = m_places.tableOf(session);
    return table && isDealerLobby(table->lobbyId) ? table : nullptr;
}

ScriptedReply DealerTables::join(const PortalRequest& request)
{
    const QJsonObject body = Places::body(request);
    // A missing or non-numeric field reads as -1, so a room number of zero or less means a quick
    // join.
    const qint32 roomId = body.value(QLatin1String("roomId")).toInt(-1);
    const qint32 asked = body.value(QLatin1String("zoneId")).toInt(-1);
    // A quick join names no lobby: it is the one the player watches.
    const qint32 zone = asked > 0 ? asked : m_places.watched(request.sessionId).value_or(-1);
    const qint64 stake = body.value(QLatin1String("bet")).toInteger(-1);
    Places::Table* table = roomId > 0 ? m_places.table(roomId) : nullptr;
    // A quick join takes the first table without a password whose bet fits. With a bet of 500 only
    // tables at 500 count; without one the stake is -1 and each open table will do.
    if (roomId <= 0 && isDealerLobby(zone))
        for (const Places::Table* open : m_places.tablesOf(zone))
            if (open->password.isEmpty() && (stake < 0 || open->bet == stake)) {
                // The list holds const tables, while joining adds a player, so the table is
                // fetched again in a form that can be changed.
                table = m_places.table(open->id);
                break;
            }
    // A table that was found decides by its own lobby, whatever zone the request names. A positive
    // room number that finds no table is passed on, even if the zone is the house's.
    const bool ours = table ? isDealerLobby(table->lobbyId) : roomId <= 0 && isDealerLobby(zone);
    if (!ours)
        return m_passJoin ? m_passJoin(request) : Places::reply(PortalTables::joinRoom, Places::badRequest);
    std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(PortalTables::joinRoom, Places::invalidSession);
    if (!table)
        return Places::reply(PortalTables::joinRoom, Places::badRequest);
    const qint32 tableId = table->id;
    DealerTable& round = roundOf(*table);
    // A session already at this table skips the joining and the notice and just gets the current
    // state again.
    if (!table->player(request.sessionId)) {
        // One table a player: any other seat of his ends first.
        for (const qint32 session : m_places.seatsOf(player->accountId))
            m_places.stand(session);
        // stand() has worked on the same tables since the pointer was taken, so it is fetched
        // again by id.
        table = m_places.table(tableId);
        // The newcomer enters without a seat of his own. He is added before the notice, so its
        // loop over the players covers him too.
        player->seat = DealerTable::standing;
        table->players.append(*player);
        qCInfo(lcDealer) << "a player comes to the house's table" << tableId;
        tellerOf(tableId)(Places::notice(1, {{QStringLiteral("userId"), player->accountId},
                                             {QStringLiteral("users"), QJsonArray{round.user(*player, balance())}}}));
    }
    QJsonObject reply = round.turnData(*table, balance(), Clock::now());
    reply.insert(QStringLiteral("userId"), player->accountId);
    return Places::reply(PortalTables::joinRoom, Places::success, reply);
}

ScriptedReply DealerTables::roomInformation(const PortalRequest& request)
{
    const Places::Table* table = dealerTableOf(request.sessionId);
    if (!table)
        return m_passInformation ? m_passInformation(request) : Places::reply(PortalTables::getRoomInfo, Places::notInTheRoom);
    return Places::reply(PortalTables::getRoomInfo, Places::success, roundOf(*table).turnData(*table, balance(), Clock::now()));
}

ScriptedReply DealerTables::act(const PortalRequest& request)
{
    Places::Table* table = dealerTableOf(request.sessionId);
    if (!table)
        return m_passAct ? m_passAct(request)
                         : Places::reply(PortalTables::updatePeers, Places::badRequest,
                                         {{QStringLiteral("desc"), QStringLiteral("not at a table")}});
    // The table was found through this very session, which is why the player is used without a
    // test.
    Places::Player& player = *table->player(request.sessionId);
    return roundOf(*table).act(*table, player, Places::body(request), tellerOf(table->id), balance());
}

bool DealerTables::tellSeats(qint32 tableId)
{
    const Places::Table* table = m_places.table(tableId);
    if (!table || !isNewLobby(table->lobbyId))
        return false;
    tellerOf(tableId)(Places::notice(seated, {{QStringLiteral("users"), roundOf(*table).users(*table, balance())}}));
    return true;
}

bool DealerTables::botBet(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    // The lobby is tested before roundOf, which would otherwise make a house round for a foreign
    // table.
    return table && isDealerLobby(table->lobbyId) && roundOf(*table).botBet(*table, tellerOf(tableId), balance());
}

std::optional<QString> DealerTables::orderBotBet(qint32 tableId, qint32 accountId, qint32 pot, qint64 amount)
{
    Places::Table* table = m_places.table(tableId);
    if (!table || !isDealerLobby(table->lobbyId))
        return QStringLiteral("no table of the house's");
    return roundOf(*table).orderBotBet(*table, accountId, pot, amount, tellerOf(tableId), balance());
}

void DealerTables::advance(Clock::time_point now)
{
    for (const qint32 lobbyId : dealerLobbies)
        for (const Places::Table* shown : m_places.tablesOf(lobbyId)) {
            // Advancing needs a table that can be changed. A house table without a round gets one
            // here, even if nobody has come yet.
            Places::Table& table = *m_places.table(shown->id);
            roundOf(table).advance(table, now, m_pace, tellerOf(table.id), balance());
        }
}

bool DealerTables::next(qint32 lobbyId)
{
    if (!isDealerLobby(lobbyId))
        return false;
    // A house lobby without tables still gives true.
    for (const Places::Table* table : m_places.tablesOf(lobbyId))
        roundOf(*table).endStateNow();
    return true;
}

bool DealerTables::endDeal(qint32 lobbyId)
{
    if (!isDealerLobby(lobbyId))
        return false;
    // The loop stops at the first table that refuses; tables before it have already been moved on.
    for (const Places::Table* table : m_places.tablesOf(lobbyId))
        if (!roundOf(*table).endDealNow())
            return false;
    return true;
}

bool DealerTables::fixThrow(qint32 lobbyId, const QList<qint32>& faces)
{
    // No tables gives false here, as there is nothing the throw could be kept for.
    const QList<const Places::Table*> tables = isDealerLobby(lobbyId) ? m_places.tablesOf(lobbyId) : QList<const Places::Table*>{};
    if (tables.isEmpty())
        return false;
    for (const Places::Table* table : tables)
        if (!roundOf(*table).fixThrow(faces))
            return false;
    return true;
}

bool DealerTables::makeLucky(qint32 lobbyId, qint32 pot, qint32 rate)
{
    // Only the old Xóc Đĩa and Bầu Cua tables have a lucky pot.
    if ((lobbyId != 19 && lobbyId != 20) || pot < 0 || pot >= pots || rate < 2)
        return false;
    // A rate of 1 is what an ordinary pot has, hence the lower limit of 2. The pot stays counted
    // from 0 here, and the settlement adds 1.
    for (const Places::Table* table : m_places.tablesOf(lobbyId))
        roundOf(*table).makeNextLucky({pot, rate});
    return true;
}
