#pragma once
#include "SpriteRegistry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

class SpriteClip;

/// The shared pictures by file name, from the content bundle
/// "prefabs/texture": the cards ("card_1_0" … "card_13_3", "card_cover"),
/// the avatars and icons, and the lobby's tile pictures; and the chat's
/// emoticons, one animation each, from the bundle "prefabs/emochat". The
/// registry reads each bundle once it has arrived and keeps it from then on.
class ImageSheet : public SpriteRegistry {
public:
    static constexpr auto bundleName = "prefabs/texture";
    static constexpr auto emoticonBundleName = "prefabs/emochat";
    /// Emoticons number 1 to this.
    static constexpr int emoticonCount = 24;

    /// The one registry the app wires; none before.
    static ImageSheet* Instance() { return s_instance; }

    ImageSheet();
    ~ImageSheet() override;
    ImageSheet(const ImageSheet&) = delete;
    ImageSheet& operator=(const ImageSheet&) = delete;

    std::optional<QUrl> sprite(const QString& name) const override;
    /// Every picture of the bundle by its file name without extension; empty until the bundle is registered.
    const QHash<QString, QUrl>& resourcesDics() const;
    /// The emoticons' animations in the bundle's order: emoticon n is at n - 1. Empty until the bundle is registered.
    const QList<SpriteClip*>& EmoticonControllers() const;
    /// Emoticon `number` (1 to 24), or none.
    SpriteClip* emoticon(int number) const;
    /// The file name of `path` without its folder and extension.
    static QString getNameFileFromPath(const QString& path);

private:
    void fill() const;
    /// Reads every animation controller of the emoticons' bundle, by name, in the bundle's order.
    void LoadEmoChatFromAssetBundle() const;
    /// Numbers the controllers read in the bundle's order.
    void LoadEmoChat() const;

    static inline ImageSheet* s_instance = nullptr;
    mutable QHash<QString, QUrl> m_sprites;
    mutable std::vector<std::unique_ptr<SpriteClip>> m_emoticonClips;
    mutable QList<SpriteClip*> m_emoticons;
    mutable QHash<QString, SpriteClip*> m_dicEmoticonControllers;
    /// The controllers' names as the bundle lists them.
    mutable QStringList m_emoticonOrder;
};
