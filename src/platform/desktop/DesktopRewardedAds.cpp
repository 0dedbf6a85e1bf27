/*
 * Plays a simulated rewarded ad in a panel with a countdown. load() starts a timed routine that
 * ends in `loaded` or `failedToLoad`; show() uses up the loaded ad, opens the panel and starts the
 * countdown. Either the countdown or the panel's cancel leads to finish(), which closes the panel
 * and raises the closing events. The service supplies the initialised state that each load checks.
 */
#include "DesktopRewardedAds.h"

#include "Engine.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAds, "halvex.ads")

namespace {
// Keeps a reference to the service that created it, so the service must outlive the ad.
class DesktopRewardedAd : public RewardedAd {
public:
    DesktopRewardedAd(Engine& engine, QQuickItem* overlay, const DesktopRewardedAds& service, QString unitId)
        : m_engine(engine), m_service(service), m_unitId(std::move(unitId)), m_panel(engine, overlay)
    {
        m_panel.cancelled.subscribe(m_life, [this] { finish(false); });
    }

    QString unitId() const override { return m_unitId; }
    bool isLoaded() const override { return m_loaded; }

    void load() override
    {
        // A call while the ad is loading, loaded or on screen is ignored and raises no event.
        if (!m_loading && !m_loaded && !m_panel.isOpen())
            m_engine.scheduler().start(m_life, loading());
    }

    void show() override
    {
        if (!m_loaded) {
            failedToShow.raise(QStringLiteral("the ad is not loaded"));
            return;
        }
        m_loaded = false;  // an ad plays once
        opening.raise();
        m_panel.open({QStringLiteral("Quảng cáo"), secondsLeft(DesktopRewardedAds::videoSeconds), {},
                      QStringLiteral("Bỏ qua"), {}});
        m_playing = m_engine.scheduler().start(m_life, playing());
    }

private:
    static QString secondsLeft(int seconds)
    {
        return QStringLiteral("Phần thưởng sau %1 giây").arg(seconds);
    }

    Routine loading()
    {
        m_loading = true;
        co_await waitReal(DesktopRewardedAds::loadTime);
        m_loading = false;
        // Checked after the wait, so a service initialised while the ad was loading still counts.
        if (!m_service.isInitialized()) {
            failedToLoad.raise(QStringLiteral("the ad service is not initialised"));
        } else if (m_unitId.isEmpty()) {
            failedToLoad.raise(QStringLiteral("no ad unit"));
        } else {
            m_loaded = true;
            loaded.raise();
        }
    }

    // With 3 seconds the panel shows 3, 2 and 1, and the reward comes one second after the 1
    // appears.
    Routine playing()
    {
        // The video's seconds are the panel's own countdown, on the app's clock as its other
        // countdowns are (a turn's ring, a toast's stay); only the loading stands for the network.
        for (int left = DesktopRewardedAds::videoSeconds; left > 0; --left) {
            m_panel.setMessage(secondsLeft(left));
            co_await wait(std::chrono::seconds(1));
        }
        finish(true);
    }

    void finish(bool watched)
    {
        // After an early skip the countdown must not run on, or it would reach finish(true) and
        // grant the reward.
        m_playing.stop();
        // Closed before the events are raised, because load() ignores calls while the panel is
        // open and a `closed` handler may want the next ad.
        m_panel.close();
        qCInfo(lcAds) << "desktop ad closed" << (watched ? "after its reward" : "early, without reward");
        // The reward is raised before `closed`, so a listener knows by the time of `closed`
        // whether one was earned.
        if (watched)
            rewardEarned.raise(QStringLiteral("coins"), 1.0);
        closed.raise();
    }

    Engine& m_engine;
    const DesktopRewardedAds& m_service;
    QString m_unitId;
    ServicePanel m_panel;
    // Declared after the panel and so destroyed before it: the routines and the subscription bound
    // to it use the panel.
    Lifetime m_life;
    RoutineHandle m_playing;
    bool m_loading = false;
    bool m_loaded = false;
};
}  // namespace

DesktopRewardedAds::DesktopRewardedAds(Engine& engine, QQuickItem* overlay) : m_engine(engine), m_overlay(overlay) {}

Completion<bool> DesktopRewardedAds::initialize()
{
    // Ads read this flag through their reference when their loading wait ends.
    m_initialized = true;
    Completion<bool> done;
    done.set(true);
    return done;
}

std::unique_ptr<RewardedAd> DesktopRewardedAds::createAd(const QString& unitId)
{
    return std::make_unique<DesktopRewardedAd>(m_engine, m_overlay, *this, unitId);
}
