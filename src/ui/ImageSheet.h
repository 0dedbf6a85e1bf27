#pragma once
#include "SpriteRegistry.h"

#include <QHash>
#include <QString>
#include <QUrl>

/// The shared pictures by file name, from the content bundle
/// "prefabs/texture": the cards ("card_1_0" … "card_13_3", "card_cover"),
/// the avatars and icons, and the lobby's tile pictures. The registry reads
/// the bundle once it has arrived and keeps its names from then on.
class ImageSheet : public SpriteRegistry {
public:
    static constexpr auto bundleName = "prefabs/texture";

    /// The one registry the app wires; none before.
    static ImageSheet* Instance() { return s_instance; }

    ImageSheet();
    ~ImageSheet() override;
    ImageSheet(const ImageSheet&) = delete;
    ImageSheet& operator=(const ImageSheet&) = delete;

    std::optional<QUrl> sprite(const QString& name) const override;
    /// Every picture of the bundle by its file name without extension; empty until the bundle is registered.
    const QHash<QString, QUrl>& resourcesDics() const;

private:
    void fill() const;

    static inline ImageSheet* s_instance = nullptr;
    mutable QHash<QString, QUrl> m_sprites;
};
