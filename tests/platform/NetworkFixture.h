#pragma once
#include "Routine.h"
#include "SceneFixture.h"

#include <QTest>

/// A scene fixture whose frames also wait for real sockets, for a few seconds at most.
class NetworkFixture : public SceneFixture {
protected:
    template <typename T>
    bool settle(const Completion<T>& done, int milliseconds = 10000)
    {
        return QTest::qWaitFor([&] {
            step();
            return done.isReady();
        }, milliseconds);
    }
    /// Frames and real time pass for `milliseconds`.
    void idle(int milliseconds)
    {
        (void)QTest::qWaitFor([&] {
            step();
            return false;
        }, milliseconds);
    }
};
