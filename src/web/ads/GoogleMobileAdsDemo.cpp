#include "GoogleMobileAdsDemo.h"

#include "CachingPlayerPrefs.h"
#include "Engine.h"
#include "GameBase.h"
#include "HttpCall.h"
#include "HttpRequestHelper.h"
#include "Json.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "SettingsStore.h"
#include "ShellState.h"
#include "UIToast.h"
#include "WebApi.h"

#include <cmath>

namespace {
GoogleMobileAdsDemo::Services s_adServices;

const QString waitTimeKey = QStringLiteral("waitTimeRewardAds");
const QString firstWatchKey = QStringLiteral("firstWatchAds");
const QString cachedConfigKey = QStringLiteral("GetGoogleAdsConfig");
const QString adTrouble = QStringLiteral("Xảy ra sự cố khi tải ads");

/// The configuration reply; its data may be absent, which leaves the feature off.
using AdsConfig = MessageRequest<std::optional<GoogleAdmobConfigData>>;
}  // namespace

void GoogleMobileAdsDemo::setServices(Services services) { s_adServices = std::move(services); }

const GoogleMobileAdsDemo::Services& GoogleMobileAdsDemo::services() { return s_adServices; }

GoogleMobileAdsDemo::~GoogleMobileAdsDemo() = default;

void GoogleMobileAdsDemo::started() { engine().scheduler().start(life(), GetGoogleAdsConfig()); }

void GoogleMobileAdsDemo::activated()
{
    if (isInitAds)
        showGroupCountDownAds();
}

void GoogleMobileAdsDemo::showImageLoading()
{
    if (imageLoading)
        imageLoading->setVisible(true);
}

void GoogleMobileAdsDemo::hideImageLoading()
{
    if (imageLoading)
        imageLoading->setVisible(false);
}

// Configuration

Routine GoogleMobileAdsDemo::GetGoogleAdsConfig()
{
    auto& cache = CachingPlayerPrefs::getInstance();
    if (cache.checkCaching(cachedConfigKey)) {
        FinishGetGoogleAdsConfig(cache.Get(cachedConfigKey));
        co_return;
    }
    const HttpRequestHelper<QString> helper;
    bool failed = false;
    auto fail = [&failed] { failed = true; };
    Routine request = WebApi::googleAdmobConfig().send(helper, fail, {});
    co_await request;
    if (!failed)
        FinishGetGoogleAdsConfig(helper.getData());
}

void GoogleMobileAdsDemo::FinishGetGoogleAdsConfig(const QString& text)
{
    const auto reply = Json::tryRead<AdsConfig>(text.toUtf8());
    if (!reply || !reply->data) {
        hideImageLoading();
        return;
    }
    urlVideoAdsReward = ShellState::videoad_unit_id;
    waitTime = reply->data->wait_time;
    isInitAds = true;
    engine().scheduler().start(life(), InitAds());
    showGroupCountDownAds();
}

Routine GoogleMobileAdsDemo::InitAds()
{
    RewardedAds* ads = s_adServices.ads;
    if (!ads) {
        qCWarning(lcWeb) << "no advertising service is wired";
        co_return;
    }
    ads->setTestDevices(s_adServices.testDevices);
    const Completion<bool> ready = ads->initialize();
    co_await ready;
    // Carried to the next frame, as the service's own notice would be.
    co_await nextFrame();
    if (!urlVideoAdsReward.isEmpty())
        RequestRewardAds(urlVideoAdsReward);
}

void GoogleMobileAdsDemo::RequestRewardAds(const QString& unitId)
{
    if (!s_adServices.ads)
        return;
    if (rewardedAd)
        m_dropped.push_back(std::move(rewardedAd));
    rewardedAd = s_adServices.ads->createAd(unitId);
    RewardedAd& ad = *rewardedAd;
    ad.loaded.subscribe(life(), [this] { hideImageLoading(); });
    ad.opening.subscribe(life(), [this] { hideImageLoading(); });
    ad.failedToLoad.subscribe(life(), [this](const QString& message) {
        qCWarning(lcWeb).noquote() << "HandleRewardedAdFailedToLoad: " + message;
        hideImageLoading();
        FinishReward(false);
        UIToast::Show(adTrouble, UIToast::ToastType::Warning, 1);
    });
    ad.failedToShow.subscribe(life(), [this](const QString& message) {
        qCWarning(lcWeb).noquote() << "HandleRewardedAdFailedToShow: " + message;
        hideImageLoading();
        FinishReward(false);
        UIToast::Show(adTrouble, UIToast::ToastType::Warning, 1);
    });
    ad.closed.subscribe(life(), [this] {
        hideImageLoading();
        FinishReward(false);
    });
    ad.rewardEarned.subscribe(life(), [this](const QString&, double) {
        hideImageLoading();
        FinishReward(true);
        if (initializeAdmob && initializeAdmob->status == 0)
            engine().scheduler().start(life(), claimReward(initializeAdmob->data.transId));
    });
    ad.load();
    hideImageLoading();
}

void GoogleMobileAdsDemo::FinishReward(bool isWatchedNew)
{
    if (!isWatchedNew)
        hideImageLoading();
    if (rewardedAd)
        m_dropped.push_back(std::move(rewardedAd));
    invoke(QStringLiteral("releaseDroppedAds"), Seconds(0), [this] { m_dropped.clear(); });
    isLoaded = isWatchedNew;
    if (!urlVideoAdsReward.isEmpty())
        RequestRewardAds(urlVideoAdsReward);
}

// Watching

