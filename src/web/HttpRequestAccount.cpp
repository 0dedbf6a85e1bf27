#include "CredentialStore.h"
#include "GameBase.h"
#include "HandleMessageLog.h"
#include "HttpCall.h"
#include "HttpRequest.h"
#include "Json.h"
#include "StartupShell.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <utility>
#include <variant>

namespace {
using Secrecy = HttpTransport::Secrecy;
const QString registrationProvider = QStringLiteral("PZ");

QString field(const char* name)
{
    return QString::fromLatin1(name);
}

std::optional<qint32> decimal(const QJsonValue& value)
{
    bool ok = false;
    const qint32 number = value.toString().toInt(&ok, 10);
    return value.isString() && ok ? std::optional<qint32>(number) : std::nullopt;
}

/// One agency of the list, or the reason it cannot be read.
std::variant<UserData, QString> agency(const QJsonValue& value)
{
    const QJsonObject entry = value.toObject();
    for (const char* name : {"add", "name", "tel", "fb", "userId"})
        if (!entry.contains(QLatin1String(name)))
            return QStringLiteral("agency without \"%1\"").arg(QLatin1String(name));
    const auto id = decimal(entry.value(QLatin1String("userId")));
    if (!id)
        return QStringLiteral("agency whose \"userId\" is not a decimal number");
    UserData user;
    user.passport = entry.value(QLatin1String("add")).toString();
    user.displayName = entry.value(QLatin1String("name")).toString();
    user.mobile = entry.value(QLatin1String("tel")).toString();
    user.faceBookId = entry.value(QLatin1String("fb")).toString();
    user.id = *id;
    return user;
}

QJsonObject object(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}
}  // namespace

RECOVERPASSWORD HttpRequest::readRecoverStatus(const QByteArray& body)
{
    const QJsonValue status = object(body).value(QLatin1String("status"));
    const double number = status.toDouble();
    if (!status.isDouble() || number != double(qint32(number)))
        return RECOVERPASSWORD::BAD_REQUEST;
    return static_cast<RECOVERPASSWORD>(qint32(number));
}

std::optional<QList<UserData>> HttpRequest::readAgencies(const QByteArray& body)
{
    const QJsonObject reply = object(body);
    const QJsonValue status = reply.value(QLatin1String("status"));
    if (!status.isDouble() || status.toDouble() != 0)
        return std::nullopt;
    const QJsonObject data = reply.value(QLatin1String("data")).toObject();
    if (data.value(QLatin1String("locked")).toBool(false))
        return std::nullopt;
    QList<UserData> agencies;
    for (const QJsonValue& value : data.value(QLatin1String("agency")).toArray()) {
        auto read = agency(value);
        if (auto* user = std::get_if<UserData>(&read))
            agencies << std::move(*user);
        else
            qCWarning(lcWeb).noquote() << "Wc_OnGetSMSConfig Passer: " + std::get<QString>(read);
    }
    if (agencies.isEmpty())
        return std::nullopt;
    return agencies;
}

std::optional<HttpRequest::TopupCardStatus> HttpRequest::readTopupStatus(const QByteArray& body)
{
    const QJsonValue data = object(body).value(QLatin1String("data"));
    if (!data.isObject())
        return std::nullopt;
    TopupCardStatus status;
    const QJsonObject members = data.toObject();
    for (auto member = members.begin(); member != members.end(); ++member)
        status.insert(member.key(), member.value());
    return status;
}

std::optional<HttpRequest::TelcoStatus> HttpRequest::readTelcoStatus(const QByteArray& body)
{
    const QJsonObject data = object(body).value(QLatin1String("data")).toObject();
    const QJsonValue keys = data.value(QLatin1String("keys"));
    const QJsonValue values = data.value(QLatin1String("values"));
    if (!keys.isArray() || !values.isArray())
        return std::nullopt;
    const QJsonArray names = keys.toArray(), open = values.toArray();
    if (names.size() > open.size())
        return std::nullopt;
    TelcoStatus status;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!names[i].isString() || !open[i].isBool())
            return std::nullopt;
        status.append({names[i].toString(), open[i].toBool()});
    }
    return status;
}

Routine HttpRequest::deviceCall(const char* method, QString url, FormFields form, Action action, bool registration)
{
    HttpReply reply;
    const QUrl address(url);
    const Lifetime request;  // the request and the password's storing end with this routine
    if (HttpTransport* http = services().http) {
        const Completion<HttpReply> pending = http->postForm(request, address, form, Secrecy::Secret);
        reply = co_await pending;
    }
    if (HttpCall::failed(reply)) {
        const QString why = HttpCall::failure(reply, address);
        qCWarning(lcWeb).noquote() << method << why;
        if (HandleMessageLog* log = HandleMessageLog::instance())
            log->Send(QString::fromLatin1(method), why);
        co_return;
    }
    auto account = Json::tryRead<ModelData<InforUser>>(reply.body);
    if (!account)
        co_return;
    // The password lives in the credential store alone, never in a record that screens pass around.
    const QString password = std::exchange(account->data.password, QString());
    if (CredentialStore* credentials = services().credentials; credentials && !password.isEmpty()) {
        const Completion<CredentialReply> stored = credentials->write(request, devicePasswordKey, password);
        const CredentialReply outcome = co_await stored;
        if (!outcome.ok())
            qCWarning(lcWeb).noquote() << method << "could not keep the account's password:" << outcome.error;
    }
    if (StartupShell* shell = services().shell) {
        if (registration)
            shell->setRegisterUserInfor(*account);
        else
            shell->setLoginUserInfor(*account);
    }
    if (action)
        action();
}

