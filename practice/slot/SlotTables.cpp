/*
 * Puts the slot lobbies in front of the portal's handlers for room lists, joins and table actions.
 * Each request is first tested for a slot lobby, and others go on to the handler that was there
 * before. A join seats the player in the room with the asked bet, and his later actions are led by
 * that seat to a spin or a history. The link from room to fund is cached here, while the fund's
 * money stays in the account book.
 */
#include "SlotTables.h"

#include "PortalLobby.h"
#include "PortalTables.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QTimer>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcSlot, "practice.slot")

using Places = PortalPlaces;

// A missing or non-integer value becomes -1, which is no slot lobby and no known action type.
qint32 asked(const QJsonObject& body, const char* key)
{
    return body.value(QLatin1String(key)).toInt(-1);
}
}  // namespace

bool SlotTables::isSlotLobby(qint32 lobbyId)
{
    return std::ranges::find(lobbyIds, lobbyId) != std::end(lobbyIds);
}

// The old handlers must be fetched in the initializer list, before the body registers the new
// ones; otherwise the pass-on would call itself without end.
SlotTables::SlotTables(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places,
                       const QString& recordsPath, QObject* parent)
    : QObject(parent), m_server(server), m_sessions(sessions), m_accounts(accounts), m_places(places),
      m_records(recordsPath),
      m_passRooms(server.handler(PortalLobby::getRooms)), m_passJoin(server.handler(PortalTables::joinRoom)),
      m_passAct(server.handler(PortalTables::updatePeers))
{
    server.handle(PortalLobby::getRooms, [this](const PortalRequest& request) { return rooms(request); });
    server.handle(PortalTables::joinRoom, [this](const PortalRequest& request) { return join(request); });
    server.handle(PortalTables::updatePeers, [this](const PortalRequest& request) { return act(request); });
}

// Faces out of range are refused and leave any fixed earlier in place. The fixed faces serve one
// spin, and a trial uses them up too.
bool SlotTables::fixFaces(const SlotRules::Faces& faces)
{
    if (!SlotRules::soundFaces(faces))
        return false;
    m_fixed = faces;
    return true;
}

// Uses find rather than [], so that asking adds no entry for a player without free spins.
qint32 SlotTables::freeSpins(qint32 accountId, qint32 tableId) const
{
    const auto found = m_free.find({accountId, tableId});
    return found == m_free.end() ? 0 : found->second;
}

// Looks in the cache, then among the book's open pots, and only then opens a new pot and moves the
// seed into it from the house. At a line bet of 100 the seed is 2000 × 100 = 200000. A failure is
// not cached, so the next call tries again.
std::optional<qint64> SlotTables::potOf(const PortalPlaces::Table& table)
{
    if (const auto found = m_pots.find(table.id); found != m_pots.end())
        return found->second;
    // A fund outlives the portal: the room's open pot is its fund.
    for (const AccountBook::Pot& pot : m_accounts.openPots())
        if (pot.lobbyId == table.lobbyId && pot.tableId == table.id)
            return m_pots[table.id] = pot.id;
    const Chips seed = Chips(table.bet) * seedLines;
    const qint64 pot = seed.valid() ? m_accounts.openPot(table.lobbyId, table.id, table.bet) : 0;
    if (pot == 0 || !m_accounts.stakeIntoPot(pot, {AccountBook::house, *seed, false})) {
        qCWarning(lcSlot) << "room" << table.id << "has no fund:" << m_accounts.error();
        return std::nullopt;
    }
    return m_pots[table.id] = pot;
}

std::optional<qint64> SlotTables::fund(const PortalPlaces::Table& table)
{
    const std::optional<qint64> pot = potOf(table);
    return pot ? std::optional(m_accounts.heldIn(*pot)) : std::nullopt;
}

