/*
 * Checks the sentence ZODIR::moneyChangeText builds for a balance update, one table row per
 * update. In these rows a gain with a worded cause gets its own sentence, causes 9 and 42 and a
 * change of zero give an empty string, and a loss gets one general sentence unless its cause is
 * 16.
 */
#include "ZODIR.h"

#include <gtest/gtest.h>

namespace {
struct Change {
    qint64 change;
    qint32 type;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Change; without it a failing row would print as raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.change << " of cause " << change.type; }

class MoneyChangeText : public ::testing::TestWithParam<Change> {};
}  // namespace

TEST_P(MoneyChangeText, SaysWhyTheBalanceMoved)
{
    const Change& change = GetParam();
    UpdatedMoneyData data;
    data.total = 1000000;
    data.change = change.change;
    data.type = change.type;
    // Set for every row though only cause 15 shows it, so a row that lets it through by mistake
    // fails.
    data.message = QStringLiteral("Quà từ sự kiện");
    EXPECT_EQ(ZODIR::moneyChangeText(data), QString::fromUtf8(change.text));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MoneyChangeText,
    ::testing::Values(Change{5000, 1, "Tài khoản vừa nạp thành công 5.000 Xu từ giao dịch tin nhắn SMS."},
                      Change{1250000, 2, "Tài khoản vừa nạp thành công 1.250.000 Xu từ giao dịch thẻ cào."},
                      Change{5000, 6, "Xem video thành công, nhận thưởng 5.000 Xu"},
                      Change{5000, 7, "Mời bạn thành công, nhận thưởng 5.000Xu"},
                      Change{300, 13, "Nhận thưởng thành công 300 Xu."},
                      Change{5000, 15, "Quà từ sự kiện"},
                      Change{2000, 16, "Tài khoản được nạp 2.000 Xu từ két sắt."},
                      Change{5000, 9, ""},
                      Change{5000, 42, ""},
                      Change{0, 1, ""},
                      Change{-2000, 16, "Tài khoản đã gửi 2.000 Xu vào két sắt."},
                      Change{-2000, 3, "Tài khoản vừa bị trừ -2.000 Xu. Liên hệ hotline để biết thêm chi tiết."},
                      Change{-2000, 42, "Tài khoản vừa bị trừ -2.000 Xu. Liên hệ hotline để biết thêm chi tiết."}));
