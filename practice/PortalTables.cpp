/*
 * Runs what players do at the tables: sitting down, opening, leaving, getting ready, chatting and
 * inviting, and hands the moves of a game on to m_matches. A handler finds the player or his table
 * by the session id, changes the seats in m_places and lets the others know through tellTable and
 * tellLobby. join and create both end in seat, and leave and seat both use standUp to end an old
 * place. Standing up can close a table, so this code notes the table's id first and looks the
 * table up again afterwards.
 */
#include "PortalTables.h"

#include "SamGame.h"

#include <QJsonArray>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcTables, "practice.tables")

using Places = PortalPlaces;

// For actions whose notice also reaches the player who acted; a reply besides it would tell him
// twice.
ScriptedReply confirmedByNotice() { return {.withhold = true}; }

// All the actions share one request code, so the refused type goes back with the reason to show
// which one failed.
ScriptedReply refusedAction(qint32 type, const char* why)
{
    return Places::reply(PortalTables::updatePeers, Places::badRequest,
                         {{QStringLiteral("type"), type}, {QStringLiteral("desc"), QString::fromUtf8(why)}});
}

// Lists the table's players and singles one out by "userId". After standUp, that id is of the
// player who left and is no longer in the list.
QJsonObject aboutPlayer(const Places::Table& table, qint32 accountId)
{
    QJsonObject body = Places::users(table);
    body.insert(QStringLiteral("userId"), accountId);
    return body;
}

/// What a player hears on sitting down: the table, who sits there, and the length of a turn.
QJsonObject seated(const Places::Table& table, qint32 accountId)
{
    QJsonObject body = aboutPlayer(table, accountId);
    body.insert(QStringLiteral("intervalPlay"), PortalTables::intervalPlay);
    return body;
}
}  // namespace

// Keeps references to all four arguments, and the handlers and callbacks capture `this`, so the
// arguments must outlive the object and the object must outlive the calls.
PortalTables::PortalTables(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places)
    : m_server(server), m_sessions(sessions), m_accounts(accounts), m_places(places)
{
    server.handle(joinRoom, [this](const PortalRequest& request) { return join(request); });
    server.handle(createRoom, [this](const PortalRequest& request) { return create(request); });
    server.handle(leaveRoom, [this](const PortalRequest& request) { return leave(request); });
    server.handle(getRoomInfo, [this](const PortalRequest& request) { return roomInformation(request); });
    server.handle(updatePeers, [this](const PortalRequest& request) { return act(request); });
    server.handle(chatRoom, [this](const PortalRequest& request) { return chat(request); });
    // Same handler as chatRoom; chat tells the two apart by the request's code.
    server.handle(emotion, [this](const PortalRequest& request) { return chat(request); });
    server.handle(iconChat, [this](const PortalRequest& request) { return icon(request); });
    server.handle(inviteToPlay, [this](const PortalRequest& request) { return invite(request); });
    followMatches();
    // A player who logs out leaves his table and his lobby, while his session is still known.
    QObject::connect(&server, &GameServer::requestReceived, &server, [this](const PortalRequest& request) {
        if (request.code == signOut) {
            standUpOrHold(request.sessionId);
            m_places.stopWatching(request.sessionId);
        }
    });
    // A session that a login elsewhere ended goes as at a logout.
    sessions.onDisplaced([this](qint32 session) {
        standUpOrHold(session);
        m_places.stopWatching(session);
    });
}

