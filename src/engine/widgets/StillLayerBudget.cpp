#include "StillLayerBudget.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <algorithm>
#include <memory>

// The one budget a window's frames give its still layers for taking images, and what a take is
// expected to cost: each source's takes are timed on the frames that render them.

Q_DECLARE_LOGGING_CATEGORY(lcStill)

namespace {
double budgetMs = 6;
/// Set in place of what is measured; 0: measured.
double fixedPixelCost = 0;

/// What taking each source cost, in milliseconds a pixel, from its last takes.
struct Cost {
    QPointer<QQuickItem> source;
    double msPerPixel = 0;
};
QHash<const QQuickItem*, Cost>& costs()
{
    static QHash<const QQuickItem*, Cost> known;
    return known;
}

QHash<const QQuickWindow*, StillLayer::FrameBudget*>& budgets()
{
    static QHash<const QQuickWindow*, StillLayer::FrameBudget*> made;
    return made;
}

/// The first name found from `item` up, for the log.
QString nameOf(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            return item->objectName();
    return QStringLiteral("?");
}
}  // namespace

void StillLayer::setFrameBudget(double milliseconds) { budgetMs = milliseconds; }

double StillLayer::frameBudgetMs() { return budgetMs; }

void StillLayer::setPixelCost(double milliseconds) { fixedPixelCost = milliseconds; }

double StillLayer::pixelCost() const
{
    if (fixedPixelCost > 0)
        return fixedPixelCost;
    const auto found = costs().constFind(m_source.data());
    return found != costs().cend() && found->source == m_source ? found->msPerPixel : 0;
}

double StillLayer::costOf(QSize pixels) const
{
    // Not taken before, a fifth of a screen is taken as the whole of a frame's usual budget.
    constexpr double unknownPerPixel = 6.0 / partPixels;
    const double rate = pixelCost();
    return (rate > 0 ? rate : unknownPerPixel) * pixels.width() * pixels.height();
}

bool StillLayer::seen() const
{
    if (!m_source || !m_window || !isVisible())
        return false;
    for (const QQuickItem* item = this; item; item = item->parentItem())
        if (item->opacity() <= 0)
            return false;
    const QRectF at = m_source->mapRectToScene(QRectF(QPointF(), m_source->size()));
    return at.intersects(QRectF(QPointF(), m_window->size()));
}

std::shared_ptr<QElapsedTimer> StillLayer::timeGrabsFrom()
{
    // A frame's grabs render on its afterRendering, in the order they were asked: the time between a
    // handler connected before them and one connected after them is theirs.
    auto spent = std::make_shared<QElapsedTimer>();
    auto before = std::make_shared<QMetaObject::Connection>();
    *before = connect(m_window, &QQuickWindow::afterRendering, this, [spent, before] {
        QObject::disconnect(*before);
        spent->start();
    }, Qt::DirectConnection);
    return spent;
}

void StillLayer::timeGrabsTill(const std::shared_ptr<QElapsedTimer>& spent, QSize pixels)
{
    auto after = std::make_shared<QMetaObject::Connection>();
    *after = connect(m_window, &QQuickWindow::afterRendering, this, [this, spent, after, pixels, take = m_take] {
        QObject::disconnect(*after);
        if (take != m_take || !spent->isValid() || !m_source || pixels.isEmpty())
            return;
        const double ms = static_cast<double>(spent->nsecsElapsed()) / 1e6;
        FrameBudget::of(m_window).spent(ms, m_source, pixels);
        const double rate = ms / (static_cast<double>(pixels.width()) * pixels.height());
        auto& known = costs();
        known.removeIf([](const auto& entry) { return entry.value().source.isNull(); });
        Cost& cost = known[m_source.data()];
        // Half the last and half what came before, so one frame the machine was busy in does not set it alone.
        cost.msPerPixel = cost.source == m_source && cost.msPerPixel > 0 ? (cost.msPerPixel + rate) / 2 : rate;
        cost.source = m_source;
    }, Qt::DirectConnection);
}

StillLayer::FrameBudget& StillLayer::FrameBudget::of(QQuickWindow* window)
{
    FrameBudget*& budget = budgets()[window];
    if (!budget)
        budget = new FrameBudget(window);
    return *budget;
}

StillLayer::FrameBudget::FrameBudget(QQuickWindow* window) : QObject(window), m_window(window)
{
    connect(window, &QObject::destroyed, this, [window] { budgets().remove(window); });
    connect(window, &QQuickWindow::afterAnimating, this, &FrameBudget::turn);
    // Connected before any grab asks for a frame's rendering: the account closes ahead of them, and
    // what they cost is measured after them.
    connect(window, &QQuickWindow::afterRendering, this, &FrameBudget::framed, Qt::DirectConnection);
}

void StillLayer::FrameBudget::ask(StillLayer* layer)
{
    if (std::find(m_asking.begin(), m_asking.end(), layer) == m_asking.end())
        m_asking.emplace_back(layer);
    m_window->update();
}

double StillLayer::FrameBudget::left() const { return std::max(0.0, budgetMs - m_booked); }

bool StillLayer::FrameBudget::book(double ms, bool seen)
{
    if (!seen && m_seenWaiting)
        return false;
    if (m_takes > 0 && m_booked + ms > budgetMs) {
        m_seenWaiting = m_seenWaiting || seen;
        return false;
    }
    m_booked += ms;
    ++m_takes;
    return true;
}

void StillLayer::FrameBudget::turn()
{
    if (m_turning)
        return;
    // A layer on screen left waiting last frame has this one to ask again.
    m_seenWaiting = false;
    if (m_asking.empty())
        return;
    m_turning = true;
    std::vector<QPointer<StillLayer>> asking = std::exchange(m_asking, {});
    std::erase_if(asking, [](const auto& layer) { return layer.isNull(); });
    // Those on screen first; the order they asked in kept within each.
    std::stable_partition(asking.begin(), asking.end(), [](const auto& layer) { return layer->seen(); });
    for (const QPointer<StillLayer>& layer : asking)
        if (layer)
            layer->onFrame();
    m_turning = false;
}

void StillLayer::FrameBudget::framed()
{
    // What the last frame's grabs cost is known once they are rendered, after this account closed.
    if (!m_measuredOf.isEmpty())
        qCDebug(lcStill).noquote() << QStringLiteral("a frame took %1 image(s), %2 ms booked, %3 ms measured: %4")
                                          .arg(m_measuredOf.size())
                                          .arg(m_lastBooked, 0, 'f', 2)
                                          .arg(m_measured, 0, 'f', 2)
                                          .arg(m_measuredOf.join(QStringLiteral(", ")));
    m_measured = 0;
    m_measuredOf.clear();
    m_lastBooked = std::exchange(m_booked, 0);
    m_takes = 0;
}

void StillLayer::FrameBudget::spent(double ms, const QQuickItem* source, QSize pixels)
{
    if (!lcStill().isDebugEnabled())
        return;
    m_measured += ms;
    m_measuredOf << QStringLiteral("%1 %2x%3 %4").arg(nameOf(source)).arg(pixels.width()).arg(pixels.height()).arg(ms, 0, 'f', 2);
}
