/*
 * Answers the requests with which a client finds its way from games to lobbies to tables, and
 * sends notices and money changes to connected players. Tables, watchers and player counts come
 * from the shared places object, accounts and balances from the account book, and a request whose
 * session has no user is answered as an invalid session. Entering or subscribing to a lobby starts
 * a watch on it and leaving ends it, while the list requests only read. Money goes the other way:
 * it is booked first and the new balance is then pushed to the player's session.
 */
#include "PortalLobby.h"

#include <QJsonArray>
#include <algorithm>

namespace {
using Places = PortalPlaces;

// A key that is missing or is not a whole number gives -1, so the handlers need no separate test
// for it.
qint32 requested(const PortalRequest& request, const char* key)
{
    return Places::body(request).value(QLatin1String(key)).toInt(-1);
}

// Keeps the opening stakes no greater than `within`: with stakes of 100, 500 and 1000, a limit of
// 600 would leave the first two. A stake equal to the limit stays in.
QJsonArray stakes(qint64 within)
{
    QJsonArray list;
    for (const qint64 stake : Places::openingStakes)
        if (stake <= within)
            list.append(stake);
    return list;
}
}  // namespace

PortalLobby::PortalLobby(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places)
    : m_server(server), m_sessions(sessions), m_accounts(accounts), m_places(places)
{
    server.handle(listLobbies, [this](const PortalRequest& request) { return lobbyList(request); });
    server.handle(lobbyStatus, [this](const PortalRequest& request) { return counters(request); });
    server.handle(subscribeGame, [this](const PortalRequest& request) { return enterGame(request); });
    server.handle(joinLobby, [this](const PortalRequest& request) { return enterLobby(request); });
    server.handle(subscribeLobby, [this](const PortalRequest& request) { return subscribe(request); });
    // One handler serves all three codes and tells them apart by the request's own code, which it
    // also puts in the reply.
    for (const quint8 code : {leaveLobby, unsubscribeLobby, unsubscribeGame})
        server.handle(code, [this](const PortalRequest& request) { return leave(request); });
    server.handle(listRoom, [this](const PortalRequest& request) { return roomList(request); });
    server.handle(getRooms, [this](const PortalRequest& request) { return slotRooms(request); });
}

// The callback may be unset, and the count is then 0.
qint32 PortalLobby::miniPlayersOf(const MiniLobby& mini) const { return miniPlayers ? miniPlayers(mini.game) : 0; }

// The "tables" number has two meanings. A lobby for which slotFund gives a value shows that fund,
// even when it is 0; the others, and all of them while the callback is unset, show how many tables
// are open. lobbyList and counters both use this, so the two replies agree.
qint64 PortalLobby::tablesField(qint32 lobbyId) const
{
    if (const std::optional<qint64> fund = slotFund ? slotFund(lobbyId) : std::nullopt)
        return *fund;
    return static_cast<qint64>(m_places.tablesOf(lobbyId).size());
}

bool PortalLobby::live(const PortalRequest& request) const
{
    return !m_sessions.usernameOf(request.sessionId).isEmpty();
}

// Needs the whole player and not just a live session, because "play" counts the account's own
// matches in each lobby.
ScriptedReply PortalLobby::lobbyList(const PortalRequest& request) const
{
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(listLobbies, Places::invalidSession);
    QJsonArray lobbies;
    // One counter runs through all three groups, so the order numbers go on without a gap:
    // ordinary lobbies, then mini games, then the tableless ones.
    qint32 order = 0;
    const auto listed = [&](const Places::Lobby& lobby) {
        lobbies.append(QJsonObject{{QStringLiteral("id"), lobby.id},
                                   {QStringLiteral("gameId"), lobby.group},
                                   {QStringLiteral("name"), QString::fromUtf8(lobby.code)},
                                   {QStringLiteral("order"), order++},
                                   {QStringLiteral("status"), 1},
                                   {QStringLiteral("play"), m_accounts.matchesIn(player->accountId, lobby.id)},
                                   {QStringLiteral("tables"), tablesField(lobby.id)},
                                   {QStringLiteral("players"), m_places.playersIn(lobby.id)}});
    };
    // Tableless lobbies are passed over here because they are added at the end; without the test a
    // listed one would appear twice.
    for (const Places::Lobby& lobby : Places::lobbies())
        if (lobby.listed && !isTableless(lobby.id))
            listed(lobby);
    // The mini games float over the lobby: each lists one table, which its subscribers play.
    for (const MiniLobby& mini : miniLobbies)
        lobbies.append(QJsonObject{{QStringLiteral("id"), mini.id},
                                   {QStringLiteral("gameId"), Places::miniGames},
                                   {QStringLiteral("name"), QString::fromUtf8(mini.code)},
                                   {QStringLiteral("order"), order++},
                                   {QStringLiteral("status"), 1},
                                   {QStringLiteral("play"), 0},
                                   {QStringLiteral("tables"), 1},
                                   {QStringLiteral("players"), miniPlayersOf(mini)}});
    // Each id here must be known to Places::lobby, whose result is used without a null test. These
    // lobbies are added whatever their listed flag says.
    for (const qint32 id : tablelessLobbies)
        listed(*Places::lobby(id));
    return Places::reply(listLobbies, Places::success, {{QStringLiteral("lobbies"), lobbies}});
}

