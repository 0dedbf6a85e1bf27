#pragma once
#include <functional>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>

/// The kinds of asset a bundle can hold.
enum class AssetKind { SceneObject, Sprite, AudioClip, AnimationController };

/// One loaded content bundle: a named set of pictures, sounds and animation
/// data, registered as resources under `root`. Bundles never hold QML or script.
class ContentBundle {
public:
    /// Registers the bundle's files under its root, once; false where they cannot be.
    using Mount = std::function<bool()>;

    /// `files` are paths relative to `root`, as the bundle lists them. With `mount`, the files
    /// are registered only once an asset is first asked for (a bundle of sounds, asked at the
    /// first sound); without it they are registered already.
    ContentBundle(QString name, QString root, QStringList files, Mount mount = {});

    QString name() const { return m_name; }
    /// The resource folder its files live under, e.g. ":/bundles/prefabs/texture".
    QString root() const { return m_root; }
    /// Every file of the bundle, relative to its root.
    QStringList files() const { return m_files; }
    /// Asset names: file names without folder and extension.
    QStringList assetNames() const;
    QStringList assetNames(AssetKind kind) const;

    /// The resource URL of the asset `name` of `kind`, if the bundle has one and its files are registered.
    std::optional<QUrl> find(const QString& name, AssetKind kind) const;
    /// Whether its files are registered under its root.
    bool isMounted() const { return !m_mount; }

    QString toString() const;

    /// Which kind a file is by its extension, if any.
    static std::optional<AssetKind> kindOf(const QString& file);

private:
    QString m_name;
    QString m_root;
    QStringList m_files;
    mutable Mount m_mount;  // cleared once it has run
};

using ContentBundlePtr = std::shared_ptr<const ContentBundle>;
