#include "StillLayerBudget.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <memory>

// How a large source is taken in bands over frames, each band asked between frames and as tall as
// what the last bands of that source cost allows in what the coming frame has left of its budget.

Q_DECLARE_LOGGING_CATEGORY(lcStill)

namespace {
/// What takes one band of a source: a texture of the source's rows in its
/// source rect, never drawn on screen (at opacity 0 its window's renderer
/// passes it by). The first grab of it renders the band into it; the software
/// renderer hands a texture so rendered to what draws it on the next frame,
/// so the band is copied out by a grab of it on the next.
QQuickItem* makePartTaker(QQuickItem* source, QQuickItem* parent, QRectF rect, QSize pixels)
{
    QQmlEngine* engine = qmlEngine(source) ? qmlEngine(source) : qmlEngine(parent);
    if (!engine)
        return nullptr;
    const QString name = QStringLiteral("stillLayerPart");
    auto* component = engine->findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(engine, engine);
        component->setObjectName(name);
        component->setData("import QtQuick\nShaderEffectSource { live: false; opacity: 0; smooth: false; textureMirroring: ShaderEffectSource.NoMirroring }",
                           QUrl(QStringLiteral("qrc:/halvex/engine/StillLayerPart.qml")));
        if (!component->isReady())
            qCWarning(lcStill) << "a large source is taken whole:" << component->errorString();
    }
    if (!component->isReady())
        return nullptr;
    auto* part = qobject_cast<QQuickItem*>(component->create());
    if (!part)
        return nullptr;
    QQmlEngine::setObjectOwnership(part, QQmlEngine::CppOwnership);
    part->setParentItem(parent);
    part->setSize(rect.size());
    // Beside the window, not over it: the software renderer paints again whatever lies under an item new
    // to the scene or gone from it, faded out or not, which was a band of the screen on each frame.
    if (const QQuickWindow* window = parent->window()) {
        const qreal across = std::max<qreal>(window->width(), parent->mapRectToScene(QRectF(QPointF(), rect.size())).width());
        part->setPosition(parent->mapFromScene(QPointF(-3 * std::ceil(across), 0)));
    }
    part->setProperty("sourceRect", rect);
    part->setProperty("textureSize", pixels);
    part->setProperty("sourceItem", QVariant::fromValue(source));
    return part;
}

/// Lets a part taker go, and with it its hold on the source: a hidden source is out of sight at once.
void letGoOfPart(QQuickItem* part)
{
    if (!part)
        return;
    part->setProperty("sourceItem", QVariant::fromValue<QQuickItem*>(nullptr));
    part->setVisible(false);
    part->deleteLater();
}
}  // namespace

int StillLayer::partRows(int width) { return std::max(bandRows, partPixels / std::max(width, 1)); }

int StillLayer::rowsFor(QSize pixels, int left) const
{
    // As tall as what the coming frame has left, every layer of the window together.
    const double rate = pixelCost();
    const double rows = rate > 0 ? FrameBudget::of(m_window).left() / (rate * std::max(pixels.width(), 1)) : partRows(pixels.width());
    return std::clamp(static_cast<int>(std::min<double>(rows, left)), std::min(bandRows, left), left);
}

bool StillLayer::inParts() const
{
    if (m_parting)
        return true;
    if (m_wholeNext || !m_source || !m_window)
        return false;
    const QSize pixels = (m_source->size() * m_window->effectiveDevicePixelRatio()).toSize();
    if (pixels.height() <= partRows(pixels.width()))
        return false;
    // A large source known to be taken whole within a frame's budget is taken on one frame.
    const double rate = pixelCost();
    return !(rate > 0 && rate * pixels.width() * pixels.height() <= frameBudgetMs());
}

void StillLayer::nextPart()
{
    if (!m_partGrabs.empty() || !(m_due || m_parting) || !inSight())
        return;
    // Once its first band is taken, the art was in; till then it looks again after each frame.
    if (!m_parting && !artReady(m_source)) {
        m_window->update();
        return;
    }
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const QSize pixels = (m_source->size() * ratio).toSize();
    // The band is booked on the frame that will render it; one that does not fit what is left waits
    // for the frame after, the band rendered on the last frame copied out meanwhile.
    const int asked = m_parting ? m_partsAsked : 0;
    int rows = asked < pixels.height() ? rowsFor(pixels, pixels.height() - asked) : 0;
    if (rows > 0 && !FrameBudget::of(m_window).book(costOf({pixels.width(), rows}), seen())) {
        rows = 0;
        ++m_waited;
        if (!m_rendered) {
            QObject::disconnect(m_frames);
            m_frames = connect(m_window, &QQuickWindow::afterRendering, this, &StillLayer::nextPart, Qt::QueuedConnection);
            m_window->update();
            return;
        }
    }
    if (!m_parting) {
        markHiddenSource();
        m_parting = true;
        m_partPixels = pixels;
    }
    m_due = false;
    QObject::disconnect(m_frames);
    if (!takeParts(pixels, ratio, rows)) {
        // Taken whole instead, on a frame.
        dropParts();
        m_wholeNext = true;
        m_due = true;
        watch();
    }
    updateTaking();
}

