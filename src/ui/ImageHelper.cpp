/*
 * Fetches pictures into image items, one download at a time for each image. Both public getters
 * lead to download, which registers an owner in a shared table and starts the DownloadImg routine.
 * The routine waits for the reply, optionally cuts the picture round, stores it as a file and
 * points the image at that file, or at the fallback. Ending an owner is how a download is called
 * off, so the table and the owners must change together.
 */
#include "ImageHelper.h"

#include "Engine.h"
#include "UIManager.h"
#include "widgets/Picture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSaveFile>

namespace {
Q_LOGGING_CATEGORY(lcImageHelper, "halvex.ui.picture")

ImageHelper::Services& current()
{
    static ImageHelper::Services services;
    return services;
}

/// The download running into each image.
struct Download {
    // Turns null when the image is destroyed, which is how forgetGone finds entries to drop; the
    // table's raw key is only compared.
    QPointer<Picture> image;
    std::shared_ptr<Lifetime> owner;
};
QHash<const Picture*, Download>& running()
{
    static QHash<const Picture*, Download> downloads;
    return downloads;
}

/// Ends the downloads of images that have gone.
void forgetGone()
{
    for (auto it = running().begin(); it != running().end();)
        if (!it->image) {
            it->owner->end();
            // erase returns the next entry, so the loop steps forward itself only when nothing was
            // erased.
            it = running().erase(it);
        } else {
            ++it;
        }
}

bool isAccountId(const QString& id)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // "123" passes; "0", an empty text and "12a" do not. Digits alone cannot add a separator to
    // the path built from them.
    return id != QLatin1String("0") && digits.match(id).hasMatch();
}
}  // namespace

void ImageHelper::setServices(Services services)
{
    // Downloads under way belong to the transport they were asked of.
    for (const Download& download : std::as_const(running()))
        download.owner->end();
    running().clear();
    current() = std::move(services);
}

const ImageHelper::Services& ImageHelper::services() { return current(); }

std::optional<QUrl> ImageHelper::profilePictureUrl(const QString& facebookId)
{
    const QUrl& base = current().socialPictureBase;
    if (!isAccountId(facebookId) || !base.isValid() || base.isEmpty())
        return std::nullopt;
    QString path = base.path();
    // Gives exactly one slash before the id: base paths "/a" and "/a/" both lead to
    // "/a/123/picture".
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QUrl url = base;
    url.setPath(path + facebookId + QStringLiteral("/picture"));
    // Replaces any query the base address has.
    url.setQuery(QStringLiteral("width=500&height=500"));
    return url;
}

void ImageHelper::GetFBProfilePicture(const QString& facebookId, Picture* _image, const std::optional<QUrl>& _default)
{
    if (!_image)
        return;
    if (const std::optional<QUrl> url = profilePictureUrl(facebookId)) {
        download(*url, _image, _default, Cut::Round);
        return;
    }
    // No address can be built for this id, but an earlier download may still be running and would
    // later overwrite the default.
    Stop(_image);
    if (_default)
        _image->setSource(*_default);
}

void ImageHelper::GetFromUrl(const QUrl& _url, Picture* _image, const std::optional<QUrl>& _default)
{
    download(_url, _image, _default, Cut::Whole);
}

void ImageHelper::download(const QUrl& _url, Picture* _image, const std::optional<QUrl>& _default, Cut cut)
{
    UIManager* manager = UIManager::instance();
    // Without an image, a manager with an engine or a fetch service nothing starts, and the
    // default is not applied either.
    if (!_image || !manager || !manager->hasEngine() || !current().fetch)
        return;
    // Ends the previous download into this image; its late reply could otherwise replace the newer
    // picture.
    Stop(_image);
    forgetGone();
    auto owner = std::make_shared<Lifetime>();
    running().insert(_image, Download{_image, owner});
    // With no default given, a failed download sets again the source the image had when the
    // download began.
    const QUrl fallback = _default.value_or(_image->source());
    // The download's owner stays in the table until the next download into the image, its stop
    // or the image's end: ended from outside the routine, never by it.
    manager->engine().scheduler().start(*owner, DownloadImg(_url, _image, fallback, owner.get(), cut));
}

void ImageHelper::Stop(Picture* _image)
{
    const auto found = running().constFind(_image);
    if (found == running().cend())
        return;
    // This copy keeps the owner alive: removing the entry invalidates `found` and drops the
    // table's own reference. The entry is gone before the owner ends, so the table never lists an
    // ended download here.
    const std::shared_ptr<Lifetime> owner = found->owner;
    running().remove(_image);
    owner->end();
}

// The address, image pointer and fallback are taken by value because the routine outlives the call
// that starts it; references could dangle after the wait.
Routine ImageHelper::DownloadImg(QUrl url, QPointer<Picture> image, QUrl fallback, const Lifetime* owner, Cut cut)
{
    const PictureReply reply = co_await current().fetch(*owner, url);
    // The image may have been destroyed during the wait.
    if (!image)
        co_return;
    // A failed reply and a picture that could not be stored both leave `file` empty and lead to
    // the fallback; only the failed reply is logged here.
    const std::optional<QString> file =
        reply.ok() ? keep(cut == Cut::Round ? round(reply.picture) : reply.picture) : std::nullopt;
    if (file) {
        image->setSource(QUrl::fromLocalFile(*file));
    } else {
        // The reply's error names no address's query; the address is not logged.
        if (!reply.ok())
            qCInfo(lcImageHelper).noquote() << "a picture did not come:" << (reply.error.isEmpty() ? QStringLiteral("no picture") : reply.error);
        image->setSource(fallback);
    }
}

QImage ImageHelper::round(const QImage& picture)
{
    // The alpha channel is needed for the corners, which stay transparent even when the source is
    // opaque.
    QImage cut(picture.size(), QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    const qreal side = std::min(picture.width(), picture.height());
    // The largest centred circle: a 300 x 200 picture gets one 200 across at x 50, y 0. The result
    // keeps the full 300 x 200 size.
    circle.addEllipse(QRectF((picture.width() - side) / 2, (picture.height() - side) / 2, side, side));
    painter.setClipPath(circle);
    painter.drawImage(0, 0, picture);
    return cut;
}

std::optional<QString> ImageHelper::keep(const QImage& picture)
{
    const QString& folder = current().folder;
    if (folder.isEmpty() || picture.isNull() || !QDir().mkpath(folder))
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return std::nullopt;
    // The name comes from the PNG bytes, so the same picture always leads to the same file and is
    // written once.
    const QString name = QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Sha256).toHex().left(32));
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (QFileInfo::exists(path))
        return path;
    QSaveFile file(path);
    // QSaveFile puts the file under its final name only at commit. A broken write therefore leaves
    // no partial file for the existence check above to accept.
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        qCWarning(lcImageHelper) << "a received picture could not be kept";
        return std::nullopt;
    }
    return path;
}
