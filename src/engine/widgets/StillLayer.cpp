#include "StillLayerBudget.h"

#include "Picture.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

Q_LOGGING_CATEGORY(lcStill, "halvex.still", QtWarningMsg)  // its frame lines off unless asked for

namespace {
// Every item a layer's image shows in its place, with its layer, each kept by a guard so an item
// deleted meanwhile, or another made at its address, is not taken for it.
struct ShownIn {
    QPointer<QQuickItem> item;
    const StillLayer* layer = nullptr;
};
QHash<const QQuickItem*, ShownIn>& shownInImages()
{
    static QHash<const QQuickItem*, ShownIn> shown;
    return shown;
}

template <typename Visit>
void forEachShown(QQuickItem* item, const Visit& visit)
{
    if (!item->isVisible())
        return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        forEachShown(child, visit);
}
}  // namespace

StillLayer::StillLayer(QQuickItem* parent) : QQuickItem(parent) {}

StillLayer::~StillLayer()
{
    QObject::disconnect(m_frames);
    dropParts();
    releaseShown();
}

bool StillLayer::drawsInImage(const QQuickItem* item)
{
    const auto& shown = shownInImages();
    const auto found = shown.constFind(item);
    // A layer hidden with what holds it shows nothing.
    return found != shown.cend() && found->item == item && found->layer->isVisible();
}

void StillLayer::holdShown()
{
    releaseShown();
    forEachShown(m_source, [this](QQuickItem* item) {
        shownInImages().insert(item, {item, this});
        m_shown.push_back(item);
    });
}

void StillLayer::releaseShown()
{
    auto& shown = shownInImages();
    for (const QQuickItem* item : std::exchange(m_shown, {}))
        shown.remove(item);
}

void StillLayer::setSource(QQuickItem* source)
{
    if (m_source == source)
        return;
    for (auto& connection : m_resized)
        QObject::disconnect(connection);
    showSource();
    m_source = source;
    if (m_source) {
        m_resized[0] = connect(m_source, &QQuickItem::widthChanged, this, &StillLayer::redraw);
        m_resized[1] = connect(m_source, &QQuickItem::heightChanged, this, &StillLayer::redraw);
    }
    emit sourceChanged();
    redraw();
}

void StillLayer::setSmooth(bool smooth)
{
    if (std::exchange(m_smooth, smooth) != smooth)
        update();
}

void StillLayer::redraw()
{
    m_due = m_source;
    m_waited = 0;
    // Bands taken before the change would not join with those after it.
    dropParts();
    // A change while it is out of sight lets the image go: coming back, it shows
    // the source as it is now rather than a frame of what it was.
    if (!m_holdsLast || !m_drawn || !isVisible())
        showSource();
    watch();
    updateTaking();
}

void StillLayer::showSource()
{
    m_grab.reset();
    dropParts();
    releaseShown();
    if (m_source)
        m_source->setVisible(true);
    m_image = {};
    // The node goes on the coming sync; an item without contents would keep it there.
    update();
    setDrawn(false);
}

void StillLayer::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Sent whenever it or an item above it is shown or hidden.
    if (change == ItemSceneChange || (change == ItemVisibleHasChanged && value.boolValue))
        watch();
}

void StillLayer::watch()
{
    QObject::disconnect(m_frames);
    m_window = window();
    if (!m_window || !m_source || !(m_due || m_parting) || m_grab || !m_partGrabs.empty())
        return;
    if (inParts()) {
        // A band is asked between frames, never during one: what it asks for is then drawn on the next frame
        // the screen shows, after the event loop has had its turn. Asked on a frame, its grabs asked for the
        // frame after at once, and the bands of an image followed each other with no pause between them.
        m_frames = connect(m_window, &QQuickWindow::afterRendering, this, &StillLayer::nextPart, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, [this, take = m_take] {
            if (take == m_take)
                nextPart();
        }, Qt::QueuedConnection);
        return;
    }
    // Each frame until the art is in and the frame has room for it: the source, or the last image, is drawn meanwhile.
    FrameBudget::of(m_window).ask(this);
}

bool StillLayer::inSight()
{
    // Its window not on screen, or its source in another window, waits; out of sight, or with nothing
    // to take, it waits to be shown or sized.
    if (!m_source || !m_window || !m_window->isVisible() || m_source->window() != m_window)
        return false;
    if (!isVisible() || m_source->width() <= 0 || m_source->height() <= 0) {
        QObject::disconnect(m_frames);
        return false;
    }
    return true;
}

void StillLayer::markHiddenSource()
{
    // Taken again while the last image stands in: a part shown since the source was hidden is drawn
    // only once the source has been shown, since Qt marks the part for drawing when the part itself
    // comes into sight, which under a hidden item it does not. Shown and hidden again, with no frame
    // between, every part is drawn as it stands.
    if (m_drawn && !m_source->isVisible()) {
        m_source->setVisible(true);
        m_source->setVisible(false);
    }
}

bool StillLayer::readableTaking(const QQuickItem* item)
{
    if (!item->isVisible())
        return false;
    if (const auto* layer = qobject_cast<const StillLayer*>(item); layer && layer->m_readable && layer->m_drawn && layer->m_taking)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) { return readableTaking(child); });
}

