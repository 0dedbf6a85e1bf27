#include "PracticeWebPortal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>

// Every key below is spelled here, apart from the client's records, so a key
// that either side misspells shows as a missing field.

namespace {
QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject status(int number, const QString& message)
{
    return {{QStringLiteral("status"), number}, {QStringLiteral("message"), message}};
}

const QString badToken = QStringLiteral("Phiên làm việc không hợp lệ, vui lòng mở lại ứng dụng");
const QString packageName = QStringLiteral("vn.halvex.client");
const QString provider = QStringLiteral("PZ");
}  // namespace

void PracticeWebPortal::routes()
{
    route("GET", "/config.json", [this](const Form&) { return configuration(); });
    route("GET", "/reachability", [](const Form&) { return Reply{200, QByteArrayLiteral("ok"), "text/plain"}; });
    route("GET", "/location", [this](const Form&) {
        return Reply{200, json({{QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
                                {QStringLiteral("city"), QStringLiteral("Hà Nội")},
                                {QStringLiteral("region"), QStringLiteral("Hà Nội")},
                                {QStringLiteral("country"), m_country},
                                {QStringLiteral("loc"), QStringLiteral("21.0285,105.8542")},
                                {QStringLiteral("postal"), QStringLiteral("100000")}})};
    });
    route("GET", "/banner.json", [this](const Form&) {
        // The third banner's picture is missing, as a page taken down is.
        QJsonArray banners;
        for (const char* name : {"tet", "daily", "lucky"})
            banners.append(QJsonObject{
                {QStringLiteral("image_url"), url(QStringLiteral("/banners/%1.png").arg(QLatin1String(name))).toString()},
                {QStringLiteral("link_url"), url(QStringLiteral("/events/%1").arg(QLatin1String(name))).toString()}});
        return Reply{200, QJsonDocument(banners).toJson(QJsonDocument::Compact)};
    });
    route("POST", "/log", [this](const Form& form) { return errorLogEntry(form); });

    // The social network's own page: it issues an access token for a user id.
    route("POST", "/social/token", [this](const Form& form) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,32}$"));
        const QString userId = value(form, "user_id");
        if (!digits.match(userId).hasMatch())
            return Reply{400, json(status(400, QStringLiteral("unknown user")))};
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces) + QUuid::createUuid().toString(QUuid::Id128);
        m_socialTokens.insert(userId, token);
        return Reply{200, json({{QStringLiteral("token"), token}})};
    });
    route("POST", "/api/initialize", [this](const Form& form) { return initialize(form); });
    route("POST", "/api/version_cfg", [this](const Form&) { return versionConfiguration(); });
    route("POST", "/api/auth/check_device", [this](const Form& form) { return checkDevice(form); });
    route("POST", "/api/auth/register/quick", [this](const Form& form) { return registerQuick(form); });
    route("POST", "/api/auth/register", [this](const Form& form) { return registerAccount(form); });
    route("POST", "/api/auth/otp", [this](const Form& form) { return sendCode(form); });
    route("POST", "/api/auth/forgetpassword", [this](const Form& form) { return forgetPassword(form); });
    route("POST", "/api/auth/recoverpassword", [this](const Form& form) { return recoverPassword(form); });
    route("GET", "/api/topup_card_status", [](const Form&) {
        QJsonObject reply = status(0, {});
        reply.insert(QStringLiteral("data"), QJsonObject{{QStringLiteral("viettel"), true},
                                                         {QStringLiteral("mobi"), true},
                                                         {QStringLiteral("vina"), false}});
        return Reply{200, json(reply)};
    });
    route("GET", "/api/available_telco", [](const Form&) {
        QJsonObject reply = status(0, {});
        reply.insert(QStringLiteral("data"),
                     QJsonObject{{QStringLiteral("keys"), QJsonArray{QStringLiteral("viettel"), QStringLiteral("mobi"),
                                                                     QStringLiteral("vina")}},
                                 {QStringLiteral("values"), QJsonArray{true, true, false}}});
        return Reply{200, json(reply)};
    });
    route("GET", "/api/welcome_messages_config", [](const Form&) {
        QJsonObject reply = status(0, {});
        reply.insert(QStringLiteral("data"),
                     QJsonObject{{QStringLiteral("messages"),
                                  QJsonArray{QStringLiteral("Mẹo: giữ lá 2 đến cuối ván để chặn đối thủ."),
                                             QStringLiteral("Mẹo: đăng nhập mỗi ngày để nhận quà."),
                                             QStringLiteral("Mẹo: xem lại lịch sử ván chơi trong hồ sơ của bạn.")}}});
        return Reply{200, json(reply)};
    });
    adRoutes();
}

