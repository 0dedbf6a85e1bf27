#include "FrameMeter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <glib.h>

namespace {
constexpr double frameBudgetMs = 1000.0 / 60.0;
// The event loop's own poll, which the meter wraps.
GPollFunc loopPoll = nullptr;
FrameMeter* meter = nullptr;
// The window waits this long after an update is asked before it draws (the platform's default).
const int updateIntervalMs = [] {
    bool given = false;
    const int ms = qEnvironmentVariableIntValue("QT_QPA_UPDATE_IDLE_TIME", &given);
    return given ? ms : 5;
}();
}  // namespace

FrameMeter::FrameMeter(QQuickWindow& window) : m_window(window)
{
    m_clock.start();
    meter = this;
    loopPoll = g_main_context_get_poll_func(g_main_context_default());
    g_main_context_set_poll_func(g_main_context_default(), reinterpret_cast<GPollFunc>(&FrameMeter::poll));
    // A frame starts as the window takes its update request.
    window.installEventFilter(this);
    // Every event the GUI thread takes is a look at whether a frame has been asked.
    QCoreApplication::instance()->installEventFilter(this);
    connect(&window, &QQuickWindow::frameSwapped, this, &FrameMeter::swapped, Qt::DirectConnection);
    // The frame's steps: polished and animated, synchronised, rendered.
    connect(&window, &QQuickWindow::afterAnimating, this, &FrameMeter::animated, Qt::DirectConnection);
    connect(&window, &QQuickWindow::afterSynchronizing, this, &FrameMeter::synchronised, Qt::DirectConnection);
    connect(&window, &QQuickWindow::beforeRendering, this, &FrameMeter::rendering, Qt::DirectConnection);
    connect(&window, &QQuickWindow::afterRendering, this, &FrameMeter::rendered, Qt::DirectConnection);
}

FrameMeter::~FrameMeter()
{
    g_main_context_set_poll_func(g_main_context_default(), loopPoll);
    meter = nullptr;
}

int FrameMeter::poll(void* fds, unsigned count, int timeout)
{
    // A poll that may not wait is part of the stretch around it.
    if (timeout == 0 || !meter)
        return loopPoll(static_cast<GPollFD*>(fds), count, timeout);
    meter->waits();
    const int ready = loopPoll(static_cast<GPollFD*>(fds), count, timeout);
    meter->woken();
    return ready;
}

bool FrameMeter::eventFilter(QObject* watched, QEvent* event)
{
    const double at = now();
    if (watched == &m_window && event->type() == QEvent::UpdateRequest)
        m_frameStart = at;
    look(at);
    return QObject::eventFilter(watched, event);
}

double FrameMeter::askedAt(double at) const
{
    // An asked update stands as the window's precise timer of the update interval until it draws.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return -1;
    for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(&m_window))
        if (timer.timerType == Qt::PreciseTimer && timer.interval == updateIntervalMs) {
            // Whole milliseconds left: asked no later than this, and no earlier than a millisecond before.
            const int left = std::max(0, dispatcher->remainingTime(timer.timerId));
            return at - double(timer.interval - left) - 1.0;
        }
    return -1;
}

void FrameMeter::look(double at)
{
    if (m_due >= 0)
        return;
    const double asked = askedAt(at);
    if (asked < 0) {
        m_looked = at;
        return;
    }
    // Asked since the last look, which found none; no wait lies between the two.
    m_due = std::max(m_looked, asked);
    m_dueWork = m_due - m_waited;
    quietEnds(m_due);
}

void FrameMeter::quietEnds(double at)
{
    if (m_quietFrom < 0)
        return;
    if (!m_phase.isEmpty() && at > m_quietFrom) {
        const double length = at - m_quietFrom;
        m_quietLongest = std::max(m_quietLongest, length);
        m_quietOver += length > frameBudgetMs ? 1 : 0;
        m_quietAll += length;
    }
    m_quietFrom = -1;
}

double FrameMeter::cpu()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) * 1e3 + double(spent.tv_nsec) / 1e6;
}

void FrameMeter::woken()
{
    m_since = now();
    m_waited += m_since - m_waitFrom;
    m_looked = m_since;
    look(m_since);
    if (m_due < 0)
        m_quietFrom = m_since;
    m_pieceStart = m_since;
    m_split = {};
    m_stretchFrames = 0;
    m_stretchLongest = 0;
    m_framed = -1;
    m_frameStart = -1;
}

void FrameMeter::waits()
{
    const double at = now();
    look(at);
    quietEnds(at);
    m_waitFrom = at;
    if (!m_phase.isEmpty()) {
        const double length = at - m_since;
        m_stretches.push_back(length);
        if (at > m_pieceStart) {
            m_pieces.push_back(at - m_pieceStart);
            m_stretchLongest = std::max(m_stretchLongest, at - m_pieceStart);
            m_costSoFar += at - m_pieceStart;
        }
        if (!m_steps.empty()) {
            m_steps.back().longest = std::max(m_steps.back().longest, length);
            m_steps.back().over += length > frameBudgetMs ? 1 : 0;
        }
        if (m_framed < 0)
            m_split.work = length;
        else
            m_split.after = at - m_framed;
        if (length > frameBudgetMs)
            std::printf("stall|%s|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%d|%.2f\n", qPrintable(m_phase),
                        m_since - m_phaseStart, length, m_split.work, m_split.polish, m_split.sync, m_split.render,
                        m_split.swap, m_split.after, m_stretchFrames, m_stretchLongest);
    }
    if (m_scenes) {
        for (const QString& name : m_scenes())
            if (!m_known.contains(name)) {
                m_known << name;
                m_born.emplace_back(name, m_since);
            }
    }
}

