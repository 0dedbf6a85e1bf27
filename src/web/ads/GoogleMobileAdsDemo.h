#pragma once
#include "ReplyRecords.h"
#include "RewardedAds.h"
#include "SingletonComponent.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SettingsStore;

/// Rewarded videos for coins. It reads the feature's configuration from the
/// web API, keeps one ad of the advertising service loaded, asks the web API
/// for a transaction before each showing, claims the reward with it when the
/// service says the player earned it, and then shows a cool-down. The coins
/// themselves are the server's to grant.
class GoogleMobileAdsDemo : public SingletonComponent, public SingletonInstance<GoogleMobileAdsDemo> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float speed MEMBER speed)
    Q_PROPERTY(QQuickItem* imageLoading MEMBER imageLoading REQUIRED)
    Q_PROPERTY(QQuickItem* groupCountDownAds MEMBER groupCountDownAds REQUIRED)
    Q_PROPERTY(Picture* imgCountDown MEMBER imgCountDown REQUIRED)
    Q_PROPERTY(Label* txtCountDown MEMBER txtCountDown REQUIRED)

public:
    /// What the feature reaches outside itself; the app wires it before the main scene.
    struct Services {
        RewardedAds* ads = nullptr;
        SettingsStore* settings = nullptr;
        /// Devices that are served test ads only: a setting of the build.
        QStringList testDevices;
        /// The local date and time, for the cool-down that outlives the app.
        std::function<QDateTime()> localNow;
    };
    static void setServices(Services services);
    static const Services& services();

    /// Seconds since the last claimed reward when none is stored.
    static constexpr double noClaim = 100000;
    static constexpr double ticksPerSecond = 1e7;

    using SingletonComponent::SingletonComponent;
    ~GoogleMobileAdsDemo() override;

    /// The player asks for a video.
    Q_INVOKABLE void UserChoseToWatchAd();
    void showImageLoading();
    void hideImageLoading();
    /// Stores the present local time as the last claimed reward.
    void saveWaitingDateTime();
    /// Seconds since the last claimed reward; noClaim when none is stored or it is unreadable.
    double getWaitingDateTime() const;
    /// A local date and time as 100-nanosecond ticks since 1 January of year 1.
    static qint64 ticksOf(const QDateTime& local);

    QString urlVideoAdsReward;
    std::unique_ptr<RewardedAd> rewardedAd;
    bool isLoaded = false;
    std::optional<InitializeAdmob> initializeAdmob;
    qint32 waitTime = 0;
    bool isInitAds = false;
    float speed = 1;
    QPointer<QQuickItem> imageLoading;
    QPointer<QQuickItem> groupCountDownAds;
    QPointer<Picture> imgCountDown;
    QPointer<Label> txtCountDown;

protected:
    void started() override;
    void activated() override;

private:
    Routine GetGoogleAdsConfig();
    void FinishGetGoogleAdsConfig(const QString& text);
    Routine InitAds();
    void RequestRewardAds(const QString& unitId);
    void handleWatchAd();
    Routine RequestInitAdmob(std::function<void()> actionDone);
    Routine claimReward(QString transId);
    void FinishReward(bool isWatchedNew);
    void showGroupCountDownAds();
    Routine ICountDownAds();
    void showCountDown(double elapsed);

    // Dropped ads go on the next frame: an ad may still be raising the
    // event that dropped it.
    std::vector<std::unique_ptr<RewardedAd>> m_dropped;
    RoutineHandle m_countDown;
};
