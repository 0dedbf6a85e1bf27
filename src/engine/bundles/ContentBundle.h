#pragma once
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
    /// Registers a bundle's files under its root later than its load.
    class Mount {
    public:
        virtual ~Mount() = default;
        /// Starts off the GUI thread what registering needs first, so that mount() has less to do.
        virtual void prepare() {}
        /// Whether what prepare() started has ended (true where nothing was started).
        virtual bool prepared() const { return true; }
        /// Registers the files, doing first whatever was not done ahead; false where they cannot be.
        virtual bool mount() = 0;
    };

    /// `files` are paths relative to `root`, as the bundle lists them. With `mount`, the files
    /// are registered only once an asset is first asked for (a bundle of sounds, asked at the
    /// first sound) or mount() is called; without it they are registered already.
    ContentBundle(QString name, QString root, QStringList files, std::shared_ptr<Mount> mount = {});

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
    /// Starts, off the GUI thread, what registering its files needs first; nothing once they are.
    void prepareMount() const;
    /// Whether mount() would find what prepareMount() started ended (or was never started).
    bool mountPrepared() const { return !m_mount || m_mount->prepared(); }
    /// Registers its files now, as the first asset asked would; false where they cannot be.
    bool mount() const;

    QString toString() const;

    /// Which kind a file is by its extension, if any.
    static std::optional<AssetKind> kindOf(const QString& file);

private:
    QString m_name;
    QString m_root;
    QStringList m_files;
    mutable std::shared_ptr<Mount> m_mount;  // cleared once it has registered the files
};

using ContentBundlePtr = std::shared_ptr<const ContentBundle>;