// The short form of the lobby list, for refreshing its numbers. Tableless lobbies need no group of
// their own here, since they come with the others when they are listed. The keys differ from
// lobbyList's: "zoneId" for the id and "player" in the singular.
ScriptedReply PortalLobby::counters(const PortalRequest& request) const
{
    if (!live(request))
        return Places::reply(lobbyStatus, Places::invalidSession);
    QJsonArray list;
    for (const Places::Lobby& lobby : Places::lobbies())
        if (lobby.listed)
            list.append(
                QJsonObject{{QStringLiteral("zoneId"), lobby.id},
                            {QStringLiteral("tables"), tablesField(lobby.id)},
                            {QStringLiteral("player"), m_places.playersIn(lobby.id)}});
    for (const MiniLobby& mini : miniLobbies)
        list.append(QJsonObject{{QStringLiteral("zoneId"), mini.id},
                                {QStringLiteral("tables"), 1},
                                {QStringLiteral("player"), miniPlayersOf(mini)}});
    return Places::reply(lobbyStatus, Places::success, {{QStringLiteral("list"), list}});
}

// Only checks that the game is known; nothing is recorded, so there is nothing to undo when the
// client unsubscribes from it.
ScriptedReply PortalLobby::enterGame(const PortalRequest& request) const
{
    if (!live(request))
        return Places::reply(subscribeGame, Places::invalidSession);
    return Places::reply(subscribeGame, isGame(requested(request, "gameId")) ? Places::success : Places::badRequest);
}

bool PortalLobby::isTableless(qint32 lobbyId)
{
    return std::find(std::begin(tablelessLobbies), std::end(tablelessLobbies), lobbyId) != std::end(tablelessLobbies);
}

bool PortalLobby::isGame(qint32 gameId)
{
    return std::find(std::begin(games), std::end(games), gameId) != std::end(games);
}

ScriptedReply PortalLobby::enterLobby(const PortalRequest& request)
{
    if (!live(request))
        return Places::reply(joinLobby, Places::invalidSession);
    const qint32 lobbyId = requested(request, "lobbyId");
    // Tested before the watch is set, so a refused request leaves the session's present watch as
    // it was.
    if (!Places::lobby(lobbyId))
        return Places::reply(joinLobby, Places::badRequest);
    m_places.watch(request.sessionId, lobbyId);
    return Places::reply(joinLobby, Places::success);
}

// Sets the same watch as enterLobby, so a client that subscribes without joining first is watching
// too. The reply adds the lobby's title and its stakes.
ScriptedReply PortalLobby::subscribe(const PortalRequest& request)
{
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(subscribeLobby, Places::invalidSession);
    const Places::Lobby* lobby = Places::lobby(requested(request, "lobbyId"));
    if (!lobby)
        return Places::reply(subscribeLobby, Places::badRequest);
    m_places.watch(request.sessionId, lobby->id);
    // The largest qint64 as the limit lets the whole list of stakes through; the second list stops
    // at the player's gold. Both give "koin" as an empty list, so the key is still there for the
    // client.
    const QJsonObject bets{{QStringLiteral("gold"), stakes(std::numeric_limits<qint64>::max())},
                           {QStringLiteral("koin"), QJsonArray()}};
    const QJsonObject affordable{{QStringLiteral("gold"), stakes(player->gold)},
                                 {QStringLiteral("koin"), QJsonArray()}};
    return Places::reply(subscribeLobby, Places::success,
                         {{QStringLiteral("desc"), QString::fromUtf8(lobby->title)},
                          {QStringLiteral("listBet"), bets},
                          {QStringLiteral("listBetAvailable"), affordable}});
}

