#include "StillLayer.h"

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

Q_LOGGING_CATEGORY(lcStill, "halvex.still")

namespace {
/// Rows of the image drawn by one node. The raster painter hands a draw that
/// spans many rows to a pool of helper threads and waits for them: a draw
/// clipped to more than a rectangle (the region that changed round two moving
/// items) or filtered takes that path, and on a busy machine each frame waits
/// for the slowest helper. A band of this height stays on the drawing thread,
/// and most bands meet only one changed rectangle, which is a plain copy.
constexpr int bandRows = 32;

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

/// The pixels of one band of a large source not taken before: a fifth of a full screen.
constexpr int partPixels = 1280 * 160;

/// What a frame may spend taking an image besides its own drawing, in milliseconds.
double frameBudgetMs = 6;

/// What taking each large source cost, in milliseconds a pixel, from the bands last taken of it: its next
/// bands, and its next image, are as tall as a frame can spend on them.
struct Cost {
    QPointer<QQuickItem> source;
    double msPerPixel = 0;
};
QHash<const QQuickItem*, Cost>& costs()
{
    static QHash<const QQuickItem*, Cost> known;
    return known;
}
double costOf(const QQuickItem* source)
{
    const auto found = costs().constFind(source);
    return found != costs().cend() && found->source == source ? found->msPerPixel : 0;
}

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

int StillLayer::partRows(int width) { return std::max(bandRows, partPixels / std::max(width, 1)); }

void StillLayer::setFrameBudget(double milliseconds) { frameBudgetMs = milliseconds; }

int StillLayer::rowsFor(QSize pixels, int left) const
{
    const double rate = costOf(m_source);
    const double rows = rate > 0 ? frameBudgetMs / (rate * std::max(pixels.width(), 1)) : partRows(pixels.width());
    return std::clamp(static_cast<int>(std::min<double>(rows, left)), std::min(bandRows, left), left);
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

void StillLayer::timeGrabsTill(const std::shared_ptr<QElapsedTimer>& spent, qint64 pixels)
{
    auto after = std::make_shared<QMetaObject::Connection>();
    *after = connect(m_window, &QQuickWindow::afterRendering, this, [this, spent, after, pixels, take = m_take] {
        QObject::disconnect(*after);
        if (take != m_take || !spent->isValid() || !m_source || pixels <= 0)
            return;
        const double rate = static_cast<double>(spent->nsecsElapsed()) / 1e6 / static_cast<double>(pixels);
        auto& known = costs();
        known.removeIf([](const auto& entry) { return entry.value().source.isNull(); });
        Cost& cost = known[m_source.data()];
        // Half the last and half what came before, so one frame the machine was busy in does not set it alone.
        cost.msPerPixel = cost.source == m_source && cost.msPerPixel > 0 ? (cost.msPerPixel + rate) / 2 : rate;
        cost.source = m_source;
    }, Qt::DirectConnection);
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
    // Each frame until the art is in: the source, or the last image, is drawn meanwhile.
    m_frames = connect(m_window, &QQuickWindow::afterAnimating, this, &StillLayer::onFrame);
    m_window->update();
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
    const double rate = costOf(m_source);
    return !(rate > 0 && rate * pixels.width() * pixels.height() <= frameBudgetMs);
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
    if (!m_parting) {
        m_parting = true;
        m_partPixels = pixels;
    }
    m_due = false;
    QObject::disconnect(m_frames);
    if (!takeParts(pixels, ratio)) {
        // Taken whole instead, on a frame.
        dropParts();
        m_wholeNext = true;
        m_due = true;
        watch();
    }
    updateTaking();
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
    if (!inSight())
        return;
    if (!artReady(m_source)) {
        m_window->update();
        return;
    }
    // Taken again while the last image stands in: a part shown since the source was hidden is drawn
    // only once the source has been shown, since Qt marks the part for drawing when the part itself
    // comes into sight, which under a hidden item it does not. Shown and hidden again, with no frame
    // between, every part is drawn as it stands.
    if (!m_parting && m_drawn && !m_source->isVisible()) {
        m_source->setVisible(true);
        m_source->setVisible(false);
    }
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const QSize pixels = (m_source->size() * ratio).toSize();
    m_wholeNext = false;
    const bool large = pixels.height() > partRows(pixels.width());
    const auto spent = large ? timeGrabsFrom() : nullptr;
    m_grab = m_source->grabToImage(pixels);
    if (spent)
        timeGrabsTill(spent, m_grab ? qint64(pixels.width()) * pixels.height() : 0);
    if (!m_grab)
        return;
    m_due = false;
    QObject::disconnect(m_frames);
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

bool StillLayer::takeParts(QSize pixels, qreal ratio)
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
    if (m_partsAsked < pixels.height()) {
        const QSize band(pixels.width(), rowsFor(pixels, pixels.height() - m_partsAsked));
        const QRectF rect(QPointF(0, m_partsAsked / ratio), QSizeF(band) / ratio);
        m_rendering = makePartTaker(m_source, this, rect, band);
        const auto grab = m_rendering ? grabPart(m_rendering, false) : nullptr;
        if (!grab)
            return false;
        m_partGrabs.push_back(grab);
        m_partsAsked += band.height();
    }
    timeGrabsTill(spent, qint64(pixels.width()) * (m_partsAsked - asked));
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