bool StillLayer::artReady(const QQuickItem* item)
{
    if (!item->isVisible())
        return true;
    if (const auto* picture = qobject_cast<const Picture*>(item); picture && !picture->isReady())
        return false;
    const QList<QQuickItem*> children = item->childItems();
    return std::all_of(children.begin(), children.end(), [](const QQuickItem* child) { return artReady(child); });
}

void StillLayer::onFrame()
{
    // Asked for before what is due changed, or came to be taken in bands.
    if (!m_due || m_grab || m_window != window() || inParts() || !inSight())
        return;
    if (!artReady(m_source)) {
        FrameBudget::of(m_window).ask(this);
        return;
    }
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const QSize pixels = (m_source->size() * ratio).toSize();
    // What does not fit what is left of this frame, every layer of the window together, waits for the next.
    if (!FrameBudget::of(m_window).book(costOf(pixels), seen())) {
        ++m_waited;
        FrameBudget::of(m_window).ask(this);
        return;
    }
    markHiddenSource();
    m_wholeNext = false;
    const auto spent = timeGrabsFrom();
    m_grab = m_source->grabToImage(pixels);
    timeGrabsTill(spent, m_grab ? pixels : QSize());
    if (!m_grab)
        return;
    m_due = false;
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this, grab = m_grab.toWeakRef()] {
        const QSharedPointer<QQuickItemGrabResult> result = grab.toStrongRef();
        if (!result || result != m_grab)
            return;
        m_grab.reset();
        ++m_partsTaken;
        taken(result->image());
    });
    updateTaking();
}

namespace {
/// The image without its alpha channel where every pixel of it is opaque (a
/// table's backdrop): the software renderer paints nothing that lies wholly
/// under an opaque texture, so what is under the table is not painted again
/// wherever something moves over it.
QImage withoutAlphaWhereOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return image;
    }
    return argb.convertToFormat(QImage::Format_RGB32);
}
}  // namespace

void StillLayer::taken(const QImage& image)
{
    if (image.isNull() || !m_source) {
        m_due = m_source;
        watch();
        updateTaking();
        return;
    }
    m_image = withoutAlphaWhereOpaque(image);
    m_fresh = true;
    ++m_rasters;
    setFlag(ItemHasContents, true);
    update();
    // The image and the hidden source change places on the same frame. A readable image shows what
    // its source shows now: taken again while the last stood in, the source is hidden, and shown for
    // the walk alone, with no frame between.
    if (m_readable) {
        m_source->setVisible(true);
        holdShown();
    }
    m_source->setVisible(false);
    setDrawn(true);
    // What changed while it was being taken is taken next.
    watch();
    updateTaking();
}

void StillLayer::updateTaking()
{
    if (std::exchange(m_taking, m_due || m_grab || m_parting) != m_taking)
        emit takingChanged();
}

void StillLayer::setDrawn(bool drawn)
{
    if (std::exchange(m_drawn, drawn) != drawn)
        emit drawnChanged();
}

namespace {
/// The bands of one image, all drawing its one texture.
class BandsNode : public QSGNode {
public:
    ~BandsNode() override { delete texture; }
    QSGTexture* texture = nullptr;
};
}  // namespace

QSGNode* StillLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (m_image.isNull() || !m_source || !window()) {
        delete old;
        return nullptr;
    }
    auto* root = static_cast<BandsNode*>(old);
    if (!root) {
        root = new BandsNode;
        m_fresh = true;
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // A filtered image is one node: bands would each blend their edge rows with
    // themselves, where the whole image blends them with the next band's.
    const int rows = m_image.height();
    const int bands = m_smooth ? 1 : (rows + bandRows - 1) / bandRows;
    const bool fresh = std::exchange(m_fresh, false) || !root->texture;
    QSGTexture* last = root->texture;
    if (fresh)
        root->texture = window()->createTextureFromImage(m_image);
    while (root->childCount() > bands)
        delete root->lastChild();
    for (QSGNode* child = root->firstChild(); child && fresh; child = child->nextSibling())
        static_cast<QSGImageNode*>(child)->setTexture(root->texture);
    while (root->childCount() < bands) {
        QSGImageNode* node = window()->createImageNode();
        node->setOwnsTexture(false);
        node->setTexture(root->texture);
        root->appendChildNode(node);
    }
    if (fresh)
        delete last;
    // Where the source stands, at the image's own size: copied pixel for pixel,
    // and a last image held through a change of size is never stretched.
    const QPointF at = mapFromItem(m_source, QPointF());
    const int bandHeight = m_smooth ? rows : bandRows;
    int top = 0;
    for (QSGNode* child = root->firstChild(); child; child = child->nextSibling(), top += bandHeight) {
        auto* node = static_cast<QSGImageNode*>(child);
        const int height = std::min(bandHeight, rows - top);
        node->setFiltering(m_smooth ? QSGTexture::Linear : QSGTexture::Nearest);
        node->setSourceRect(QRectF(0, top, m_image.width(), height));
        node->setRect(QRectF(at + QPointF(0, top / ratio), QSizeF(m_image.width(), height) / ratio));
    }
    return root;
}
