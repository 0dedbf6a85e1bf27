#include "PictureCache.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>

Q_LOGGING_CATEGORY(lcPictureCache, "halvex.picture")

namespace {
// Documents are a few bytes each: a count bounds them.
constexpr qsizetype documentLimit = 1024;
// Art is made beside the GUI and render threads, never by all of the machine.
constexpr int workerLimit = 2;
// Art under way while bundles come and go is kept unless its own bundle went:
// this many forgets back are told apart, older work is dropped.
constexpr std::size_t forgetsRemembered = 64;

bool isSvg(const QString& path) { return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive); }

/// A length of the root element in user units: "48", "48px"; none for other units.
std::optional<double> length(QStringView text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*([0-9]*\.?[0-9]+)\s*(px)?\s*$)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

/// The size an SVG declares on its root element, read without parsing the rest.
std::optional<QSizeF> declaredSize(const QString& path, bool& isDocument)
{
    isDocument = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
    }
    if (xml.tokenType() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("svg"))
        return std::nullopt;
    isDocument = true;
    const QXmlStreamAttributes attributes = xml.attributes();
    const auto width = length(attributes.value(QLatin1String("width")));
    const auto height = length(attributes.value(QLatin1String("height")));
    if (width && height)
        return QSizeF(*width, *height);
    const QList<QStringView> box = attributes.value(QLatin1String("viewBox")).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (box.size() == 4 && box[2].toDouble() > 0 && box[3].toDouble() > 0)
        return QSizeF(box[2].toDouble(), box[3].toDouble());
    return std::nullopt;
}
}  // namespace

PictureCache::PictureCache(qsizetype budgetBytes, qsizetype spareBytes)
    : m_budget(budgetBytes), m_spareBudget(spareBytes), m_documents(documentLimit)
{
    m_workers.setMaxThreadCount(workerLimit);
    m_workers.setObjectName(QStringLiteral("art"));
}

PictureCache::~PictureCache() { m_workers.waitForDone(); }

PictureCache& PictureCache::shared()
{
    // Never destroyed: bundles held by other statics forget their art as the
    // program ends, after every function-local static has gone.
    static PictureCache* const cache = [] {
        auto* made = new PictureCache;
        // Art is never drawn without the application that fonts and paint
        // engines belong to: what is queued is dropped and what runs is
        // awaited as the application goes.
        qAddPostRoutine([] {
            shared().m_workers.clear();
            shared().m_workers.waitForDone();
        });
        return made;
    }();
    return *cache;
}

PictureCache::Document PictureCache::document(const QString& path)
{
    {
        const QMutexLocker locker(&m_mutex);
        if (const Document* known = m_documents.object(path))
            return *known;
    }
    Document read;
    read.svg = isSvg(path);
    if (read.svg) {
        bool isDocument = false;
        if (const auto size = declaredSize(path, isDocument)) {
            read.valid = true;
            read.size = *size;
        } else if (isDocument) {
            // No size on the root: only the whole document says how large it is.
            const QSvgRenderer renderer(path);
            read.valid = renderer.isValid();
            read.size = renderer.defaultSize();
        }
    } else {
        QImageReader reader(path);
        read.valid = reader.canRead();
        read.size = reader.size();
    }
    const QMutexLocker locker(&m_mutex);
    m_documents.insert(path, new Document(read));
    return read;
}

QImage PictureCache::kept(const Key& key)
{
    const QMutexLocker locker(&m_mutex);
    const auto found = m_images.find(key);
    if (found == m_images.end())
        return {};
    found->used = ++m_uses;
    found->shown = true;
    return found->image;
}

QImage PictureCache::image(const QString& path, QSize pixels, QColor tint, const Shadow& shadow)
{
    if (pixels.isEmpty())
        return {};
    const Key key{path, pixels, tint.rgb(), shadow};
    if (QImage image = kept(key); !image.isNull())
        return image;
    quint64 generation = 0;
    {
        const QMutexLocker locker(&m_mutex);
        generation = m_generation;
    }
    // Made outside the lock, so one thread's new art never holds up another's.
    const QImage made = make(key);
    keep(key, made, generation, true);
    return made;
}

QImage PictureCache::make(const Key& key)
{
    if (key.tint == qRgb(255, 255, 255))
        return renderArt(key);
    return shadowed(tinted(image(key.path, key.pixels), QColor(key.tint)), key.shadow);
}

PictureCache::Key PictureCache::artOf(const Key& key)
{
    const bool plain = key.tint == qRgb(255, 255, 255);
    return {key.path, key.pixels, qRgb(255, 255, 255), plain ? key.shadow : Shadow{}};
}

QImage PictureCache::renderArt(const Key& art)
{
    const QImage raster = render(art.path, art.pixels);
    return art.shadow.none() ? raster : shadowed(raster, art.shadow);
}

void PictureCache::keep(const Key& key, const QImage& image, quint64 generation, bool shown)
{
    if (image.isNull())
        return;
    const QMutexLocker locker(&m_mutex);
    // One made from art forgotten meanwhile is not kept.
    if (!forgottenSince(generation, key.path))
        store(key, image, shown);
}

