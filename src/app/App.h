#pragma once
#include "Engine.h"
#include "FrameDriver.h"
#include "Wallet.h"

#include <QQmlEngine>
#include <QQuickView>
#include <memory>

/// The whole client in one object: the QML engine, the game engine, the window
/// and the first scene. `halvex`, `halvex-drive` and the tests build it alike;
/// only the frame driver differs.
class App {
public:
    enum class Time { RealTime, Stepped };
    explicit App(Time time);
    ~App();

    /// Loads the first scene; false, with the reason logged, if it cannot.
    bool start();

    QQuickView& window() { return *m_window; }
    Engine& engine() { return *m_engine; }
    QQmlEngine& qml() { return m_qml; }
    /// The hand-stepped driver, or null in real time.
    SteppedDriver* stepper() { return m_stepped.get(); }
    Wallet& wallet() { return m_wallet; }

    static constexpr QSize canvas{1280, 720};

private:
    QQmlEngine m_qml;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<SteppedDriver> m_stepped;
    std::unique_ptr<RealTimeDriver> m_realTime;
    std::unique_ptr<QQuickView> m_window;
    Wallet m_wallet;
};
