#include "Picture.h"

#include "PictureBands.h"
#include "PictureCache.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <utility>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <QtMath>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcPicture, "halvex.picture")

namespace {
QString localPath(const QUrl& url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.toString();  // a ":/..." path given as a URL
}

constexpr QRgb white = qRgb(255, 255, 255);
}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAntialiasing(true);
}

Picture::~Picture()
{
    abandonAsked();
    letGo();
}

void Picture::abandonAsked()
{
    if (m_askedPixels.isEmpty())
        return;
    PictureCache::shared().abandon(m_path, std::exchange(m_askedPixels, {}), this, window() ? window() : m_window.data(),
                                   QColor(m_askedTint), m_askedShadow);
}

void Picture::letGo()
{
    if (m_image.isNull())
        return;
    m_image = {};
    // Out of its window the node and texture go at that window's next frame.
    PictureCache::shared().letGo(window() ? window() : m_window.data());
}

void Picture::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    reload();
    emit sourceChanged();
}

void Picture::setSourcePath(const QString& path)
{
    setSource(path.startsWith(QLatin1Char(':')) ? QUrl(QLatin1String("qrc") + path) : QUrl::fromLocalFile(path));
}

void Picture::reload()
{
    abandonAsked();
    m_loaded = false;
    m_naturalSize = {};
    m_path.clear();
    // A new picture of the same size and tint is still new art to ask for.
    m_imagePixels = {};
    if (!m_source.isEmpty()) {
        m_path = localPath(m_source);
        const PictureCache::Document document = PictureCache::shared().document(m_path);
        m_loaded = document.valid;
        m_isSvg = document.svg;
        m_naturalSize = document.size;
        if (!m_loaded)
            qCWarning(lcPicture).noquote() << "picture not found:" << QFileInfo(m_path).fileName();
        else if (implicitWidth() <= 0 && implicitHeight() <= 0)
            setImplicitSize(m_naturalSize.width(), m_naturalSize.height());
    }
    // The last image stays on screen until the new art is ready; no art at all clears it.
    if (!m_loaded)
        letGo();
    changed();
}

void Picture::changed()
{
    update();
    if (!isComponentComplete())
        return;  // the document is still being built: it asks once, complete
    if (window())
        polish();  // asks before the next frame, once its geometry has settled
    else
        ask();
}

void Picture::componentComplete()
{
    QQuickItem::componentComplete();
    // Asked at once, so the art is made while the rest of its scene is created.
    ask();
}

void Picture::updatePolish() { ask(); }

void Picture::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        m_window = value.window;
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged
        || (change == ItemVisibleHasChanged && value.boolValue))
        changed();
}

void Picture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        changed();
}

QSize Picture::wantedPixels() const
{
    if (!m_isSvg)
        return m_naturalSize.toSize();
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
    return (targetRect().size() * ratio).toSize();
}

void Picture::askAheadWithin(QQuickItem* root)
{
    if (!root)
        return;
    if (auto* picture = qobject_cast<Picture*>(root); picture && picture->isComponentComplete())
        picture->ask(true);
    for (QQuickItem* child : root->childItems())
        askAheadWithin(child);
}

void Picture::ask(bool hiddenToo)
{
    // Hidden art is asked for as it comes into sight: a screen that nobody
    // has opened yet costs no raster.
    if (!m_loaded || (!hiddenToo && !isVisible()))
        return;
    const QColor color = shownColor();
    const QSize pixels = wantedPixels();
    const QRgb tint = color.rgb();
    const PictureCache::Shadow shadow = shadowPixels(pixels, targetRect());
    if (pixels.isEmpty()
        || (pixels == m_imagePixels && tint == m_imageTint && shadow == m_imageShadow && !m_image.isNull()))
        return;
    // Asked again once the cache has it.
    const QImage image = PictureCache::shared().request(m_path, pixels, tint, this, shadow);
    // Art asked for at a size it no longer wants, and never taken, is nobody's.
    // Every tint of an art is made from one raster, untinted; a shadowed art's
    // tints from the art alone (PictureCache::artOf).
    const bool sameArt = m_askedPixels == pixels && m_askedShadow == shadow
                         && (shadow.none() || (m_askedTint == white) == (tint == white));
    if (!sameArt)
        abandonAsked();
    if (image.isNull()) {
        m_askedPixels = pixels;
        m_askedTint = tint;
        m_askedShadow = shadow;
        return;
    }
    m_askedPixels = {};
    if (m_image.cacheKey() != image.cacheKey())
        letGo();
    m_image = image;
    m_imagePixels = pixels;
    m_imageTint = tint;
    m_imageShadow = shadow;
    update();
}

