#pragma once
#include "Routine.h"

#include <QMetaObject>
#include <QPointer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Engine;
class QQuickItem;
class QQuickWindow;

/// Whose turn it is to spend the time between frames on making or deleting
/// scenes, and how long a turn lasts. Whichever routine asks, one part runs
/// between two frames the window shows, so that the parts of a table let go,
/// of one unloaded and of the next made ahead never land together before one
/// frame; on a screen that shows nothing, one every other engine frame. It
/// runs right after a frame is shown, not on the engine frame that asks the
/// next (a part there held that frame up by its whole length). A part
/// stops once it has spent its budget on the pace's clock, the steady clock
/// unless a test sets its own. While the window's frames follow each other, a
/// part is as long as the next frame leaves beside its own cost, as the last
/// frames measured it, so that on a busy machine, where frames cost more, the
/// parts shrink; and a part that loses its core (its wall time runs ahead of
/// the thread's own processor time) stops once it has done its least, since the
/// frame it holds up is late already. Made without an engine, a pace is a
/// routine's own: a turn every engine frame, shared with nobody. Each part's
/// name, length, steps and end on the steady clock (the one the benches'
/// phases are timed on) go to the debug lines of `halvex.scenes.parts`, off
/// unless asked for.
/// It also gives QML's collector its still moment (collectWhenStill()), and other work
/// that no frame should hold the same (whenStill()).
class ScenePace {
public:
    using Now = std::function<std::chrono::nanoseconds()>;
    /// A frame at 60 Hz.
    static constexpr std::chrono::nanoseconds frameTime{16'666'667};
    /// What a frame keeps beside a part and its own measured cost, for the loop's other work.
    static constexpr std::chrono::milliseconds frameMargin{4};
    /// The least a part is given, however little the frame has left: the parts must end.
    static constexpr std::chrono::milliseconds leastPart{1};
    /// The wall time a part may lose beyond its own work before it counts as having lost its core.
    static constexpr std::chrono::microseconds lostCore{1000};
    /// The engine frames a screen must have shown nothing, and had nothing asked, to stand still.
    static constexpr std::uint64_t stillFrames = 3;

    ScenePace();
    ScenePace(Engine& engine, QQuickItem* canvas);
    ~ScenePace();
    ScenePace(const ScenePace&) = delete;
    ScenePace& operator=(const ScenePace&) = delete;

    /// The wall clock parts and frames are timed on; set alone, it stands for the thread's work clock too.
    void setClock(Now now)
    {
        m_now = std::move(now);
        m_work = {};
    }
    /// The clock of the thread's own processor time, for a test that sets both.
    void setWorkClock(Now work) { m_work = std::move(work); }
    std::chrono::nanoseconds now() const;

    /// Runs `part` in its turn and is done once it has: right after the window shows a frame, so that it
    /// holds up no frame already asked (the next is asked by the engine frame after it), once the window
    /// has shown a frame since the last part ended and on a later engine frame than that part's; on a
    /// screen that shows no frames, on an engine frame, every other one. Parts run in the order they
    /// asked. `part` runs only while the awaiting routine stands, and may refer to what it holds.
    Until inTurn(std::function<void()> part);
    /// What `inTurnUnless` gives: a wait on the part's turn, or none once it has run at once.
    struct Turn {
        std::optional<Until> turn;
        bool await_ready() const noexcept { return !turn; }
        void await_suspend(Routine::Handle waiter) const { turn->await_suspend(waiter); }
        void await_resume() const noexcept {}
    };
    /// Runs `part` at once where `now` (a scene let in or made at once waits for no turn), else in its turn.
    Turn inTurnUnless(bool now, std::function<void()> part);
    /// A part of at most `budget` begins now: less while frames follow each other and the next has less left.
    void begin(std::chrono::nanoseconds budget);
    /// Whether the part begun has spent its budget, or would with `ahead` more (the longest step it has
    /// taken yet, so that a part stops before the step that would take it past its budget), or has lost
    /// its core once it has done its least.
    bool spent(std::chrono::nanoseconds ahead = {}) const;
    /// The part, named `what` in the trace of parts, ends: the next waits for a frame shown after now.
    /// `steps` and `longest` tell the trace how many steps it took and the longest of them.
    void end(const char* what, int steps = 0, std::chrono::nanoseconds longest = {});

