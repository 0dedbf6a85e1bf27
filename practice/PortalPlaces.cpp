/*
 * Keeps the catalogue of lobbies, the open tables with the players seated at them, and which lobby
 * each watching session looks at. The constructor opens the standing tables in catalogue order;
 * others are opened on demand and vanish when their last player stands. Sessions are the key to a
 * seat, while an account may hold seats under several sessions. The rest turns tables and players
 * into the JSON bodies of replies and notices. Changing a seat here tells nobody: the caller sends
 * the notices.
 */
#include "PortalPlaces.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

// The pointer leads into `players`, so it must not be kept across a change of that list.
PortalPlaces::Player* PortalPlaces::Table::player(qint32 session)
{
    for (Player& seated : players)
        if (seated.session == session)
            return &seated;
    return nullptr;
}

const PortalPlaces::Player* PortalPlaces::Table::owner() const
{
    for (const Player& seated : players)
        if (seated.owner)
            return &seated;
    return nullptr;
}

// The first unoccupied seat in the lobby's seating order, or -1 at a full table. In lobby 26 with
// seat 0 taken, the answer is 2, not 1.
qint32 PortalPlaces::Table::freeSeat() const
{
    for (const qint32 seat : seatOrders(lobbyId))
        if (std::none_of(players.begin(), players.end(), [seat](const Player& seated) { return seated.seat == seat; }))
            return seat;
    return -1;
}

// Seat numbers in the order they are filled. Outside the card games they run from 0 up to the
// catalogue's seat count; card lobbies have fixed lists, and an id not in the catalogue falls to
// the default one. `open` takes a table's size from the length of this list, so a change here also
// changes how many can sit.
QList<qint32> PortalPlaces::seatOrders(qint32 lobbyId)
{
    const Lobby* where = lobby(lobbyId);
    if (where && where->group != cardGames) {
        QList<qint32> seats;
        for (qint32 seat = 0; seat < where->seats; ++seat)
            seats << seat;
        return seats;
    }
    switch (lobbyId) {
    case 25: return {0, 1};
    case 26:
    case 27: return {0, 2};
    default: return {0, 1, 2, 3};
    }
}

bool PortalPlaces::Table::hasHuman() const
{
    return std::any_of(players.cbegin(), players.cend(), [](const Player& seated) { return !seated.bot; });
}

// An `except` of 0 leaves nobody out. The portal's own players are passed over.
void PortalPlaces::Table::tell(GameServer& server, const ScriptedReply& notice, qint32 except) const
{
    for (const Player& seated : players)
        if (!seated.bot && (except == 0 || seated.session != except))
            server.pushTo(seated.session, notice);
}

PortalPlaces::PortalPlaces()
{
    for (const Lobby& lobby : lobbies()) {
        // The house's old tables play one table at a time, at the stake the app sets there.
        if (isHouseLobby(lobby.id)) {
            open(lobby.id, houseStake, {}).standing = true;
            // The numbers the lobby's other stakes would take stay unused, so later tables keep theirs.
            m_nextId += static_cast<qint32>(std::size(openingStakes)) - 1;
            continue;
        }
        // The roulette opens a table for each player who comes; the lottery has none.
        if (lobby.id == 36 || lobby.id == 23)
            continue;
        // One table for each opening stake. `standing` keeps it open in `stand` when the last
        // player leaves.
        for (const qint64 stake : openingStakes)
            open(lobby.id, stake, {}).standing = true;
    }
}

// Only an exact match counts; an amount between two stakes is refused.
bool PortalPlaces::isStakeOf(qint32 lobbyId, qint64 bet)
{
    if (isHouseLobby(lobbyId))
        return bet == houseStake;
    return std::find(std::begin(openingStakes), std::end(openingStakes), bet) != std::end(openingStakes);
}

const QList<PortalPlaces::Lobby>& PortalPlaces::lobbies()
{
    // The order matters: the constructor hands out table numbers going down this list, so an entry
    // put in the middle that draws on the common counter would move the numbers of the lobbies
    // after it. The list is built once and lives as long as the program, which lets `lobby` return
    // pointers into it.
    static const QList<Lobby> list{
        {7, "TLMNDL", cardGames, "Tiến Lên Miền Nam", 4},
        {9, "PHOM", cardGames, "Phỏm", 4},
        {11, "BACAY", cardGames, "Ba Cây", 6},
        {13, "MAUBINH", cardGames, "Mậu Binh", 4},
        {15, "LIENG", cardGames, "Liêng", 6},
        {16, "SAM", cardGames, "Sâm", 4},
        {17, "BACAY_GA", cardGames, "Ba Cây Gà", 6},
        {25, "TLMNDL_SOLO", cardGames, "Tiến Lên Solo", 2},
        {26, "PHOM_SOLO", cardGames, "Phỏm Solo", 2},
        {27, "SAM_SOLO", cardGames, "Sâm Solo", 2},
        {34, "XIDACH", cardGames, "Xì Dách", 6},
        {35, "POKER", cardGames, "Poker", 6},
        {18, "SLOT", slotGames, "Đập Hũ", 1},
        {19, "XOCDIA_OLD", folkGames, "Xóc đĩa", 8},
        {20, "BAUCUA_OLD", folkGames, "Bầu cua", 8},
        {33, "TAIXIU2", folkGames, "Tài Xỉu", 8},
        {28, "XOCDIA", folkGames, "Xóc đĩa mới", 6, false},
        {29, "BAUCUA", folkGames, "Bầu cua mới", 6, false},
        {36, "ROULETTE", folkGames, "Roulette", 1},
        {23, "LOTTERY_GAMES", miniGames, "Xổ Số", 1, true, true},
        // Two more machines on their own skins; listed last, so the tables before keep their numbers.
        {30, "SLOT2", slotGames, "Đập Hũ 2", 1, true, true},
        {37, "SLOT3", slotGames, "Đập Hũ 3", 1, true, true},
    };
    return list;
}

