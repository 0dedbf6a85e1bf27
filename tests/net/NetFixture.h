#pragma once
#include "Settle.h"
#include "NetFeedback.h"
#include "QtPrinters.h"
#include "Scheduler.h"
#include "WarpLink.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

/// What the connection told the player.
class RecordedFeedback : public NetFeedback {
public:
    QStringList lines;
    QStringList errors;
    int releases = 0;

    void log(const QString& text, bool isError) override { (isError ? errors : lines) << text; }
    void toast(const QString& text, ToastKind, Seconds) override { lines << QStringLiteral("toast: ") + text; }
    void releaseInputBlock() override { ++releases; }
};

/// A channel without a network: it keeps the frames the client writes.
class RecordingLink : public WarpLink {
public:
    bool socket = true;
    bool connected = true;
    Seconds timeOut{5};
    QList<QByteArray> frames;

    bool hasSocket() const override { return socket; }
    bool isSocketConnected() const override { return connected; }
    void socket_send(const QByteArray& frame) override { frames << frame; }
    Seconds recieveTimeOut() const override { return timeOut; }
};

/// The one clock and its scheduler, stepped by hand, 16 ms a frame; for
/// real sockets, frames also let real time pass.
class ClockFixture : public ::testing::Test {
protected:
    Clock clock;
    Scheduler scheduler{clock};

    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            clock.beginFrame(16ms);
            scheduler.update();
        }
    }
    void run(Seconds seconds) { step(static_cast<int>(seconds / 16ms + 0.5)); }

    /// Steps frames until `ready` holds, for a few seconds of real time at most.
    template <typename Ready>
    bool settle(Ready ready, int milliseconds = 5000)
    {
        return waitForEvents([&] {
            step();
            return ready();
        }, milliseconds);
    }
};