    /// Runs QML's garbage collector once, at the screen's next still moment: on an engine frame with no
    /// part waiting or under way, once the window has shown no frame on the last `stillFrames` engine
    /// frames (nor since the ask) and has none asked. The collector stops the thread for milliseconds;
    /// left to itself it runs whenever an allocation crosses its limits, inside a notice or a frame's
    /// work as like as not. Asked again before it has run, it still runs once. Without an engine, nothing.
    void collectWhenStill();
    /// Runs QML's garbage collector as a part of its own, in its turn, and is done once it has; a
    /// collection asked for a still moment meanwhile is this one. A scene made in parts fills the heap,
    /// and the collector, left to itself, runs once its free room is spent: inside one of the scene's
    /// parts, which it outlasts on its own. Run just before, it leaves room for all the scene makes.
    /// Without an engine, a turn that collects nothing.
    Until collectInTurn();
    /// Whether a collection is asked and has not yet run.
    bool collectionAsked() const { return m_collectionAsked; }
    /// Runs `piece` at a still moment of the screen, as collectWhenStill() waits for, and is done once it
    /// has: one piece or collection a still moment, the collection first, each in the order asked, and
    /// the screen still again for `stillFrames` engine frames after one before the next. Given `within`,
    /// for work better done where no frame waits on it that must still be done before long, it runs in
    /// its turn instead, as inTurn() does, once that many engine frames have passed since the ask without
    /// a still moment; once either way. `piece` runs only while the awaiting routine stands. Without an
    /// engine, it runs at once.
    Until whenStill(std::function<void()> piece, std::optional<std::uint64_t> within = std::nullopt);
    /// The collections run so far.
    int collections() const { return m_collections; }

private:
    struct Part {
        std::function<void()> run;
        bool ran = false;
        bool inTurns = false;  // waiting for a turn too
    };
    /// Without an engine there are no turns: the part runs as it is first awaited.
    static Until atOnce(const std::shared_ptr<Part>& part);
    /// Runs the first part still awaited, if any.
    void runNext();
    /// Whether a part may run on this engine frame of a screen that shows no frames.
    bool dueOnEngineFrame() const;
    /// Whether a part may run now that a frame has been shown.
    bool dueAfterFrame() const;
    /// Counts the frames of the canvas's window, whichever window it is in by now.
    void watch();
    std::chrono::nanoseconds work() const;
    /// Whether the window has shown a frame on this engine frame or the one before.
    bool framesFollow() const;
    /// The dearest of the last frames the window showed.
    std::chrono::nanoseconds frameCost() const;
    void frameBegins();
    void frameShown();
    /// Whether the screen stands still, as collectWhenStill() waits for.
    bool still() const;
    /// Watches the engine's frames for a still moment, while a collection or a piece waits for one.
    void watchForStill();
    /// Runs the asked collection, or else the first piece waiting, if the screen stands still.
    void runIfStill();
    /// Runs the collector now and counts it; an asked collection is done with it.
    void collect();
    /// Traces the part begun as `what` and ends it, as end() does, asking for no collection.
    void close(const char* what, int steps, std::chrono::nanoseconds longest);

    class Watcher;
    Engine* m_engine = nullptr;
    QPointer<QQuickItem> m_canvas;
    QPointer<QQuickWindow> m_watched;
    std::unique_ptr<Watcher> m_watcher;
    QMetaObject::Connection m_shownFrames;
    QMetaObject::Connection m_stillWatch;  // while a collection or a piece waits
    bool m_collectionAsked = false;
    std::vector<std::weak_ptr<Part>> m_stillPieces;  // in the order they asked
    std::uint64_t m_stillAskedAt = 0;      // the engine's frame as it was asked
    int m_collections = 0;
    Now m_now;
    Now m_work;
    std::uint64_t m_shown = 0;         // frames the window has shown
    std::uint64_t m_shownAtEnd = 0;    // as the last part ended
    std::uint64_t m_frameAtEnd = 0;    // the engine's frame as it ended
    std::uint64_t m_frameAtShown = 0;  // the engine's frame as the window last showed one
    bool m_ended = false;              // a part has run
    bool m_running = false;            // a part is under way
    std::vector<std::weak_ptr<Part>> m_waiting;  // in the order they asked
    std::chrono::nanoseconds m_begun{};
    std::chrono::nanoseconds m_workBegun{};
    std::chrono::nanoseconds m_budget{};
    // The window's last frames: when the one under way began, when the last was shown, and what each cost.
    std::chrono::nanoseconds m_frameBegan{-1};
    std::array<std::chrono::nanoseconds, 4> m_frameCosts{};
    std::size_t m_nextCost = 0;
};