void PictureCache::store(const Key& key, const QImage& image, bool shown)
{
    // A raster larger than the whole budget is shown but not kept.
    if (image.sizeInBytes() > m_budget)
        return;
    if (const auto old = m_images.find(key); old != m_images.end())
        drop(old);
    const quint64 now = ++m_uses;
    m_images.insert(key, Kept{image, now, shown, now});
    m_bytes += image.sizeInBytes();
    while (m_bytes > m_budget) {
        const auto oldest = std::min_element(m_images.begin(), m_images.end(),
                                             [](const Kept& a, const Kept& b) { return a.used < b.used; });
        drop(oldest);
    }
}

void PictureCache::drop(QHash<Key, Kept>::iterator kept)
{
    m_bytes -= kept->image.sizeInBytes();
    m_images.erase(kept);
}

void PictureCache::letGo(QQuickWindow* window)
{
    // A window that is not on screen draws no frame to wait for.
    if (window && !window->isExposed())
        window = nullptr;
    if (m_trimAsked && (m_trimAfter || !window))
        return;
    m_trimAsked = true;
    m_trimAfter = window;
    const auto trim = [this] {
        m_trimAsked = false;
        trimSpares();
    };
    if (window)
        QObject::connect(window, &QQuickWindow::frameSwapped, &m_home, trim,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    else
        QMetaObject::invokeMethod(&m_home, trim, Qt::QueuedConnection);
}

bool PictureCache::isSpare(const Kept& kept)
{
    // Shown once, and the cache's copy is the only one left, on screen (a
    // picture's image, a texture) or anywhere else.
    return kept.shown && kept.image.isDetached();
}

void PictureCache::trimSpares()
{
    const QMutexLocker locker(&m_mutex);
    std::vector<std::pair<quint64, Key>> spares;
    qsizetype spareBytes = 0;
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it) {
        if (isSpare(*it)) {
            spares.emplace_back(it->used, it.key());
            spareBytes += it->image.sizeInBytes();
        }
    }
    if (spareBytes <= m_spareBudget)
        return;
    std::sort(spares.begin(), spares.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& spare : spares) {
        if (spareBytes <= m_spareBudget)
            break;
        const auto it = m_images.find(spare.second);
        spareBytes -= it->image.sizeInBytes();
        drop(it);
    }
}

bool PictureCache::forgottenSince(quint64 generation, const QString& path) const
{
    if (generation == m_generation)
        return false;
    // Older than every forget remembered: it may have been any of them.
    if (m_forgotten.empty() || generation + 1 < m_forgotten.front().first)
        return true;
    return std::any_of(m_forgotten.begin(), m_forgotten.end(), [&](const auto& forgot) {
        return forgot.first > generation && path.startsWith(forgot.second);
    });
}

QImage PictureCache::request(const QString& path, QSize pixels, QColor tint, QQuickItem* waiter, const Shadow& shadow)
{
    if (pixels.isEmpty())
        return {};
    const Key key{path, pixels, tint.rgb(), shadow};
    const Key art = artOf(key);
    // Asked for and not yet told: not ready, even if a worker has just made
    // it, so a frame sees art appear only once its waiters are told.
    const auto asked = m_waiting.find(art);
    if (asked != m_waiting.end()) {
        if (waiter && !asked->contains(waiter))
            asked->append(waiter);
        return {};
    }
    if (QImage image = kept(key); !image.isNull())
        return image;
    // A tint of a kept raster is one pass over its pixels: every tint of one
    // art shares its one render, and a colour tween never waits for a worker.
    if (key != art) {
        if (const QImage white = kept(art); !white.isNull()) {
            const QImage made = shadowed(tinted(white, tint), shadow);
            {
                const QMutexLocker locker(&m_mutex);
                store(key, made, true);
            }
            // The untinted raster may be drawn by no one now.
            letGo(waiter ? waiter->window() : nullptr);
            return made;
        }
    }
    m_waiting.insert(art, {QPointer<QQuickItem>(waiter)});
    quint64 generation = 0;
    {
        const QMutexLocker locker(&m_mutex);
        generation = m_generation;
    }
    // The largest art first: a full-screen backdrop takes as long as dozens of
    // icons, so begun first it is ready about when they are, not well after.
    const int largeFirst = int(std::min<qint64>(qint64(pixels.width()) * pixels.height() / 4096, 1 << 20));
    m_workers.start([this, art, generation] {
        keep(art, renderArt(art), generation, false);
        {
            const QMutexLocker locker(&m_mutex);
            m_made.append(art);
            m_madeOne.wakeAll();
        }
        QMetaObject::invokeMethod(&m_home, [this] { deliver(); }, Qt::QueuedConnection);
    }, largeFirst);
    return {};
}

