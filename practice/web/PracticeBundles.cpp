/*
 * Publishes a folder as GET routes, one for each file present when serveBundles() runs. Routing,
 * corruption and counting all name a file by its path relative to that folder.
 */
#include "PracticeWebPortal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {
const QString bundlePrefix = QStringLiteral("/bundles/Android/");
}

bool PracticeWebPortal::serveBundles(const QString& folder)
{
    const QDir root(folder);
    if (!root.exists(QStringLiteral("AssetBundles")))
        return false;
    m_bundleFolder = root.absolutePath();
    for (QDirIterator it(m_bundleFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = root.relativeFilePath(it.next());
        // "prefabs/lobby.rcc" is served at "/bundles/Android/prefabs/lobby.rcc". A file added
        // later has no route until serveBundles() runs again.
        route("GET", (bundlePrefix + file).toUtf8().constData(), [this, file](const Form&) {
            // Read at each request, so a bundle rebuilt meanwhile goes out as it is now.
            QFile bytes(QDir(m_bundleFolder).filePath(file));
            if (!bytes.open(QIODevice::ReadOnly))
                return Reply{404, QByteArrayLiteral("{\"status\":404}")};
            QByteArray body = bytes.readAll();
            // XOR with a value other than zero always alters the byte, and the length stays the
            // same; of 10 bytes, the one at index 5 changes.
            if (m_corruptBundles.contains(file) && !body.isEmpty())
                body[body.size() / 2] = char(body[body.size() / 2] ^ 0x5A);
            return Reply{200, body, "application/octet-stream"};
        });
    }
    return true;
}

void PracticeWebPortal::corruptBundle(const QString& file, bool corrupt)
{
    if (corrupt)
        m_corruptBundles.insert(file);
    else
        m_corruptBundles.remove(file);
}

int PracticeWebPortal::bundleRequests(const QString& file) const
{
    // Counts by full request path, so requests that ended in an error are included.
    return count(bundlePrefix + file);
}
