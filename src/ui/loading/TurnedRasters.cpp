/*
 * Makes turned copies of art and keeps recent ones in a cache shared by its users. The shared
 * object is reached through a weak pointer, so callers of shared() must hold the result for the
 * cache to live on.
 */
#include "TurnedRasters.h"

#include <QPainter>

namespace {
std::weak_ptr<TurnedRasters>& current()
{
    static std::weak_ptr<TurnedRasters> rasters;
    return rasters;
}
}  // namespace

std::shared_ptr<TurnedRasters> TurnedRasters::shared()
{
    std::shared_ptr<TurnedRasters> rasters = current().lock();
    if (!rasters) {
        rasters = std::make_shared<TurnedRasters>();
        current() = rasters;
    }
    return rasters;
}

qsizetype TurnedRasters::keptBytes()
{
    const std::shared_ptr<TurnedRasters> rasters = current().lock();
    return rasters ? rasters->m_made.totalCost() : 0;
}

QImage TurnedRasters::turned(const QString& path, const QImage& art, int step, double degrees)
{
    // The degrees are not in the key, so a given path, size and step must always come with the
    // same angle.
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(path).arg(art.width()).arg(art.height()).arg(step);
    if (const QImage* kept = m_made.object(key))
        return *kept;
    QImage turned(art.size(), QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moves the origin to the centre and back, so the art turns about its middle; corners that
    // leave the unchanged frame are cut off.
    painter.translate(art.width() / 2.0, art.height() / 2.0);
    painter.rotate(degrees);
    painter.translate(-art.width() / 2.0, -art.height() / 2.0);
    painter.drawImage(0, 0, art);
    // Painting ends before the image is copied into the cache, which owns its copy.
    painter.end();
    // A raster larger than the whole budget is shown but not kept.
    m_made.insert(key, new QImage(turned), turned.sizeInBytes());
    return turned;
}