// A "roomId" above 0 names a table, and anything else is a quick join that searches a lobby. The
// order of the checks matters: a player who still has a seat is recognised before the tests for a
// full, started or locked table, which would otherwise turn him away from his own place.
ScriptedReply PortalTables::join(const PortalRequest& request)
{
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(joinRoom, Places::invalidSession);
    const QJsonObject body = Places::body(request);
    const qint32 roomId = body.value(QLatin1String("roomId")).toInt(-1);
    // -1 stands for no stake given. A 0 sent by the client counts as a stake and is tested as one.
    const qint64 bet = body.value(QLatin1String("bet")).toInteger(-1);
    Places::Table* table = nullptr;
    if (roomId > 0) {
        table = m_places.table(roomId);
    } else {
        // A quick join: the first open table of the lobby at the stake asked for, or any the player can afford.
        const qint32 zone = body.value(QLatin1String("zoneId")).toInt(-1);
        // A zone named in the request wins; without one, the lobby this session watches is used,
        // or 0 if it watches none.
        const qint32 lobby = zone > 0 ? zone : m_places.watched(request.sessionId).value_or(0);
        if (bet >= 0 && !Places::isStakeOf(lobby, bet)) {
            qCInfo(lcTables) << "a quick join at stake" << bet << "is refused: no stake of lobby" << lobby;
            return Places::reply(joinRoom, Places::invalidChip);
        }
        // Locked tables are passed over, so they can be joined only by their id. With stakes of
        // 100 and 500 open in that order, a request for 500 takes the second table, and one
        // without a stake takes the first if the player can afford it.
        for (const Places::Table* open : m_places.tablesOf(lobby))
            if (!open->isFull() && !open->started && open->password.isEmpty()
                && Places::affords(player->gold, open->bet) && (bet < 0 || open->bet == bet)) {
                // The search hands out const tables, so the one found is fetched again by its id
                // to get one that can be changed.
                table = m_places.table(open->id);
                break;
            }
    }
    // Reached for an unknown table id as well as for a quick join that found nothing.
    if (!table)
        return Places::reply(joinRoom, Places::badRequest);
    // The held seat is looked up by account as well as session, since the player may return on a
    // new connection. Giving the seat the new session makes notices reach him again, and no new
    // seat or "joined" notice is needed.
    if (Places::Player* held = heldSeat(*table, player->accountId, request.sessionId)) {
        // Back to the seat he kept: the match goes on with him.
        held->session = request.sessionId;
        m_away.remove(player->accountId);
        qCInfo(lcTables) << "a player comes back to his seat at table" << table->id;
        return Places::reply(joinRoom, Places::success, seated(*table, player->accountId));
    }
    // Already sitting here with this session: he gets the table once more, without a second seat
    // or a notice to the others.
    if (table->player(request.sessionId))
        return Places::reply(joinRoom, Places::success, seated(*table, player->accountId));
    // From here on the player is new to this table, and the first test that fails decides which
    // code he sees: full, started, password, then stake.
    if (table->isFull())
        return Places::reply(joinRoom, Places::invalidMaxPlayer);
    if (table->started)
        return Places::reply(joinRoom, Places::roomStarted);
    // A wrong password is a bad request, which the join popup reads as such.
    if (!table->password.isEmpty() && body.value(QLatin1String("password")).toString() != table->password)
        return Places::reply(joinRoom, Places::badRequest);
    if (!Places::affords(player->gold, table->bet)) {
        qCInfo(lcTables) << "a join of table" << table->id << "is refused: the player cannot cover its stake";
        return Places::reply(joinRoom, Places::invalidChip);
    }
    return seat(*player, *table);
}

// The player is taken by value because his seat number and ownership are filled in here. The table
// reference may be used only until the first standUp below.
ScriptedReply PortalTables::seat(PortalPlaces::Player player, PortalPlaces::Table& table)
{
    // The player's old seat may be at this very table, and his standing up may close it. The id is
    // therefore copied first and the table looked up again after the loop.
    const qint32 tableId = table.id;
    // One table a player: any seat of his under this or an older session ends first.
    for (const qint32 session : m_places.seatsOf(player.accountId))
        standUp(session);
    Places::Table* kept = m_places.table(tableId);
    if (!kept)
        return Places::reply(joinRoom, Places::badRequest);
    // Asked before the player is added, so he is not counted himself: whoever sits down at a table
    // without an owner becomes its owner.
    player.owner = kept->owner() == nullptr;
    player.seat = kept->freeSeat();
    kept->players.append(player);
    qCInfo(lcTables) << "a player sits down at table" << tableId;
    // The whole table, so the others seat everyone where he sits.
    tellTable(*kept, Places::notice(joined, aboutPlayer(*kept, player.accountId)), player.session);
    // Built before consider runs, so the answer shows the table as it was when he sat down,
    // whatever consider then does with it.
    ScriptedReply answer = Places::reply(joinRoom, Places::success, seated(*kept, player.accountId));
    m_matches.consider(tableId);
    return answer;
}

