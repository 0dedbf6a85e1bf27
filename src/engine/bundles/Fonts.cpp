#include "Fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QResource>

Q_LOGGING_CATEGORY(lcFonts, "halvex.fonts")

namespace {
/// A built-in font's bytes. Stored as they are, they are read where the
/// program is mapped, so the font engine pages in only the tables it reads and
/// nothing is copied onto the heap; compressed, they are unpacked once.
QByteArray fontData(const QString& file)
{
    const QResource resource(file);
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    return resource.uncompressedData();
}
}  // namespace

QStringList Fonts::load()
{
    static QStringList families;
    if (!families.isEmpty())
        return families;
    for (QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files); it.hasNext();) {
        const QString file = it.next();
        // From its bytes: by its name the font database would read the whole
        // file onto the heap, and the font engine again for each face it opens.
        const int id = QFontDatabase::addApplicationFontFromData(fontData(file));
        if (id < 0) {
            qCWarning(lcFonts) << "font not loaded:" << file;
            continue;
        }
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families << family;
    }
    return families;
}