PracticeWebPortal::Reply PracticeWebPortal::configuration() const
{
    return {200, json({{QStringLiteral("host"), m_gameHost},
                       {QStringLiteral("host2"), QStringLiteral("127.0.0.1")},
                       {QStringLiteral("portTcp"), QString::number(m_gamePort)},
                       {QStringLiteral("portWeb"), QString::number(m_port)},
                       {QStringLiteral("websocketPort"), 0},
                       {QStringLiteral("httpLog"), errorLogUrl().toString()},
                       {QStringLiteral("useLog"), true},
                       {QStringLiteral("p_url"), url(QStringLiteral("/payment")).toString()},
                       {QStringLiteral("c_url"), url(QStringLiteral("/support")).toString()},
                       {QStringLiteral("imageURLCO"), url(QStringLiteral("/images/cashout/")).toString()},
                       {QStringLiteral("imageURLCI"), url(QStringLiteral("/images/cashin/")).toString()},
                       {QStringLiteral("imageURLHis"), url(QStringLiteral("/images/history/")).toString()},
                       {QStringLiteral("imageURLNap"), url(QStringLiteral("/images/topup/")).toString()},
                       {QStringLiteral("show_inapp"), QStringLiteral("1")},
                       {QStringLiteral("banner_config_url"), bannerUrl().toString()},
                       {QStringLiteral("event_tx_kpdt_url"), url(QStringLiteral("/events")).toString()},
                       {QStringLiteral("videoad_unit_id"), QStringLiteral("practice-rewarded-video")}})};
}

bool PracticeWebPortal::tokenOk(const Form& form) const
{
    return m_tokens.contains(value(form, "token"));
}

PracticeWebPortal::Reply PracticeWebPortal::initialize(const Form& form)
{
    if (value(form, "api_key") != m_options.apiKey || value(form, "api_secret") != m_options.apiSecret)
        return {401, json(status(1, QStringLiteral("Ứng dụng không được phép kết nối")))};
    QJsonObject data{{QStringLiteral("android"), url(QStringLiteral("/download/android")).toString()},
                     {QStringLiteral("ios"), url(QStringLiteral("/download/ios")).toString()},
                     {QStringLiteral("token"), QString()}};
    QJsonObject reply;
    switch (m_tokenStatus) {
    case 1:
        reply = status(1, QStringLiteral("Máy chủ đang bảo trì, vui lòng quay lại sau"));
        break;
    case 2:
        reply = status(2, QStringLiteral("Đã có phiên bản mới, vui lòng cập nhật để tiếp tục chơi"));
        break;
    default: {
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_tokens.insert(token);
        data.insert(QStringLiteral("token"), token);
        reply = status(0, {});
    }
    }
    reply.insert(QStringLiteral("data"), data);
    return {200, json(reply)};
}

PracticeWebPortal::Reply PracticeWebPortal::versionConfiguration() const
{
    const QJsonObject download{{QStringLiteral("provider_code"), provider},
                               {QStringLiteral("link"), url(QStringLiteral("/download/android")).toString()},
                               {QStringLiteral("latest_version"), QStringLiteral("1.0.0")},
                               {QStringLiteral("fanpage"), url(QStringLiteral("/fanpage")).toString()},
                               {QStringLiteral("current_versions"), QJsonArray{}}};
    QJsonObject reply = status(0, {});
    reply.insert(QStringLiteral("data"),
                 QJsonObject{{QStringLiteral("provider_by_package"), QJsonObject{{packageName, provider}}},
                             {QStringLiteral("supported_versions"), QJsonArray{QStringLiteral("1.0.0")}},
                             {QStringLiteral("hotline"), QJsonArray{QStringLiteral("1900 6868")}},
                             {QStringLiteral("download_urls"), QJsonArray{download}}});
    return {200, json(reply)};
}

namespace {
QJsonObject accountReply(bool success, int code, const QString& message, const std::optional<DeviceAccount>& account)
{
    QJsonObject data;
    if (account)
        data = {{QStringLiteral("username"), account->username}, {QStringLiteral("password"), account->password}};
    return {{QStringLiteral("type"), 0},
            {QStringLiteral("success"), success},
            {QStringLiteral("message"), message},
            {QStringLiteral("code"), code},
            {QStringLiteral("data"), data}};
}
}  // namespace

PracticeWebPortal::Reply PracticeWebPortal::checkDevice(const Form& form)
{
    if (value(form, "token") != m_options.deviceCheckPhrase)
        return {401, json(accountReply(false, 401, badToken, std::nullopt))};
    const auto account = m_accounts->deviceAccount(value(form, "device_uuid"));
    if (!account)
        return {200, json(accountReply(false, 1, QStringLiteral("Thiết bị chưa có tài khoản"), std::nullopt))};
    return {200, json(accountReply(true, 0, {}, account))};
}

