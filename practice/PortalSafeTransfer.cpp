// Transfers between players, their rules, and the name behind an id.
#include "AccountBook.h"
#include "PlayerProfiles.h"
#include "PortalPlaces.h"
#include "PortalSafe.h"
#include "PortalSessions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {
// The type in a configuration request that asks for the transfer rules; config passes other types
// on.
constexpr int transferRules = 2;

ScriptedReply answer(quint8 code, quint8 result, const QJsonObject& body)
{
    return {.frames = {PortalFrame::response(code, result, QJsonDocument(body).toJson(QJsonDocument::Compact))}};
}

// A `minimum` of 0 means the refusal has none to tell, and min_require is left out; only the
// refusal for a wrong or too small amount gives one.
ScriptedReply refusal(quint8 status, const QString& desc, qint64 minimum = 0)
{
    QJsonObject body{{QStringLiteral("desc"), desc}};
    if (minimum != 0)
        body.insert(QStringLiteral("min_require"), minimum);
    return answer(PortalSafe::transferGold, status, body);
}

// The body of a name lookup: status 0 carries the name, 1 means no such player and 2 that the
// token was not granted.
QByteArray transferStatus(int number, const QString& message, const QJsonObject& data = {})
{
    QJsonObject body{{QStringLiteral("status"), number}, {QStringLiteral("message"), message}};
    if (!data.isEmpty())
        body.insert(QStringLiteral("data"), data);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}
}  // namespace

ScriptedReply PortalSafe::config(const PortalRequest& request)
{
    const int type = PortalPlaces::body(request).value(QLatin1String("type")).toInt(-1);
    if (type != transferRules) {
        // Types other than the transfer rules belong to the handler that held this code before
        // PortalSafe took it. Where there was none, the type is sent back with result 3.
        if (m_otherConfig)
            return m_otherConfig(request);
        return answer(getConfig, 3, {{QStringLiteral("type"), type}});
    }
    // The rate goes out as a fraction, 97 hundredths as 0.97, and is the share that arrives, not
    // the fee.
    return answer(getConfig, 0,
                  {{QStringLiteral("type"), transferRules},
                   {QStringLiteral("data"), QJsonObject{{QStringLiteral("min"), smallest},
                                                        {QStringLiteral("rate"), rateHundredths / 100.0}}}});
}

// The checks run in a fixed order and the first to fail picks the refusal: sender, recipient,
// sending to himself, sitting at a table, amount, balance. Nothing is booked until all have
// passed.
ScriptedReply PortalSafe::transfer(const PortalRequest& request)
{
    const QJsonObject body = PortalPlaces::body(request);
    const std::optional<AccountBook::Account> sender =
        m_parts.accounts.find(m_parts.sessions.usernameOf(request.sessionId));
    if (!sender)
        return refusal(3, QStringLiteral("Bạn chưa đăng nhập"));
    // The recipient first: nothing moves toward an account that is not there.
    const qint32 toId = body.value(QLatin1String("userId")).toInt();
    // A missing or fractional userId reads as 0 and is never looked up.
    const std::optional<PlayerProfiles::Profile> profile = toId > 0 ? m_parts.profiles.byId(toId) : std::nullopt;
    const std::optional<AccountBook::Account> recipient =
        profile ? m_parts.accounts.find(profile->username) : std::nullopt;
    // The profile is found by id but the account by the profile's username, so the ids are
    // compared to make sure both mean the same player before gold goes there.
    if (!recipient || recipient->id != toId)
        return refusal(noSuchPlayer, QStringLiteral("Không tìm thấy người chơi"));
    if (recipient->id == sender->id)
        return refusal(toHimself, QStringLiteral("Không thể chuyển cho chính mình"));
    if (m_parts.places.tableOf(request.sessionId))
        return refusal(atATable, QStringLiteral("Không thể giao dịch trong bàn chơi"));
    const QJsonValue value = body.value(QLatin1String("amount"));
    const double number = value.toDouble(-1);
    // The amount must be a JSON number without a fraction: the text "20000" and the number 10000.5
    // are both refused here, with the same answer as a sum under the minimum. Exactly 10'000
    // passes, as does exactly 50'000'000 below.
    if (!value.isDouble() || number != static_cast<double>(static_cast<qint64>(number)) || number < smallest)
        return refusal(belowMinimum, QStringLiteral("Số tiền chuyển nhỏ hơn quy định"), smallest);
    if (number > largestTransfer)
        return refusal(aboveMaximum, QStringLiteral("Số tiền chuyển lớn hơn quy định"));
    const qint64 amount = static_cast<qint64>(number);
    // An early answer from the balance read at the start; the account book decides again when it
    // books, and its refusal gets the same reply.
    if (amount > sender->gold)
        return refusal(beyondBalance, QStringLiteral("Số dư không đủ"));
    QString reference = body.value(QLatin1String("request_id")).toString().left(64);
    // The sender's id keeps equal request ids of different players apart. Without a request id the
    // transfer gets a new reference and can't be recognised as a repeat.
    reference = reference.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces)
                                    : QString::number(sender->id) + ':' + reference;
    AccountBook::Moved moved;
    const AccountBook::MoveResult result =
        m_parts.accounts.transfer(sender->id, recipient->id, amount, received(amount), reference, &moved);
    if (result == AccountBook::MoveResult::Refused)
        return refusal(beyondBalance, QStringLiteral("Số dư không đủ"));
    // The recipient is told only of a first booking, and only while he has a live session;
    // sessionOf gives 0 otherwise. His account is read again because the balance in `recipient` is
    // from before the transfer.
    if (result == AccountBook::MoveResult::Booked)
        if (const qint32 session = m_parts.sessions.sessionOf(recipient->username))
            tellMoney(session, m_parts.accounts.find(recipient->username)->gold, received(amount), AccountBook::transferSent);
    // The answer describes the sender, not the recipient. A repeat gets it too, so a client that
    // missed the first answer still learns of success.
    return answer(transferGold, 0,
                  {{QStringLiteral("id"), sender->id},
                   {QStringLiteral("username"), sender->username},
                   {QStringLiteral("displayName"), sender->displayName},
                   {QStringLiteral("gold"), moved.gold}});
}

std::pair<int, QByteArray> PortalSafe::nameOf(const PracticeWebPortal::FormFields& form, bool tokenGranted) const
{
    // Failures also come back with 200; the caller must read the status in the body.
    if (!tokenGranted)
        return {200, transferStatus(2, QStringLiteral("Phiên đăng nhập đã hết hạn"))};
    bool number = false;
    const qint32 id = PracticeWebPortal::field(form, "uid").toInt(&number);
    const std::optional<PlayerProfiles::Profile> profile = number ? m_parts.profiles.byId(id) : std::nullopt;
    const std::optional<AccountBook::Account> account = profile ? m_parts.accounts.find(profile->username) : std::nullopt;
    if (!account)
        return {200, transferStatus(1, QStringLiteral("Không tìm thấy người chơi"))};
    // The name in the profile wins, and the account's own is used only while that one is empty.
    const QString name = profile->displayName.isEmpty() ? account->displayName : profile->displayName;
    return {200, transferStatus(0, {}, {{QStringLiteral("display_name"), name}})};
}
