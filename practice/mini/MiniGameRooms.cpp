/*
 * Keeps which stake level each session has subscribed to in each mini game, and routes the games'
 * requests. A request passes the session check first, then subscribing is handled here, and
 * everything else needs a subscription. Unsubscribing is also handled here, while other types go
 * to the answer the game registered through `play`. Fund amounts come from the callback given to
 * `readFunds`, and `tellJackpot` pushes changes to the sessions recorded here.
 */
#include "MiniGameRooms.h"

#include "PortalPlaces.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <limits>

namespace {
Q_LOGGING_CATEGORY(lcMini, "practice.mini")

using Places = PortalPlaces;
const QString idKey = QStringLiteral("id");
const QString jackpotKey = QStringLiteral("jackpot");
}  // namespace

MiniGameRooms::MiniGameRooms(GameServer& server, PortalSessions& sessions) : m_server(server), m_sessions(sessions)
{
    for (const quint8 game : games)
        server.handle(game, [this, game](const PortalRequest& request) { return answer(game, request); });
    // A player who signs out, or whose connection goes, leaves every room.
    QObject::connect(&server, &GameServer::requestReceived, &server, [this](const PortalRequest& request) {
        if (request.code == PortalSessions::signOutCode)
            leaveAll(request.sessionId);
    });
    QObject::connect(&server, &GameServer::sessionLost, &server, [this](qint32 session) { leaveAll(session); });
    // Leaving by any of these three ways skips the `left` hook, which runs only on an unsubscribe
    // request. A game with something to settle has to listen for them itself. Erasing a session
    // that holds nothing does no harm, so two of them may fire for one session.
    sessions.onDisplaced([this](qint32 session) { leaveAll(session); });
}

QList<qint64> MiniGameRooms::levels(qint32 game)
{
    switch (game) {
    case miniTaiXiu: return {0};
    case miniPoker: return {100, 1000, 10000};
    case highLow: return {1000, 10000, 100000};
    default: return {};
    }
}

std::optional<qint64> MiniGameRooms::jackpot(qint32 game, qint64 level) const
{
    // Until `readFunds` has been called there is no callback to ask, and every level counts as
    // having no fund.
    if (!m_readFunds || game == miniTaiXiu || !levels(game).contains(level))
        return std::nullopt;
    return m_readFunds(game, level);
}

void MiniGameRooms::tellJackpot(qint32 game, qint64 level, qint64 fund)
{
    // The notice names the game but not the level. That is enough, because a session holds one
    // level a game at most.
    const ScriptedReply notice = Places::notice(roomChanged, {{idKey, game}, {jackpotKey, fund}});
    // The default -1 is no game's level, so sessions without this game are passed over.
    for (const auto& [session, held] : m_subscribed)
        if (held.value(game, -1) == level)
            m_server.pushTo(session, notice);
}

// Absence is told apart from level 0, which is the real level of mini Tài Xỉu; callers must test
// the optional, not the number.
std::optional<qint64> MiniGameRooms::subscription(qint32 session, qint32 game) const
{
    const auto held = m_subscribed.find(session);
    if (held == m_subscribed.end() || !held->second.contains(game))
        return std::nullopt;
    return held->second.value(game);
}

QList<qint32> MiniGameRooms::subscribers(qint32 game) const
{
    QList<qint32> list;
    for (const auto& [session, held] : m_subscribed)
        if (held.contains(game))
            list.append(session);
    return list;
}

ScriptedReply MiniGameRooms::answer(quint8 game, const PortalRequest& request)
{
    if (m_sessions.usernameOf(request.sessionId).isEmpty())
        return Places::reply(game, Places::invalidSession);
    const QJsonObject body = Places::body(request);
    const qint32 type = body.value(Places::typeKey).toInt(-1);
    const std::optional<qint64> held = subscription(request.sessionId, game);
    if (type == subscribe) {
        const qint64 level = body.value(QLatin1String("bet")).toInteger(-1);
        // A missing bet or chip type reads as -1 and is refused. Nothing is stored before this
        // test, so an earlier subscription stays as it was.
        if (!levels(game).contains(level) || body.value(QLatin1String("chipType")).toInt(-1) != chipType) {
            qCInfo(lcMini) << "a subscription to" << game << "at a stake it lacks is refused";
            return Places::reply(game, Places::badRequest, {{Places::typeKey, unsubscribe}});
        }
        // One level a game: a second subscription moves the player to the level it names.
        m_subscribed[request.sessionId].insert(game, level);
        QJsonObject reply{{Places::typeKey, subscribe}, {idKey, game}, {QStringLiteral("history"), QJsonArray()}};
        // For a game with funds this read may open and seed the level's pot. Without a fund the
        // field is left out rather than sent as 0.
        if (const std::optional<qint64> fund = jackpot(game, level))
            reply.insert(jackpotKey, *fund);
        if (const auto plays = m_plays.constFind(game); plays != m_plays.cend() && plays->joined) {
            const QJsonObject more = plays->joined();
            // The game's own fields go in last, so they replace any field above with the same key.
            for (auto field = more.begin(); field != more.end(); ++field)
                reply.insert(field.key(), field.value());
        }
        return Places::reply(game, Places::success, reply);
    }
    // From here on the session surely has an entry for this game, which is why the `find` below is
    // used without a check and why a game's `answer` can rely on a level.
    if (!held)
        return Places::reply(game, Places::badRequest, {{Places::typeKey, unsubscribe}});
    if (type == unsubscribe) {
        const auto session = m_subscribed.find(request.sessionId);
        session->second.remove(game);
        // Dropping the empty entry keeps the map to sessions that still hold a game.
        if (session->second.isEmpty())
            m_subscribed.erase(session);
        if (const auto plays = m_plays.constFind(game); plays != m_plays.cend() && plays->left) {
            // What follows the leave reaches the player after its answer.
            const qint32 who = request.sessionId;
            // The hook is copied into the call, so it does not depend on `m_plays` when it runs.
            QMetaObject::invokeMethod(&m_server, [left = plays->left, who] { left(who); }, Qt::QueuedConnection);
        }
        return Places::reply(game, Places::success, {{Places::typeKey, unsubscribe}, {idKey, game}});
    }
    if (const auto plays = m_plays.constFind(game); plays != m_plays.cend() && plays->answer)
        return plays->answer(request, type);
    // A subscriber's plays belong to the game's own rules; an operation none of them knows is refused.
    qCInfo(lcMini) << "operation" << type << "of" << game << "is refused";
    return Places::reply(game, Places::badRequest, {{Places::typeKey, type}});
}