const PortalPlaces::Lobby* PortalPlaces::lobby(qint32 id)
{
    for (const Lobby& lobby : lobbies())
        if (lobby.id == id)
            return &lobby;
    return nullptr;
}

// Null for a number that is not open. A pointer to a table that is not standing dies when its last
// player stands.
PortalPlaces::Table* PortalPlaces::table(qint32 id)
{
    const auto found = m_tables.find(id);
    return found == m_tables.end() ? nullptr : &found->second;
}

PortalPlaces::Table* PortalPlaces::tableOf(qint32 session)
{
    for (auto& [id, table] : m_tables)
        if (table.player(session))
            return &table;
    return nullptr;
}

QList<const PortalPlaces::Table*> PortalPlaces::tablesOf(qint32 lobbyId) const
{
    QList<const Table*> list;
    for (const auto& [id, table] : m_tables)
        if (table.lobbyId == lobbyId)
            list << &table;
    return list;
}

// Counts the portal's own players along with the people.
qint32 PortalPlaces::playersIn(qint32 lobbyId) const
{
    qint32 count = 0;
    for (const Table* table : tablesOf(lobbyId))
        count += static_cast<qint32>(table->players.size());
    return count;
}

// Makes an empty table without checking the lobby or the stake; that is up to the caller.
PortalPlaces::Table& PortalPlaces::open(qint32 lobbyId, qint64 bet, const QString& password)
{
    // The tables of a lobby entered by number only, or added after the rest, count in a range of their
    // own (29001, 29002 …), so they never move the numbers of the other lobbies' tables.
    const Lobby* where = lobby(lobbyId);
    qint32 id = where && (!where->listed || where->ownNumbers) ? lobbyId * 1000 + 1 : m_nextId++;
    // Steps over numbers in use. In a lobby's own range the search starts at the bottom every
    // time, so the number of a closed table is given out again: with 29001 closed and 29002 open,
    // the next one is 29001.
    while (m_tables.count(id) > 0)
        ++id;
    Table& table = m_tables[id];
    table.id = id;
    table.lobbyId = lobbyId;
    table.bet = bet;
    table.password = password;
    table.seats = static_cast<qint32>(seatOrders(lobbyId).size());
    table.name = QStringLiteral("Bàn %1").arg(id);
    return table;
}

// Takes the session from its table and returns that table's number, or nothing when it had no
// seat. The number may already be closed on return, so look it up again before using it.
std::optional<qint32> PortalPlaces::stand(qint32 session)
{
    Table* table = tableOf(session);
    if (!table)
        return std::nullopt;
    // Both are read before the removal: afterwards the player's record is gone, and the table
    // itself may be too.
    const qint32 id = table->id;
    const bool wasOwner = table->player(session)->owner;
    table->players.removeIf([session](const Player& seated) { return seated.session == session; });
    if (table->players.isEmpty()) {
        table->started = false;
        if (!table->standing)
            m_tables.erase(id);
    } else if (wasOwner) {
        // The portal's own players own a table only where anyone banks.
        for (Player& seated : table->players)
            if (!seated.bot || anyoneBanks(table->lobbyId)) {
                seated.owner = true;
                break;
            }
    }
    return id;
}

// Sessions, not seat numbers. The list is a copy, so a caller can stand each of them while tables
// are being erased.
QList<qint32> PortalPlaces::seatsOf(qint32 accountId) const
{
    QList<qint32> sessions;
    for (const auto& [id, table] : m_tables)
        for (const Player& seated : table.players)
            if (seated.accountId == accountId)
                sessions << seated.session;
    return sessions;
}

// Watching is kept apart from sitting: this looks at no table.
std::optional<qint32> PortalPlaces::watched(qint32 session) const
{
    const auto found = m_watching.constFind(session);
    return found == m_watching.cend() ? std::nullopt : std::optional(*found);
}

QList<qint32> PortalPlaces::watchers(qint32 lobbyId) const
{
    QList<qint32> sessions;
    for (auto entry = m_watching.cbegin(); entry != m_watching.cend(); ++entry)
        if (entry.value() == lobbyId)
            sessions << entry.key();
    return sessions;
}

