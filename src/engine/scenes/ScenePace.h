#pragma once
#include "Routine.h"

#include <QMetaObject>
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <functional>

class Engine;
class QQuickItem;
class QQuickWindow;

/// Whose turn it is to spend the time between frames on making or deleting
/// scenes, and how long a turn lasts. Whichever routine asks, one part runs
/// between two frames the window shows, so that the parts of a table let go,
/// of one unloaded and of the next made ahead never land together before one
/// frame; on a screen that shows nothing, one every other engine frame. A part
/// stops once it has spent its budget on the pace's clock, the steady clock
/// unless a test sets its own. Made without an engine, a pace is a routine's
/// own: a turn every engine frame, shared with nobody. Each part's name, length
/// and end on the steady clock (the one the benches' phases are timed on) go
/// to the debug lines of `halvex.scenes.parts`, off unless asked for.
class ScenePace {
public:
    using Now = std::function<std::chrono::nanoseconds()>;

    ScenePace() = default;
    ScenePace(Engine& engine, QQuickItem* canvas);
    ~ScenePace();
    ScenePace(const ScenePace&) = delete;
    ScenePace& operator=(const ScenePace&) = delete;

    void setClock(Now now) { m_now = std::move(now); }
    std::chrono::nanoseconds now() const;

    /// Done once it is a part's turn: from the next engine frame on, once the window has shown a frame
    /// since the last part ended.
    Until turn();
    /// A part of `budget` begins now.
    void begin(std::chrono::nanoseconds budget);
    /// Whether the part begun has spent its budget, or would with `ahead` more: the longest step it has
    /// taken yet, so that a part stops before the step that would take it past its budget.
    bool spent(std::chrono::nanoseconds ahead = {}) const { return now() - m_begun + ahead >= m_budget; }
    /// The part, named `what` in the trace of parts, ends: the next waits for a frame shown after now.
    void end(const char* what);

private:
    bool due();
    /// Counts the frames of the canvas's window, whichever window it is in by now.
    void watch();

    Engine* m_engine = nullptr;
    QPointer<QQuickItem> m_canvas;
    QPointer<QQuickWindow> m_watched;
    QMetaObject::Connection m_shownFrames;
    Now m_now;
    std::uint64_t m_shown = 0;         // frames the window has shown
    std::uint64_t m_shownAtEnd = 0;    // as the last part ended
    std::uint64_t m_frameAtEnd = 0;    // the engine's frame as it ended
    bool m_ended = false;              // a part has run
    std::chrono::nanoseconds m_begun{};
    std::chrono::nanoseconds m_budget{};
};