void FrameMeter::swapped()
{
    const double at = now();
    // A frame no look saw asked (an exposure, say) is due from the last look.
    if (m_due < 0) {
        m_due = m_looked;
        m_dueWork = m_due - m_waited;
    }
    if (!m_phase.isEmpty())
        m_frameCosts.push_back(at - m_waited - m_dueWork);
    // A frame asked while this one was under way is due from its hand-over.
    m_due = -1;
    m_looked = at;
    look(at);
    if (m_due < 0)
        m_quietFrom = at;
    if (!m_phase.isEmpty()) {
        ++m_frames;
        m_pieces.push_back(at - m_pieceStart);
        ++m_stretchFrames;
        m_stretchLongest = std::max(m_stretchLongest, at - m_pieceStart);
        m_costs.push_back(m_costSoFar + at - m_pieceStart);
    }
    m_costSoFar = 0;
    m_pieceStart = at;
    // The frame's share of its stretch; one begun without an update request
    // (an exposure) counts its polish as work.
    const double previous = m_framed < 0 ? m_since : m_framed;
    const double start = m_frameStart >= previous ? m_frameStart : m_animated;
    m_split.work += std::max(0.0, start - previous);
    m_split.polish += m_animated - start;
    m_split.sync += m_synchronised - m_animated;
    m_split.render += m_rendered - m_synchronised;
    m_split.swap += at - m_rendered;
    m_framed = at;
    for (const auto& [name, born] : std::exchange(m_born, {}))
        std::printf("scene|%s|%.2f|%.2f|%.2f|%.2f|%.2f\n", qPrintable(name), at - born, std::max(0.0, m_animated - born),
                    m_synchronised - m_animated, m_rendered - m_rendering, at - m_rendered);
    std::fflush(stdout);
}

void FrameMeter::begin(const QString& phase)
{
    // On the monotonic clock, so a profile of the run can be cut by phase.
    std::fprintf(stderr, "phase %s from %.6f s\n", qPrintable(phase),
                 std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    m_phase = phase;
    m_phaseStart = now();
    // Work under way while no frame is asked counts in the phase from its start.
    if (m_quietFrom >= 0)
        m_quietFrom = m_phaseStart;
    m_stretches.clear();
    m_pieces.clear();
    m_costs.clear();
    m_costSoFar = 0;
    m_frameCosts.clear();
    m_quietLongest = m_quietAll = 0;
    m_quietOver = 0;
    m_steps.clear();
    m_frames = 0;
    m_renderCpu = m_renderWall = 0;
}

void FrameMeter::step(const QString& name) { m_steps.push_back({name}); }

void FrameMeter::end()
{
    if (m_phase.isEmpty())
        return;
    std::vector<double> sorted = m_stretches;
    std::sort(sorted.begin(), sorted.end());
    const auto over = std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > frameBudgetMs; });
    const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const double longest = sorted.empty() ? 0 : sorted.back();
    for (const Step& step : m_steps)
        std::printf("step|%s|%s|%.2f|%d\n", qPrintable(m_phase), qPrintable(step.name), step.longest, step.over);
    std::printf("render|%s|%d|%.2f|%.2f\n", qPrintable(m_phase), m_frames, m_renderWall, m_renderCpu);
    const auto overBudget = [](const std::vector<double>& sorted) {
        return int(std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > frameBudgetMs; }));
    };
    const auto at = [](const std::vector<double>& sorted, std::size_t percent) {
        return sorted.empty() ? 0.0 : sorted[sorted.size() * percent / 100];
    };
    std::sort(m_frameCosts.begin(), m_frameCosts.end());
    std::printf("frames|%s|%d|%.2f|%.2f|%.2f|%d\n", qPrintable(m_phase), overBudget(m_frameCosts), at(m_frameCosts, 50),
                m_frameCosts.empty() ? 0 : m_frameCosts.back(), at(m_frameCosts, 95), int(m_frameCosts.size()));
    if (m_quietFrom >= 0) {
        const double until = now();
        quietEnds(until);
        m_quietFrom = until;
    }
    std::printf("between|%s|%.2f|%d|%.2f\n", qPrintable(m_phase), m_quietLongest, m_quietOver, m_quietAll);
    std::sort(m_pieces.begin(), m_pieces.end());
    std::sort(m_costs.begin(), m_costs.end());
    std::printf("before|%s|%d|%.2f|%.2f|%.2f|%.2f\n", qPrintable(m_phase), overBudget(m_pieces),
                m_pieces.empty() ? 0 : m_pieces.back(), at(m_pieces, 95), at(m_costs, 50), at(m_costs, 95));
    std::printf("phase|%s|%d|%d|%.2f|%.2f\n", qPrintable(m_phase), m_frames, int(over), median, longest);
    std::fflush(stdout);
    m_phase.clear();
}
