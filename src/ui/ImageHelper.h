#pragma once
#include "HttpTransport.h"
#include "Lifetime.h"
#include "Routine.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class Picture;

/// Downloads a picture into a UI image, with a fallback when it fails, and
/// makes the address of a player's social-network picture. One image takes
/// one download at a time: a new one ends the one before, so a seat filled
/// again never shows the previous player's face late.
class ImageHelper {
public:
    /// Fetches and decodes a picture, owned by `owner` (the app's transport, capped at 8 MiB).
    using Fetch = std::function<Completion<PictureReply>(const Lifetime& owner, const QUrl& url)>;
    struct Services {
        Fetch fetch;
        /// Where received pictures are kept as files, which the images show.
        QString folder;
        /// The social pictures' base, before the account id; empty for none.
        QUrl socialPictureBase;
    };
    static void setServices(Services services);
    static const Services& services();

    /// Shows the picture at `_url` in `_image`; on failure `_default`, else what it showed before.
    static void GetFromUrl(const QUrl& _url, Picture* _image, const std::optional<QUrl>& _default = std::nullopt);
    /// The same with the social network's picture of account `facebookId`, cut to the round
    /// frame every avatar of the app has; an id that is not all digits, or no base, asks
    /// nothing and shows the fallback.
    static void GetFBProfilePicture(const QString& facebookId, Picture* _image,
                                    const std::optional<QUrl>& _default = std::nullopt);
    /// Ends the download into `_image`, if one runs.
    static void Stop(Picture* _image);

    /// The social picture's address of `facebookId`, or none.
    static std::optional<QUrl> profilePictureUrl(const QString& facebookId);

private:
    enum class Cut { Whole, Round };
    static void download(const QUrl& url, Picture* image, const std::optional<QUrl>& fallback, Cut cut);
    static Routine DownloadImg(QUrl url, QPointer<Picture> image, QUrl fallback, const Lifetime* owner, Cut cut);
    /// Keeps `picture` as a file of the folder, named by its content; none when it cannot be written.
    static std::optional<QString> keep(const QImage& picture);
    /// The picture inside the circle its square holds, the corners clear.
    static QImage round(const QImage& picture);
};