bool Picture::isReady() const
{
    if (!m_loaded)
        return true;
    const QSize pixels = wantedPixels();
    return !m_image.isNull() && m_imagePixels == pixels && m_imageTint == shownColor().rgb()
           && m_imageShadow == shadowPixels(pixels, targetRect());
}

PictureCache::Shadow Picture::shadowPixels(QSize pixels, const QRectF& target) const
{
    if (m_shadowColor.alpha() == 0 || !m_loaded || target.isEmpty() || pixels.isEmpty())
        return {};
    const double sx = pixels.width() / target.width(), sy = pixels.height() / target.height();
    return {QPoint(qRound(m_shadowOffset.x() * sx), qRound(m_shadowOffset.y() * sy)), qRound(m_shadowRadius * sx),
            m_shadowColor.rgba()};
}

QRectF Picture::rasterRect(const QRectF& target) const
{
    // The raster shown, which may be the last art's until the new is in.
    const QSize raster = m_image.size();
    const QSize art = raster - m_imageShadow.around(QSize(0, 0));
    if (m_imageShadow.none() || art.isEmpty())
        return target;
    const double sx = target.width() / art.width(), sy = target.height() / art.height();
    const QPoint at = m_imageShadow.artAt();
    return {target.x() - at.x() * sx, target.y() - at.y() * sy, raster.width() * sx, raster.height() * sy};
}

QRectF Picture::targetRect() const
{
    const QRectF bounds(0, 0, width(), height());
    if (!m_preserveAspect || m_naturalSize.isEmpty())
        return bounds;
    QSizeF size = m_naturalSize.scaled(bounds.size(), Qt::KeepAspectRatio);
    return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    QRectF target = m_loaded ? rasterRect(targetRect()) : targetRect();
    const QColor color = shownColor();
    const bool hasArt = m_loaded ? !m_image.isNull() : m_source.isEmpty();
    if (target.isEmpty() || m_fillAmount <= 0 || color.alpha() == 0 || !hasArt || !window()) {
        delete old;
        m_textured = 0;
        return nullptr;
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // A raster made for the size it is shown at is drawn pixel for pixel, on
    // whole pixels: software rendering copies it, where a stretch of a
    // fraction of a pixel would filter every pixel, several times the work.
    const QSize pixels = (target.size() * ratio).toSize();
    if (!pixels.isEmpty() && (!m_loaded || (m_isSvg && m_image.size() == pixels)))
        target = QRectF(QPointF(std::round(target.x() * ratio), std::round(target.y() * ratio)) / ratio,
                        QSizeF(pixels) / ratio);
    const bool partial = m_fillMethod != FillMethod::None && m_fillAmount < 1;
    const bool radial = partial && m_fillMethod == FillMethod::Radial;
    // A linear fill shows part of the whole texture; a radial one cuts its raster.
    QRectF shown = partial && !radial ? fillClip(target).boundingRect() : target;

    auto* root = static_cast<QSGOpacityNode*>(old);
    if (!root)
        root = new QSGOpacityNode;
    root->setOpacity(color.alphaF());
    QSGNode* content = root->firstChild();

    if (!m_loaded && m_radius <= 0 && !radial) {
        // A plain square shape is a rectangle of the scene graph's own.
        auto* rectangle = dynamic_cast<QSGRectangleNode*>(content);
        if (!rectangle) {
            delete content;
            rectangle = window()->createRectangleNode();
            root->appendChildNode(rectangle);
            m_textured = 0;
        }
        rectangle->setRect(shown);
        rectangle->setColor(QColor(color.rgb()));
        return root;
    }

    QImage art = m_loaded ? m_image : shapeImage(pixels, color.rgb());
    if (radial) {
        art = radialCut(art);
        // A new raster on each frame the cut changes, so each such frame places it afresh.
        if (art.size() == pixels) {
            placeOnScreenPixels(target, ratio);
            shown = target;
        }
    }
    const QSizeF texture = art.size();
    const QRectF source((shown.x() - target.x()) / target.width() * texture.width(),
                        (shown.y() - target.y()) / target.height() * texture.height(),
                        shown.width() / target.width() * texture.width(),
                        shown.height() / target.height() * texture.height());
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto* banded = dynamic_cast<PictureBands*>(content);
        if (!banded) {
            delete content;
            banded = new PictureBands(window());
            root->appendChildNode(banded);
            m_textured = 0;
        }
        banded->show(art, shown, source);
        return root;
    }
    auto* image = dynamic_cast<QSGImageNode*>(content);
    const bool fresh = !image;
    if (fresh)
        delete content;
    image = imageNode(image, window(), art, QSGTexture::Linear, m_textured);
    image->setRect(shown);
    image->setSourceRect(source);
    // Into the tree only once it has its texture: a renderer that hears of a
    // node on a live tree reads that texture at once.
    if (fresh)
        root->appendChildNode(image);
    return root;
}

