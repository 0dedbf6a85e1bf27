#pragma once
#include <QImage>
#include <QString>
#include <QUrl>
#include <optional>

/// The banners' pictures as files of one folder, each named by the SHA-256 of
/// its whole address, so that two banners whose addresses end alike keep two
/// pictures. Only a picture is kept, written whole or not at all; a file that
/// no longer reads as one counts as absent and is fetched again.
class BannerCache {
public:
    explicit BannerCache(QString folder) : m_folder(std::move(folder)) {}

    /// The file of the picture at `address`.
    QString pathOf(const QUrl& address) const;
    /// The kept picture of `address`, or none when there is none or it does not read.
    std::optional<QImage> load(const QUrl& address) const;
    /// Keeps `picture` for `address`; its path, or none when it cannot be written.
    std::optional<QString> store(const QUrl& address, const QImage& picture) const;

private:
    QString m_folder;
};
