#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

/// One bundle as the manifest lists it.
struct BundleEntry {
    QString name;        // "prefabs/texture"
    QString file;        // its path under the bundle base, "prefabs/texture.rcc"
    QByteArray sha256;   // lower-case hex
    qint64 size = -1;    // bytes; below zero when the manifest gives none
};

/// The list of content bundles: a JSON object from bundle name to
/// {"file", "sha256", "size"}. Entries come in name order. An entry whose name,
/// file or hash is unfit is left out and logged; the others still count. The
/// hash of the manifest's own text is the version of the bundle cache.
class BundleManifest {
public:
    /// Null when the text is not a JSON object.
    static std::optional<BundleManifest> parse(const QByteArray& json);

    const std::vector<BundleEntry>& entries() const { return m_entries; }
    QStringList names() const;
    const BundleEntry* find(const QString& name) const;
    QByteArray hash() const { return m_hash; }

    /// Names and files are paths of plain segments (letters, digits, "_", "-"
    /// and "." not leading), so what a server sends never climbs out of a folder.
    static bool isValidName(const QString& name);
    static bool isValidHash(const QByteArray& sha256);

private:
    std::vector<BundleEntry> m_entries;
    QByteArray m_hash;
};
