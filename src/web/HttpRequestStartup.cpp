#include "CachingPlayerPrefs.h"
#include "ConfigurationChannel.h"
#include "GameBase.h"
#include "HandleMessageLog.h"
#include "HttpCall.h"
#include "HttpRequest.h"
#include "HttpRequestHelper.h"
#include "Json.h"
#include "Button1Text.h"
#include "ContentText.h"
#include "TilteText.h"
#include "UIToast.h"
#include "Scheduler.h"
#include "SettingsStore.h"
#include "StartupShell.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {
const QString versionCacheKey = QStringLiteral("GetVersionConfigure");
const QString lastVersionKey = QStringLiteral("versionConfig");
const QString logoutKey = QStringLiteral("logoutFromLobby");
const QString versionProvider = QStringLiteral("PZ");

/// "1.2.5" reads as 125; none when the text is not a number once its dots are gone.
std::optional<qint64> versionNumber(const QString& version)
{
    QString digits = version;
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

QStringList texts(const QJsonValue& array)
{
    QStringList list;
    for (const QJsonValue& entry : array.toArray())
        list << entry.toString();
    return list;
}

/// What a version configuration sets, worked out before any of it is applied.
struct VersionPlan {
    QString providerCode = GameBase::providerCode;
    QString hotline = GameBase::hotline;
    QString downloadURL = GameBase::downloadURL;
    QString latestVersion = GameBase::latest_version;
    QString fanpage = GameBase::fbFanpage;
    bool underRev = GameBase::underRev;
    bool needUpdateToPlay = GameBase::needUpdateToPlay;
};

std::optional<VersionPlan> planVersion(const QJsonObject& data)
{
    VersionPlan plan;
    const QJsonObject providers = data.value(QLatin1String("provider_by_package")).toObject();
    for (auto member = providers.begin(); member != providers.end(); ++member)
        if (member.key() == GameBase::appPackageName)
            plan.providerCode = member.value().toString();

    const QJsonArray hotlines = data.value(QLatin1String("hotline")).toArray();
    if (!hotlines.isEmpty())
        plan.hotline = hotlines.first().toString();

    QStringList currentVersions;
    for (const QJsonValue& value : data.value(QLatin1String("download_urls")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QLatin1String("provider_code")).toString() != plan.providerCode)
            continue;
        if (!entry.value(QLatin1String("current_versions")).isArray())
            return std::nullopt;
        plan.downloadURL = entry.value(QLatin1String("link")).toString();
        plan.latestVersion = entry.value(QLatin1String("latest_version")).toString();
        plan.fanpage = entry.value(QLatin1String("fanpage")).toString();
        currentVersions = texts(entry.value(QLatin1String("current_versions")));
    }
    // Only a version that the stores are still reviewing stays in review mode; this never sets it.
    if (!currentVersions.contains(GameBase::clientVersion))
        plan.underRev = false;

    const QJsonValue supported = data.value(QLatin1String("supported_versions"));
    if (!supported.isUndefined()) {
        const auto client = versionNumber(GameBase::clientVersion);
        if (!client)
            return std::nullopt;
        plan.needUpdateToPlay = true;
        for (const QString& version : texts(supported)) {
            const auto oldest = versionNumber(version);
            if (!oldest)
                return std::nullopt;
            if (*client >= *oldest)
                plan.needUpdateToPlay = false;
        }
    }
    return plan;
}
}  // namespace

bool HttpRequest::HandleGetVersionConfig(const QString& text)
{
    if (text.isEmpty())
        return true;
    const QJsonValue data = QJsonDocument::fromJson(text.toUtf8()).object().value(QLatin1String("data"));
    const auto plan = data.isObject() ? planVersion(data.toObject()) : std::nullopt;
    if (!plan)
        return false;
    GameBase::providerCode = plan->providerCode;
    GameBase::hotline = plan->hotline;
    GameBase::downloadURL = plan->downloadURL;
    GameBase::latest_version = plan->latestVersion;
    GameBase::fbFanpage = plan->fanpage;
    GameBase::underRev = plan->underRev;
    GameBase::needUpdateToPlay = plan->needUpdateToPlay;
    versionConfigured = true;
    if (SettingsStore* settings = services().settings)
        settings->setString(lastVersionKey, text);
    return true;
}

void HttpRequest::GetApiToken()
{
    SetAllVarialbe();
    const HttpRequestHelper<InitializeData> helper;
    const FormFields form{{QStringLiteral("api_key"), GameBase::api_key},
                          {QStringLiteral("api_secret"), GameBase::api_secret},
                          {QStringLiteral("version"), GameBase::clientVersion}};
    startOnShell("the token request",
                 helper.IPostRequest(QUrl(url_initialize), form, [this] { FailGetApiToken(); },
                                     [this, helper] { FinishGetApiToken(helper.getValue()); }));
}

void HttpRequest::FailGetApiToken()
{
    OnGetAPITokenDone.raise(WarpResponseResultCode::BAD_REQUEST, GameBase::apiToken);
}

