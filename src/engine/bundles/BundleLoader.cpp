#include "BundleLoader.h"

#include "ResourceListing.h"
#include "Scheduler.h"
#include "widgets/PictureCache.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QResource>
#include <QSaveFile>
#include <future>
#include <openssl/evp.h>

Q_LOGGING_CATEGORY(lcBundles, "halvex.bundles")

namespace {
constexpr auto versionFile = "version";

/// The SHA-256, in hex, of what `feed` hands the digest; empty when the TLS library or `feed` fails.
/// The processor's own SHA-256 instructions, through the TLS library, hash a twentieth of the time of
/// Qt's portable hash: every cached bundle is hashed again at each start.
template <typename Feed>
QByteArray sha256Hex(Feed&& feed)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) || !feed(context.get()))
        return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_DigestFinal_ex(context.get(), digest, &length))
        return {};
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length)).toHex();
}

QByteArray sha256Of(const QByteArray& data)
{
    return sha256Hex([&data](EVP_MD_CTX* context) {
        return EVP_DigestUpdate(context, data.constData(), static_cast<size_t>(data.size())) == 1;
    });
}

/// The SHA-256 of what is left to read of `file`, read a piece at a time: read whole, the bundle's
/// pages would all be resident at once.
QByteArray sha256OfRest(QFile& file)
{
    return sha256Hex([&file](EVP_MD_CTX* context) {
        QByteArray piece(64 * 1024, Qt::Uninitialized);
        qint64 read = 0;
        while ((read = file.read(piece.data(), piece.size())) > 0)
            if (!EVP_DigestUpdate(context, piece.constData(), static_cast<size_t>(read)))
                return false;
        return read == 0;
    });
}

bool matches(const BundleEntry& entry, const QByteArray& data)
{
    return (entry.size < 0 || data.size() == entry.size) && sha256Of(data) == entry.sha256;
}

