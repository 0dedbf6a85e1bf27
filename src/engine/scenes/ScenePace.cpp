#include "ScenePace.h"

#include "Engine.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QQmlEngine>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <ctime>

Q_LOGGING_CATEGORY(lcParts, "halvex.scenes.parts", QtWarningMsg)

namespace {
/// A part or piece that nobody awaits any more, or that has run (one asked both ways runs once).
template <typename Part>
bool gone(const std::weak_ptr<Part>& part)
{
    const std::shared_ptr<Part> held = part.lock();
    return !held || held->ran;
}

double inMs(std::chrono::nanoseconds span) { return std::chrono::duration<double, std::milli>(span).count(); }

/// The calling thread's own processor time; where the platform has no such clock, the steady clock,
/// with which no part ever counts as having lost its core.
std::chrono::nanoseconds threadWork()
{
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec spent{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent) == 0)
        return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
#endif
    return std::chrono::steady_clock::now().time_since_epoch();
}

/// Whether `window` has a frame asked that it has not begun: an asked update stands as the window's
/// precise timer of the platform's update interval until the window takes it.
bool updateAsked(QQuickWindow* window)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!window || !dispatcher)
        return false;
    const QList<QAbstractEventDispatcher::TimerInfo> timers = dispatcher->registeredTimers(window);
    return std::any_of(timers.begin(), timers.end(),
                       [](const QAbstractEventDispatcher::TimerInfo& timer) { return timer.timerType == Qt::PreciseTimer; });
}
}  // namespace

/// Sees each frame of the watched window begin: the window takes its update request.
class ScenePace::Watcher : public QObject {
public:
    explicit Watcher(ScenePace& pace) : m_pace(pace) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            m_pace.frameBegins();
        return QObject::eventFilter(watched, event);
    }

private:
    ScenePace& m_pace;
};

ScenePace::ScenePace() = default;

ScenePace::ScenePace(Engine& engine, QQuickItem* canvas) : m_engine(&engine), m_canvas(canvas) {}

ScenePace::~ScenePace()
{
    QObject::disconnect(m_shownFrames);
    QObject::disconnect(m_stillWatch);
    if (m_watched && m_watcher)
        m_watched->removeEventFilter(m_watcher.get());
}

