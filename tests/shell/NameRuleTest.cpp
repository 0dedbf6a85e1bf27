/*
 * Checks the display name rule in two steps: utf8Convert strips the Vietnamese marks, then
 * nameRuleFailure returns the first broken rule or nothing. Characters are judged before length,
 * and the length is that of the converted name.
 */
#include "RegisterView.h"

#include <gtest/gtest.h>

namespace {
struct NameCase {
    const char* name;
    const char* converted;
    const char* failure;  // empty: the name passes
};

const char* const special = "Tên hiển thị không được chứa ký tự đặc biệt";
const char* const length = "Tên hiển thị phải từ 6-12 ký tự";

class NameRule : public ::testing::TestWithParam<NameCase> {};
}  // namespace

TEST_P(NameRule, ConvertsThenChecksCharactersBeforeLength)
{
    const NameCase& c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    EXPECT_EQ(RegisterView::utf8Convert(name), QString::fromUtf8(c.converted));
    // The rule gets the name as typed, not the converted one, so it has to strip the marks itself:
    // "Bầu Trời" passes although it holds marked letters.
    const auto failure = RegisterView::nameRuleFailure(name);
    if (*c.failure)
        EXPECT_EQ(failure.value_or(QString()), QString::fromUtf8(c.failure));
    else
        EXPECT_FALSE(failure) << failure->toStdString();
}

// The empty name shows the order of the checks: it breaks the length rule too, yet the expected
// failure is the one about characters. "An_12345" has 8 characters, so only the underscore can
// fail it.
INSTANTIATE_TEST_SUITE_P(
    Names, NameRule,
    ::testing::Values(NameCase{"Bầu Trời", "Bau Troi", ""},
                      NameCase{"Ann", "Ann", length},
                      NameCase{"An_12345", "An_12345", special},
                      NameCase{"ĐĐĐĐĐĐ", "DDDDDD", ""},
                      NameCase{"đồng Hới", "dong Hoi", ""},
                      NameCase{"Abcdefghijkl", "Abcdefghijkl", ""},          // 12 letters
                      NameCase{"Abcdefghijklm", "Abcdefghijklm", length},    // 13
                      NameCase{"Nguyễn Thị Ấm", "Nguyen Thi Am", length},   // 13 once the marks are gone
                      NameCase{"Phạm Thị Ánh", "Pham Thi Anh", ""},         // 12, marks not counted
                      NameCase{"      ", "      ", ""},                     // six blanks
                      NameCase{"", "", special},
                      NameCase{"Minh😀Khôi", "Minh😀Khoi", special},
                      NameCase{"Minh-Khôi", "Minh-Khoi", special},
                      NameCase{"Ｍinh Khôi", "Ｍinh Khoi", special}));  // a full-width letter is no basic Latin letter
