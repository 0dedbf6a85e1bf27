#include "PictureBands.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cmath>

void PictureBands::show(const QImage& image, const QRectF& rect)
{
    if (rect != m_rect) {
        m_rect = rect;
        markDirty(DirtyGeometry);
    }
    if (image.cacheKey() != m_image.cacheKey()) {
        m_image = image;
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
    draw(*painter, m_image, m_rect, matrix()->toTransform(), clip ? *clip : QRegion());
}

namespace {
/// Whether `toDevice` shows `image` over `rect` pixel for pixel, moved by whole pixels.
bool copiesPixels(const QImage& image, const QRectF& rect, const QTransform& toDevice)
{
    if (toDevice.type() > QTransform::TxTranslate)
        return false;
    const QRectF placed = toDevice.mapRect(rect);
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    return whole(placed.x()) && whole(placed.y()) && whole(placed.width() - image.width())
           && whole(placed.height() - image.height());
}

void clipTo(QPainter& painter, const QRegion& region)
{
    if (region.rectCount() == 1)
        painter.setClipRect(region.boundingRect());
    else
        painter.setClipRegion(region);
}
}  // namespace

void PictureBands::draw(QPainter& painter, const QImage& image, const QRectF& rect, const QTransform& toScene,
                        const QRegion& clip)
{
    if (image.isNull() || rect.isEmpty())
        return;
    painter.setWorldTransform(QTransform());
    // The painter's own placing on its device (a layer's window, a pixel ratio).
    const QTransform device = painter.deviceTransform();
    const QTransform toDevice = toScene * device;
    // Drawn unaliased, as the renderer draws its images: aliased edges of two
    // draws meet exactly, and every pixel inside is the filter's.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !copiesPixels(image, rect, toDevice));
    const bool wholeMove = device.type() <= QTransform::TxTranslate && std::round(device.dx()) == device.dx()
                           && std::round(device.dy()) == device.dy();
    if (!wholeMove) {
        // The bands' rows would be rounded apart in the painter's units: one draw.
        if (!clip.isEmpty())
            clipTo(painter, clip);
        painter.setWorldTransform(toScene);
        painter.drawImage(rect, image);
    } else {
        const QPoint shift(qRound(device.dx()), qRound(device.dy()));
        const QRect area = toDevice.mapRect(rect).toAlignedRect();
        const QRegion shown = clip.isEmpty() ? QRegion(area) : clip.translated(shift) & area;
        for (int top = area.top(); top <= area.bottom(); top += bandRows) {
            const QRegion part = shown & QRect(area.left(), top, area.width(), bandRows);
            if (part.isEmpty())
                continue;
            painter.setWorldTransform(QTransform());
            clipTo(painter, part.translated(-shift));
            painter.setWorldTransform(toScene);
            painter.drawImage(rect, image);
        }
    }
    painter.setClipping(false);
    painter.setWorldTransform(QTransform());
}
