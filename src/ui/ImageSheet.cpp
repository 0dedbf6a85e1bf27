/*
 * Serves pictures and emoticon animations by name from two content bundles, reading each one
 * lazily. A picture lookup goes through resourcesDics(), which fills the map on first use, and an
 * emoticon lookup through EmoticonControllers(), which parses the controllers and then numbers
 * them. An empty container stands for "not read yet", so a call made before a bundle is registered
 * finds nothing and a later call tries again. The caches are mutable because the const lookups
 * fill them.
 */
#include "ImageSheet.h"

#include <QFileInfo>

#include "AssetBundleManagement.h"
#include "effects/SpriteClip.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcImageSheet, "halvex.ui.imagesheet")

namespace {
/// An emoticon's animation from its controller: its frames per second, whether it loops, its frames in order.
std::unique_ptr<SpriteClip> readController(const ContentBundle& bundle, const QString& name)
{
    // The leading colon turns the URL's path into a Qt resource path: qrc:/a/b.controller is
    // opened as :/a/b.controller.
    const std::optional<QUrl> url = bundle.find(name, AssetKind::AnimationController);
    QFile file(url ? QLatin1Char(':') + url->path() : QString());
    // A file that won't open or parse gives an empty object, so there are no frames and the result
    // is null.
    const QJsonObject controller =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    auto clip = std::make_unique<SpriteClip>();
    clip->name = name;
    clip->frameRate = controller.value(QLatin1String("fps")).toDouble(clip->frameRate);
    clip->loop = controller.value(QLatin1String("loop")).toBool(true);
    // A frame whose sprite the bundle lacks is skipped; the others keep their order.
    for (const QJsonValue frame : controller.value(QLatin1String("frames")).toArray())
        if (const std::optional<QUrl> sprite = bundle.find(frame.toString(), AssetKind::Sprite))
            clip->frames << *sprite;
    if (clip->frames.isEmpty()) {
        qCWarning(lcImageSheet) << "emoticon" << name << "has no frames";
        return nullptr;
    }
    return clip;
}
}  // namespace

ImageSheet::ImageSheet()
{
    // The first registry made stays the shared one; a second works but is not returned by
    // Instance().
    if (!s_instance)
        s_instance = this;
    fill();
}

ImageSheet::~ImageSheet()
{
    // Only the registered instance clears the pointer, so destroying another one leaves Instance()
    // valid.
    if (s_instance == this)
        s_instance = nullptr;
}

void ImageSheet::fill() const
{
    if (!m_sprites.isEmpty())
        return;
    const ContentBundlePtr bundle = AssetBundleManagement::getIntance().getAssetBundle(QString::fromLatin1(bundleName));
    if (!bundle)
        return;
    for (const QString& name : bundle->assetNames(AssetKind::Sprite))
        if (const std::optional<QUrl> url = bundle->find(name, AssetKind::Sprite))
            m_sprites.insert(name, *url);
}

const QHash<QString, QUrl>& ImageSheet::resourcesDics() const
{
    // The bundle arrives after the app starts: the first look after it reads it.
    fill();
    return m_sprites;
}

std::optional<QUrl> ImageSheet::sprite(const QString& name) const
{
    const auto found = resourcesDics().constFind(name);
    // resourcesDics() returns m_sprites itself, so the iterator and this end belong to the same
    // map.
    return found == m_sprites.cend() ? std::nullopt : std::optional(*found);
}

QString ImageSheet::getNameFileFromPath(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

void ImageSheet::LoadEmoChatFromAssetBundle() const
{
    const ContentBundlePtr bundle =
        AssetBundleManagement::getIntance().getAssetBundle(QString::fromLatin1(emoticonBundleName));
    if (!bundle)
        return;
    // The bundle's own order numbers the emoticons; only its animation controllers count.
    for (const QString& path : bundle->files()) {
        if (QFileInfo(path).suffix() != QLatin1String("controller"))
            continue;
        const QString name = getNameFileFromPath(path);
        if (m_dicEmoticonControllers.contains(name)) {
            qCWarning(lcImageSheet) << "emoticon" << name << "is listed twice; the first is kept";
            continue;
        }
        if (std::unique_ptr<SpriteClip> clip = readController(*bundle, name)) {
            // The map borrows the pointer before ownership moves to m_emoticonClips. The clip
            // stays at its heap address when that vector grows, so the pointer holds for the
            // registry's lifetime.
            m_dicEmoticonControllers.insert(name, clip.get());
            m_emoticonOrder << name;
            m_emoticonClips.push_back(std::move(clip));
        }
    }
}

void ImageSheet::LoadEmoChat() const
{
    // Once numbered, the list is never rebuilt, so an emoticon keeps its number.
    if (!m_emoticons.isEmpty())
        return;
    if (m_dicEmoticonControllers.isEmpty())
        LoadEmoChatFromAssetBundle();
    for (const QString& name : std::as_const(m_emoticonOrder)) {
        // With 30 controllers read, the first 24 get numbers and the warning is logged once.
        if (m_emoticons.size() == emoticonCount) {
            qCWarning(lcImageSheet) << "more than" << emoticonCount << "emoticons; the rest are left out";
            break;
        }
        m_emoticons << m_dicEmoticonControllers.value(name);
    }
}

const QList<SpriteClip*>& ImageSheet::EmoticonControllers() const
{
    LoadEmoChat();
    return m_emoticons;
}

SpriteClip* ImageSheet::emoticon(int number) const
{
    const QList<SpriteClip*>& clips = EmoticonControllers();
    // Number 1 is index 0; 0, negatives and numbers past the end give null.
    return number >= 1 && number <= clips.size() ? clips[number - 1] : nullptr;
}
