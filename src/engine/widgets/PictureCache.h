#pragma once
#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QThreadPool>
#include <QWaitCondition>
#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <utility>

class QQuickItem;
class QQuickWindow;

/// A soft shape cast under the art, made into its raster: a rounded
/// rectangle of the art's size, `offset` device pixels away, in `color`
/// (its alpha the shadow's); none while `color` is transparent. The raster
/// grows by the offset, the art at its corner away from the shadow.
struct PictureShadow {
    QPoint offset;
    int radius = 0;
    QRgb color = 0;
    bool none() const { return qAlpha(color) == 0; }
    /// Where the art stands in the raster.
    QPoint artAt() const { return none() ? QPoint() : QPoint(std::max(0, -offset.x()), std::max(0, -offset.y())); }
    /// The raster's size for art of `pixels`.
    QSize around(QSize pixels) const
    {
        return none() ? pixels : pixels + QSize(std::abs(offset.x()), std::abs(offset.y()));
    }
    bool operator==(const PictureShadow& other) const = default;
};

/// Art rasterised once for every picture that shows it: a list of 500 rows
/// with the same bar reads and rasterises the bar once, and tints it once for
/// each of its colours. An SVG is rendered at the size it is drawn, in device
/// pixels (the item's size times its screen's pixel ratio); a bitmap is decoded
/// at its own size and scaled as a texture. Rasters are kept by path, size and
/// tint, the least recently used going first once their bytes pass the
/// budget; pictures keep the raster they show, so an evicted one lives on
/// while it is on screen. Art that was shown and that nothing holds any more
/// (its scene has gone, or only its tints are drawn) is spare: spares stay
/// within a smaller budget of their own, the least recently used going first,
/// so a scene change keeps the art the next scene is likely to ask for again
/// and lets the rest go. Art made ahead for a picture not yet in sight is not
/// spare until it has been shown, or until no picture wants it any more (a
/// scene made ahead and let go, a size asked for on the way). A bundle that comes or goes forgets its own
/// art, never what is under way elsewhere.
///
/// `request` is the way a frame asks: it never rasterises on the calling
/// thread but hands the work to the cache's own threads and polishes the item
/// that asked once the raster is kept, so no frame waits for art.
class PictureCache {
public:
    /// What a picture needs to know of its art before it has a size: read
    /// from the file's header, never by rendering it.
    struct Document {
        bool valid = false;
        bool svg = false;
        QSizeF size;
    };

    using Shadow = PictureShadow;

    static constexpr qsizetype defaultBudget = 48 * 1024 * 1024;
    static constexpr qsizetype defaultSpareBudget = 2 * 1024 * 1024;

    explicit PictureCache(qsizetype budgetBytes = defaultBudget, qsizetype spareBytes = defaultSpareBudget);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// The cache that every Picture uses.
    static PictureCache& shared();

    Document document(const QString& path);
    /// The art at `path` rendered to `pixels` (an SVG; a bitmap keeps its own
    /// size), multiplied by `tint`, over its `shadow`, made now on the calling thread if it is not kept; null when it cannot
    /// be read. Safe from any thread.
    QImage image(const QString& path, QSize pixels, QColor tint = Qt::white, const Shadow& shadow = {});
    /// The same raster if it is kept, or one tint away from a kept raster;
    /// otherwise null, and it is made on the cache's threads, after which
    /// `waiter` is polished on the thread the cache was made on, to ask again.
    /// From that thread only.
    QImage request(const QString& path, QSize pixels, QColor tint, QQuickItem* waiter, const Shadow& shadow = {});
    /// Waits until every raster asked for is made and its waiters told, or
    /// `limit` has passed; returns whether none is left. From the cache's thread.
    bool settle(std::chrono::milliseconds limit = std::chrono::hours(1));
    /// How many asked-for rasters are not yet told to their waiters.
    qsizetype pending() const { return m_waiting.size(); }
    /// A picture of `window` let go of its raster: once the window has drawn
    /// its next frame, and so let go of the texture too, the spares are
    /// trimmed. With no window, or one not on screen, at the next turn of the
    /// event loop. From the cache's thread.
    void letGo(QQuickWindow* window);
    /// `waiter` no longer wants the art it asked for at `path` and `pixels`,
    /// and has not taken it: it has gone, asked for another size or another
    /// file. Made ahead and wanted by no one, the art is spare, as if it had
    /// been shown, and the spares are trimmed as letGo() does.
    /// `tint` and `shadow` are those it asked with.
    void abandon(const QString& path, QSize pixels, QQuickItem* waiter, QQuickWindow* window, QColor tint = Qt::white,
                 const Shadow& shadow = {});
    /// Drops spare art past the spare budget, the least recently used first.
    void trimSpares();

