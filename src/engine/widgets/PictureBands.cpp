#include "PictureBands.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cmath>

void PictureBands::show(const QImage& image, const QRectF& rect, const QRectF& source)
{
    if (rect != m_rect) {
        m_rect = rect;
        markDirty(DirtyGeometry);
    }
    if (image.cacheKey() != m_image.cacheKey() || source != m_source) {
        m_image = image;
        m_source = source;
        markDirty(DirtyMaterial);
    }
}

void PictureBands::render(const RenderState* state)
{
    if (!m_window || m_image.isNull())
        return;
    QSGRendererInterface* renderer = m_window->rendererInterface();
    auto* painter = static_cast<QPainter*>(renderer->getResource(m_window, QSGRendererInterface::PainterResource));
    if (!painter)
        return;
    painter->setOpacity(inheritedOpacity());
    const QRegion* clip = state->clipRegion();
    // Clipped to nothing (a lobby tile past the edge of its row's clip), it draws nothing.
    if (clip && clip->isEmpty())
        return;
    draw(*painter, m_image, m_source, m_rect, matrix()->toTransform(), clip ? *clip : QRegion());
}

namespace {
/// Whether `toDevice` shows `source` over `rect` pixel for pixel, moved by whole pixels.
bool copiesPixels(const QRectF& source, const QRectF& rect, const QTransform& toDevice)
{
    if (toDevice.type() > QTransform::TxTranslate)
        return false;
    const QRectF placed = toDevice.mapRect(rect);
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    return whole(placed.x()) && whole(placed.y()) && whole(source.x()) && whole(source.y())
           && whole(placed.width() - source.width()) && whole(placed.height() - source.height());
}

void clipTo(QPainter& painter, const QRegion& region)
{
    if (region.rectCount() == 1)
        painter.setClipRect(region.boundingRect());
    else
        painter.setClipRegion(region);
}
}  // namespace

void PictureBands::draw(QPainter& painter, const QImage& image, const QRectF& source, const QRectF& rect,
                        const QTransform& toScene, const QRegion& clip)
{
    if (image.isNull() || rect.isEmpty() || source.isEmpty())
        return;
    painter.setWorldTransform(QTransform());
    // The painter's own placing on its device (a layer's window, a pixel ratio).
    const QTransform device = painter.deviceTransform();
    const QTransform toDevice = toScene * device;
    // Drawn unaliased, as the renderer draws its images: aliased edges of two
    // draws meet exactly, and every pixel inside is the filter's.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool copies = copiesPixels(source, rect, toDevice);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !copies);
    const bool wholeMove = device.type() <= QTransform::TxTranslate && std::round(device.dx()) == device.dx()
                           && std::round(device.dy()) == device.dy();
    if (!wholeMove) {
        // The bands' rows would be rounded apart in the painter's units: one draw.
        if (!clip.isEmpty())
            clipTo(painter, clip);
        painter.setWorldTransform(toScene);
        painter.drawImage(rect, image, source);
    } else {
        const QPoint shift(qRound(device.dx()), qRound(device.dy()));
        const QRect area = toDevice.mapRect(rect).toAlignedRect();
        const QRegion shown = clip.isEmpty() ? QRegion(area) : clip.translated(shift) & area;
        // The painter hands a draw to its helpers by its spans, a span for each rectangle of the clip on
        // each row: a band that meets a change as three rectangles side by side went to them. A copy's
        // band is a draw for each of its rectangles, a plain clip of at most a band's rows, which copies
        // the same pixels; a filtered draw keeps the band's whole clip, whose edge pixels it decides.
        const auto drawWithin = [&](const QRegion& clipped) {
            painter.setWorldTransform(QTransform());
            clipTo(painter, clipped.translated(-shift));
            painter.setWorldTransform(toScene);
            painter.drawImage(rect, image, source);
        };
        for (int top = area.top(); top <= area.bottom(); top += bandRows) {
            const QRegion part = shown & QRect(area.left(), top, area.width(), bandRows);
            if (!copies) {
                if (!part.isEmpty())
                    drawWithin(part);
                continue;
            }
            for (const QRect& piece : part)
                drawWithin(QRegion(piece));
        }
    }
    painter.setClipping(false);
    painter.setWorldTransform(QTransform());
}
