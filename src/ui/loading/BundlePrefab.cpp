/*
 * Turns a scene object's JSON into child items and moves them on the scenery clock. A new source
 * makes build() drop the old layers, parse the file and create one item per accepted layer;
 * frame() then calls place() with the current time, which works out position, angle and opacity
 * afresh from that time and keeps no running state. A spinning layer takes its angle as a whole
 * step, fetches that step's raster while polishing and hands it to the scene graph in
 * updatePaintNode(). The item list and the document's layers share their indices.
 */
#include "BundlePrefab.h"

#include "Engine.h"
#include "TurnedRasters.h"
#include "UIAnimation.h"
#include "widgets/Picture.h"
#include "widgets/PictureCache.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGImageNode>
#include <cmath>
#include <numbers>

Q_DECLARE_LOGGING_CATEGORY(lcUi)

namespace {
constexpr double largestExtent = 4096;

// build() joins the name to the folder and an extension, so a slash or a dot is refused here.
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,80}$"));
    return plain.match(name).hasMatch();
}

// Takes exactly four numbers: x, y, width and height. A missing or non-array value reads as an
// empty array and is refused by the size check; x and y may be negative, but an empty width or
// height is not accepted.
std::optional<QRectF> rectOf(const QJsonValue& value)
{
    const QJsonArray numbers = value.toArray();
    if (numbers.size() != 4)
        return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        if (!numbers[i].isDouble() || std::abs(numbers[i].toDouble()) > largestExtent)
            return std::nullopt;
        v[i] = numbers[i].toDouble();
    }
    if (v[2] <= 0 || v[3] <= 0)
        return std::nullopt;
    return QRectF(v[0], v[1], v[2], v[3]);
}

// QFile reads resources by a colon path, so qrc:/a/b.prefab becomes :/a/b.prefab.
QString localPath(const QUrl& url)
{
    return url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
}
}  // namespace

TurningArt::TurningArt(const QString& path, QQuickItem* parent)
    : QQuickItem(parent), m_path(path), m_rasters(TurnedRasters::shared())
{
    setFlag(ItemHasContents);
    m_loaded = PictureCache::shared().document(path).valid;
}

// Art 244 pixels across has a radius of 122 and a rim of about 766.5 pixels, hence 767 steps. The
// floor of 8 keeps the divisions by this count valid while the item has no size.
int TurningArt::steps() const
{
    const QSize size = pixels();
    const double radius = std::min(size.width(), size.height()) / 2.0;
    return std::max(8, int(std::ceil(2 * std::numbers::pi * radius)));
}

void TurningArt::setAngle(double degrees)
{
    const int steps = this->steps();
    // The remainder keeps the sign of the angle, so a turn is added and the remainder taken again.
    // With 767 steps, -90 degrees rounds to -192 and ends as step 575.
    const int step = ((int(std::lround(degrees / 360.0 * steps)) % steps) + steps) % steps;
    // A layer spinning 9 degrees a second passes about 19 of 767 steps in that time, so many
    // frames end here without any redraw.
    if (step == m_step)
        return;
    m_step = step;
    polish();
}

// Device pixels, not item units; before the item has a window the ratio counts as 1.
QSize TurningArt::pixels() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return (size() * ratio).toSize();
}

void TurningArt::ask()
{
    const QSize wanted = pixels();
    if (!m_loaded || !isVisible() || wanted.isEmpty() || (m_art.size() == wanted && !m_art.isNull()))
        return;
    // Polished again once the cache has it.
    const QImage art = PictureCache::shared().request(m_path, wanted, Qt::white, this);
    if (art.isNull())
        return;
    m_art = art;
    // The art changed though the step may not have, so the turned raster is marked stale.
    m_turnedStep = -1;
}

void TurningArt::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move, such as a bob, needs no new raster.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void TurningArt::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // A new window or pixel ratio changes the size wanted in pixels, and ask() does nothing while
    // hidden, so showing the item has to ask again.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged
        || (change == ItemVisibleHasChanged && value.boolValue))
        polish();
}

void TurningArt::updatePolish()
{
    // Comes before the step check, since new art resets m_turnedStep.
    ask();
    // The step's raster is made here, before the frame, never in the scene graph's sync.
    if (m_art.isNull() || m_turnedStep == m_step)
        return;
    m_turned = m_step == 0 ? m_art : m_rasters->turned(m_path, m_art, m_step, angle());
    m_turnedStep = m_step;
    update();
}

QSGNode* TurningArt::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // A raster of another size would be stretched, so nothing is drawn until one made for the
    // present size arrives.
    if (m_turned.isNull() || m_turned.size() != pixels() || !window()) {
        delete old;
        m_textured = 0;
        return nullptr;
    }
    auto* node = Picture::imageNode(static_cast<QSGImageNode*>(old), window(), m_turned, QSGTexture::Nearest, m_textured);
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // The rectangle is in item units: a raster of 488 pixels at ratio 2 covers 244 units, one
    // texel to each device pixel.
    node->setRect(QRectF(QPointF(0, 0), QSizeF(m_turned.size()) / ratio));
    return node;
}