    /// `image` multiplied by `rgb`, its alpha kept.
    static QImage tinted(const QImage& image, const QColor& rgb);
    /// `art` over its `shadow`, in a raster of the shadow's size around it.
    static QImage shadowed(const QImage& art, const Shadow& shadow);
    /// Drops what was read under `prefix`, as when a bundle's resources go away
    /// and another version may take their place; rasters under way are not kept.
    void forget(const QString& prefix);

    /// How many times art was rasterised or decoded, kept or not.
    int renders() const;
    qsizetype bytes() const;
    /// A point in the cache's history, to tell apart the art made after it.
    using Mark = quint64;
    Mark mark() const;
    /// Bytes of rasters kept: those a picture, a texture or anyone else still
    /// holds or waits to show, and the spares only the cache holds.
    struct Bytes {
        qsizetype held = 0;
        qsizetype spare = 0;
    };
    /// The rasters kept now that were made after `since`: what the screens shown
    /// since have added, and what of it is left once they have gone.
    Bytes bytesSince(Mark since) const;

private:
    struct Key {
        QString path;
        QSize pixels;
        QRgb tint;
        Shadow shadow;
        bool operator==(const Key& other) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.path, key.pixels.width(), key.pixels.height(), key.tint, key.shadow.offset.x(),
                          key.shadow.offset.y(), key.shadow.radius, key.shadow.color);
    }

    struct Kept {
        QImage image;
        quint64 used = 0;  // when it was last asked for, on the cache's count
        bool shown = false;  // handed to whoever asked: once nothing holds it, it is spare
        quint64 made = 0;  // when it was kept, on the same count
    };

    QImage kept(const Key& key);
    QImage make(const Key& key);
    QImage render(const QString& path, QSize pixels);
    /// The art a key is made from: rendered, and over its shadow when untinted
    /// (a tint is made from the art alone, its shadow added after, untinted).
    static Key artOf(const Key& key);
    QImage renderArt(const Key& art);
    void keep(const Key& key, const QImage& image, quint64 generation, bool shown);
    /// Stores a raster, dropping the least recently used past the budget. Under the lock.
    void store(const Key& key, const QImage& image, bool shown);
    void drop(QHash<Key, Kept>::iterator kept);
    static bool isSpare(const Kept& kept);
    /// Counts art made ahead as shown, so that it is spare once nothing holds it; false if it
    /// was already, or is not kept.
    bool markSpare(const Key& key);
    /// Whether art at `path` was forgotten after `generation`. Under the lock.
    bool forgottenSince(quint64 generation, const QString& path) const;
    void deliver();
    bool settleWhile(const std::function<bool()>& waiting, std::chrono::milliseconds limit);

    mutable QMutex m_mutex;
    QWaitCondition m_madeOne;
    const qsizetype m_budget;
    const qsizetype m_spareBudget;
    QHash<Key, Kept> m_images;
    qsizetype m_bytes = 0;
    quint64 m_uses = 0;
    QCache<QString, Document> m_documents;
    int m_renders = 0;
    quint64 m_generation = 0;
    std::deque<std::pair<quint64, QString>> m_forgotten;  // the latest forgets: the generation each began, its prefix
    QList<Key> m_made;  // made on a worker, not yet told

    // The cache's own thread only.
    QHash<Key, QList<QPointer<QQuickItem>>> m_waiting;
    QPointer<QQuickWindow> m_trimAfter;  // the window whose next frame trims the spares
    bool m_trimAsked = false;
    QObject m_home;  // where the workers' news is delivered
    QThreadPool m_workers;  // last: it finishes its work before the rest goes
};
