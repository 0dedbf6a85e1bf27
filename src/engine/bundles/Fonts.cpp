#include "Fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFonts, "halvex.fonts")

QStringList Fonts::load()
{
    static QStringList families;
    if (!families.isEmpty())
        return families;
    for (QDirIterator it(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files); it.hasNext();) {
        const QString file = it.next();
        const int id = QFontDatabase::addApplicationFont(file);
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