Routine HttpRequest::IAuthCheckDevice(Action action)
{
    return deviceCall("IAuthCheckDevice()", url_check_auth,
                      {{field("token"), services().deviceCheckPhrase}, {field("device_uuid"), GameBase::device_uuid}},
                      std::move(action), false);
}

Routine HttpRequest::IRegisterQuick(QString fullname, qint32 avatar, Action action)
{
    return deviceCall("IRegisterQuick()", url_register_quick,
                      {{field("token"), services().deviceCheckPhrase},
                       {field("device_uuid"), GameBase::device_uuid},
                       {field("fullname"), fullname},
                       {field("platform"), QStringLiteral("Android")},
                       {field("avatar"), QString::number(avatar)},
                       {field("model"), QStringLiteral("11")},
                       {field("client_version"), GameBase::clientVersion}},
                      std::move(action), true);
}

Routine HttpRequest::Register(QString _username, QString _password, QString _mobile, QString _email,
                              QString referralCode, qint32 captcha)
{
    GameBase::providerCode = registrationProvider;
    const FormFields form{{field("token"), GameBase::apiToken},
                          {field("username"), _username},
                          {field("password"), _password},
                          {field("mobile"), _mobile},
                          {field("email"), _email},
                          {field("referralCode"), referralCode},
                          {field("captcha"), QString::number(captcha)},
                          {field("provider_code"), registrationProvider},
                          {field("client_version"), GameBase::clientVersion},
                          {field("platform"), GameBase::platform},
                          {field("model"), GameBase::model},
                          {field("device_uuid"), GameBase::device_uuid},
                          {field("refCode"), GameBase::refCode},
                          {field("ref_agent_id"), QStringLiteral("-1")}};
    return exchange(url_register, form, Secrecy::Secret, [_username, _password, _mobile](const HttpReply& reply) {
        const auto outcome = Json::tryRead<InitializeData>(reply.body);
        if (!outcome) {
            OnRegisterDone.raise(WarpResponseResultCode::BAD_REQUEST, nullptr, QString());
            return;
        }
        auto account = std::make_shared<UserData>();
        account->username = _username;
        account->password = _password;
        account->mobile = _mobile;
        OnRegisterDone.raise(static_cast<WarpResponseResultCode>(outcome->status), account, outcome->message);
    });
}

Routine HttpRequest::RequestOTP(QString _username, QString _mobile)
{
    const FormFields form{{field("username"), _username}, {field("mobile"), _mobile}, {field("token"), GameBase::apiToken}};
    return exchange(url_requestOTP, form, Secrecy::Secret, [](const HttpReply& reply) {
        // What the code request answers is not read; only an answer that never came is reported,
        // to the screen that waits for the code.
        if (reply.body.isEmpty())
            OnRequestOTPFailed.raise(WarpResponseResultCode::BAD_REQUEST);
    });
}

Routine HttpRequest::RequestOTPToChangePassword(QString username)
{
    const FormFields form{{field("username"), username}, {field("token"), GameBase::apiToken}};
    return exchange(url_request_otp_to_change_password, form, Secrecy::Secret, [](const HttpReply& reply) {
        OnRequestOTPToChangePasswordDone.raise(readRecoverStatus(reply.body));
    });
}

Routine HttpRequest::RecoverPassword(QString username, QString otp, QString newPassword)
{
    const FormFields form{{field("username"), username},
                          {field("otp"), otp},
                          {field("password"), newPassword},
                          {field("token"), GameBase::apiToken}};
    return exchange(url_recover_password, form, Secrecy::Secret,
                    [](const HttpReply& reply) { OnRecoverPasswordDone.raise(readRecoverStatus(reply.body)); });
}

Routine HttpRequest::ForgotPassword(QString username, QString mobile)
{
    const FormFields form{{field("username"), username}, {field("mobile"), mobile}, {field("token"), GameBase::apiToken}};
    return exchange(url_forgot_password, form, Secrecy::Secret, [](const HttpReply& reply) {
        if (const auto outcome = Json::tryRead<InitializeData>(reply.body))
            OnForgotPasswordDone.raise(static_cast<WarpResponseResultCode>(outcome->status), outcome->message);
        else
            OnForgotPasswordDone.raise(WarpResponseResultCode::BAD_REQUEST, QString());
    });
}

Routine HttpRequest::GetDealerConfig()
{
    return exchange(url_dealer_cfg, std::nullopt, Secrecy::Public, [](const HttpReply& reply) {
        auto agencies = HttpCall::failed(reply) ? std::nullopt : readAgencies(reply.body);
        const WarpResponseResultCode status = agencies ? WarpResponseResultCode::SUCCESS : WarpResponseResultCode::BAD_REQUEST;
        OnGetDealerConfigDone.raise(status, std::move(agencies));
    });
}

Routine HttpRequest::CheckTopupAvailable()
{
    return exchange(url_check_topup_card_status, std::nullopt, Secrecy::Public, [](const HttpReply& reply) {
        OnGetTopupCardAvaiableStatusDone.raise(readTopupStatus(reply.body));
    });
}

Routine HttpRequest::CheckTelCoAvailable()
{
    return exchange(url_check_telco_available, std::nullopt, Secrecy::Public, [](const HttpReply& reply) {
        OnGetTelcoAvailableStatusDone.raise(readTelcoStatus(reply.body));
    });
}
