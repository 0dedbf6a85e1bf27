#include "ImageSheet.h"

#include "AssetBundleManagement.h"

ImageSheet::ImageSheet()
{
    if (!s_instance)
        s_instance = this;
    fill();
}

ImageSheet::~ImageSheet()
{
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
    return found == m_sprites.cend() ? std::nullopt : std::optional(*found);
}
