#include "PortalChat.h"

#include "GameServer.h"
#include "PortalDice.h"
#include "PortalSessions.h"

#include <QJsonArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <array>

namespace {
using Places = PortalPlaces;

constexpr quint8 lineTooLong = 4;
constexpr qint32 emoticons = 24;
constexpr qint32 firstWorldBot = 800'000;

// What the portal's own players say, at the tables and to the world.
constexpr std::array tableLines{"Chào cả bàn nhé", "Ván này căng quá", "Đánh nhanh lên nào", "Hay quá!",
                                "Chúc mọi người may mắn", "Thua rồi, làm ván nữa"};
constexpr std::array worldLines{"Chào cả nhà, tối nay chơi gì đây?", "Ai vào Tiến Lên với mình không?",
                                "Vừa thắng một ván Phỏm đẹp quá", "Chúc cả nhà năm mới phát tài",
                                "Bàn 10K còn chỗ không mọi người?"};
constexpr std::array worldNames{"Thuỳ Dương", "Bảo Long", "Minh Thư", "Hoàng Nam", "Khánh Linh", "Đức Anh"};

QRandomGenerator& chatDice() { return PortalDice::talk(); }

template <typename List>
QString pick(const List& list)
{
    return QString::fromUtf8(list[static_cast<std::size_t>(chatDice().bounded(static_cast<int>(list.size())))]);
}

}  // namespace

PortalChat::PortalChat(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places,
                       const QString& path, QObject* parent)
    : QObject(parent), m_server(server), m_sessions(sessions), m_accounts(accounts), m_places(places),
      m_file(path, QStringLiteral("chat"),
             {QStringLiteral("CREATE TABLE IF NOT EXISTS world_chat ("
                             "id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, "
                             "display_name TEXT NOT NULL, message TEXT NOT NULL)")})
{
    server.handle(globalChat, [this](const PortalRequest& request) { return worldChat(request); });
    server.handle(chatBoxRequest, [this](const PortalRequest& request) { return chatBox(request); });
    m_clock.setInterval(250);
    connect(&m_clock, &QTimer::timeout, this, &PortalChat::tick);
}

// The world chat

ScriptedReply PortalChat::worldChat(const PortalRequest& request)
{
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(globalChat, Places::invalidSession);
    const QJsonObject body = Places::body(request);
    // Type 1 opens the chat: the world's newest lines.
    if (body.value(QLatin1String("type")).toInt() != 0)
        return Places::reply(globalChat, Places::success,
                             {{QStringLiteral("type"), 1}, {QStringLiteral("data"), history()}});
    const QString message = body.value(QLatin1String("message")).toString();
    if (message.isEmpty() || message.size() > longestLine)
        return Places::reply(globalChat, lineTooLong, {{QStringLiteral("type"), 0}});
    Places::Player speaker = *player;
    speaker.seat = -1;
    say(Places::user(speaker), message);
    return Places::reply(globalChat, Places::success, {{QStringLiteral("type"), 0}});
}

void PortalChat::say(const QJsonObject& user, const QString& text)
{
    QSqlQuery insert(m_file.database());
    insert.prepare(QStringLiteral("INSERT INTO world_chat (user_id, display_name, message) VALUES (?, ?, ?)"));
    insert.addBindValue(user.value(QLatin1String("id")).toInt());
    insert.addBindValue(user.value(QLatin1String("displayName")).toString());
    insert.addBindValue(text);
    if (!insert.exec())
        m_file.setError(insert.lastError().text());
    // Only the newest lines are ever asked for.
    QSqlQuery trim(m_file.database());
    trim.prepare(QStringLiteral("DELETE FROM world_chat WHERE id NOT IN (SELECT id FROM world_chat ORDER BY id DESC LIMIT ?)"));
    trim.addBindValue(historyLines);
    trim.exec();
    m_server.push(Places::notice(worldChatLine, {{QStringLiteral("message"), text}, {QStringLiteral("user"), user}}));
}

QJsonArray PortalChat::history() const
{
    QSqlQuery query(m_file.database());
    query.prepare(QStringLiteral("SELECT user_id, display_name, message FROM "
                                 "(SELECT * FROM world_chat ORDER BY id DESC LIMIT ?) ORDER BY id"));
    query.addBindValue(historyLines);
    QJsonArray lines;
    if (!query.exec())
        return lines;
    while (query.next())
        lines.append(QJsonObject{{QStringLiteral("message"), query.value(2).toString()},
                                 {QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), query.value(0).toInt()},
                                                                      {QStringLiteral("displayName"), query.value(1).toString()}}}});
    return lines;
}

