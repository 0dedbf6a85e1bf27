/*
 * Seeds the fixed agencies as accounts with profiles, then answers for them on two channels: the
 * game connection's agency request and the web portal's dealer page. A request goes through
 * request(), which finds the session's player and picks a handler from m_answers by the body's
 * "type"; other code adds kinds to the same table through answer(). The lists are built from
 * agencies() on each call, so the only state that changes while running is that table and the icon
 * flag, which perform() sets and the iconShown reply reads.
 */
#include "PortalAgencies.h"

#include "AccountBook.h"
#include "PlayerProfiles.h"
#include "PortalPayload.h"
#include "PortalSessions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUuid>

namespace {
Q_LOGGING_CATEGORY(lcAgencies, "practice.agencies")


QString page(const char* name) { return QStringLiteral("https://127.0.0.1/agency/") + QLatin1String(name); }
}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// id is used as the account id, the profile id and the agent_id sent to clients, so it must stay
// unique and unchanged once accounts exist.
const QList<PortalAgencies::Agency>& PortalAgencies::agencies()
{
    // One of each kind a player meets: every contact, two of them, none; one that only sells and is away.
    static const QList<Agency> all{
        {8800001, QStringLiteral("daily.minhkhoi"), QStringLiteral("Đại lý Minh Khôi"), QStringLiteral("MinhKhoi88"),
         QStringLiteral("0901000001"), QStringLiteral("12 Hàng Bạc, Hoàn Kiếm, Hà Nội"),
         {{QStringLiteral("facebook"), page("minhkhoi")}, {QStringLiteral("zalo"), QStringLiteral("0901000001")},
          {QStringLiteral("skype"), QStringLiteral("minhkhoi.daily")}}},
        {8800002, QStringLiteral("daily.thuha"), QStringLiteral("Đại lý Thu Hà"), QStringLiteral("ThuHa"),
         QStringLiteral("0901000002"), QStringLiteral("45 Lê Lợi, Quận 1, TP. Hồ Chí Minh"),
         {{QStringLiteral("facebook"), page("thuha")}, {QStringLiteral("zalo"), QStringLiteral("0901000002")}}},
        {8800003, QStringLiteral("daily.quangvinh"), QStringLiteral("Đại lý Quang Vinh"), QString(),
         QStringLiteral("0901000003"), QStringLiteral("8 Trần Phú, Hải Châu, Đà Nẵng"), {}, true, false, false},
    };
    return all;
}

// Accounts and profiles come before the handlers, so a request finds the agencies already made.
// The handlers capture this, so the object must stay alive and in place for as long as the server
// or the web portal can call them.
PortalAgencies::PortalAgencies(const Parts& parts) : m_parts(parts)
{
    for (const Agency& agency : agencies()) {
        // An agency without a nickname is shown by its full name, as "Đại lý Quang Vinh" is here.
        const QString shownName = agency.nickname.isEmpty() ? agency.name : agency.nickname;
        if (!m_parts.accounts.find(agency.username)) {
            // Nobody logs in as an agency: its password is one that nobody knows.
            m_parts.accounts.numberNext(agency.id);
            const QString password = QUuid::createUuid().toString(QUuid::Id128);
            if (!m_parts.accounts.create(agency.username, password, shownName)) {
                qCWarning(lcAgencies) << "the agency account" << agency.id << "could not be made";
                // Without an account the agency gets no profile either. The profile check below
                // also runs for accounts found in the book, so a missing profile is made again at
                // the next start.
                continue;
            }
        }
        // A transfer finds its recipient by his profile.
        if (!m_parts.profiles.byId(agency.id))
            m_parts.profiles.keep({agency.id, agency.username, agency.name, 1, {}, {}});
    }
    parts.server.handle(requestAgent, [this](const PortalRequest& request) { return this->request(request); });
    answer(listAgents, [this](const QString&, const QJsonObject&) { return list(); });
    answer(cashInRate, [this](const QString&, const QJsonObject&) { return rates(cashInRate); });
    answer(cashOutRate, [this](const QString&, const QJsonObject&) { return rates(cashOutRate); });
    // The flag travels in the success field: with the icon off the reply carries type 10, success
    // false and code 1, which here means hidden and not a failed request.
    answer(iconShown, [this](const QString&, const QJsonObject&) { return reply(iconShown, m_iconShown, {}); });
    parts.web.addRoute("GET", "/api/dealer_cfg", [this](const PracticeWebPortal::FormFields&, bool) { return dealerPage(); });
}

// The code follows success, 0 for true and 1 for false. Null or undefined data leaves the key out
// altogether, while an empty array or object is still sent.
ScriptedReply PortalAgencies::reply(int type, bool success, const QString& message, const QJsonValue& data)
{
    QJsonObject body{{QStringLiteral("type"), type},
                     {QStringLiteral("success"), success},
                     {QStringLiteral("message"), message},
                     {QStringLiteral("code"), success ? 0 : 1}};
    if (!data.isUndefined() && !data.isNull())
        body.insert(QStringLiteral("data"), data);
    return {.frames = {PortalFrame::response(requestAgent, 0, PortalPayload::json(body))}};
}

