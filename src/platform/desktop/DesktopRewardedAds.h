#pragma once
#include "RewardedAds.h"
#include "ServicePanel.h"

#include <memory>

class Engine;
class QQuickItem;

/// Ads on a desktop: a panel counts down the video's length on the app's clock
/// and then grants the reward; "Bỏ qua" closes it early without one. Loading
/// takes a moment of real time, as a real ad's would.
class DesktopRewardedAds : public RewardedAds {
public:
    static constexpr Seconds loadTime = std::chrono::milliseconds(500);
    static constexpr int videoSeconds = 5;

    DesktopRewardedAds(Engine& engine, QQuickItem* overlay);

    void setTestDevices(const QStringList& deviceIds) override { m_testDevices = deviceIds; }
    QStringList testDevices() const { return m_testDevices; }
    Completion<bool> initialize() override;
    bool isInitialized() const { return m_initialized; }
    std::unique_ptr<RewardedAd> createAd(const QString& unitId) override;

private:
    Engine& m_engine;
    QQuickItem* m_overlay;
    QStringList m_testDevices;
    bool m_initialized = false;
};
