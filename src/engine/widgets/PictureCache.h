#pragma once
#include <QCache>
#include <QColor>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QSizeF>
#include <QString>

/// SVG art rendered once for every picture that shows it: a list of 500 rows
/// with the same bar parses and rasterises the bar once, and tints it once for
/// each of its colours. Rasters are kept by path, size in device pixels (the
/// item's size times its screen's pixel ratio) and tint, the least recently
/// used going first once their bytes pass the budget. Pictures keep the raster they show, so an evicted one lives on
/// while it is on screen. Safe from any thread, since each window paints on
/// its own render thread.
class PictureCache {
public:
    /// What a picture needs to know of an SVG before it has a size.
    struct Document {
        bool valid = false;
        QSizeF size;
    };

    static constexpr qsizetype defaultBudget = 48 * 1024 * 1024;

    explicit PictureCache(qsizetype budgetBytes = defaultBudget);

    /// The cache that every Picture uses.
    static PictureCache& shared();

    Document document(const QString& path);
    /// The SVG at `path` rendered to `pixels` and multiplied by `tint`; null
    /// when it cannot be read.
    QImage image(const QString& path, QSize pixels, QColor tint = Qt::white);
    /// `image` multiplied by `rgb`, its alpha kept.
    static QImage tinted(const QImage& image, const QColor& rgb);
    /// Drops what was read under `prefix`, as when a bundle's resources go away
    /// and another version may take their place.
    void forget(const QString& prefix);

    /// How many times an SVG was rasterised, kept or not.
    int renders() const;
    qsizetype bytes() const;

private:
    QImage render(const QString& path, QSize pixels);

    struct Key {
        QString path;
        QSize pixels;
        QRgb tint;
        bool operator==(const Key& other) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.path, key.pixels.width(), key.pixels.height(), key.tint);
    }

    mutable QMutex m_mutex;
    QCache<Key, QImage> m_images;
    QCache<QString, Document> m_documents;
    int m_renders = 0;
};
