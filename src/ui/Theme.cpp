/*
 * Holds the app's colours and font names, all assigned in the constructor, so every Theme starts
 * with the same values. C++ code reads them through tokens(), which shares one constant instance.
 */
#include "Theme.h"

#include "bundles/Fonts.h"

namespace {
// Keeps the order given, so a reader that picks colours by index depends on the order of each list
// below.
QList<QColor> colours(std::initializer_list<const char*> names)
{
    QList<QColor> list;
    for (const char* name : names)
        list << QColor(QLatin1String(name));
    return list;
}
}  // namespace

Theme::Theme(QObject* parent) : QObject(parent)
{
    darkLacquer = colours({"#5E0F0E", "#32090A", "#100404"});
    redFace = colours({"#C42A1E", "#9C1614", "#6E0D0E"});
    blackFace = colours({"#3A1712", "#1E0A08", "#120504"});
    panel = colours({"#2E100C", "#130504"});
    well = colours({"#080202", "#1C0A08"});
    goldLeaf = colours({"#FFF0B8", "#E2AC3C", "#A86E1A", "#F3CF6A", "#B97E20"});
    ornament = QColor(0xE9, 0xB9, 0x49);
    goldFace = colours({"#FFEA9C", "#F7C53F", "#DF9A1E"});
    goldLabel = QColor(0x3A, 0x10, 0x04);
    goldText = colours({"#FFF8D8", "#FFD95E", "#E8A326"});
    brand = QColor(0xFF, 0xC8, 0x00);
    jadeFace = colours({"#107858", "#0A5E45", "#064532"});
    felt = colours({"#15855F", "#0C6147", "#05352A"});
    turnRing = QColor(0x5C, 0xF0, 0xB0);
    eggshell = colours({"#FFFDF4", "#F3E4C2"});
    // Opaque like the other colours here, since QColor's three-number form sets alpha to 255; any
    // transparency has to be applied where it is drawn.
    scrim = QColor(0x07, 0x01, 0x01);

    text = QColor(0xFB, 0xF1, 0xDA);
    muted = QColor(0xD9, 0xBF, 0x9A);
    icon = QColor(0xFF, 0xE9, 0xA8);
    ink = QColor(0x22, 0x12, 0x0C);
    suitRed = QColor(0xC0, 0x16, 0x1A);
    suitBlack = QColor(0x1A, 0x12, 0x10);
    paper = QColor(0xF6, 0xE3, 0xB4);
    folk = colours({"#CC2F1E", "#1E7F5C", "#F5BC32", "#E5782A", "#24558F"});
    errorText = QColor(0xCC, 0x00, 0x00);
    errorIcon = QColor(180, 0, 0);
    chip500 = QColor(0x0F, 0x7A, 0x58);
    chip10K = QColor(0x2A, 0x56, 0xA4);
    chip50K = QColor(0xBE, 0x20, 0x19);
    chip500K = QColor(0x2A, 0x1A, 0x16);

    displayFont = QLatin1String(Fonts::display);
    textFont = QLatin1String(Fonts::text);
}

const Theme& Theme::tokens()
{
    // Built on the first call and kept until the program ends; C++ guarantees a single
    // construction even if threads race to it.
    static const Theme theme;
    return theme;
}