// The lobby is the one the session watches, not one named in the request, so a player who watches
// none cannot open a table.
ScriptedReply PortalTables::create(const PortalRequest& request)
{
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(createRoom, Places::invalidSession);
    const std::optional<qint32> lobby = m_places.watched(request.sessionId);
    if (!lobby)
        return Places::reply(createRoom, Places::badRequest);
    const QJsonObject body = Places::body(request);
    const qint64 bet = body.value(QLatin1String("bet")).toInteger(0);
    if (!Places::isStakeOf(*lobby, bet) || !Places::affords(player->gold, bet)) {
        qCInfo(lcTables) << "a table of stake" << bet << "in lobby" << *lobby
                         << "is refused: it is no stake of the lobby or the player cannot cover it";
        return Places::reply(createRoom, Places::invalidChip);
    }
    // Comes after all the checks, so that a refused request leaves no empty table behind.
    Places::Table& table = m_places.open(*lobby, bet, body.value(QLatin1String("password")).toString());
    const qint32 tableId = table.id;
    seat(*player, table);
    // seat's own answer is dropped, as it is a reply to a join and the opener needs one to
    // createRoom. The table is fetched again by id because seat may have closed other tables on
    // the way.
    const Places::Table* opened = m_places.table(tableId);
    QJsonObject room = Places::roomInfo(*opened);
    room.insert(QStringLiteral("currNumOfPlayer"), static_cast<qint32>(opened->players.size()));
    room.insert(QStringLiteral("maxPlayer"), opened->seats);
    // The notice has no content and only says that a table was opened. The opener is left out, as
    // his reply carries the room.
    tellLobby(*lobby, Places::notice(roomOpened, {}), request.sessionId);
    return Places::reply(createRoom, Places::success, {{QStringLiteral("room"), room}});
}

// Leaving is refused while the match runs. A player at no table still gets success, because
// standUp then does nothing; a repeated leave is answered like the first.
ScriptedReply PortalTables::leave(const PortalRequest& request)
{
    const Places::Table* table = m_places.tableOf(request.sessionId);
    if (table && table->started)
        return Places::reply(leaveRoom, Places::roomStarted,
                             {{QStringLiteral("desc"), QString::fromUtf8(matchRunning)}});
    standUp(request.sessionId);
    return Places::reply(leaveRoom, Places::success);
}

// Everything the notices need is read before the seat is given up, because afterwards the player
// is gone from the table and the table itself may be gone.
void PortalTables::standUp(qint32 session)
{
    Places::Table* table = m_places.tableOf(session);
    if (!table)
        return;
    const qint32 tableId = table->id;
    const qint32 lobbyId = table->lobbyId;
    const qint32 accountId = table->player(session)->accountId;
    const qint32 ownerBefore = table->owner() ? table->owner()->accountId : 0;
    // Also read in advance, as it decides what m_matches hears: abandon when the player leaves a
    // running match, consider when he leaves between matches.
    const bool midMatch = table->started;
    m_places.stand(session);
    if (midMatch)
        m_matches.abandon(tableId);
    else
        m_matches.consider(tableId);
    // The old pointer may no longer be valid after stand. If the table was closed, its lobby hears
    // of it in place of the table.
    const Places::Table* stays = m_places.table(tableId);
    if (!stays) {
        tellLobby(lobbyId, Places::notice(roomClosed, {}), session);
        return;
    }
    // A table can stay open with nobody at it; then there is no one to tell.
    if (stays->players.isEmpty())
        return;
    tellTable(*stays, Places::notice(left, aboutPlayer(*stays, accountId)));
    // Told only when the owner is another than before. If A owns the table and B leaves, nothing
    // is sent; if A leaves and B takes over, B's id goes out.
    if (const Places::Player* owner = stays->owner(); owner && owner->accountId != ownerBefore)
        tellTable(*stays, Places::notice(ownerPassed, {{QStringLiteral("userId"), owner->accountId}}));
}

// Starts from the seated players and lets m_matches.describe add to the same object, for the
// asker's account.
ScriptedReply PortalTables::roomInformation(const PortalRequest& request)
{
    const Places::Table* table = m_places.tableOf(request.sessionId);
    if (!table)
        return Places::reply(getRoomInfo, Places::notInTheRoom);
    QJsonObject room = Places::users(*table);
    // Mid-match it is the match as it stands, the asker's hand with it.
    m_matches.describe(table->id, m_places.tableOf(request.sessionId)->player(request.sessionId)->accountId, room);
    return Places::reply(getRoomInfo, Places::success, room);
}