void Picture::placeOnScreenPixels(QRectF& target, qreal ratio) const
{
    bool invertible = false;
    const QTransform toScene = itemTransform(nullptr, &invertible);
    const QSizeF pixels = target.size() * ratio;
    if (!invertible || toScene.type() > QTransform::TxTranslate || pixels != QSizeF(pixels.toSize()))
        return;
    // Where nothing but a move lies between it and the screen, its raster is
    // copied pixel for pixel onto whole pixels of the screen, not filtered.
    const QPointF at = toScene.map(target.topLeft()) * ratio;
    target.translate(QPointF(std::round(at.x()) - at.x(), std::round(at.y()) - at.y()) / ratio);
}

QSGImageNode* Picture::imageNode(QSGImageNode* node, QQuickWindow* window, const QImage& image,
                                 QSGTexture::Filtering filtering, qint64& shownKey)
{
    if (!node) {
        node = window->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(filtering);
        shownKey = 0;
    }
    if (shownKey != image.cacheKey()) {
        node->setTexture(window->createTextureFromImage(image));
        shownKey = image.cacheKey();
    }
    return node;
}

void Picture::paint(QPainter* painter)
{
    const QRectF target = targetRect();
    const QColor color = shownColor();
    if (target.isEmpty() || m_fillAmount <= 0 || color.alpha() == 0 || (!m_loaded && !m_source.isEmpty()))
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_fillMethod != FillMethod::None && m_fillAmount < 1)
        painter->setClipPath(fillClip(target), Qt::IntersectClip);
    painter->setOpacity(painter->opacity() * color.alphaF());
    if (m_loaded) {
        const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
        const QSize pixels = m_isSvg ? (target.size() * ratio).toSize() : m_naturalSize.toSize();
        const PictureCache::Shadow shadow = shadowPixels(pixels, target);
        const double sx = target.width() / pixels.width(), sy = target.height() / pixels.height();
        const QSize raster = shadow.around(pixels);
        const QPoint at = shadow.artAt();
        painter->drawImage(QRectF(target.x() - at.x() * sx, target.y() - at.y() * sy, raster.width() * sx,
                                  raster.height() * sy),
                           PictureCache::shared().image(m_path, pixels, color.rgb(), shadow));
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(color.rgb()));
        painter->drawRoundedRect(target, m_radius, m_radius);
    }
    painter->restore();
}

QColor Picture::shownColor() const
{
    return QColor::fromRgbF(m_color.redF() * m_stateColor.redF(), m_color.greenF() * m_stateColor.greenF(),
                            m_color.blueF() * m_stateColor.blueF(), m_color.alphaF() * m_stateColor.alphaF());
}

void Picture::setStateColor(const QColor& color) { setLook(m_stateColor, color, true); }

void Picture::setColor(const QColor& color) { setLook(m_color, color, true); }

void Picture::setShadowOffset(QPointF offset) { setLook(m_shadowOffset, offset, true); }

void Picture::setShadowRadius(double radius) { setLook(m_shadowRadius, radius, true); }

void Picture::setShadowColor(const QColor& color) { setLook(m_shadowColor, color, true); }

void Picture::setPreserveAspect(bool preserve) { setLook(m_preserveAspect, preserve, true); }
