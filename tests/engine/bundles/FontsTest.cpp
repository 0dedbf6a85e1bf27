/*
 * Checks that loading the fonts gives both named families, and the same list when asked again.
 */
#include "bundles/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Fonts, TheBuiltInTypeIsThereForTheFirstScreen)
{
    const QStringList families = Fonts::load();
    EXPECT_TRUE(families.contains(QLatin1String(Fonts::display)));
    EXPECT_TRUE(families.contains(QLatin1String(Fonts::text)));
    EXPECT_EQ(Fonts::load(), families);

    QFont title(QString::fromLatin1(Fonts::display));
    title.setWeight(QFont::Black);
    // `QFontInfo` tells which font was really matched, so a fallback shows here although the
    // `QFont` still carries the wanted name.
    EXPECT_EQ(QFontInfo(title).family(), Fonts::display);
    QFont money(QString::fromLatin1(Fonts::text));
    money.setWeight(QFont::Bold);
    EXPECT_EQ(QFontInfo(money).family(), Fonts::text);
    EXPECT_EQ(QFontInfo(money).weight(), QFont::Bold);
}