std::optional<QJsonObject> PortalChat::speaker(const QString& who) const
{
    if (who == QLatin1String("bot")) {
        const qint32 n = chatDice().bounded(static_cast<int>(worldNames.size()));
        return Places::user({.accountId = firstWorldBot + n, .displayName = QString::fromUtf8(worldNames[std::size_t(n)]),
                             .bot = true, .seat = -1});
    }
    const std::optional<AccountBook::Account> account = m_accounts.find(who);
    if (!account)
        return std::nullopt;
    return Places::user({.accountId = account->id, .username = account->username, .displayName = account->displayName,
                         .gold = account->gold, .seat = -1});
}

bool PortalChat::world(const QString& who, const QString& text)
{
    const std::optional<QJsonObject> user = speaker(who);
    if (!user || text.isEmpty() || text.size() > longestLine)
        return false;
    say(*user, text);
    return true;
}

// The card lobbies' chat box

QList<qint32> PortalChat::lobbyListeners(qint32 lobbyId) const
{
    QList<qint32> sessions = m_places.watchers(lobbyId);
    for (const Places::Table* table : m_places.tablesOf(lobbyId))
        for (const Places::Player& player : table->players)
            if (!player.bot && !sessions.contains(player.session))
                sessions.append(player.session);
    return sessions;
}

ScriptedReply PortalChat::chatBox(const PortalRequest& request)
{
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    const QString message = Places::body(request).value(QLatin1String("message")).toString();
    // The lobby he entered last: the one whose list he watches, else the one whose table he sits at.
    const Places::Table* table = m_places.tableOf(request.sessionId);
    const qint32 lobby = m_places.watched(request.sessionId).value_or(table ? table->lobbyId : 0);
    if (player && lobby > 0 && !message.isEmpty() && message.size() <= longestLine) {
        const QJsonObject line{{QStringLiteral("userid"), player->accountId},
                               {QStringLiteral("username"), player->displayName},
                               {QStringLiteral("message"), message}};
        for (const qint32 session : lobbyListeners(lobby))
            m_server.pushTo(session, Places::notice(chatBoxNotice, line));
    }
    // The box's line has no answer.
    return ScriptedReply{.withhold = true};
}

bool PortalChat::chatBoxLine(qint32 lobbyId, const QString& who, const QString& text)
{
    const std::optional<QJsonObject> user = speaker(who);
    if (!Places::lobby(lobbyId) || !user || text.isEmpty() || text.size() > longestLine)
        return false;
    const QJsonObject line{{QStringLiteral("userid"), user->value(QLatin1String("id"))},
                           {QStringLiteral("username"), user->value(QLatin1String("displayName"))},
                           {QStringLiteral("message"), text}};
    for (const qint32 session : lobbyListeners(lobbyId))
        m_server.pushTo(session, Places::notice(chatBoxNotice, line));
    return true;
}

// The bots' talk

void PortalChat::startBots(double pace)
{
    m_pace = pace > 0 ? pace : 1;
    m_worldDue = std::chrono::steady_clock::now() + pause(worldTalkShortest, worldTalkLongest);
    m_clock.start();
}

std::chrono::milliseconds PortalChat::pause(std::chrono::seconds shortest, std::chrono::seconds longest) const
{
    const qint64 from = std::chrono::milliseconds(shortest).count(), to = std::chrono::milliseconds(longest).count();
    return std::chrono::milliseconds(static_cast<qint64>(static_cast<double>(chatDice().bounded(from, to + 1)) / m_pace));
}

void PortalChat::tick()
{
    const auto now = std::chrono::steady_clock::now();
    if (m_sessions.liveSessions() == 0) {
        m_worldDue = now + pause(worldTalkShortest, worldTalkLongest);
    } else if (now >= m_worldDue) {
        world(QStringLiteral("bot"), pick(worldLines));
        m_worldDue = now + pause(worldTalkShortest, worldTalkLongest);
    }
    for (const Places::Lobby& lobby : Places::lobbies())
        for (const Places::Table* table : m_places.tablesOf(lobby.id)) {
            QList<const Places::Player*> bots;
            bool human = false;
            for (const Places::Player& player : table->players) {
                if (player.bot)
                    bots.append(&player);
                else
                    human = true;
            }
            if (!human || bots.isEmpty()) {
                m_tableDue.remove(table->id);
                continue;
            }
            const auto due = m_tableDue.constFind(table->id);
            if (due == m_tableDue.cend()) {
                m_tableDue.insert(table->id, now + pause(tableTalkShortest, tableTalkLongest));
                continue;
            }
            if (now < *due)
                continue;
            m_tableDue.insert(table->id, now + pause(tableTalkShortest, tableTalkLongest));
            const Places::Player* bot = bots[chatDice().bounded(static_cast<int>(bots.size()))];
            if (chatDice().bounded(2) == 0) {
                if (botSays)
                    botSays(table->id, bot->accountId, pick(tableLines));
            } else if (botEmoticon) {
                botEmoticon(table->id, bot->accountId, 1 + chatDice().bounded(emoticons));
            }
        }
}
