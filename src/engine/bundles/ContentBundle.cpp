/*
 * Answers asset lookups from the list of file names, matching extension for kind and base name for
 * name, and puts off registering the files until a lookup matches. A held mount object means that
 * registration is still due; dropping it marks the bundle as registered, so later lookups skip
 * that step.
 */
#include "ContentBundle.h"

#include <QFileInfo>

ContentBundle::ContentBundle(QString name, QString root, QStringList files, std::shared_ptr<Mount> mount)
    : m_name(std::move(name)), m_root(std::move(root)), m_files(std::move(files)), m_mount(std::move(mount))
{
}

std::optional<AssetKind> ContentBundle::kindOf(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("png") || suffix == QLatin1String("jpg"))
        return AssetKind::Sprite;
    if (suffix == QLatin1String("wav") || suffix == QLatin1String("ogg"))
        return AssetKind::AudioClip;
    if (suffix == QLatin1String("controller"))
        return AssetKind::AnimationController;
    if (suffix == QLatin1String("prefab"))
        return AssetKind::SceneObject;
    return std::nullopt;
}

QStringList ContentBundle::assetNames() const
{
    QStringList names;
    for (const QString& file : m_files)
        names << QFileInfo(file).completeBaseName();
    return names;
}

QStringList ContentBundle::assetNames(AssetKind kind) const
{
    QStringList names;
    // A file of unknown extension has no kind, which equals no asked kind, so it is left out here
    // though the unfiltered list has it.
    for (const QString& file : m_files)
        if (kindOf(file) == kind)
            names << QFileInfo(file).completeBaseName();
    return names;
}

std::optional<QUrl> ContentBundle::find(const QString& name, AssetKind kind) const
{
    // The first match in list order wins, whatever its folder: "a/card.png" hides a later
    // "b/card.svg" when a sprite "card" is asked for.
    for (const QString& file : m_files)
        if (kindOf(file) == kind && QFileInfo(file).completeBaseName() == name) {
            // A mount that fails leaves the bundle unmounted: it is tried again at the next asset.
            if (!mount())
                return std::nullopt;
            // The root already starts with ":/", so ":/bundles/cards" and "ace.png" give
            // "qrc:/bundles/cards/ace.png".
            return QUrl(QLatin1String("qrc") + m_root + QLatin1Char('/') + file);
        }
    return std::nullopt;
}

void ContentBundle::prepareMount() const
{
    if (m_mount)
        m_mount->prepare();
}

bool ContentBundle::mount() const
{
    if (m_mount && m_mount->mount())
        m_mount.reset();
    return !m_mount;
}

QString ContentBundle::toString() const
{
    return QStringLiteral("%1 (%2 files)").arg(m_name).arg(m_files.size());
}