// The player as he would sit down, with no seat chosen yet. His gold is the balance at this moment
// and does not follow later bookings. Nothing comes back for a session without a user name or an
// account.
std::optional<PortalPlaces::Player> PortalPlaces::playerOf(const PortalRequest& request, const PortalSessions& sessions,
                                                           const AccountBook& accounts)
{
    const QString username = sessions.usernameOf(request.sessionId);
    if (username.isEmpty())
        return std::nullopt;
    const std::optional<AccountBook::Account> account = accounts.find(username);
    if (!account)
        return std::nullopt;
    return Player{.session = request.sessionId,
                  .accountId = account->id,
                  .username = account->username,
                  .displayName = account->displayName,
                  .gold = account->gold};
}

// A missing or malformed body becomes an empty object, so callers read their default values
// instead of handling an error.
QJsonObject PortalPlaces::body(const PortalRequest& request)
{
    return QJsonDocument::fromJson(request.json.value_or(QByteArray())).object();
}

QJsonObject PortalPlaces::roomInfo(const Table& table)
{
    return {{QStringLiteral("id"), table.id},
            {QStringLiteral("name"), table.name},
            {QStringLiteral("bet"), table.bet},
            {QStringLiteral("chipType"), 1},
            {QStringLiteral("max_player"), table.seats},
            {QStringLiteral("maxUsers"), table.seats},
            {QStringLiteral("curr_num_of_player"), static_cast<qint32>(table.players.size())},
            {QStringLiteral("locked"), !table.password.isEmpty()},
            {QStringLiteral("started"), table.started},
            {QStringLiteral("state"), table.started ? 1 : 0},
            {QStringLiteral("timeCountDown"), 0},
            {QStringLiteral("roomState"), table.started ? 1 : 0}};
}

QJsonObject PortalPlaces::user(const Player& player)
{
    QJsonObject user{{QStringLiteral("id"), player.accountId},
                     {QStringLiteral("username"), player.username},
                     {QStringLiteral("displayName"), player.displayName},
                     {QStringLiteral("gold"), player.gold},
                     {QStringLiteral("seatOrder"), player.seat},
                     {QStringLiteral("owner"), player.owner},
                     {QStringLiteral("isReady"), player.ready},
                     {QStringLiteral("isPlayer"), true}};
    // A player's picture is his profile's, which the game server does not keep: the app has it.
    if (player.avatar > 0)
        user.insert(QStringLiteral("avatar"), QString::number(player.avatar));
    // A person linked to a social account shows its picture where no picture of ours is chosen.
    if (const QString social = !player.bot && socialIdOf ? socialIdOf(player.accountId) : QString(); !social.isEmpty())
        user.insert(QStringLiteral("faceBookId"), social);
    return user;
}

QJsonObject PortalPlaces::users(const Table& table)
{
    QJsonArray list;
    for (const Player& seated : table.players)
        list.append(user(seated));
    return {{QStringLiteral("room"), roomInfo(table)}, {QStringLiteral("users"), list}};
}

ScriptedReply PortalPlaces::reply(quint8 code, quint8 result, const QJsonObject& body)
{
    return {.frames = {PortalFrame::response(code, result, QJsonDocument(body).toJson(QJsonDocument::Compact))}};
}

ScriptedReply PortalPlaces::notice(quint8 code, const QJsonObject& body)
{
    return {.frames = {PortalFrame::notification(code, QJsonDocument(body).toJson(QJsonDocument::Compact))}};
}

// A room that is open decides the lobby, even if the zone names another: roomId 29001 gives 29. A
// room number that is not open is passed over in favour of the zone, then of the watched lobby; -1
// means none was found.
qint32 PortalPlaces::lobbyOfJoin(const PortalRequest& request)
{
    const QJsonObject asked = body(request);
    const qint32 roomId = asked.value(QLatin1String("roomId")).toInt(-1);
    if (const Table* named = roomId > 0 ? table(roomId) : nullptr)
        return named->lobbyId;
    const qint32 zone = asked.value(QLatin1String("zoneId")).toInt(-1);
    // A quick join names no lobby: it is the one the player watches.
    return zone > 0 ? zone : watched(request.sessionId).value_or(-1);
}

// `player` must carry the same `session` as the argument, or the next call will not find his
// table. When he already sits in this lobby, that table comes back unchanged and `player` is not
// used.
PortalPlaces::Table& PortalPlaces::ownTable(qint32 lobbyId, Player player, qint32 session, bool* made)
{
    Table* table = tableOf(session);
    if (made)
        *made = !table || table->lobbyId != lobbyId;
    if (table && table->lobbyId == lobbyId)
        return *table;
    // One table a player: any other seat of his ends first, and this table is his own.
    for (const qint32 seated : seatsOf(player.accountId))
        stand(seated);
    // Opened at a bet of 0 with no password, and not marked standing here.
    Table& own = open(lobbyId, 0, {});
    player.seat = 0;
    own.players.append(player);
    return own;
}
