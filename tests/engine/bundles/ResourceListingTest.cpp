/*
 * Compares the file names read from a bundle's raw bytes with those Qt shows once the same file is
 * registered, then feeds the reader bytes that are broken in one way each. The first test covers
 * every packed bundle in two folders; the second starts from one bundle known to list well.
 */
#include "bundles/ResourceListing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// A file that can't be opened gives empty bytes, which the tests' own checks then turn down.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// What the registered resources show of a bundle: the listing Qt itself gives.
QStringList registeredFiles(const QString& path)
{
    const QString root = QStringLiteral("/listing-test");
    // The entry returned on failure is no bundle's file name, so the comparison fails and says
    // why.
    if (!QResource::registerResource(path, root))
        return {QStringLiteral("not registered")};
    QStringList files;
    const QDir dir(QLatin1Char(':') + root);
    for (QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << dir.relativeFilePath(it.next());
    // Left registered, these files would turn up in the next bundle's listing, as all share one
    // root.
    QResource::unregisterResource(path, root);
    // The comparison is by order too, so `resourceListing` has to give its names sorted.
    files.sort();
    return files;
}
}  // namespace

// Every bundle the game packs, and the loader's fixtures, list from their bytes
// exactly the files their registered resources hold.
TEST(ResourceListing, ListsWhatTheRegisteredBundleHolds)
{
    int bundles = 0;
    for (const char* folder : {HALVEX_CONTENT_BUNDLES, HALVEX_FIXTURE_BUNDLES})
        for (QDirIterator it(QString::fromUtf8(folder), {QStringLiteral("*.rcc")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            SCOPED_TRACE(qPrintable(path));
            const auto listed = resourceListing(bytesOf(path));
            ASSERT_TRUE(listed.has_value());
            EXPECT_FALSE(listed->isEmpty());
            EXPECT_EQ(*listed, registeredFiles(path));
            ++bundles;
        }
    // Folders without bundles would let the loops pass with nothing compared.
    EXPECT_GE(bundles, 3);
}

// Bytes that are not a whole bundle list nothing, whatever their tree claims.
TEST(ResourceListing, RefusesWhatIsNoBundle)
{
    QDirIterator it(QString::fromUtf8(HALVEX_FIXTURE_BUNDLES), {QStringLiteral("*.rcc")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(it.hasNext());
    const QByteArray bundle = bytesOf(it.next());
    // The whole bundle must list, or the refusals below would prove nothing.
    ASSERT_TRUE(resourceListing(bundle).has_value());
    // Overwrites four bytes at `at`, most significant first as the format stores them. The write
    // detaches the copy, so `bundle` stays whole for the next case.
    const auto withWord = [&](qsizetype at, quint32 value) {
        QByteArray changed = bundle;
        qToBigEndian(value, changed.data() + at);
        return changed;
    };
    // The words at 8 and 16 are the offsets of tree and names; the bundle's size is the first
    // offset past its end. In the last case the root's first child, ten bytes into its node after
    // name, flags and count, becomes node 0: the root itself, which a careless walk would follow
    // forever.
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"nothing", QByteArray()},
        {"the mark alone", QByteArray("qres")},
        {"another mark", QByteArray("qrez") + bundle.mid(4)},
        {"cut short", bundle.left(bundle.size() / 2)},
        {"a format to come", withWord(4, 9)},
        {"its tree past the end", withWord(8, quint32(bundle.size()))},
        {"its names past the end", withWord(16, quint32(bundle.size()))},
        {"a root that holds itself", withWord(qFromBigEndian<quint32>(bundle.constData() + 8) + 10, 0)},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(resourceListing(bytes).has_value()) << what;
}
