#include "PictureCache.h"

#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

namespace {
// Documents are a few bytes each: a count bounds them.
constexpr qsizetype documentLimit = 1024;
}  // namespace

PictureCache::PictureCache(qsizetype budgetBytes) : m_images(budgetBytes), m_documents(documentLimit) {}

PictureCache& PictureCache::shared()
{
    static PictureCache cache;
    return cache;
}

PictureCache::Document PictureCache::document(const QString& path)
{
    {
        const QMutexLocker locker(&m_mutex);
        if (const Document* known = m_documents.object(path))
            return *known;
    }
    const QSvgRenderer renderer(path);
    const Document read{renderer.isValid(), renderer.defaultSize()};
    const QMutexLocker locker(&m_mutex);
    m_documents.insert(path, new Document(read));
    return read;
}

QImage PictureCache::image(const QString& path, QSize pixels, QColor tint)
{
    if (pixels.isEmpty())
        return {};
    const Key key{path, pixels, tint.rgb()};
    {
        const QMutexLocker locker(&m_mutex);
        if (const QImage* kept = m_images.object(key))
            return *kept;
    }
    // Made outside the lock, so one window's new art never holds up another's paint.
    const QImage made = tint.rgb() == qRgb(255, 255, 255) ? render(path, pixels) : tinted(image(path, pixels), tint);
    if (made.isNull())
        return made;
    const QMutexLocker locker(&m_mutex);
    // A raster larger than the whole budget is shown but not kept.
    m_images.insert(key, new QImage(made), made.sizeInBytes());
    return made;
}

QImage PictureCache::render(const QString& path, QSize pixels)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage raster(pixels, QImage::Format_ARGB32_Premultiplied);
    raster.fill(Qt::transparent);
    QPainter painter(&raster);
    renderer.render(&painter);
    painter.end();
    const QMutexLocker locker(&m_mutex);
    ++m_renders;
    return raster;
}

QImage PictureCache::tinted(const QImage& image, const QColor& rgb)
{
    if (image.isNull())
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&result);
    tint.setCompositionMode(QPainter::CompositionMode_Multiply);
    tint.fillRect(result.rect(), rgb);
    tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    tint.drawImage(0, 0, image);
    tint.end();
    return result;
}

void PictureCache::forget(const QString& prefix)
{
    const QMutexLocker locker(&m_mutex);
    for (const Key& key : m_images.keys()) {
        if (key.path.startsWith(prefix))
            m_images.remove(key);
    }
    for (const QString& path : m_documents.keys()) {
        if (path.startsWith(prefix))
            m_documents.remove(path);
    }
}

int PictureCache::renders() const
{
    const QMutexLocker locker(&m_mutex);
    return m_renders;
}

qsizetype PictureCache::bytes() const
{
    const QMutexLocker locker(&m_mutex);
    return m_images.totalCost();
}