std::chrono::nanoseconds ScenePace::now() const
{
    if (m_now)
        return m_now();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

std::chrono::nanoseconds ScenePace::work() const
{
    if (m_work)
        return m_work();
    return m_now ? m_now() : threadWork();
}

Until ScenePace::atOnce(const std::shared_ptr<Part>& part)
{
    return Until{[part] {
        part->run();
        return true;
    }};
}

Until ScenePace::inTurn(std::function<void()> part)
{
    auto mine = std::make_shared<Part>(Part{std::move(part)});
    if (!m_engine)
        return atOnce(mine);
    watch();
    m_waiting.push_back(mine);
    return Until{[this, mine] {
        if (!mine->ran && dueOnEngineFrame())
            runNext();
        return mine->ran;
    }};
}

ScenePace::Turn ScenePace::inTurnUnless(bool now, std::function<void()> part)
{
    if (!now)
        return {inTurn(std::move(part))};
    part();
    return {};
}

void ScenePace::runNext()
{
    if (m_running)
        return;
    std::erase_if(m_waiting, gone<Part>);
    if (m_waiting.empty())
        return;
    const std::shared_ptr<Part> next = m_waiting.front().lock();
    m_waiting.erase(m_waiting.begin());
    m_running = true;
    next->run();
    next->ran = true;
    m_running = false;
}

void ScenePace::begin(std::chrono::nanoseconds budget)
{
    m_budget = budget;
    watch();
    // The frame that follows has its own cost to pay before its time is up: the part takes what is left.
    if (framesFollow()) {
        const std::chrono::nanoseconds left = frameTime - frameCost() - frameMargin;
        m_budget = std::min(budget, std::max<std::chrono::nanoseconds>(left, leastPart));
    }
    m_begun = now();
    m_workBegun = work();
}

bool ScenePace::spent(std::chrono::nanoseconds ahead) const
{
    const std::chrono::nanoseconds wall = now() - m_begun;
    if (wall + ahead >= m_budget)
        return true;
    // Time the thread did not work in was another's on its core: the frame waiting is late already.
    return wall >= std::min<std::chrono::nanoseconds>(leastPart, m_budget) && wall - (work() - m_workBegun) > lostCore;
}

void ScenePace::close(const char* what, int steps, std::chrono::nanoseconds longest)
{
    if (lcParts().isDebugEnabled()) {
        const double at = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        qCDebug(lcParts).noquote() << what << QString::number(inMs(now() - m_begun), 'f', 2) << "ms of"
                                   << QString::number(inMs(m_budget), 'f', 2) << "(work"
                                   << QString::number(inMs(work() - m_workBegun), 'f', 2) << "ms," << steps
                                   << "steps, the longest" << QString::number(inMs(longest), 'f', 2) << "ms), ending at"
                                   << QString::number(at, 'f', 4) << "s";
    }
    if (!m_engine)
        return;
    watch();
    m_ended = true;
    m_shownAtEnd = m_shown;
    m_frameAtEnd = m_engine->clock().frameCount();
}

void ScenePace::end(const char* what, int steps, std::chrono::nanoseconds longest)
{
    close(what, steps, longest);
    // What a scene made or let go leaves for the collector, better taken while nothing moves.
    collectWhenStill();
}

bool ScenePace::dueOnEngineFrame() const
{
    if (framesFollow())
        return false;  // the next frame shown gives the turn
    // A screen that stands still gives the loop one engine frame's rest between parts.
    return !m_ended || m_engine->clock().frameCount() >= m_frameAtEnd + 2;
}

bool ScenePace::dueAfterFrame() const
{
    // Not on the engine frame the last part ran in: one part an engine frame, however fast frames come.
    return !m_ended || (m_shown > m_shownAtEnd && m_engine->clock().frameCount() > m_frameAtEnd);
}

bool ScenePace::framesFollow() const
{
    return m_engine && m_shown > 0 && m_engine->clock().frameCount() <= m_frameAtShown + 1;
}

std::chrono::nanoseconds ScenePace::frameCost() const
{
    return *std::max_element(m_frameCosts.begin(), m_frameCosts.end());
}

void ScenePace::frameBegins()
{
    if (m_frameBegan.count() < 0)
        m_frameBegan = now();
}

void ScenePace::frameShown()
{
    ++m_shown;
    const std::chrono::nanoseconds at = now();
    if (m_frameBegan.count() >= 0) {
        m_frameCosts[m_nextCost] = at - m_frameBegan;
        m_nextCost = (m_nextCost + 1) % m_frameCosts.size();
    }
    m_frameBegan = std::chrono::nanoseconds{-1};
    if (m_engine)
        m_frameAtShown = m_engine->clock().frameCount();
    if (m_engine && dueAfterFrame())
        runNext();
}

void ScenePace::watch()
{
    QQuickWindow* window = m_canvas ? m_canvas->window() : nullptr;
    if (window == m_watched)
        return;
    QObject::disconnect(m_shownFrames);
    if (m_watched && m_watcher)
        m_watched->removeEventFilter(m_watcher.get());
    m_watched = window;
    m_frameBegan = std::chrono::nanoseconds{-1};
    if (!window)
        return;
    if (!m_watcher)
        m_watcher = std::make_unique<Watcher>(*this);
    window->installEventFilter(m_watcher.get());
    // Queued: a window that renders on a thread of its own swaps there; to the watcher, so that a frame
    // shown as the pace goes reaches nothing.
    m_shownFrames = QObject::connect(window, &QQuickWindow::frameSwapped, m_watcher.get(), [this] { frameShown(); },
                                     Qt::QueuedConnection);
}

void ScenePace::collectWhenStill()
{
    if (!m_engine || m_collectionAsked)
        return;
    m_collectionAsked = true;
    watchForStill();
}

Until ScenePace::whenStill(std::function<void()> piece, std::optional<std::uint64_t> within)
{
    auto mine = std::make_shared<Part>(Part{std::move(piece)});
    if (!m_engine)
        return atOnce(mine);
    m_stillPieces.push_back(mine);
    watchForStill();
    if (!within)
        return Until{[mine] { return mine->ran; }};
    const std::uint64_t frames = *within;
    const std::uint64_t due = m_engine->clock().frameCount() + frames;
    return Until{[this, mine, due, frames] {
        if (!mine->ran && !mine->inTurns && m_engine->clock().frameCount() >= due) {
            qCDebug(lcParts) << "a piece found no still moment in" << frames << "engine frames: it takes a turn";
            mine->inTurns = true;
            watch();
            m_waiting.push_back(mine);
        }
        if (!mine->ran && mine->inTurns && dueOnEngineFrame())
            runNext();
        return mine->ran;
    }};
}

void ScenePace::watchForStill()
{
    // Still since the ask, too.
    m_stillAskedAt = m_engine->clock().frameCount();
    if (m_stillWatch)
        return;
    watch();
    m_stillWatch = QObject::connect(m_engine, &Engine::framed, m_engine, [this] { runIfStill(); });
}

bool ScenePace::still() const
{
    if (m_running || std::any_of(m_waiting.begin(), m_waiting.end(), [](const auto& part) { return !gone(part); }))
        return false;
    const std::uint64_t frame = m_engine->clock().frameCount();
    const auto quietSince = [frame](std::uint64_t since) { return frame >= since + stillFrames; };
    if (!quietSince(m_stillAskedAt) || (m_shown > 0 && !quietSince(m_frameAtShown)) || (m_ended && !quietSince(m_frameAtEnd)))
        return false;
    return !updateAsked(m_watched);
}

void ScenePace::runIfStill()
{
    watch();
    std::erase_if(m_stillPieces, gone<Part>);
    if (!m_collectionAsked && m_stillPieces.empty()) {
        QObject::disconnect(m_stillWatch);
        m_stillWatch = {};
        return;
    }
    if (!still())
        return;
    // The next waits for the screen to stand still as long again.
    m_stillAskedAt = m_engine->clock().frameCount();
    const std::chrono::nanoseconds begun = now();
    const bool collecting = m_collectionAsked;
    if (collecting) {
        collect();
    } else {
        const std::shared_ptr<Part> piece = m_stillPieces.front().lock();
        m_stillPieces.erase(m_stillPieces.begin());
        piece->run();
        piece->ran = true;
    }
    if (lcParts().isDebugEnabled()) {
        const double at = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        qCDebug(lcParts).noquote() << (collecting ? "QML's garbage collected" : "a piece at a still moment") << "in"
                                   << QString::number(inMs(now() - begun), 'f', 2) << "ms, ending at"
                                   << QString::number(at, 'f', 4) << "s";
    }
}

void ScenePace::collect()
{
    // An asked collection is this one; the pieces waiting keep the watch.
    m_collectionAsked = false;
    m_engine->qml().collectGarbage();
    ++m_collections;
}

Until ScenePace::collectInTurn()
{
    return inTurn([this] {
        begin(frameTime);
        if (m_engine)
            collect();
        close("collected", 0, {});
    });
}
