/*
 * Checks two text helpers of PopupUserInfo: the phone line, which depends on whose profile it is,
 * and the name of a gender code.
 */
#include "menu/PopupUserInfo.h"

#include <gtest/gtest.h>

// What the profile writes of a player's phone and gender.
namespace {
TEST(ProfileText, APhoneShowsOnlyOnTheOwnProfileAndOnlyWhenItIsWhole)
{
    struct Case {
        const char* mobile;
        bool isMe;
        const char* shown;
    };
    // On the own profile the 7 digits of "0912345" count as no number, while the 10 digits of
    // "0912345678" show in full. On another's profile the same ten stars stand for a number and
    // for none, so they don't tell which it is.
    const Case cases[] = {
        {"0912345", true, "chưa có"},     {"0912345678", true, "0912345678"}, {"", true, "chưa có"},
        {"0", true, "chưa có"},           {"0912345678", false, "**********"}, {"", false, "**********"},
    };
    for (const Case& c : cases) {
        UserData user;
        user.mobile = QString::fromUtf8(c.mobile);
        EXPECT_EQ(PopupUserInfo::mobileText(user, c.isMe), QString::fromUtf8(c.shown)) << c.mobile << c.isMe;
    }
}

TEST(ProfileText, AGenderIsNamedOrUnknown)
{
    EXPECT_EQ(PopupUserInfo::sexConverter(0), "Nữ");
    EXPECT_EQ(PopupUserInfo::sexConverter(1), "Nam");
    EXPECT_EQ(PopupUserInfo::sexConverter(7), "Không xác định");
}
}  // namespace
