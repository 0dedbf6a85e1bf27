/*
 * Test fixture helpers that drive the window with synthetic mouse and touch input. Each gesture
 * sends its event and then steps the scene, so a test can read the result as soon as the call
 * returns. The PrintTo overloads are found by GoogleTest when a rectangle or point comparison
 * fails.
 */
#pragma once
#include "SceneFixture.h"

#include <QTest>
#include <ostream>

inline void PrintTo(const QRectF& r, std::ostream* out)
{
    *out << "(" << r.x() << ", " << r.y() << " " << r.width() << "x" << r.height() << ")";
}
inline void PrintTo(const QPointF& p, std::ostream* out) { *out << "(" << p.x() << ", " << p.y() << ")"; }

/// A scene with real pointer input: presses and releases go through the
/// window as a player's would.
class WidgetScene : public SceneFixture {
protected:
    static QPoint centreOf(const QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    void press(QPoint at)
    {
        QTest::mousePress(window.get(), Qt::LeftButton, {}, at);
        step();
    }
    void moveTo(QPoint at)
    {
        QTest::mouseMove(window.get(), at);
        step();
    }
    void release(QPoint at)
    {
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at);
        step();
    }
    void tap(QPoint at)
    {
        press(at);
        release(at);
    }
    void touchTap(QPoint at)
    {
        // One touch device is registered for the whole process and shared by later calls. Each
        // touchEvent temporary sends its event when destroyed.
        static QPointingDevice* finger = QTest::createTouchDevice();
        QTest::touchEvent(window.get(), finger).press(0, at);
        step();
        QTest::touchEvent(window.get(), finger).release(0, at);
        step();
    }

    /// Owns the test's subscriptions.
    Lifetime life;
};