bool StillLayer::takeParts(QSize pixels, qreal ratio, int rows)
{
    if (pixels != m_partPixels)
        return false;
    const auto spent = timeGrabsFrom();
    const int asked = m_partsAsked;
    if (m_rendered) {
        // Drawn anew on this frame's sync, it holds what was rendered into it on the last.
        m_rendered->update();
        if (const auto grab = grabPart(m_rendered, true))
            m_partGrabs.push_back(grab);
        else
            return false;
    }
    if (rows > 0) {
        const QSize band(pixels.width(), rows);
        const QRectF rect(QPointF(0, m_partsAsked / ratio), QSizeF(band) / ratio);
        m_rendering = makePartTaker(m_source, this, rect, band);
        const auto grab = m_rendering ? grabPart(m_rendering, false) : nullptr;
        if (!grab)
            return false;
        m_partGrabs.push_back(grab);
        m_partsAsked += band.height();
    }
    timeGrabsTill(spent, QSize(pixels.width(), m_partsAsked - asked));
    return !m_partGrabs.empty();
}

QSharedPointer<QQuickItemGrabResult> StillLayer::grabPart(QQuickItem* part, bool copies)
{
    const QSize band = part->property("textureSize").toSize();
    QSharedPointer<QQuickItemGrabResult> grab = part->grabToImage(band);
    if (!grab)
        return {};
    connect(grab.data(), &QQuickItemGrabResult::ready, this, [this, take = m_take, copies, weak = grab.toWeakRef()] {
        // Held while it is handled: a take dropped meanwhile lets go of its grabs.
        const QSharedPointer<QQuickItemGrabResult> result = weak.toStrongRef();
        if (!result || take != m_take)
            return;
        if (copies)
            partCopied(result->image());
        else
            ++m_partsTaken;
        // A band that did not come out has dropped the take.
        if (take == m_take)
            partGrabbed(result.data());
    });
    return grab;
}

void StillLayer::partCopied(const QImage& band)
{
    if (band.isNull() || band.width() != m_partPixels.width()) {
        dropParts();
        taken({});
        return;
    }
    if (m_parts.isNull())
        m_parts = QImage(m_partPixels, band.format());
    // Rendered upright, a texture the software renderer draws is turned over as a layer's: it is turned back.
    const QImage rows = (band.format() == m_parts.format() ? band : band.convertToFormat(m_parts.format())).mirrored(false, true);
    const int count = std::min(rows.height(), m_partPixels.height() - m_partsJoined);
    const auto bytes = static_cast<size_t>(std::min(rows.bytesPerLine(), m_parts.bytesPerLine()));
    for (int y = 0; y < count; ++y)
        std::memcpy(m_parts.scanLine(m_partsJoined + y), rows.constScanLine(y), bytes);
    m_partsJoined += count;
    letGoOfPart(std::exchange(m_rendered, nullptr));
}

void StillLayer::partGrabbed(const QQuickItemGrabResult* grab)
{
    std::erase_if(m_partGrabs, [grab](const auto& pending) { return pending.data() == grab; });
    if (!m_partGrabs.empty())
        return;
    // The band rendered on this frame is copied out on the next.
    letGoOfPart(std::exchange(m_rendered, std::exchange(m_rendering, nullptr)));
    // Its answer comes once the frame that drew it is done: the next band is asked now, between frames.
    if (m_partsJoined < m_partPixels.height()) {
        nextPart();
        return;
    }
    const QImage joined = std::exchange(m_parts, {});
    dropParts();
    taken(joined);
}

void StillLayer::dropParts()
{
    ++m_take;
    m_parting = false;
    m_parts = {};
    m_partPixels = {};
    m_partsJoined = 0;
    m_partsAsked = 0;
    m_partGrabs.clear();
    letGoOfPart(std::exchange(m_rendered, nullptr));
    letGoOfPart(std::exchange(m_rendering, nullptr));
}
