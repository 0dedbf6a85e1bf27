#include "ResourceListing.h"

#include <QtEndian>
#include <functional>

namespace {
// The bundle's header: its mark and format, then where its tree, data and names start.
constexpr QByteArrayView mark("qres");
constexpr qsizetype headerSize = 20;
constexpr int newestFormat = 3;
constexpr quint16 directoryFlag = 0x02;
// A tree node: where its name lies, its flags, then a folder's count and first child or
// a file's locale and data; from the second format on, the time it was changed.
constexpr qsizetype nodeSize = 14;
constexpr qsizetype changedSize = 8;
// Folders nest no deeper than a bundle's art does many times over.
constexpr int deepest = 32;

struct Reader {
    const QByteArray& bytes;

    bool has(qsizetype at, qsizetype size) const { return at >= 0 && size >= 0 && at <= bytes.size() - size; }
    template <typename T>
    std::optional<T> number(qsizetype at) const
    {
        if (!has(at, sizeof(T)))
            return std::nullopt;
        return qFromBigEndian<T>(bytes.constData() + at);
    }
    /// A name of the names section: its length in UTF-16 units, its hash, then its units.
    std::optional<QString> name(qsizetype at) const
    {
        const auto length = number<quint16>(at);
        if (!length || !has(at + 6, qsizetype(*length) * 2))
            return std::nullopt;
        QString text(*length, Qt::Uninitialized);
        for (int i = 0; i < *length; ++i)
            text[i] = QChar(*number<quint16>(at + 6 + 2 * i));
        return text;
    }
};
}  // namespace

std::optional<QStringList> resourceListing(const QByteArray& bundle)
{
    const Reader read{bundle};
    if (!bundle.startsWith(mark))
        return std::nullopt;
    const auto format = read.number<quint32>(4);
    const auto tree = read.number<quint32>(8);
    const auto names = read.number<quint32>(16);
    if (!format || *format < 1 || *format > newestFormat || !tree || !names || bundle.size() < headerSize)
        return std::nullopt;
    const qsizetype stride = nodeSize + (*format >= 2 ? changedSize : 0);
    QStringList files;
    bool sound = true;
    // A tree of folders that share their children would be walked over and over: no walk
    // visits more nodes than the bytes can hold.
    qsizetype visits = bundle.size() / stride;
    std::function<void(quint32, const QString&, int)> walk = [&](quint32 node, const QString& path, int depth) {
        const qsizetype at = qsizetype(*tree) + qsizetype(node) * stride;
        if (--visits < 0) {
            sound = false;
            return;
        }
        const auto nameAt = read.number<quint32>(at);
        const auto flags = read.number<quint16>(at + 4);
        if (!nameAt || !flags || depth > deepest || !read.has(at, stride)) {
            sound = false;
            return;
        }
        const auto name = node == 0 ? std::optional<QString>(QString()) : read.name(qsizetype(*names) + *nameAt);
        if (!name || (node != 0 && (name->isEmpty() || name->contains(QLatin1Char('/'))))) {
            sound = false;
            return;
        }
        const QString here = path.isEmpty() ? *name : path + QLatin1Char('/') + *name;
        if (!(*flags & directoryFlag)) {
            files << here;
            return;
        }
        const auto count = read.number<quint32>(at + 6);
        const auto first = read.number<quint32>(at + 10);
        if (!count || !first || (*count > 0 && *first <= node) || !read.has(qsizetype(*tree) + qsizetype(*first) * stride, qsizetype(*count) * stride)) {
            sound = false;
            return;
        }
        for (quint32 child = 0; child < *count && sound; ++child)
            walk(*first + child, here, depth + 1);
    };
    walk(0, QString(), 0);
    if (!sound)
        return std::nullopt;
    files.sort();
    return files;
}
