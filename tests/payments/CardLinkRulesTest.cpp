/*
 * Checks the card form's faults, the masking of pins and the reading of displayed numbers, all as
 * calls without state. Typed amounts and displayed ones follow different rules: a dot makes the
 * first invalid and is skipped in the second.
 */
#include "CardLinkRules.h"

#include <gtest/gtest.h>

TEST(CardLinkRules, ACardStopsAtItsFirstFaultInTheFormsOrder)
{
    // Each row fills one more field than the row before, so the expected message moves on to the
    // next check. The last two faulty rows fail on the amount alone: one has a dot, the other is
    // too large for 64 bits.
    const struct {
        const char *telco, *serial, *pin, *amount, *fault;
    } cases[] = {
        {"", "", "", "", "Data lỗi vui lòng tắt cửa sổ và thực hiện lại thao tác!"},
        {"1", "", "", "", "Vui lòng nhập số seri!"},
        {"1", "12345678901", "", "", "Vui lòng nhập mã spin!"},
        {"1", "12345678901", "111122223334", "", "Số tiền thẻ cào không hợp lê!"},
        // An amount that is no whole number of Xu is no amount.
        {"1", "12345678901", "111122223334", "50.000", "Số tiền thẻ cào không hợp lê!"},
        {"1", "12345678901", "111122223334", "99999999999999999999", "Số tiền thẻ cào không hợp lê!"},
        {"1", "12345678901", "111122223334", "50000", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardLinkRules::cardFault(c.telco, c.serial, c.pin, c.amount), QString::fromUtf8(c.fault))
            << c.telco << '/' << c.serial << '/' << c.pin << '/' << c.amount;
}

TEST(CardLinkRules, APinShowsItsLastThreeCharactersAlone)
{
    // Thirteen characters become ten stars and the last three. The length is kept, which is why an
    // already masked pin comes out unchanged.
    EXPECT_EQ(CardLinkRules::maskedPin(QStringLiteral("1111222233123")), QStringLiteral("**********123"));
    // Whatever the server sent, masked or not, short or empty.
    EXPECT_EQ(CardLinkRules::maskedPin(QStringLiteral("****123")), QStringLiteral("****123"));
    EXPECT_EQ(CardLinkRules::maskedPin(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(CardLinkRules::maskedPin({}), QString());
}

TEST(CardLinkRules, AShownValueIsReadWithoutItsGroupsAndACodeNeedsThreeCharacters)
{
    EXPECT_EQ(CardLinkRules::shownNumber(QStringLiteral("50.000")), 50000);
    EXPECT_EQ(CardLinkRules::shownNumber(QStringLiteral("1")), 1);
    EXPECT_EQ(CardLinkRules::shownNumber({}), std::nullopt);
    // Five billion would fit in 64 bits but is still refused, so the accepted range is narrower; a
    // signed 32-bit number ends at 2,147,483,647.
    EXPECT_EQ(CardLinkRules::shownNumber(QStringLiteral("5.000.000.000")), std::nullopt);
    EXPECT_EQ(CardLinkRules::shownNumber(QStringLiteral("-5")), std::nullopt);
    EXPECT_FALSE(CardLinkRules::codeSendable(QStringLiteral("24")));
    EXPECT_TRUE(CardLinkRules::codeSendable(QStringLiteral("246")));
}
