#include "FrameMeter.h"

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
}  // namespace

FrameMeter::FrameMeter(QQuickWindow& window)
{
    m_clock.start();
    meter = this;
    loopPoll = g_main_context_get_poll_func(g_main_context_default());
    g_main_context_set_poll_func(g_main_context_default(), reinterpret_cast<GPollFunc>(&FrameMeter::poll));
    // A frame starts as the window takes its update request.
    window.installEventFilter(this);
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
    if (event->type() == QEvent::UpdateRequest)
        m_frameStart = now();
    return QObject::eventFilter(watched, event);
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
    m_stretches.clear();
    m_pieces.clear();
    m_costs.clear();
    m_costSoFar = 0;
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
    std::sort(m_pieces.begin(), m_pieces.end());
    std::printf("frames|%s|%d|%.2f|%.2f|%.2f|%d\n", qPrintable(m_phase),
                int(std::count_if(m_pieces.begin(), m_pieces.end(), [](double ms) { return ms > frameBudgetMs; })),
                m_pieces.empty() ? 0 : m_pieces[m_pieces.size() / 2], m_pieces.empty() ? 0 : m_pieces.back(),
                m_pieces.empty() ? 0 : m_pieces[m_pieces.size() * 95 / 100], int(m_pieces.size()));
    std::sort(m_costs.begin(), m_costs.end());
    std::printf("cost|%s|%d|%.2f|%.2f\n", qPrintable(m_phase), int(m_costs.size()),
                m_costs.empty() ? 0 : m_costs[m_costs.size() / 2], m_costs.empty() ? 0 : m_costs[m_costs.size() * 95 / 100]);
    std::printf("phase|%s|%d|%d|%.2f|%.2f\n", qPrintable(m_phase), m_frames, int(over), median, longest);
    std::fflush(stdout);
    m_phase.clear();
}