// The one place where an agency becomes client JSON; list() and the trade's portalAgencies() both
// use it, so a key changed here changes in both. Unlike the account's shown name, nick_name stays
// empty when the agency has none.
QJsonObject PortalAgencies::record(const Agency& agency)
{
    QJsonArray links;
    for (const auto& [type, link] : agency.links)
        links.append(QJsonObject{{QStringLiteral("image_link"), QString()},
                                 {QStringLiteral("type"), type},
                                 {QStringLiteral("contact_link"), link}});
    return {{QStringLiteral("agent_id"), agency.id},
            {QStringLiteral("name"), agency.name},
            {QStringLiteral("nick_name"), agency.nickname},
            {QStringLiteral("phone"), agency.phone},
            {QStringLiteral("address"), agency.location},
            {QStringLiteral("contact_links"), links},
            {QStringLiteral("can_buy"), agency.canBuy},
            {QStringLiteral("can_sell"), agency.canSell},
            {QStringLiteral("online"), agency.online},
            {QStringLiteral("location"), agency.location},
            {QStringLiteral("user_cashin_rate"), rate},
            {QStringLiteral("user_cashout_rate"), rate},
            {QStringLiteral("user_cashin_fee"), fee},
            {QStringLiteral("user_cashout_fee"), fee},
            {QStringLiteral("currency"), QStringLiteral("VND")},
            {QStringLiteral("currency_name"), QStringLiteral("VNĐ")}};
}

// Needs a known session and a numeric type that has a handler; anything else gets one refusal.
// Missing or malformed JSON becomes an empty object, whose type is undefined, so it is refused
// too, with -1 echoed as its type. A fraction such as 2.5 also turns into -1.
ScriptedReply PortalAgencies::request(const PortalRequest& request)
{
    const QString username = m_parts.sessions.usernameOf(request.sessionId);
    const QJsonObject body = QJsonDocument::fromJson(request.json.value_or(QByteArray())).object();
    const QJsonValue type = body.value(QLatin1String("type"));
    const auto answer = type.isDouble() ? m_answers.constFind(type.toInt(-1)) : m_answers.constEnd();
    if (username.isEmpty() || answer == m_answers.constEnd())
        return reply(type.toInt(-1), false, QStringLiteral("Yêu cầu không hợp lệ"));
    // The handler runs through an iterator into m_answers, so it must not register further kinds
    // while it runs: an insert may rearrange the table under it.
    return (*answer)(username, body);
}

// Builds its body by hand because the listing carries an extra "online" beside data, which reply()
// has no place for. That one is fixed at true; each agency's own state is in its record.
ScriptedReply PortalAgencies::list() const
{
    QJsonArray data;
    for (const Agency& agency : agencies())
        data.append(record(agency));
    QJsonObject body{{QStringLiteral("type"), listAgents}, {QStringLiteral("success"), true},
                     {QStringLiteral("message"), QString()},  {QStringLiteral("code"), 0},
                     {QStringLiteral("online"), true},        {QStringLiteral("data"), data}};
    return {.frames = {PortalFrame::response(requestAgent, 0, PortalPayload::json(body))}};
}

// Serves cashInRate and cashOutRate alike, only the echoed type differs. No trade takes place, so
// the amounts and balances are 0 and just the fee of 0.02 and the ratio of 1.0 carry information.
ScriptedReply PortalAgencies::rates(int type) const
{
    return reply(type, true, {},
                 QJsonObject{{QStringLiteral("amount_change"), 0}, {QStringLiteral("amount"), 0},
                             {QStringLiteral("new_wallet"), 0},    {QStringLiteral("new_gold"), 0},
                             {QStringLiteral("service_fee"), fee}, {QStringLiteral("ratio"), rate}});
}

std::pair<int, QByteArray> PortalAgencies::dealerPage() const
{
    QJsonArray listed;
    for (const Agency& agency : agencies()) {
        // The first link is taken, which is why the social page must lead the list. An agency with
        // no links gets a page named after its username, daily.quangvinh for the third. The buffer
        // behind qPrintable lives only to the end of this expression, by which time page() has
        // copied it into a QString.
        const QString social = agency.links.isEmpty() ? page(qPrintable(agency.username)) : agency.links.first().second;
        listed.append(QJsonObject{{QStringLiteral("add"), agency.location},
                                  {QStringLiteral("name"), agency.name},
                                  {QStringLiteral("tel"), agency.phone},
                                  {QStringLiteral("fb"), social},
                                  {QStringLiteral("userId"), QString::number(agency.id)}});
    }
    return {200, PortalPayload::json({{QStringLiteral("status"), 0},
                          {QStringLiteral("message"), QString()},
                          {QStringLiteral("data"), QJsonObject{{QStringLiteral("locked"), false},
                                                               {QStringLiteral("agency"), listed}}}})};
}

// An empty optional means the command belongs to someone else; a text means it was handled, well
// or not. "agency icon 0" arrives as the command "agency" with the words "icon" and "0". A
// malformed command leaves the flag as it was, and the flag is held only in memory, so it is true
// again after a restart.
std::optional<QString> PortalAgencies::perform(const QString& command, const QStringList& words)
{
    if (command != QLatin1String("agency"))
        return std::nullopt;
    if (words.size() != 2 || words[0] != QLatin1String("icon")
        || (words[1] != QLatin1String("0") && words[1] != QLatin1String("1")))
        return QStringLiteral("fail: agency takes icon 0 or icon 1");
    // The lobby asks after each login, so the next login hears it.
    m_iconShown = words[1] == QLatin1String("1");
    return QStringLiteral("ok");
}
