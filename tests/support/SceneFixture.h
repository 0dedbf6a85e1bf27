#pragma once
#include "Engine.h"
#include "FrameDriver.h"
#include "QtPrinters.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

/// A hidden window on the hand-stepped clock, with QML loaded from a string.
/// Components in it live the life the engine gives them in the app.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture();
    ~SceneFixture() override;

    /// Creates `qml` (a document importing what it needs) as the window's
    /// content, with its components brought to life, in place of any loaded
    /// before. Fails the test on errors.
    QQuickItem* load(const QByteArray& qml, const QVariantMap& properties = {});

    template <typename T>
    T* find(const QString& objectName) const
    {
        return m_root ? m_root->findChild<T*>(objectName) : nullptr;
    }

    void step(int frames = 1);
    void run(Seconds seconds) { driver->run(seconds); }

    QQmlEngine qml;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SteppedDriver> driver;
    std::unique_ptr<QQuickWindow> window;

private:
    QQuickItem* m_root = nullptr;
};