void HttpRequest::FinishGetApiToken(const std::optional<InitializeData>& reply)
{
    if (reply) {
        data = reply;
        switch (reply->status) {
        case 0:
            GameBase::apiToken = reply->data.token;
            break;
        case 1:
            UIToast::Show(reply->message, UIToast::ToastType::Warning, tokenRefusalToast.count());
            break;
        case 2:
            if (ConfigurationChannel* channel = services().channel)
                channel->setIsUpdate(true);
            break;
        default:
            break;
        }
    }
    OnGetAPITokenDone.raise(WarpResponseResultCode::SUCCESS, GameBase::apiToken);
}

void HttpRequest::GetVersionConfigureCaching()
{
    CachingPlayerPrefs& cache = CachingPlayerPrefs::getInstance();
    const QString cached = cache.Get(versionCacheKey);
    if (!cached.isEmpty()) {
        // A cached configuration that no longer applies is dropped, so the next start asks again.
        if (!FinishGetVersionConfigureCaching(cached))
            cache.Remove(versionCacheKey);
        return;
    }
    GameBase::providerCode = versionProvider;
    const HttpRequestHelper<QString> helper;
    const FormFields form{{QStringLiteral("os_type"), QString::number(GameBase::osType)},
                          {QStringLiteral("version"), GameBase::clientVersion},
                          {QStringLiteral("providerCode"), versionProvider}};
    startOnShell("the version configuration",
                 helper.IPostRequest(
                     QUrl(url_version_cfg), form, [] { qCWarning(lcWeb) << "GetVersionConfigure failed"; },
                     [this, helper] {
                         qCInfo(lcWeb) << "GetVersionConfigure successed";
                         const QString text = helper.getData();
                         if (FinishGetVersionConfigureCaching(text))
                             CachingPlayerPrefs::getInstance().Add(versionCacheKey, text);
                     },
                     HttpTransport::Secrecy::Public));
}

bool HttpRequest::FinishGetVersionConfigureCaching(const QString& text)
{
    SettingsStore* settings = services().settings;
    if (!HandleGetVersionConfig(text)) {
        qCWarning(lcWeb) << "the version configuration cannot be applied; the last one that could is used";
        HandleGetVersionConfig(settings ? settings->getString(lastVersionKey) : QString());
        OnGetVersionConfigureDone.raise(WarpResponseResultCode::BAD_REQUEST);
        return false;
    }
    if (settings && settings->getInt(logoutKey, 0) == 1) {
        if (StartupShell* shell = services().shell) {
            shell->Get_Data(true);
            if (GameBase::underRev)
                shell->hideQuickPlay();
        }
        using namespace Popups::MainMenu::Model;
        showMessage(QString::fromUtf8(TilteText::kThongBao), QString::fromUtf8(ContentText::kDangXuatDangNhapLai),
                    QString::fromUtf8(Button1Text::kDong), {});
        settings->setInt(logoutKey, 0);
        return true;
    }
    OnGetVersionConfigureDone.raise(WarpResponseResultCode::SUCCESS);
    return true;
}

Routine HttpRequest::CheckLocation()
{
    return exchange(services().locationUrl.toString(), std::nullopt, HttpTransport::Secrecy::Public,
                    [](const HttpReply& reply) {
        // An error page says nothing about where the player is.
        const auto location = HttpCall::failed(reply) ? std::nullopt : Json::tryRead<LocationData>(reply.body);
        if (!location) {
            OnCheckLocationDone.raise(WarpResponseResultCode::BAD_REQUEST, false);
            return;
        }
        const bool home = location->country == QLatin1String("VN");
        if (!home)
            GameBase::underRev = true;
        OnCheckLocationDone.raise(WarpResponseResultCode::SUCCESS, home);
    });
}

Routine HttpRequest::IGetJsonBanner()
{
    if (!inforServerConfig)
        co_return;
    const QUrl address(inforServerConfig->banner_config_url);
    HttpReply reply;
    const Lifetime request;  // the request ends with this routine
    if (HttpTransport* http = services().http) {
        const Completion<HttpReply> pending = http->get(request, address);
        reply = co_await pending;
    }
    if (HttpCall::failed(reply)) {
        qCWarning(lcWeb).noquote() << HttpCall::failure(reply, address);
        if (++m_bannerFailures >= bannerAttempts) {
            qCWarning(lcWeb) << "the banner list failed" << m_bannerFailures << "times in a row; no more tries";
            m_bannerFailures = 0;
            co_return;
        }
        co_await waitReal(doublingPause(firstBannerRetry, longestBannerRetry, m_bannerFailures));
        if (ConfigurationChannel* channel = services().channel)
            channel->GetListEvent();
        co_return;
    }
    m_bannerFailures = 0;
    if (inforServerConfig)
        HandleMessageLog::URL = inforServerConfig->httpLog;
    const QJsonDocument list = QJsonDocument::fromJson(reply.body);
    if (!list.isArray()) {
        qCWarning(lcWeb) << "the banner list is not a JSON array; the previous one stays";
        co_return;
    }
    infoBannerEvent = Json::read<InforBannerEvent>(QJsonValue(QJsonObject{{QStringLiteral("listDataBanner"), list.array()}}));
    OnBannerListDone.raise();
}
