#include "ScenePace.h"

#include "Engine.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(lcParts, "halvex.scenes.parts", QtWarningMsg)

ScenePace::ScenePace(Engine& engine, QQuickItem* canvas) : m_engine(&engine), m_canvas(canvas) {}

ScenePace::~ScenePace() { QObject::disconnect(m_shownFrames); }

std::chrono::nanoseconds ScenePace::now() const
{
    if (m_now)
        return m_now();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

Until ScenePace::turn()
{
    if (!m_engine)
        return Until{[] { return true; }};
    watch();
    return Until{[this] { return due(); }};
}

void ScenePace::begin(std::chrono::nanoseconds budget)
{
    m_budget = budget;
    m_begun = now();
}

void ScenePace::end(const char* what)
{
    if (lcParts().isDebugEnabled()) {
        const double at = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        qCDebug(lcParts).noquote() << what << QString::number((now() - m_begun).count() / 1e6, 'f', 2) << "ms, ending at"
                                   << QString::number(at, 'f', 4) << "s";
    }
    if (!m_engine)
        return;
    watch();
    m_ended = true;
    m_shownAtEnd = m_shown;
    m_frameAtEnd = m_engine->clock().frameCount();
}

bool ScenePace::due()
{
    watch();
    if (!m_ended)
        return true;
    const std::uint64_t frame = m_engine->clock().frameCount();
    // A frame shown since, and not on the engine frame the last part ran in; a screen that stands still
    // shows none, and gives the loop one engine frame's rest between parts.
    return frame > m_frameAtEnd && (m_shown > m_shownAtEnd || frame >= m_frameAtEnd + 2);
}

void ScenePace::watch()
{
    QQuickWindow* window = m_canvas ? m_canvas->window() : nullptr;
    if (window == m_watched)
        return;
    QObject::disconnect(m_shownFrames);
    m_watched = window;
    if (window)
        // Queued: a window that renders on a thread of its own swaps there.
        m_shownFrames = QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { ++m_shown; },
                                         Qt::QueuedConnection);
}