// Malformed JSON yields an empty object and fails at the size check. A document without layers is
// still valid.
std::optional<PrefabDocument> PrefabDocument::parse(const QByteArray& json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonArray size = root.value(QLatin1String("size")).toArray();
    if (size.size() != 2 || size[0].toDouble() <= 0 || size[1].toDouble() <= 0 || size[0].toDouble() > largestExtent
        || size[1].toDouble() > largestExtent)
        return std::nullopt;
    PrefabDocument document;
    document.size = {size[0].toDouble(), size[1].toDouble()};
    for (const QJsonValue& entry : root.value(QLatin1String("layers")).toArray()) {
        // Counts accepted layers, so refused ones use up no room.
        if (document.layers.size() == maximumLayers)
            break;
        const QJsonObject fields = entry.toObject();
        PrefabLayer layer;
        layer.sprite = fields.value(QLatin1String("sprite")).toString();
        const auto rect = rectOf(fields.value(QLatin1String("rect")));
        layer.opacity = std::clamp(fields.value(QLatin1String("opacity")).toDouble(1), 0.0, 1.0);
        layer.spin = fields.value(QLatin1String("spin")).toDouble(0);
        layer.bob = fields.value(QLatin1String("bob")).toDouble(0);
        // An absent pulse stays unset, which place() takes as no fading.
        if (fields.contains(QLatin1String("pulse")))
            layer.pulse = std::clamp(fields.value(QLatin1String("pulse")).toDouble(1), 0.0, 1.0);
        layer.period = fields.value(QLatin1String("period")).toDouble(2);
        // place() divides by the period, so zero must not get through. Opacity and pulse are
        // clamped above, while these values cost the layer its place.
        if (!isPlainName(layer.sprite) || !rect || !(layer.period > 0) || std::abs(layer.spin) > 3600
            || std::abs(layer.bob) > largestExtent) {
            qCWarning(lcUi) << "a scene object's layer is refused: unfit sprite name or numbers";
            continue;
        }
        layer.rect = *rect;
        document.layers.append(layer);
    }
    return document;
}

void BundlePrefab::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    build();
    // Emitted after build(), because `loaded` notifies through the same signal and must already be
    // up to date.
    emit sourceChanged();
}

void BundlePrefab::build()
{
    // The member list is emptied before the items are deleted, so it never holds layers half torn
    // down.
    for (const auto& layer : std::exchange(m_layers, {}))
        delete layer.data();
    m_document.reset();
    requestFrames(false);
    if (m_source.isEmpty())
        return;
    QFile file(localPath(m_source));
    if (file.open(QIODevice::ReadOnly))
        m_document = PrefabDocument::parse(file.readAll());
    if (!m_document) {
        qCWarning(lcUi) << "not a scene object:" << m_source.fileName();
        return;
    }
    setImplicitSize(m_document->size.width(), m_document->size.height());
    const QString folder = localPath(m_source.adjusted(QUrl::RemoveFilename));
    for (const PrefabLayer& layer : m_document->layers) {
        QString path;
        // An SVG wins over a PNG of the same name.
        for (const char* extension : {".svg", ".png"})
            if (const QString file = folder + layer.sprite + QLatin1String(extension); QFile::exists(file)) {
                path = file;
                break;
            }
        QQuickItem* shown = nullptr;
        bool loaded = false;
        // Only the spin decides the kind of item; bob and pulse work on either.
        if (layer.spin != 0) {
            auto* turning = new TurningArt(path, this);
            loaded = turning->isLoaded();
            shown = turning;
        } else {
            auto* picture = new Picture(this);
            if (!path.isEmpty())
                picture->setSourcePath(path);
            loaded = picture->isLoaded();
            shown = picture;
        }
        if (!loaded)
            qCWarning(lcUi).noquote() << "a scene object lacks its sprite" << layer.sprite;
        shown->setSize(layer.rect.size());
        // Appended even when the sprite failed to load: skipping it would shift the later items
        // onto the wrong layers in place().
        m_layers.append(shown);
    }
    // Puts the layers where they belong before the first frame is requested; without an engine
    // they take their pose at time 0.
    place(hasEngine() ? engine().covers().sceneryTime(engine().clock().time()) : 0);
    requestFrames(true);
}

void BundlePrefab::frame()
{
    Covers& covers = engine().covers();
    const bool covered = covers.up();
    // The scenery's time leaves out the time a cover was up, so every tile
    // goes on from the step where it stood and shares its raster.
    const double time = covers.sceneryTime(engine().clock().time());
    // Each step of its motion would have the region beneath the cover or the
    // fade drawn again, all the way up: the scrim or the faded screen too.
    if (covered || UIAnimation::leavingAround(this))
        return;
    place(time);
}

void BundlePrefab::place(double time)
{
    if (!m_document)
        return;
    for (qsizetype i = 0; i < m_layers.size() && i < m_document->layers.size(); ++i) {
        // The pointer is guarded and turns null if the item was deleted elsewhere.
        QQuickItem* shown = m_layers[i];
        if (!shown)
            continue;
        const PrefabLayer& layer = m_document->layers[i];
        const double phase = 2 * std::numbers::pi * time / layer.period;
        // On whole pixels: a layer at a fraction of a pixel is filtered each frame.
        shown->setPosition({std::round(layer.rect.x()), std::round(layer.rect.y() - layer.bob * std::sin(phase))});
        // Screen angles grow clockwise; a positive spin turns the other way.
        if (auto* turning = dynamic_cast<TurningArt*>(shown))
            turning->setAngle(-std::fmod(layer.spin * time, 360.0));
        // The cosine starts at full opacity: a pulse of 0.4 gives 1 at phase 0, 0.7 a quarter
        // period on and 0.4 halfway.
        const double fade = layer.pulse ? *layer.pulse + (1 - *layer.pulse) * (1 + std::cos(phase)) / 2 : 1;
        shown->setOpacity(layer.opacity * fade);
    }
}
