/*
 * Turns the manifest's JSON text into a list of entries checked one by one. Parsing fails as a
 * whole only when the top level is not an object; beyond that, each entry stands or falls alone
 * through the name and hash checks. Lookups then scan the kept entries in order.
 */
#include "BundleManifest.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>

Q_DECLARE_LOGGING_CATEGORY(lcBundles)

std::optional<BundleManifest> BundleManifest::parse(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    BundleManifest manifest;
    manifest.m_hash = QCryptographicHash::hash(json, QCryptographicHash::Sha256).toHex();
    const QJsonObject bundles = document.object();
    for (auto it = bundles.begin(); it != bundles.end(); ++it) {
        const QJsonObject fields = it.value().toObject();
        // A missing field, or an entry that is no object, reads as an empty string and fails the
        // checks below, which need at least one character. Upper-case hex passes because it is
        // lowered first.
        BundleEntry entry{it.key(), fields.value(QLatin1String("file")).toString(),
                          fields.value(QLatin1String("sha256")).toString().toLatin1().toLower(),
                          fields.value(QLatin1String("size")).toInteger(-1)};
        if (!isValidName(entry.name) || !isValidName(entry.file) || !isValidHash(entry.sha256)) {
            qCWarning(lcBundles) << "manifest entry refused: unfit name, file or hash; length" << entry.name.size();
            continue;
        }
        manifest.m_entries.push_back(std::move(entry));
    }
    return manifest;
}

QStringList BundleManifest::names() const
{
    QStringList names;
    for (const auto& entry : m_entries)
        names << entry.name;
    return names;
}

const BundleEntry* BundleManifest::find(const QString& name) const
{
    // The pointer refers into this manifest's own list, so it must not outlive the manifest.
    for (const auto& entry : m_entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

bool BundleManifest::isValidName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*(/[A-Za-z0-9_-][A-Za-z0-9_.-]*)*$"));
    return name.size() <= 200 && plain.match(name).hasMatch();
}

bool BundleManifest::isValidHash(const QByteArray& sha256)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(QString::fromLatin1(sha256)).hasMatch();
}