ScriptedReply PortalLobby::leave(const PortalRequest& request)
{
    // Leaving the lobby ends its watch; leaving the game's subscription asks nothing more.
    if (request.code == leaveLobby || request.code == unsubscribeLobby)
        m_places.stopWatching(request.sessionId);
    return Places::reply(request.code, live(request) ? Places::success : Places::invalidSession);
}

// The lobby's id comes as "zoneId" here but as "lobbyId" in slotRooms. A table's password is not
// sent, only whether it has one.
ScriptedReply PortalLobby::roomList(const PortalRequest& request) const
{
    if (!live(request))
        return Places::reply(listRoom, Places::invalidSession);
    QJsonArray rooms;
    for (const Places::Table* table : m_places.tablesOf(requested(request, "zoneId")))
        rooms.append(QJsonObject{{QStringLiteral("id"), table->id},
                                 {QStringLiteral("roomState"), table->started ? 1 : 0},
                                 {QStringLiteral("bet"), table->bet},
                                 {QStringLiteral("minGold"), table->minGold()},
                                 {QStringLiteral("name"), table->name},
                                 {QStringLiteral("currNumOfPlayer"), static_cast<qint32>(table->players.size())},
                                 {QStringLiteral("maxPlayer"), table->seats},
                                 {QStringLiteral("locked"), !table->password.isEmpty()},
                                 {QStringLiteral("chipType"), 1}});
    return Places::reply(listRoom, Places::success, {{QStringLiteral("rooms"), rooms}});
}

// Lists tables by the same lookup as roomList, but in the form that Places::roomInfo gives them.
ScriptedReply PortalLobby::slotRooms(const PortalRequest& request) const
{
    if (!live(request))
        return Places::reply(getRooms, Places::invalidSession);
    QJsonArray rooms;
    for (const Places::Table* table : m_places.tablesOf(requested(request, "lobbyId")))
        rooms.append(Places::roomInfo(*table));
    return Places::reply(getRooms, Places::success, {{QStringLiteral("rooms"), rooms}});
}

bool PortalLobby::notify(quint8 code, QByteArrayView json, qint32 session)
{
    const ScriptedReply notice{.frames = {PortalFrame::notification(code, json)}};
    // Session 0 means no session in particular, and the result is then true whatever becomes of
    // the push. Since sessionOf gives 0 for a player who is not connected, a caller must test for
    // that first, or a notice meant for one player goes out to all.
    if (session == 0) {
        m_server.push(notice);
        return true;
    }
    return m_server.pushTo(session, notice);
}

// The order of the steps matters: the session is looked up before the booking, so a player who is
// not connected gets NotConnected and the balance stays unchanged. A refused booking sends
// nothing.
PortalLobby::MoneyResult PortalLobby::sendMoney(const QString& username, qint64 change, const MoneyNotice& notice)
{
    const std::optional<AccountBook::Account> account = m_accounts.find(username);
    if (!account)
        return MoneyResult::NoAccount;
    const qint32 session = m_sessions.sessionOf(account->username);
    if (session == 0)
        return MoneyResult::NotConnected;
    const std::optional<qint64> total = m_accounts.book(account->id, change, notice.type);
    if (!total)
        return MoneyResult::Refused;
    // The client is told the balance that the booking returned, not the one read with the account,
    // and the type that went into the book.
    QJsonObject money = moneyBody(*total, change, notice.type, notice.popup);
    if (!notice.message.isEmpty())
        money.insert(QStringLiteral("message"), notice.message);
    // The gold is booked by now, so the result is Booked even if the push does not reach the
    // session.
    m_server.pushTo(session, Places::notice(moneyChanged, money));
    return MoneyResult::Booked;
}

// `total` is the balance after the change: 1000 gold and a change of -200 are sent as total 800,
// change -200. The gift codes build their notices with this too, so a changed key reaches both.
QJsonObject PortalLobby::moneyBody(qint64 total, qint64 change, qint32 type, bool popup)
{
    return {{QStringLiteral("total"), total},
            {QStringLiteral("change"), change},
            {QStringLiteral("type"), type},
            {QStringLiteral("chipType"), 1},
            {QStringLiteral("isShowPopup"), popup}};
}

// Books with the type, popup and message that a default MoneyNotice holds.
PortalLobby::MoneyResult PortalLobby::sendMoney(const QString& username, qint64 change)
{
    return sendMoney(username, change, MoneyNotice{});
}
