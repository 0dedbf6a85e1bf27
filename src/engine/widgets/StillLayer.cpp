#include "StillLayer.h"

#include "Picture.h"

#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGImageNode>

StillLayer::StillLayer(QQuickItem* parent) : QQuickItem(parent) {}

StillLayer::~StillLayer() { QObject::disconnect(m_frames); }

void StillLayer::setSource(QQuickItem* source)
{
    if (m_source == source)
        return;
    for (auto& connection : m_resized)
        QObject::disconnect(connection);
    if (m_source && m_drawn)
        m_source->setVisible(true);
    m_source = source;
    if (m_source) {
        m_resized[0] = connect(m_source, &QQuickItem::widthChanged, this, &StillLayer::redraw);
        m_resized[1] = connect(m_source, &QQuickItem::heightChanged, this, &StillLayer::redraw);
    }
    emit sourceChanged();
    redraw();
}

void StillLayer::redraw()
{
    m_grab.reset();
    if (m_source)
        m_source->setVisible(true);
    m_image = {};
    setFlag(ItemHasContents, false);
    update();
    setDrawn(false);
    watch();
}

void StillLayer::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        watch();
}

void StillLayer::watch()
{
    QObject::disconnect(m_frames);
    m_window = window();
    if (!m_window || !m_source || m_drawn || m_grab)
        return;
    // Each frame until the art is in: the source is drawn as it is meanwhile.
    m_frames = connect(m_window, &QQuickWindow::afterAnimating, this, &StillLayer::onFrame);
    m_window->update();
}

bool StillLayer::artReady(const QQuickItem* item) const
{
    if (!item->isVisible())
        return true;
    if (const auto* picture = qobject_cast<const Picture*>(item); picture && !picture->isReady())
        return false;
    const QList<QQuickItem*> children = item->childItems();
    return std::all_of(children.begin(), children.end(), [this](const QQuickItem* child) { return artReady(child); });
}

void StillLayer::onFrame()
{
    // A layer hidden, or its scene or window not on screen, waits; so does art still being made.
    if (!m_source || !m_window || !m_window->isVisible() || m_source->window() != m_window || !isVisible())
        return;
    if (m_source->width() <= 0 || m_source->height() <= 0 || !artReady(m_source)) {
        m_window->update();
        return;
    }
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const QSize pixels = (m_source->size() * ratio).toSize();
    m_grab = m_source->grabToImage(pixels);
    if (!m_grab)
        return;
    QObject::disconnect(m_frames);
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this, grab = m_grab.toWeakRef()] {
        const QSharedPointer<QQuickItemGrabResult> result = grab.toStrongRef();
        if (!result || result != m_grab)
            return;
        m_grab.reset();
        taken(result->image());
    });
}

void StillLayer::taken(const QImage& image)
{
    if (image.isNull() || !m_source) {
        watch();
        return;
    }
    m_image = image;
    m_fresh = true;
    ++m_rasters;
    setFlag(ItemHasContents, true);
    update();
    // The image and the hidden source change places on the same frame.
    m_source->setVisible(false);
    setDrawn(true);
}

void StillLayer::setDrawn(bool drawn)
{
    if (std::exchange(m_drawn, drawn) != drawn)
        emit drawnChanged();
}

QSGNode* StillLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (m_image.isNull() || !m_source || !window()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        m_fresh = true;
    }
    if (std::exchange(m_fresh, false))
        node->setTexture(window()->createTextureFromImage(m_image));
    // Pixel for pixel where the source stands.
    node->setFiltering(QSGTexture::Nearest);
    node->setRect(mapRectFromItem(m_source, QRectF(QPointF(), m_source->size())));
    return node;
}
