#include "OneTimeCodes.h"

#include <gtest/gtest.h>

namespace {

/// The portal's codes on a clock the test moves.
class Codes : public ::testing::Test {
protected:
    QDateTime now = QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
    OneTimeCodes codes{[this] { return now; }};
};

TEST_F(Codes, ACodeChecksOnceAndHandsBackTheNumberItWentTo)
{
    codes.fixNext(QStringLiteral("246810"));
    EXPECT_EQ(codes.issue(QStringLiteral("MinhKhoi"), QStringLiteral("0912345678")), "246810");
    EXPECT_NE(codes.issue(QStringLiteral("thuha"), {}), "246810") << "a fixed code is fixed once";
    QString mobile;
    EXPECT_EQ(codes.take(QStringLiteral("minhkhoi"), QStringLiteral("246810"), &mobile), OneTimeCodes::Check::Accepted);
    EXPECT_EQ(mobile, "0912345678");
    EXPECT_EQ(codes.take(QStringLiteral("minhkhoi"), QStringLiteral("246810")), OneTimeCodes::Check::NoCode);
}

TEST_F(Codes, ThreeWrongTriesOrFiveMinutesVoidACode)
{
    codes.fixNext(QStringLiteral("111111"));
    codes.issue(QStringLiteral("minhkhoi"), {});
    EXPECT_EQ(codes.take(QStringLiteral("minhkhoi"), QStringLiteral("222222")), OneTimeCodes::Check::Wrong);
    EXPECT_EQ(codes.take(QStringLiteral("minhkhoi"), QString()), OneTimeCodes::Check::Wrong);
    EXPECT_EQ(codes.take(QStringLiteral("minhkhoi"), QStringLiteral("333333")), OneTimeCodes::Check::Wrong);
    EXPECT_EQ(codes.take(QStringLiteral("minhkhoi"), QStringLiteral("111111")), OneTimeCodes::Check::NoCode);

    codes.fixNext(QStringLiteral("444444"));
    codes.issue(QStringLiteral("minhkhoi"), {});
    now = now.addSecs(OneTimeCodes::lifeSeconds + 1);
    EXPECT_EQ(codes.last(QStringLiteral("minhkhoi")), QString());
    EXPECT_EQ(codes.take(QStringLiteral("minhkhoi"), QStringLiteral("444444")), OneTimeCodes::Check::NoCode);
}

TEST_F(Codes, ThreeCodesInTenMinutesAreAsManyAsAWindowAllows)
{
    for (int i = 0; i < OneTimeCodes::codesPerWindow; ++i) {
        EXPECT_FALSE(codes.tooMany(QStringLiteral("minhkhoi")));
        codes.issue(QStringLiteral("minhkhoi"), {});
        now = now.addSecs(60);
    }
    EXPECT_TRUE(codes.tooMany(QStringLiteral("minhkhoi")));
    EXPECT_FALSE(codes.tooMany(QStringLiteral("thuha")));
    now = now.addSecs(OneTimeCodes::windowSeconds - 2 * 60);
    EXPECT_FALSE(codes.tooMany(QStringLiteral("minhkhoi"))) << "the first has left the window";
}

}  // namespace
