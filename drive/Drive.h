#pragma once
#include "Answer.h"
#include "Clock.h"
#include "Pointer.h"
#include "Screen.h"
#include "Script.h"

#include <QStringList>
#include <functional>

class Engine;
class QQuickWindow;
class Waiter;

/// One drive through a window: the screen it reads, the pointer it taps with,
/// and the app time it lets pass. The app keeps running from step to step.
class Drive {
public:
    /// No step waits longer than this for what it needs, times the patience.
    static constexpr Seconds stepLimit{10.0};
    /// A `see` or `gone` may be told to wait longer, up to this, for what comes
    /// on a portal's own timing (a keep-alive that fails half a minute later).
    static constexpr Seconds longestStepLimit{120.0};

    /// `patience` multiplies every step's time-out: a busy machine gets longer
    /// to show what a step waits for. A step that finds it sooner ends sooner.
    Drive(QQuickWindow& window, Waiter& waiter, double patience = 1.0)
        : m_window(window), m_waiter(waiter), m_screen(window), m_pointer(window, waiter), m_patience(patience)
    {
    }

    /// How long a step whose script gives it `written` waits before it fails.
    Seconds patient(Seconds written) const { return written * m_patience; }

    /// Performs `step` after a frame in which the last one lands (a step that watches the screen
    /// frame by frame takes that frame as its first), and answers it.
    Answer perform(const Step& step);

    QQuickWindow& window() { return m_window; }
    Waiter& waiter() { return m_waiter; }
    const Screen& screen() const { return m_screen; }
    Pointer& pointer() { return m_pointer; }

    /// Delivers a push message with a title and a body, as the push service would; none where the app has none.
    std::function<void(const QString& title, const QString& body)> deliverPush;
    /// The web addresses the app has opened so far, in the browser or its in-app page; none where nothing records them.
    std::function<QStringList()> openedLinks;
    /// Whether the app's own animations or calls made once end or come within a time: what `calm` waits out.
    std::function<bool(Seconds horizon)> animating;
    /// Makes the app's own clock (its tweens, its calls made for later, its rings, its windows' and panels'
    /// slides) and Qt Quick's animations run that many times as fast, 1 for their own pace; what comes from
    /// outside keeps its time, and so does every wait timed on real time (a request's time-out). The game's
    /// own pause stands apart: a paused game stays paused, and ending a pause ends no hastening. None where
    /// the app has no clock.
    std::function<void(double times)> hasten;
    /// The app's own time so far, as its clock counts it: hastened, or standing while the app pauses.
    std::function<double()> appTime;
    /// Whether the app waits on something from outside that its clock times: a game request's answer,
    /// a web request's, or its connection being made; none where no portal answers (and neither a
    /// toast's stay nor the start is outrun).
    std::function<bool()> requestWaiting;
    /// Makes all of the app's time (its clock, scaled or not, and Qt Quick's animations) pass that many
    /// times as fast as real time, 1 for real time; none where frames are stepped by hand.
    std::function<void(double times)> fastForward;
    /// Whether the start is over: the app has come to its lobby, which stands. None where no app starts.
    std::function<bool()> startOver;
    /// While the app starts, until the end of the step in which its lobby comes to stand or a step other
    /// than the entrance's (`see`, `gone`, `tap`, `type`, `erase`, `enter`), a step that waits lets all of
    /// the app's time pass
    /// `startPace` times as fast, on every frame on which nothing from outside waits: the login screen's
    /// entrance, the token's pause and the lobby's entrance cost a road little real time.
    static constexpr double startPace = 10;
    bool starting() const { return m_starting; }
    /// The pace the road last set (`hasten`), 1 at its start.
    double pace() const { return m_pace; }
    /// While a step waits out a toast's stay, the app's clock runs `toastPace` times as fast, unless a
    /// request waits for its answer (a loading toast stays for it); `false` gives it the road's pace again.
    void outrunToast(bool on);
    static constexpr double toastPace = 10;
    /// Reads `animating` from the engine's tweens and delayed calls, and hastens and reads its clock;
    /// `quickPace` hastens Qt Quick's own animations alike, where the drive runs them.
    void watch(Engine& engine, std::function<void(double times)> quickPace = nullptr);
    /// Enters lobby `id` as its tile would, for lobbies that no tile shows; why not, or nothing.
    std::function<QString(int id)> enterLobby;

private:
    QQuickWindow& m_window;
    Waiter& m_waiter;
    Screen m_screen;
    Pointer m_pointer;
    double m_patience;
    double m_pace = 1;
    bool m_outrunning = false;
    bool m_starting = true;
    bool m_startOutrun = false;
    /// Fast-forwards the start's frame, or gives real time back, as the guards say.
    void outrunStart(bool on);
    void endStart();
    std::function<void(double times)> m_setPace;
};