bool writeAtomically(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

/// Bundles carry pictures, sounds and animation data; code has no place in them.
bool holdsCode(const QStringList& files)
{
    static const QStringList code{QStringLiteral("qml"), QStringLiteral("js"), QStringLiteral("mjs"), QStringLiteral("qmldir")};
    return std::any_of(files.begin(), files.end(), [](const QString& file) {
        return code.contains(QFileInfo(file).suffix().toLower()) || QFileInfo(file).fileName() == QLatin1String("qmldir");
    });
}

/// A bundle of sounds alone, registered at its first sound or once the sounds are made ready ahead:
/// registering reads the bundle's first and last pages, and the kernel maps much of the file round
/// each (2 MiB of the sounds' 2.9 here), though nothing on the way to the login plays one. Its cached
/// copy is checked against the manifest again first, on a worker thread where it is prepared ahead.
/// The file is opened once, and what is registered is that open file's bytes, mapped: a file put in
/// its place after the check is never the one registered.
class CheckedMount final : public ContentBundle::Mount {
public:
    CheckedMount(BundleEntry entry, QString path, QString mapRoot)
        : m_entry(std::move(entry)), m_path(std::move(path)), m_mapRoot(std::move(mapRoot))
    {
    }
    ~CheckedMount() override
    {
        if (m_checking.valid())
            m_checking.wait();
        unmount();
    }

    void prepare() override
    {
        if (m_checking.valid() || m_bytes)
            return;
        // Made here, so that it lives on this thread; the worker only reads it, and hands it back.
        auto file = std::make_unique<QFile>(m_path);
        m_checking = std::async(std::launch::async,
                                [entry = m_entry, file = std::move(file)]() mutable { return checked(entry, std::move(file)); });
    }
    bool prepared() const override
    {
        return !m_checking.valid() || m_checking.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    bool mount() override
    {
        if (m_bytes)
            return true;
        std::unique_ptr<QFile> file = m_checking.valid() ? m_checking.get() : checked(m_entry, std::make_unique<QFile>(m_path));
        if (!file) {
            qCWarning(lcBundles) << "bundle refused: its cached copy changed since it was checked:" << m_entry.name;
            return false;
        }
        uchar* bytes = file->map(0, file->size(), QFile::MapPrivateOption);
        if (!bytes || !QResource::registerResource(bytes, m_mapRoot)) {
            qCWarning(lcBundles) << "bundle refused: not a resource bundle:" << m_entry.name;
            return false;
        }
        m_file = std::move(file);
        m_bytes = bytes;
        return true;
    }

    /// Unregisters the files, if registered, and closes the copy they were read from.
    void unmount()
    {
        if (m_bytes)
            QResource::unregisterResource(m_bytes, m_mapRoot);
        m_bytes = nullptr;
        m_file.reset();
    }

private:
    /// `file`, opened, where its bytes match the manifest; else none.
    static std::unique_ptr<QFile> checked(const BundleEntry& entry, std::unique_ptr<QFile> file)
    {
        if (!file->open(QIODevice::ReadOnly) || (entry.size >= 0 && file->size() != entry.size)
            || sha256OfRest(*file) != entry.sha256)
            return {};
        return file;
    }

    BundleEntry m_entry;
    QString m_path;
    QString m_mapRoot;
    std::future<std::unique_ptr<QFile>> m_checking;
    std::unique_ptr<QFile> m_file;  // the checked copy, open while its bytes are registered
    uchar* m_bytes = nullptr;
};

/// Registers the bundle at `path`, whose verified bytes are `data`: its files are listed from
/// those bytes, so registering it reads none of its files' data. A bundle of sounds alone is
/// registered later (CheckedMount).
ContentBundlePtr open(const BundleEntry& entry, const QString& path, const QByteArray& data)
{
    const QString root = BundleLoader::rootOf(entry.name);
    const QString mapRoot = root.mid(1);
    const auto listed = resourceListing(data);
    if (!listed) {
        qCWarning(lcBundles) << "bundle refused: not a resource bundle:" << entry.name;
        return {};
    }
    const QStringList& files = *listed;
    if (holdsCode(files)) {
        qCWarning(lcBundles) << "bundle refused: it holds code:" << entry.name;
        return {};
    }
    // Art read from an earlier version of this bundle must not stand in for the new one's.
    PictureCache::shared().forget(root + QLatin1Char('/'));
    const bool soundsAlone = std::all_of(files.begin(), files.end(), [](const QString& file) {
        return ContentBundle::kindOf(file) == AssetKind::AudioClip;
    });
    if (!soundsAlone && !QResource::registerResource(path, mapRoot)) {
        qCWarning(lcBundles) << "bundle refused: not a resource bundle:" << entry.name;
        return {};
    }
    // The bundle's own is let go when the files are registered; the deleter's keeps them so.
    const auto later = soundsAlone ? std::make_shared<CheckedMount>(entry, path, mapRoot) : nullptr;
    return ContentBundlePtr(new ContentBundle(entry.name, root, files, later),
                            [path, root, mapRoot, later](const ContentBundle* bundle) {
                                if (later)
                                    later->unmount();
                                else
                                    QResource::unregisterResource(path, mapRoot);
                                PictureCache::shared().forget(root + QLatin1Char('/'));
                                delete bundle;
                            });
}

Routine receive(Completion<FetchReply> reply, BundleEntry entry, QString path, Completion<ContentBundlePtr> done)
{
    const FetchReply fetched = co_await reply;
    if (!fetched.ok()) {
        qCWarning(lcBundles).noquote() << "bundle" << entry.name << "not fetched:" << fetched.error;
        done.set({});
        co_return;
    }
    if (!matches(entry, fetched.data)) {
        qCWarning(lcBundles) << "bundle refused: its hash does not match the manifest:" << entry.name;
        done.set({});
        co_return;
    }
    if (!QDir().mkpath(QFileInfo(path).path()) || !writeAtomically(path, fetched.data)) {
        qCWarning(lcBundles) << "bundle could not be cached:" << entry.name;
        done.set({});
        co_return;
    }
    done.set(open(entry, path, fetched.data));
}

Routine receiveManifest(Completion<FetchReply> reply, Completion<BundleLoader::ManifestReply> done,
                        std::function<void(const BundleManifest&)> adopt)
{
    const FetchReply fetched = co_await reply;
    if (!fetched.ok()) {
        qCWarning(lcBundles).noquote() << "manifest not fetched:" << fetched.error;
        done.set({std::nullopt, fetched.error});
        co_return;
    }
    auto manifest = BundleManifest::parse(fetched.data);
    if (!manifest) {
        qCWarning(lcBundles) << "manifest unreadable, length" << fetched.data.size();
        done.set({std::nullopt, QStringLiteral("manifest unreadable")});
        co_return;
    }
    adopt(*manifest);
    done.set({std::move(manifest), {}});
}
}  // namespace

BundleLoader::BundleLoader(Scheduler& scheduler, BundleFetcher& fetcher, QUrl base, QString cacheFolder)
    : m_scheduler(scheduler), m_fetcher(fetcher), m_base(std::move(base)), m_cacheFolder(std::move(cacheFolder))
{
}

Completion<BundleLoader::ManifestReply> BundleLoader::fetchManifest(const Lifetime& owner)
{
    Completion<ManifestReply> done;
    auto reply = m_fetcher.fetch(owner, m_base.resolved(QUrl(QString::fromLatin1(manifestFile))));
    m_scheduler.start(owner, receiveManifest(reply, done, [folder = m_cacheFolder](const BundleManifest& manifest) {
                          prune(folder, manifest);
                      }));
    return done;
}

Completion<ContentBundlePtr> BundleLoader::load(const Lifetime& owner, const BundleManifest& manifest, const QString& name)
{
    Completion<ContentBundlePtr> done;
    const BundleEntry* entry = manifest.find(name);
    if (!entry) {
        qCWarning(lcBundles) << "no such bundle in the manifest, name length" << name.size();
        done.set({});
        return done;
    }
    const QString path = cachePath(*entry);
    if (const auto cached = verifiedCopy(*entry)) {
        done.set(open(*entry, path, *cached));
        return done;
    }
    auto reply = m_fetcher.fetch(owner, m_base.resolved(QUrl(entry->file)), BundleFetcher::bundleLimit(entry->size));
    m_scheduler.start(owner, receive(reply, *entry, path, done));
    return done;
}

QString BundleLoader::cachePath(const BundleEntry& entry) const
{
    return m_cacheFolder + QLatin1Char('/') + QString::fromLatin1(entry.sha256) + QStringLiteral(".rcc");
}

bool BundleLoader::isCached(const BundleEntry& entry) const { return verifiedCopy(entry).has_value(); }

std::optional<QByteArray> BundleLoader::verifiedCopy(const BundleEntry& entry) const
{
    QFile file(cachePath(entry));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = file.readAll();
    if (matches(entry, data))
        return data;
    // A damaged copy counts as none; it is fetched again.
    file.remove();
    return std::nullopt;
}

void BundleLoader::prune(const QString& cacheFolder, const BundleManifest& manifest)
{
    const QString version = cacheFolder + QLatin1Char('/') + QLatin1String(versionFile);
    QFile recorded(version);
    if (recorded.open(QIODevice::ReadOnly) && recorded.readAll() == manifest.hash())
        return;
    QStringList listed;
    for (const auto& entry : manifest.entries())
        listed << QString::fromLatin1(entry.sha256) + QStringLiteral(".rcc");
    QDir folder(cacheFolder);
    for (const QString& file : folder.entryList({QStringLiteral("*.rcc")}, QDir::Files))
        if (!listed.contains(file))
            folder.remove(file);
    if (QDir().mkpath(cacheFolder))
        writeAtomically(version, manifest.hash());
}