PracticeWebPortal::Reply PracticeWebPortal::registerQuick(const Form& form)
{
    if (value(form, "token") != m_options.deviceCheckPhrase)
        return {401, json(accountReply(false, 401, badToken, std::nullopt))};
    const QString device = value(form, "device_uuid");
    if (device.isEmpty())
        return {200, json(accountReply(false, 4, QStringLiteral("Không nhận ra thiết bị"), std::nullopt))};
    const DeviceAccount account =
        m_accounts->makeDeviceAccount(device, value(form, "fullname"), value(form, "avatar").toInt());
    return {200, json(accountReply(true, 0, QStringLiteral("Tạo tài khoản thành công"), account))};
}

PracticeWebPortal::Reply PracticeWebPortal::registerAccount(const Form& form)
{
    if (!tokenOk(form))
        return {401, json(status(401, badToken))};
    using R = PortalAccounts::Registration;
    const R outcome = m_accounts->registerAccount(value(form, "username"), value(form, "password"),
                                                  value(form, "mobile"), value(form, "email"));
    switch (outcome) {
    case R::Made:
        return {200, json(status(0, QStringLiteral("Đăng ký thành công")))};
    case R::NameTaken:
        return {200, json(status(int(outcome), QStringLiteral("Tên đăng nhập đã tồn tại")))};
    case R::MobileTaken:
        return {200, json(status(int(outcome), QStringLiteral("Số điện thoại đã được đăng ký")))};
    case R::BadName:
        return {200, json(status(int(outcome), QStringLiteral("Tên đăng nhập không hợp lệ")))};
    case R::PasswordTooShort:
        return {200, json(status(int(outcome), QStringLiteral("Mật khẩu phải có ít nhất 6 ký tự")))};
    }
    return {500, json(status(500, QStringLiteral("Lỗi máy chủ")))};
}

PracticeWebPortal::Reply PracticeWebPortal::sendCode(const Form& form)
{
    if (!tokenOk(form))
        return {401, json(status(401, badToken))};
    // The number goes with the code: the code checks that number, whatever is asked later.
    m_codes.issue(value(form, "username"), value(form, "mobile"));
    return {200, json(status(0, QStringLiteral("Mã xác nhận đã được gửi tới số điện thoại của bạn")))};
}

PracticeWebPortal::Reply PracticeWebPortal::forgetPassword(const Form& form)
{
    if (!tokenOk(form))
        return {401, json(status(401, badToken))};
    const QString username = value(form, "username");
    if (!m_accounts->exists(username))
        return {200, json(status(1, QStringLiteral("Tài khoản không tồn tại")))};
    const QString mobile = m_accounts->mobileOf(username);
    if (mobile.isEmpty())
        return {200, json(status(2, QStringLiteral("Tài khoản chưa đăng ký số điện thoại")))};
    const QString given = value(form, "mobile");
    if (!given.isEmpty() && given != mobile)
        return {200, json(status(1, QStringLiteral("Số điện thoại không đúng với tài khoản")))};
    if (m_codes.tooMany(username))
        return {200, json(status(3, QStringLiteral("Bạn đã yêu cầu quá nhiều mã, vui lòng thử lại sau")))};
    m_codes.issue(username, mobile);
    return {200, json(status(0, QStringLiteral("Mã xác nhận đã được gửi tới số điện thoại của bạn")))};
}

PracticeWebPortal::Reply PracticeWebPortal::recoverPassword(const Form& form)
{
    if (!tokenOk(form))
        return {401, json(status(401, badToken))};
    const QString username = value(form, "username");
    if (!m_accounts->exists(username))
        return {200, json(status(1, QStringLiteral("Tài khoản không tồn tại")))};
    if (m_codes.take(username, value(form, "otp")) != OneTimeCodes::Check::Accepted)
        return {200, json(status(4, QStringLiteral("Mã xác nhận không đúng")))};
    // A password the store refused is no success.
    if (!m_accounts->changePassword(username, value(form, "password")))
        return {200, json(status(5, QStringLiteral("Không đổi được mật khẩu")))};
    return {200, json(status(0, QStringLiteral("Đổi mật khẩu thành công")))};
}

PracticeWebPortal::Reply PracticeWebPortal::errorLogEntry(const Form& form)
{
    keepLog({value(form, "use"), value(form, "method"), value(form, "mess"), value(form, "date")});
    return {200, QByteArrayLiteral("ok"), "text/plain"};
}