void GoogleMobileAdsDemo::UserChoseToWatchAd()
{
    auto& cache = CachingPlayerPrefs::getInstance();
    if (cache.checkCaching(firstWatchKey) && !GameBase::adsDes) {
        handleWatchAd();
        return;
    }
    using namespace Popups;
    PopupManager* popups = PopupManager::instance();
    auto* popup = popups ? static_cast<MainMenu::PopupMessenger*>(popups->GetPopupByName(Enums::Popup::Messenger)) : nullptr;
    if (!popup) {
        qCWarning(lcWeb) << "no message popup to explain the video";
        return;
    }
    const QPointer<GoogleMobileAdsDemo> self(this);
    popup->Setup({.TitleText = QStringLiteral("Quảng cáo"),
                  .ContentText = QStringLiteral("Xem Quảng Cáo này để nhận thưởng 5000 xu"),
                  .Button1Text = QStringLiteral("OK"),
                  .Button1Action =
                      [self] {
                          CachingPlayerPrefs::getInstance().Add(firstWatchKey, QStringLiteral("true"));
                          if (self)
                              self->handleWatchAd();
                      },
                  .Button2Text = QStringLiteral("Huỷ")});
    popups->Display(popup);
}

void GoogleMobileAdsDemo::handleWatchAd()
{
    showImageLoading();
    if (!rewardedAd) {
        if (!isLoaded && initializeAdmob && !urlVideoAdsReward.isEmpty())
            RequestRewardAds(urlVideoAdsReward);
        if (!rewardedAd) {
            hideImageLoading();
            return;
        }
    }
    // Still loading: its loaded or failed notice takes the busy sign away; the player asks again.
    if (!rewardedAd->isLoaded())
        return;
    auto show = [this] {
        if (initializeAdmob && initializeAdmob->status == 0 && rewardedAd)
            rewardedAd->show();
        hideImageLoading();
    };
    engine().scheduler().start(life(), RequestInitAdmob(show));
}

Routine GoogleMobileAdsDemo::RequestInitAdmob(std::function<void()> actionDone)
{
    const HttpRequestHelper<InitializeAdmob> helper;
    bool failed = false;
    auto fail = [&failed] { failed = true; };
    Routine request = WebApi::admobInitialize().send(helper, fail, {});
    co_await request;
    const auto reply = failed ? std::nullopt : helper.getValue();
    if (!reply) {
        hideImageLoading();
        co_return;
    }
    initializeAdmob = reply;
    actionDone();
}

Routine GoogleMobileAdsDemo::claimReward(QString transId)
{
    const HttpRequestHelper<QString> helper;
    bool failed = false;
    auto fail = [&failed] { failed = true; };
    Routine request = WebApi::admobReward(transId).send(helper, fail, {});
    co_await request;
    // Whatever the reply says, the server has decided; the cool-down begins.
    if (failed)
        co_return;
    saveWaitingDateTime();
    showGroupCountDownAds();
}

// Cool-down

qint64 GoogleMobileAdsDemo::ticksOf(const QDateTime& local)
{
    static const qint64 firstDay = QDate(1, 1, 1).toJulianDay();
    const qint64 days = local.date().toJulianDay() - firstDay;
    return days * 86400 * qint64(ticksPerSecond) + qint64(local.time().msecsSinceStartOfDay()) * 10000;
}

void GoogleMobileAdsDemo::saveWaitingDateTime()
{
    if (s_adServices.settings && s_adServices.localNow)
        s_adServices.settings->setString(waitTimeKey, QString::number(ticksOf(s_adServices.localNow())));
}

double GoogleMobileAdsDemo::getWaitingDateTime() const
{
    if (!s_adServices.settings || !s_adServices.localNow)
        return noClaim;
    bool isNumber = false;
    const qint64 stored = s_adServices.settings->getString(waitTimeKey).toLongLong(&isNumber);
    if (!isNumber)
        return noClaim;
    return double(ticksOf(s_adServices.localNow()) - stored) / ticksPerSecond;
}

void GoogleMobileAdsDemo::showGroupCountDownAds()
{
    m_countDown.stop();
    const double elapsed = getWaitingDateTime();
    if (waitTime <= 0 || elapsed > waitTime) {
        if (groupCountDownAds)
            groupCountDownAds->setVisible(false);
        return;
    }
    if (groupCountDownAds)
        groupCountDownAds->setVisible(true);
    if (imgCountDown)
        imgCountDown->setFillAmount(1 - elapsed / waitTime);
    showCountDown(elapsed);
    m_countDown = start(ICountDownAds());
}

void GoogleMobileAdsDemo::showCountDown(double elapsed)
{
    if (txtCountDown)
        txtCountDown->setText(QString::number(static_cast<qint64>(std::trunc(waitTime - elapsed))));
}

Routine GoogleMobileAdsDemo::ICountDownAds()
{
    // The stored time is read once; the engine's clock counts on from there.
    const double since = getWaitingDateTime();
    const double from = engine().clock().realTime();
    while (true) {
        co_await nextFrame();
        const double elapsed = since + engine().clock().realTime() - from;
        if (waitTime - elapsed <= 0) {
            if (groupCountDownAds)
                groupCountDownAds->setVisible(false);
            co_return;
        }
        if (imgCountDown) {
            const double target = 1 - elapsed / waitTime;
            const double falling = imgCountDown->fillAmount() - speed * engine().clock().realDeltaTime();
            imgCountDown->setFillAmount(std::max(target, falling));
        }
        showCountDown(elapsed);
    }
}