// Sorts a table action by its "type". Getting ready and the list of players are dealt with here,
// moves go on to the matches, and any other type is refused by name. Without a table, every type
// is refused.
ScriptedReply PortalTables::act(const PortalRequest& request)
{
    const qint32 type = Places::body(request).value(QLatin1String("type")).toInt();
    Places::Table* table = m_places.tableOf(request.sessionId);
    if (!table)
        return refusedAction(type, "not at a table");
    switch (type) {
    case ready:
        return readiness(request.sessionId, *table, true);
    case unready:
        return readiness(request.sessionId, *table, false);
    case playersInRoom: {
        QJsonObject players = Places::users(*table);
        players.insert(QStringLiteral("type"), playersInRoom);
        return Places::reply(updatePeers, Places::success, players);
    }
    // The moves of all the games stand in one list; whether one suits the match at this table is
    // for m_matches.act to say. An empty answer from it means that no reply of its own is sent. As
    // case labels these codes must all differ, or the switch does not compile.
    case SheddingMatch::submit:
    case SheddingMatch::pass:
    case PhomMatches::draw:
    case PhomMatches::take:
    case PhomMatches::attach:
    case PhomMatches::layDown:
    case SamGame::declare:
    case SamGame::decline:
    // Mậu Binh's submission shares its code with Phỏm's lay-down: the match's game tells them apart.
    static_assert(MauBinhMatch::submitSuite == PhomMatches::layDown);
    // submitSuite has no label of its own, since a second label with layDown's value would not
    // compile. If the two codes ever part, the assertion stops the build, as submissions would
    // otherwise fall through to the refusal below.
    case MauBinhMatch::cancelSuite:
    case LiengMatch::raise:
    case LiengMatch::call:
    case LiengMatch::fold:
    case XiDachMatch::check:
        // The play, the pass, the declaration or the arrangement is confirmed by the notice everyone hears.
        return m_matches.act(request.sessionId, type, Places::body(request)).value_or(confirmedByNotice());
    // Goes straight to the Ba Cây part and not through act, and that part's own reply is sent
    // back.
    case BaCayMatch::setBet:
        return m_matches.baCay().stake(request.sessionId, Places::body(request));
    default:
        return refusedAction(type, "not offered at this table");
    }
}

ScriptedReply PortalTables::readiness(qint32 session, PortalPlaces::Table& table, bool isReady)
{
    if (table.started)
        return refusedAction(isReady ? ready : unready, "the match is running");
    // act found this table by the same session, which is why a seat is expected here without a
    // test.
    Places::Player* player = table.player(session);
    player->ready = isReady;
    // Everyone hears it, the player too: it is his confirmation.
    tellTable(table, Places::notice(isReady ? readied : unreadied, aboutPlayer(table, player->accountId)));
    return confirmedByNotice();
}

// Ends a match once: the flag is cleared with the first call, so a second returns false and sends
// no further notice.
bool PortalTables::finishMatch(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    if (!table || !table->started)
        return false;
    table->started = false;
    tellTable(*table, Places::notice(matchEnded, Places::users(*table)));
    return true;
}

// Serves both chatRoom and emotion. The line itself travels as a notice to the table, while the
// reply goes out under the request's own code and only acknowledges it. Someone without a seat is
// refused.
ScriptedReply PortalTables::chat(const PortalRequest& request)
{
    const Places::Table* table = m_places.tableOf(request.sessionId);
    const QJsonObject body = Places::body(request);
    const Places::Player* speaker = table ? m_places.tableOf(request.sessionId)->player(request.sessionId) : nullptr;
    if (!speaker)
        return Places::reply(request.code, Places::badRequest);
    const QString message = body.value(QLatin1String("message")).toString();
    // An emotion of type 1 is a text for the speaker's bubble; of type 2, an emoticon for the table's chat.
    const bool emoticon = request.code == emotion;
    if (emoticon && body.value(QLatin1String("type")).toInt() == 1)
        say(table->id, speaker->accountId, message);
    else
        tellTable(*table, Places::notice(chatLine, QJsonObject{{QStringLiteral("userId"), speaker->accountId},
                                                               {QStringLiteral("userName"), speaker->displayName},
                                                               {QStringLiteral("message"), message},
                                                               {QStringLiteral("pack"), body.value(QLatin1String("pack")).toString()},
                                                               {QStringLiteral("type"), emoticon ? 2 : 0}}));
    // The line's acknowledgement: type 0, no history.
    return Places::reply(request.code, Places::success, {{QStringLiteral("type"), 0}});
}

// No reply is sent in any case; if the emoticon is shown, the table's notice is the only sign of
// it.
ScriptedReply PortalTables::icon(const PortalRequest& request)
{
    const Places::Table* table = m_places.tableOf(request.sessionId);
    const Places::Player* sender = table ? m_places.tableOf(request.sessionId)->player(request.sessionId) : nullptr;
    if (sender)
        showEmoticon(table->id, sender->accountId, Places::body(request).value(QLatin1String("icon")).toInt());
    return ScriptedReply{.withhold = true};
}

