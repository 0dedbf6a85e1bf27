#include "ScreenStandIn.h"

#include "widgets/PictureBands.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <algorithm>

namespace {
/// Rows of a band: the band height the painter keeps on its own thread.
constexpr int bandRows = PictureBands::bandRows;

/// Its children in the order they are drawn: by z, the order they were given in between equals.
QList<QQuickItem*> inPaintOrder(const QQuickItem* parent)
{
    QList<QQuickItem*> children = parent->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

/// Where `item` and what it holds draw, in the scene, as far as they are shown.
void drawnBy(const QQuickItem* item, std::vector<QRectF>& rects)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->flags() & QQuickItem::ItemHasContents)
        rects.push_back(item->mapRectToScene(item->boundingRect()));
    for (const QQuickItem* child : item->childItems())
        drawnBy(child, rects);
}

/// Where anything drawn after `item` draws: its later siblings, and those of each item above it.
std::vector<QRectF> drawnOver(const QQuickItem* item)
{
    std::vector<QRectF> rects;
    for (const QQuickItem* at = item; const QQuickItem* parent = at->parentItem(); at = parent) {
        const QList<QQuickItem*> order = inPaintOrder(parent);
        for (auto later = std::find(order.begin(), order.end(), at); later != order.end(); ++later)
            if (*later != at)
                drawnBy(*later, rects);
    }
    return rects;
}

/// A run of the copy's rows, drawn straight from the copy in bands of the screen's rows, and opaque.
class OpaqueRows : public PictureBands {
public:
    using PictureBands::PictureBands;
    RenderingFlags flags() const override { return BoundedRectRendering | OpaqueRendering; }
};
}  // namespace

ScreenStandIn::ScreenStandIn(QQuickItem* item, QPointF at, QImage image, std::vector<int> bands)
    : QQuickItem(item->parentItem()), m_at(at), m_image(std::move(image)), m_bands(std::move(bands))
{
    setFlag(ItemHasContents, true);
    setPosition(item->position());
    setSize(item->size());
    setZ(item->z());
    stackAfter(item);
}

ScreenStandIn* ScreenStandIn::over(QQuickItem* item)
{
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window || !item->parentItem() || !window->isExposed()
        || window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return nullptr;
    const qreal ratio = window->effectiveDevicePixelRatio();
    const QRectF place = item->mapRectToScene(item->boundingRect()).intersected(QRectF(QPointF(), window->size()));
    const QRect pixels = QRectF(place.topLeft() * ratio, place.size() * ratio).toAlignedRect();
    if (pixels.isEmpty())
        return nullptr;
    // A band that anything drawn over the item crosses stays live.
    const std::vector<QRectF> over = drawnOver(item);
    std::vector<int> bands;
    for (int top = 0; top < pixels.height(); top += bandRows) {
        const QRectF rows(place.left(), place.top() + top / ratio, place.width(), std::min(bandRows, pixels.height() - top) / ratio);
        if (std::none_of(over.begin(), over.end(), [&rows](const QRectF& rect) { return rect.intersects(rows); }))
            bands.push_back(top);
    }
    if (bands.empty())
        return nullptr;
    // A software window's grab draws what changed since its last frame, as a frame would, and copies the
    // frame; its pixels are opaque, the window's colour beneath all.
    const QImage frame = window->grabWindow();
    const QRect inFrame = pixels.intersected(frame.rect());
    if (inFrame != pixels)
        return nullptr;
    const bool plain = frame.format() == QImage::Format_ARGB32_Premultiplied || frame.format() == QImage::Format_RGB32;
    // The item's rows of the frame, read where they lie in it rather than copied out once more.
    auto* held = new QImage(plain ? frame : frame.convertToFormat(QImage::Format_RGB32));
    QImage rows(held->constScanLine(pixels.top()) + pixels.left() * 4, pixels.width(), pixels.height(),
                held->bytesPerLine(), QImage::Format_RGB32, [](void* frame) { delete static_cast<QImage*>(frame); }, held);
    return new ScreenStandIn(item, item->mapFromScene(place.topLeft()), std::move(rows), std::move(bands));
}

QSGNode* ScreenStandIn::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (old || m_image.isNull() || !window())
        return old;
    // Drawn from the copy itself, no texture made of it: a run of bands that follow each other is one node.
    auto* root = new QSGNode;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    for (size_t first = 0; first < m_bands.size();) {
        size_t last = first;
        while (last + 1 < m_bands.size() && m_bands[last + 1] == m_bands[last] + bandRows)
            ++last;
        const int top = m_bands[first];
        const int rows = std::min(m_bands[last] + bandRows, m_image.height()) - top;
        auto* run = new OpaqueRows(window());
        run->show(m_image, QRectF(m_at + QPointF(0, top / ratio), QSizeF(m_image.width(), rows) / ratio),
                  QRectF(0, top, m_image.width(), rows));
        root->appendChildNode(run);
        first = last + 1;
    }
    return root;
}