void PictureCache::deliver()
{
    QList<Key> made;
    {
        const QMutexLocker locker(&m_mutex);
        made.swap(m_made);
    }
    bool unwanted = false;
    for (const Key& key : std::as_const(made)) {
        const QList<QPointer<QQuickItem>> waiters = m_waiting.take(key);
        for (const QPointer<QQuickItem>& waiter : waiters)
            if (waiter)
                waiter->polish();
        // Every picture that asked gave it up meanwhile: nobody will show it.
        if (waiters.isEmpty() && markSpare(key))
            unwanted = true;
    }
    if (unwanted)
        letGo(nullptr);
}

bool PictureCache::markSpare(const Key& key)
{
    const QMutexLocker locker(&m_mutex);
    const auto found = m_images.find(key);
    if (found == m_images.end() || found->shown)
        return false;
    found->shown = true;
    return true;
}

void PictureCache::abandon(const QString& path, QSize pixels, QQuickItem* waiter, QQuickWindow* window, QColor tint,
                           const Shadow& shadow)
{
    const Key art = artOf({path, pixels, tint.rgb(), shadow});
    if (const auto asked = m_waiting.find(art); asked != m_waiting.end()) {
        // Still being made: it is spare once made if no other picture waits for it.
        asked->removeAll(QPointer<QQuickItem>(waiter));
        return;
    }
    if (markSpare(art))
        letGo(window);
}

bool PictureCache::settle(std::chrono::milliseconds limit)
{
    return settleWhile([this] { return !m_waiting.isEmpty(); }, limit);
}

bool PictureCache::settleWhile(const std::function<bool()>& waiting, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (waiting()) {
        {
            QMutexLocker locker(&m_mutex);
            if (m_made.isEmpty() && !m_madeOne.wait(&m_mutex, deadline))
                return false;
        }
        deliver();
    }
    return true;
}

QImage PictureCache::render(const QString& path, QSize pixels)
{
    QImage raster;
    if (isSvg(path)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            qCWarning(lcPictureCache).noquote() << "art does not read:" << path;
            return {};
        }
        raster = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        raster.fill(Qt::transparent);
        QPainter painter(&raster);
        renderer.render(&painter);
    } else {
        raster = QImageReader(path).read();
        if (raster.isNull()) {
            qCWarning(lcPictureCache).noquote() << "art does not read:" << path;
            return {};
        }
        raster.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    const QMutexLocker locker(&m_mutex);
    ++m_renders;
    return raster;
}

QImage PictureCache::tinted(const QImage& image, const QColor& rgb)
{
    if (image.isNull())
        return image;
    // Each premultiplied channel times the tint's, alpha as it was: a translucent
    // pixel keeps its own shade. Multiplied by a painter, as a fill over the raster,
    // every translucent pixel came out lighter by the tint times what it lacked of
    // opacity, so dark soft edges and shadows in the art showed as pale rims.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto times = [](uint channel, uint by) { return (channel * by + 127) / 255; };
    const uint r = uint(rgb.red()), g = uint(rgb.green()), b = uint(rgb.blue());
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(int(times(uint(qRed(p)), r)), int(times(uint(qGreen(p)), g)), int(times(uint(qBlue(p)), b)),
                            qAlpha(p));
        }
    }
    return result;
}

QImage PictureCache::shadowed(const QImage& art, const Shadow& shadow)
{
    if (art.isNull() || shadow.none())
        return art;
    QImage result(shadow.around(art.size()), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The shadow's alpha as an opacity over an opaque shape, as a translucent
    // rectangle under the art would be drawn.
    painter.setOpacity(qAlpha(shadow.color) / 255.0);
    painter.setBrush(QColor(qRed(shadow.color), qGreen(shadow.color), qBlue(shadow.color)));
    const QPoint artAt = shadow.artAt();
    painter.drawRoundedRect(QRectF(artAt + shadow.offset, art.size()), shadow.radius, shadow.radius);
    painter.setOpacity(1);
    painter.drawImage(artAt, art);
    painter.end();
    return result;
}

void PictureCache::forget(const QString& prefix)
{
    const QMutexLocker locker(&m_mutex);
    ++m_generation;
    m_forgotten.emplace_back(m_generation, prefix);
    while (m_forgotten.size() > forgetsRemembered)
        m_forgotten.pop_front();
    for (auto it = m_images.begin(); it != m_images.end();) {
        if (it.key().path.startsWith(prefix)) {
            m_bytes -= it->image.sizeInBytes();
            it = m_images.erase(it);
        } else {
            ++it;
        }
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
    return m_bytes;
}

PictureCache::Mark PictureCache::mark() const
{
    const QMutexLocker locker(&m_mutex);
    return m_uses;
}

PictureCache::Bytes PictureCache::bytesSince(Mark since) const
{
    const QMutexLocker locker(&m_mutex);
    Bytes bytes;
    for (const Kept& kept : m_images) {
        if (kept.made <= since)
            continue;
        (isSpare(kept) ? bytes.spare : bytes.held) += kept.image.sizeInBytes();
    }
    return bytes;
}
