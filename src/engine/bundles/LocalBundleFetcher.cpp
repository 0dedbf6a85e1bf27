/*
 * Reads a bundle file straight from disk within the call, so the reply is already set, with bytes
 * or an error, when it is returned.
 */
#include "LocalBundleFetcher.h"

#include <QDir>
#include <QFile>

LocalBundleFetcher::LocalBundleFetcher(const QString& folder) : m_folder(QDir(folder).absolutePath()) {}

QUrl LocalBundleFetcher::base() const { return QUrl::fromLocalFile(m_folder + QLatin1Char('/')); }

Completion<FetchReply> LocalBundleFetcher::fetch(const Lifetime&, const QUrl& url, qint64 limit)
{
    Completion<FetchReply> reply;
    // Cleaning comes before the prefix test, so "/data/b/../x" is judged as "/data/x". The slash
    // in the test keeps "/data/b2" from passing for "/data/b".
    const QString path = QDir::cleanPath(url.toLocalFile());
    if (!url.isLocalFile() || !path.startsWith(m_folder + QLatin1Char('/'))) {
        reply.set({{}, QStringLiteral("outside the bundle folder")});
        return reply;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reply.set({{}, file.errorString()});
        return reply;
    }
    if (file.size() > limit) {
        reply.set({{}, QStringLiteral("refused: the file is larger than %1 bytes").arg(limit)});
        return reply;
    }
    reply.set({file.read(limit), {}});
    return reply;
}
