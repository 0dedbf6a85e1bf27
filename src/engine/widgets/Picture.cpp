#include "Picture.h"

#include "PictureCache.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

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
}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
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
    m_image = {};
    m_loaded = false;
    m_naturalSize = {};
    if (m_source.isEmpty()) {
        update();
        return;
    }
    const QString path = localPath(m_source);
    m_isSvg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    if (m_isSvg) {
        const PictureCache::Document document = PictureCache::shared().document(path);
        m_loaded = document.valid;
        m_naturalSize = document.size;
    } else {
        QImageReader reader(path);
        m_image = reader.read();
        m_loaded = !m_image.isNull();
        m_naturalSize = m_image.size();
    }
    if (!m_loaded)
        qCWarning(lcPicture).noquote() << "picture not found:" << QFileInfo(path).fileName();
    else if (implicitWidth() <= 0 && implicitHeight() <= 0)
        setImplicitSize(m_naturalSize.width(), m_naturalSize.height());
    m_image = m_isSvg ? QImage() : m_image;
    update();
}

void Picture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size() && m_isSvg)
        m_image = {};
}

QRectF Picture::targetRect() const
{
    const QRectF bounds(0, 0, width(), height());
    if (!m_preserveAspect || m_naturalSize.isEmpty())
        return bounds;
    QSizeF size = m_naturalSize.scaled(bounds.size(), Qt::KeepAspectRatio);
    return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QPainterPath Picture::fillClip(const QRectF& r) const
{
    QPainterPath path;
    const double amount = std::clamp(m_fillAmount, 0.0, 1.0);
    const bool fromEnd = m_fillOrigin == FillOrigin::End || m_fillOrigin == FillOrigin::Right
                         || m_fillOrigin == FillOrigin::Top;
    switch (m_fillMethod) {
    case FillMethod::None:
        path.addRect(r);
        break;
    case FillMethod::Horizontal: {
        const double w = r.width() * amount;
        path.addRect(fromEnd ? QRectF(r.right() - w, r.top(), w, r.height()) : QRectF(r.left(), r.top(), w, r.height()));
        break;
    }
    case FillMethod::Vertical: {
        const double h = r.height() * amount;
        const bool fromTop = m_fillOrigin == FillOrigin::Top || m_fillOrigin == FillOrigin::End;
        path.addRect(fromTop ? QRectF(r.left(), r.top(), r.width(), h) : QRectF(r.left(), r.bottom() - h, r.width(), h));
        break;
    }
    case FillMethod::Radial: {
        // QPainterPath angles run counter-clockwise from 3 o'clock.
        double startDeg = 90;
        switch (m_fillOrigin) {
        case FillOrigin::Right: startDeg = 0; break;
        case FillOrigin::Bottom: startDeg = 270; break;
        case FillOrigin::Left: startDeg = 180; break;
        default: break;
        }
        const double sweep = 360.0 * amount * (m_clockwise ? -1 : 1);
        const double radius = std::hypot(r.width(), r.height());
        const QRectF circle(r.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        path.moveTo(r.center());
        path.arcTo(circle, startDeg, sweep);
        path.closeSubpath();
        path = path.intersected(QPainterPath([&] { QPainterPath p; p.addRect(r); return p; }()));
        break;
    }
    }
    return path;
}

void Picture::paint(QPainter* painter)
{
    const QRectF target = targetRect();
    const QColor color = shownColor();
    if (target.isEmpty() || m_fillAmount <= 0 || color.alpha() == 0)
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_fillMethod != FillMethod::None && m_fillAmount < 1)
        painter->setClipPath(fillClip(target));
    if (!m_loaded) {
        if (m_source.isEmpty()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(color);
            painter->drawRoundedRect(target, m_radius, m_radius);
        }
        return;
    }
    const QColor rgb(color.red(), color.green(), color.blue());
    painter->setOpacity(color.alphaF());
    if (!m_isSvg) {
        painter->drawImage(target, tinted(rgb));
        return;
    }
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (target.size() * ratio).toSize();
    // A fill tween repaints every frame: the cache is asked only when size or tint change.
    if (m_image.size() != pixels || m_tintedWith != rgb) {
        m_image = PictureCache::shared().image(localPath(m_source), pixels, rgb);
        m_tintedWith = rgb;
    }
    painter->drawImage(target, m_image);
}

const QImage& Picture::tinted(const QColor& rgb)
{
    if (rgb == Qt::white)
        return m_image;
    // A fill tween repaints every frame; the tint is only made again when it changes.
    if (m_tintedWith != rgb || m_tintedFrom != m_image.cacheKey()) {
        m_tinted = PictureCache::tinted(m_image, rgb);
        m_tintedWith = rgb;
        m_tintedFrom = m_image.cacheKey();
    }
    return m_tinted;
}

QColor Picture::shownColor() const
{
    return QColor::fromRgbF(m_color.redF() * m_stateColor.redF(), m_color.greenF() * m_stateColor.greenF(),
                            m_color.blueF() * m_stateColor.blueF(), m_color.alphaF() * m_stateColor.alphaF());
}

void Picture::setStateColor(const QColor& color)
{
    if (m_stateColor == color)
        return;
    m_stateColor = color;
    update();
    emit appearanceChanged();
}

void Picture::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit appearanceChanged();
}

void Picture::setFillMethod(FillMethod method)
{
    m_fillMethod = method;
    update();
    emit appearanceChanged();
}

void Picture::setFillOrigin(FillOrigin origin)
{
    m_fillOrigin = origin;
    update();
    emit appearanceChanged();
}

void Picture::setFillClockwise(bool clockwise)
{
    m_clockwise = clockwise;
    update();
    emit appearanceChanged();
}

void Picture::setFillAmount(double amount)
{
    amount = std::clamp(amount, 0.0, 1.0);
    if (qFuzzyCompare(m_fillAmount, amount))
        return;
    m_fillAmount = amount;
    update();
    emit fillAmountChanged();
}

void Picture::setPreserveAspect(bool preserve)
{
    m_preserveAspect = preserve;
    update();
    emit appearanceChanged();
}

void Picture::setRadius(double radius)
{
    m_radius = radius;
    update();
    emit appearanceChanged();
}
