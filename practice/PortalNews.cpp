#include "PortalNews.h"

#include "PortalJpeg.h"
#include "PortalPayload.h"
#include "PortalPicture.h"

#include <QJsonDocument>
#include <QLocale>
#include <QTimer>

namespace {
QString gameTitle(qint32 lobbyId)
{
    for (const PortalPlaces::Lobby& lobby : PortalPlaces::lobbies())
        if (lobby.id == lobbyId)
            return QString::fromUtf8(lobby.title);
    return QStringLiteral("Halvex");
}
}  // namespace

PortalNews::PortalNews(const Parts& parts) : m_parts(parts), m_otherMessages(parts.server.handler(systemMessages))
{
    parts.server.handle(systemMessages, [this](const PortalRequest& request) { return messages(request); });
    parts.accounts.settled = [this](const AccountBook::Settlement& settlement) { settled(settlement); };
    // The banners' pictures, drawn; the list's third names one that is not there.
    parts.web.addRoute("GET", "/banners/tet.png",
                       [](const PracticeWebPortal::FormFields&, bool) {
                           return std::pair{200, PortalPicture::bannerPicture(976, 130)};
                       },
                       QByteArrayLiteral("image/png"));
    parts.web.addRoute("GET", "/banners/daily.png",
                       [](const PracticeWebPortal::FormFields&, bool) {
                           return std::pair{200, PortalPicture::bannerPicture(976, 130, true)};
                       },
                       QByteArrayLiteral("image/png"));
}

QString PortalNews::winLine(const QString& name, qint64 amount, const QString& game)
{
    return QStringLiteral("Chúc mừng %1 vừa thắng %2 Xu ở %3").arg(name, PortalPayload::grouped(amount), game);
}

QJsonArray PortalNews::defaultHeadlines()
{
    QJsonArray lines;
    for (const char* text : {"Chào mừng đến Halvex: đăng nhập mỗi ngày để nhận quà!",
                             "Sự kiện Tết: nhập mã quà tặng trong Thông báo để nhận Xu.",
                             "Thắng lớn ở bất kỳ bàn nào, tên bạn sẽ chạy trên bảng tin."})
        lines.append(QJsonObject{{QStringLiteral("content"), QString::fromUtf8(text)},
                                 {QStringLiteral("senderId"), 0},
                                 {QStringLiteral("senderName"), QString()},
                                 {QStringLiteral("type"), headlineKind},
                                 {QStringLiteral("defaultHeadline"), true}});
    return lines;
}

QJsonObject PortalNews::eventNotice(bool active, const QString& link)
{
    QJsonObject event{{QStringLiteral("link"), link}, {QStringLiteral("active"), active}};
    if (active)
        event.insert(QStringLiteral("data"), QStringLiteral("data:image/jpeg;base64,")
                                                 + QString::fromLatin1(PortalJpeg::encode(PortalPicture::drumRgb(580, 450), 580, 450).toBase64()));
    return {{QStringLiteral("current_event"), event}};
}

ScriptedReply PortalNews::messages(const PortalRequest& request)
{
    const QJsonObject body = PortalPlaces::body(request);
    if (body.value(QLatin1String("type")).toInt(-1) != headlineKind && m_otherMessages)
        return m_otherMessages(request);
    if (m_parts.sessions.usernameOf(request.sessionId).isEmpty())
        return PortalPlaces::reply(systemMessages, PortalPlaces::invalidSession);
    return PortalPlaces::reply(systemMessages, PortalPlaces::success, {{QStringLiteral("messages"), defaultHeadlines()}});
}

QString PortalNews::nameOf(const AccountBook::Settlement& settlement, qint32 accountId) const
{
    if (PortalPlaces::Table* table = m_parts.places.table(settlement.tableId))
        for (const PortalPlaces::Player& seated : table->players)
            if (seated.accountId == accountId && !seated.displayName.isEmpty())
                return seated.displayName;
    if (const std::optional<PlayerProfiles::Profile> profile = m_parts.profiles.byId(accountId);
        profile && !profile->displayName.isEmpty())
        return profile->displayName;
    return m_parts.accounts.displayNameOf(accountId);
}

void PortalNews::settled(const AccountBook::Settlement& settlement)
{
    QList<QJsonObject> lines;
    for (const AccountBook::Entry& seat : settlement.seats) {
        if (seat.accountId == AccountBook::house || seat.change < bigWin)
            continue;
        const QString name = nameOf(settlement, seat.accountId);
        if (name.isEmpty())
            continue;
        lines.append({{QStringLiteral("message"), winLine(name, seat.change, gameTitle(settlement.lobbyId))},
                      {QStringLiteral("userId"), seat.accountId}});
    }
    // After the settling request's own reply, so that no player hears of a win before its table does.
    for (const QJsonObject& line : lines)
        QTimer::singleShot(0, &m_parts.server, [this, line] {
            m_parts.lobby.notify(headline, QJsonDocument(line).toJson(QJsonDocument::Compact));
        });
}

std::optional<QString> PortalNews::perform(const QString& command, const QStringList& words)
{
    if (command != QLatin1String("event"))
        return std::nullopt;
    const QString state = words.value(0);
    if (words.size() != 1 || (state != QLatin1String("on") && state != QLatin1String("off")))
        return QStringLiteral("fail: event on|off");
    const QJsonObject notice = eventNotice(state == QLatin1String("on"), m_parts.web.apiBase().resolved(QUrl(QStringLiteral("events/current"))).toString());
    m_parts.lobby.notify(currentEvent, QJsonDocument(notice).toJson(QJsonDocument::Compact));
    return QStringLiteral("ok");
}