// Does not go through potOf, which could open and seed a pot. For each room it takes the cached
// pot, else a matching open one, else the seed the room would start with. A slot lobby without
// rooms gives 0.
std::optional<qint64> SlotTables::largestFund(qint32 lobbyId) const
{
    if (!isSlotLobby(lobbyId))
        return std::nullopt;
    const QList<AccountBook::Pot> open = m_accounts.openPots();
    qint64 largest = 0;
    for (const Places::Table* table : m_places.tablesOf(lobbyId)) {
        std::optional<qint64> held;
        if (const auto found = m_pots.find(table->id); found != m_pots.end())
            held = m_accounts.heldIn(found->second);
        for (const AccountBook::Pot& pot : open)
            if (!held && pot.lobbyId == lobbyId && pot.tableId == table->id)
                held = m_accounts.heldIn(pot.id);
        const Chips seed = Chips(table->bet) * seedLines;
        largest = std::max(largest, held.value_or(seed.valid() ? *seed : 0));
    }
    return largest;
}

ScriptedReply SlotTables::rooms(const PortalRequest& request)
{
    const qint32 lobbyId = asked(Places::body(request), "lobbyId");
    // The lobby is tested before the session, so that requests for other lobbies reach their own
    // handler with nothing decided here.
    if (!isSlotLobby(lobbyId))
        return m_passRooms ? m_passRooms(request) : Places::reply(PortalLobby::getRooms, Places::badRequest);
    if (m_sessions.usernameOf(request.sessionId).isEmpty())
        return Places::reply(PortalLobby::getRooms, Places::invalidSession);
    QJsonArray list;
    for (const Places::Table* table : m_places.tablesOf(lobbyId))
        list.append(QJsonObject{{QStringLiteral("id"), table->id},
                                {QStringLiteral("bet"), table->bet},
                                {QStringLiteral("funds"), fund(*table).value_or(0)}});
    return Places::reply(PortalLobby::getRooms, Places::success, {{QStringLiteral("rooms"), list}});
}

ScriptedReply SlotTables::join(const PortalRequest& request)
{
    const QJsonObject body = Places::body(request);
    // A request without a positive zoneId means the lobby this session is watching.
    const qint32 zone = asked(body, "zoneId") > 0 ? asked(body, "zoneId") : m_places.watched(request.sessionId).value_or(-1);
    if (!isSlotLobby(zone))
        return m_passJoin ? m_passJoin(request) : Places::reply(PortalTables::joinRoom, Places::badRequest);
    std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(PortalTables::joinRoom, Places::invalidSession);
    const qint64 bet = body.value(QLatin1String("bet")).toInteger(-1);
    Places::Table* room = nullptr;
    // A bet of 1000 picks the room with that line bet, and a positive bet that no room has leaves
    // none. A missing bet, or one of 0 or less, takes the first room. The listed tables are const,
    // so the one to change is fetched by its id.
    for (const Places::Table* table : m_places.tablesOf(zone))
        if (table->bet == bet || (!room && bet <= 0))
            room = m_places.table(table->id);
    if (!room)
        return Places::reply(PortalTables::joinRoom, Places::badRequest, {{QStringLiteral("desc"), QStringLiteral("no such room")}});
    // A session already seated here keeps its place and gets the same answer again.
    if (!room->player(request.sessionId)) {
        // One table a player: a seat anywhere else ends first. A slot room holds whoever comes.
        for (const qint32 session : m_places.seatsOf(player->accountId))
            m_places.stand(session);
        player->seat = 0;
        room->players.append(*player);
    }
    QJsonObject reply = Places::users(*room);
    reply.insert(QStringLiteral("userId"), player->accountId);
    return Places::reply(PortalTables::joinRoom, Places::success, reply);
}

ScriptedReply SlotTables::act(const PortalRequest& request)
{
    Places::Table* table = m_places.tableOf(request.sessionId);
    if (!table || !isSlotLobby(table->lobbyId))
        return m_passAct ? m_passAct(request)
                         : Places::reply(PortalTables::updatePeers, Places::badRequest,
                                         {{QStringLiteral("desc"), QStringLiteral("not at a table")}});
    const QJsonObject body = Places::body(request);
    // A copy, because a spin writes the new balance to the seated record while it still reads this
    // one.
    const Places::Player player = *table->player(request.sessionId);
    const qint32 type = asked(body, "type");
    if (type == spinType)
        return spin(*table, player, body, request.sessionId);
    if (type == ownSpinsType || type == fundWinsType)
        return history(*table, player, type);
    return Places::reply(PortalTables::updatePeers, Places::badRequest, {{QStringLiteral("desc"), QStringLiteral("no such play")}});
}
