/*
 * Maps an address to a PNG file by hash, so reading and writing agree on the place with no index
 * to keep.
 */
#include "BannerCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QSaveFile>

QString BannerCache::pathOf(const QUrl& address) const
{
    const QByteArray name = QCryptographicHash::hash(address.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(m_folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
}

std::optional<QImage> BannerCache::load(const QUrl& address) const
{
    QImageReader reader(pathOf(address));
    const QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

std::optional<QString> BannerCache::store(const QUrl& address, const QImage& picture) const
{
    if (picture.isNull() || m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return std::nullopt;
    const QString path = pathOf(address);
    // The bytes go to a temporary file that replaces `path` only on commit; a failed encode
    // returns before it and leaves an earlier picture untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        return std::nullopt;
    return path;
}