namespace {
// Passes a missing table on as a missing player, so the callers need only one test for both.
const PortalPlaces::Player* seatedAt(const PortalPlaces::Table* table, qint32 accountId)
{
    if (!table)
        return nullptr;
    for (const PortalPlaces::Player& player : table->players)
        if (player.accountId == accountId)
            return &player;
    return nullptr;
}
}  // namespace

// The common part of say and roomLine, which differ in the notice's code and type. Nothing is
// sent, and false comes back, for an unknown table, a speaker who does not sit there or an empty
// text.
bool PortalTables::tellLine(qint32 tableId, qint32 accountId, const QString& text, quint8 notice, qint32 type)
{
    const Places::Table* table = m_places.table(tableId);
    const Places::Player* speaker = seatedAt(table, accountId);
    if (!speaker || text.isEmpty())
        return false;
    tellTable(*table, Places::notice(notice, QJsonObject{{QStringLiteral("userId"), speaker->accountId},
                                                         {QStringLiteral("userName"), speaker->displayName},
                                                         {QStringLiteral("message"), text},
                                                         {QStringLiteral("type"), type}}));
    return true;
}

bool PortalTables::say(qint32 tableId, qint32 accountId, const QString& text)
{
    return tellLine(tableId, accountId, text, seatChatLine, 1);
}

// Uses the same code and type 0 as a plain line sent through chatRoom, so clients get it in the
// same form.
bool PortalTables::roomLine(qint32 tableId, qint32 accountId, const QString& text)
{
    return tellLine(tableId, accountId, text, chatLine, 0);
}

// Numbers start at 1, so a request without an "icon", which icon reads as 0, shows nothing.
bool PortalTables::showEmoticon(qint32 tableId, qint32 accountId, qint32 number)
{
    const Places::Table* table = m_places.table(tableId);
    if (!seatedAt(table, accountId) || number < 1)
        return false;
    // The player is named "from_user" here, where the chat notices say "userId".
    tellTable(*table, Places::notice(seatIcon, QJsonObject{{QStringLiteral("from_user"), accountId},
                                                           {QStringLiteral("icon"), number}}));
    return true;
}

// Invites everyone who watches the lobby and sits at no table; the request itself names nobody. A
// full or started table is refused, as join would turn the guests away. The card carries no
// password, so a guest at a locked table still has to give it.
ScriptedReply PortalTables::invite(const PortalRequest& request)
{
    const Places::Table* table = m_places.tableOf(request.sessionId);
    if (!table || table->isFull() || table->started)
        return Places::reply(inviteToPlay, Places::badRequest);
    const QJsonObject card{{QStringLiteral("type"), 1},
                           {QStringLiteral("bet"), table->bet},
                           {QStringLiteral("roomId"), table->id},
                           {QStringLiteral("zoneId"), table->lobbyId}};
    for (const qint32 session : m_places.watchers(table->lobbyId))
        if (!m_places.tableOf(session))
            m_server.pushTo(session, Places::notice(invitation, card));
    return Places::reply(inviteToPlay, Places::success);
}

// Opens a table without anyone sitting down at it. The lobby must exist, the stake must be one of
// its own and the password must not be empty; otherwise nothing is opened.
std::optional<qint32> PortalTables::openLocked(qint32 lobbyId, qint64 bet, const QString& password)
{
    if (!Places::lobby(lobbyId) || !Places::isStakeOf(lobbyId, bet) || password.isEmpty())
        return std::nullopt;
    Places::Table& table = m_places.open(lobbyId, bet, password);
    table.standing = true;
    // No player's session opened this table, so 0 is passed and the watchers all hear of it.
    tellLobby(lobbyId, Places::notice(roomOpened, {}), 0);
    return table.id;
}

// `except` is the session to leave out, such as the newcomer in seat, whose reply already shows
// him the table.
void PortalTables::tellTable(const PortalPlaces::Table& table, const ScriptedReply& notice, qint32 except)
{
    table.tell(m_server, notice, except);
}

// Reaches the sessions watching the lobby, not those at its tables as such. create leaves out the
// opener and standUp the player who left.
void PortalTables::tellLobby(qint32 lobbyId, const ScriptedReply& notice, qint32 except)
{
    for (const qint32 session : m_places.watchers(lobbyId))
        if (session != except)
            m_server.pushTo(session, notice);
}
