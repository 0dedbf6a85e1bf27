#pragma once
#include "Event.h"
#include "Routine.h"

#include <QString>
#include <QStringList>
#include <memory>

/// One rewarded video for an ad unit. Its events come on the main thread and
/// end with the ad object.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual QString unitId() const = 0;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    Event<> loaded;
    Event<QString> failedToLoad;
    Event<> opening;
    Event<QString> failedToShow;
    /// The player watched enough: the reward's type and amount.
    Event<QString, double> rewardEarned;
    Event<> closed;
};

/// The rewarded-video advertising service.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    /// Devices that are served test ads only.
    virtual void setTestDevices(const QStringList& deviceIds) = 0;
    /// Completes with whether the service is ready for ads.
    virtual Completion<bool> initialize() = 0;
    virtual std::unique_ptr<RewardedAd> createAd(const QString& unitId) = 0;
};
