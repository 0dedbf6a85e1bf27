#include "InputFieldExtend.h"
#include "MoveInputForKeyboard.h"
#include "SubmitFormExtend.h"
#include "UIToast.h"
#include "WidgetsFixture.h"
#include "widgets/InputField.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {
enum class Check { UserName, PassWord, DisplayName, Phone, Email, GiftCode, Otp, Card };

struct FieldCase {
    Check check;
    QString text;
    QString error;  // empty: the field passes
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << '"' << c.text.toStdString() << '"'; }

class FormFixture : public WidgetsFixture {
protected:
    InputField* box = nullptr;
    InputField* repeat = nullptr;
    Label* status = nullptr;

    void loadForm()
    {
        loadWidgets(R"(
    InputField { objectName: "box"; x: 100; y: 100; width: 400; height: 72 }
    InputField { objectName: "repeat"; x: 100; y: 200; width: 400; height: 72 }
    InputField { objectName: "phone"; x: 100; y: 300; width: 400; height: 72 }
    InputField { objectName: "email"; x: 100; y: 400; width: 400; height: 72 }
    Label { objectName: "status"; text: "…" })");
        box = find<InputField>("box");
        repeat = find<InputField>("repeat");
        status = find<Label>("status");
        ASSERT_TRUE(box && repeat && status);
    }
};

class FieldChecks : public FormFixture, public ::testing::WithParamInterface<FieldCase> {
protected:
    bool run(Check check)
    {
        switch (check) {
        case Check::UserName: return SubmitFormExtend::ValidateUserName(box, "Tên tài khoản", false);
        case Check::PassWord: return SubmitFormExtend::ValidatePassWord(box, "Mật khẩu", false);
        case Check::DisplayName: return SubmitFormExtend::ValidateDisplayName(box, "Tên hiển thị", false);
        case Check::Phone: return SubmitFormExtend::ValidatePhoneNumber(box, "Số điện thoại", false);
        case Check::Email: return SubmitFormExtend::ValidateEmail(box, "Email", false);
        case Check::GiftCode: return SubmitFormExtend::ValidateString(box, SubmitFormExtend::giftCode, false);
        case Check::Otp: return SubmitFormExtend::ValidateString(box, SubmitFormExtend::oneTimeCode, false);
        case Check::Card: return SubmitFormExtend::ValidateCard(box, status, "Mã thẻ", false);
        }
        return false;
    }
};

TEST_P(FieldChecks, EachFieldGivesItsFirstErrorAsAWarningToast)
{
    loadForm();
    box->setText(GetParam().text);
    const bool passed = run(GetParam().check);
    step();
    EXPECT_EQ(passed, GetParam().error.isEmpty());
    EXPECT_EQ(toast(), GetParam().error);
    if (!passed) {
        EXPECT_EQ(find<Picture>("toast_icon")->source(), UIToast::ToastIcon(UIToast::ToastType::Warning));
    }
}

const QString userName = QStringLiteral("Tên tài khoản");
const QString onlyLetters = userName + " chỉ gồm chữ cái hoặc số";
const QString phoneDigits = QStringLiteral("Số điện thoại phải là dạng số");
const QString displaySigns = QStringLiteral("Tên hiển thị không được chứa ký hiệu đặc biệt");
const QString badEmail = QStringLiteral("Email phải đúng định dạng vidu@gmail.com");

INSTANTIATE_TEST_SUITE_P(
    UserNames, FieldChecks,
    ::testing::Values(FieldCase{Check::UserName, "", userName + " không được để trống"},
                      FieldCase{Check::UserName, "ab", userName + " chứa từ 3 - 18 kí tự"},
                      FieldCase{Check::UserName, "_abcdefghijklmnopqr", userName + " chứa từ 3 - 18 kí tự"},
                      FieldCase{Check::UserName, "_minh", onlyLetters}, FieldCase{Check::UserName, "minh-", onlyLetters},
                      FieldCase{Check::UserName, "minh-_", onlyLetters},
                      FieldCase{Check::UserName, "minh khoi", onlyLetters},
                      FieldCase{Check::UserName, "Đức99", onlyLetters},
                      FieldCase{Check::UserName, "MinhAdMin7", userName + " tên tài khoản không hợp lệ"},
                      FieldCase{Check::UserName, "minh_", ""}, FieldCase{Check::UserName, "minh.khoi99", ""},
                      FieldCase{Check::UserName, "khôi_2024", ""}, FieldCase{Check::UserName, "Thuỳ-Dương", ""}));

INSTANTIATE_TEST_SUITE_P(
    Passwords, FieldChecks,
    ::testing::Values(FieldCase{Check::PassWord, "", "Mật khẩu không được để trống"},
                      FieldCase{Check::PassWord, "12345", "Mật khẩu chứa từ 6 - 18 kí tự"},
                      FieldCase{Check::PassWord, "mậtkhẩu-bí-mật-dài", ""},
                      FieldCase{Check::PassWord, "mậtkhẩu-bí-mật-dài!", "Mật khẩu chứa từ 6 - 18 kí tự"}));

INSTANTIATE_TEST_SUITE_P(
    PhoneNumbers, FieldChecks,
    ::testing::Values(FieldCase{Check::Phone, "0912345678", ""}, FieldCase{Check::Phone, "12345678", ""},
                      FieldCase{Check::Phone, "-1234567", ""}, FieldCase{Check::Phone, " 12345678 ", ""},
                      FieldCase{Check::Phone, "09123a5678", phoneDigits},
                      FieldCase{Check::Phone, "84912345678", phoneDigits},
                      FieldCase{Check::Phone, "０９１２３４５６７８", phoneDigits},
                      FieldCase{Check::Phone, "1234567", "Số điện thoại chứa từ 8 - 12 kí tự"},
                      FieldCase{Check::Phone, "", "Số điện thoại không được để trống"}));

INSTANTIATE_TEST_SUITE_P(
    DisplayNames, FieldChecks,
    ::testing::Values(FieldCase{Check::DisplayName, "Nguyễn Văn Minh", ""},
                      FieldCase{Check::DisplayName, QString::fromUtf8("Nguye\xCC\x82\xCC\x83n Va\xCC\x86n"), ""},
                      FieldCase{Check::DisplayName, "Hồ-Thu O'Hara", ""},
                      FieldCase{Check::DisplayName, "Trần_Bá", displaySigns},
                      FieldCase{Check::DisplayName, "Minh123", displaySigns},
                      FieldCase{Check::DisplayName, "Thảo1", "Tên hiển thị chứa từ 6 - 18 kí tự"},
                      FieldCase{Check::DisplayName, "Ông Admin", "Tên hiển thị tên tài khoản không hợp lệ"}));

INSTANTIATE_TEST_SUITE_P(
    EmailAddresses, FieldChecks,
    ::testing::Values(FieldCase{Check::Email, "minh@gmail.com", ""}, FieldCase{Check::Email, "minh.khoi@vnn.vn", ""},
                      FieldCase{Check::Email, "khôi@gmail.com", ""},
                      FieldCase{Check::Email, "\"minh khoi\"@gmail.com", ""},
                      FieldCase{Check::Email, "minh@[192.168.1.1]", ""},
                      FieldCase{Check::Email, "minh..khoi@gmail.com", badEmail},
                      FieldCase{Check::Email, ".minh@gmail.com", badEmail}, FieldCase{Check::Email, "minh@gmail", badEmail},
                      FieldCase{Check::Email, "minh@", badEmail}, FieldCase{Check::Email, "", badEmail}));

INSTANTIATE_TEST_SUITE_P(
    TextsAndCards, FieldChecks,
    ::testing::Values(FieldCase{Check::GiftCode, "", "Mã quà tặng không được để trống"},
                      FieldCase{Check::GiftCode, "X", ""}, FieldCase{Check::Otp, "12345", "Mã OTP chứa từ 6 - 12 kí tự"},
                      FieldCase{Check::Otp, "123456", ""}, FieldCase{Check::Card, "12345", "Mã thẻ chứa từ 6 - 30 kí tự"},
                      FieldCase{Check::Card, "1234567890123", ""}));

class FormChecks : public FormFixture {};

TEST_F(FormChecks, ARepeatedPasswordThatDiffersIsShownForOneSecondAndTakesTheCursor)
{
    loadForm();
    window->show();
    box->setText(QStringLiteral("matkhau1"));
    repeat->setText(QStringLiteral("matkhau2"));
    EXPECT_FALSE(SubmitFormExtend::ValidateRePassWord(box, repeat, "Xác nhận mật khẩu", true));
    step();
    EXPECT_EQ(toast(), "Xác nhận mật khẩu không khớp");
    EXPECT_TRUE(repeat->isFocused());
    Seconds until{0};
    while (!toast().isEmpty() && until < 5s) {
        step();
        until += Seconds(0.016);
    }
    EXPECT_LT(until, 1.5s);

    box->setText(QStringLiteral("ab"));
    EXPECT_FALSE(SubmitFormExtend::ValidatePassWord(box, "Mật khẩu", true));
    EXPECT_TRUE(box->isFocused());
    run(2.5s);
    EXPECT_EQ(toast(), "Mật khẩu chứa từ 6 - 18 kí tự");  // a warning stays up 3 s
    run(1s);
    EXPECT_EQ(toast(), "");
}

TEST_F(FormChecks, APassingTextCheckHidesTheToastAndACardClearsItsStatus)
{
    loadForm();
    box->setText(QString());
    SubmitFormExtend::ValidateString(box, "Mã quà tặng", false, 0, 0);
    step();
    ASSERT_FALSE(toast().isEmpty());
    box->setText(QStringLiteral("TET2025"));
    EXPECT_TRUE(SubmitFormExtend::ValidateString(box, "Mã quà tặng", false, 0, 0));
    run(1.5s);
    EXPECT_EQ(toast(), "");

    box->setText(QStringLiteral("123"));
    repeat->setText(QStringLiteral("98765432101"));
    EXPECT_FALSE(SubmitFormExtend::ValidateCard(box, repeat, status));
    EXPECT_EQ(status->text(), "Seri thẻ chứa từ 6 - 30 kí tự");
    box->setText(QStringLiteral("1000234567"));
    EXPECT_TRUE(SubmitFormExtend::ValidateCard(box, repeat, status));
    EXPECT_EQ(status->text(), "");
}

TEST_F(FormChecks, RegistrationChecksThePhoneOnlyWithABoxAndTheEmailOnlyWhenFilled)
{
    loadForm();
    auto* phone = find<InputField>("phone");
    auto* email = find<InputField>("email");
    box->setText(QStringLiteral("minhkhoi"));
    repeat->setText(QStringLiteral("matkhau1"));
    InputField* password = repeat;  // one text serves as the password and its repeat
    phone->setText(QStringLiteral("số của tôi"));
    EXPECT_TRUE(SubmitFormExtend::ValidateRegister(box, password, repeat, nullptr, email, false));
    step();
    EXPECT_EQ(toast(), "");

    EXPECT_FALSE(SubmitFormExtend::ValidateRegister(box, password, repeat, phone, email, false));
    step();
    EXPECT_EQ(toast(), phoneDigits);
    email->setText(QStringLiteral("minh@"));
    EXPECT_FALSE(SubmitFormExtend::ValidateRegister(box, password, repeat, nullptr, email, false));
    step();
    EXPECT_EQ(toast(), badEmail);

    EXPECT_FALSE(SubmitFormExtend::ValidateLogin(nullptr, password, false));  // a missing box is logged and reads empty
    step();
    EXPECT_EQ(toast(), userName + " không được để trống");
}

TEST_F(FormChecks, AFormRisesAboveTheKeyboardAndComesBackWhenTheEditEnds)
{
    loadWidgets(R"(
    Item { id: marker; objectName: "pointmovekeyboard"; width: 10; height: 10 }
    Item { objectName: "form"; x: 340; y: 400; width: 600; height: 300
        InputField { id: box; objectName: "box"; x: 100; y: 100; width: 400; height: 72 }
        MoveInputForKeyboard { objectName: "lift"; input: box } })");
    window->show();
    auto* form = find<QQuickItem>("form");
    auto* lift = find<MoveInputForKeyboard>("lift");
    auto* box = find<InputField>("box");
    ASSERT_TRUE(form && lift && box);
    step();
    EXPECT_TRUE(lift->addedEvent());
    lift->MoveToPoint();
    run(1.1s);
    EXPECT_NEAR(form->y() + 150, 720 - 0.6 * 720, 0.5);  // the middle at 60 % of the canvas above its bottom
    box->activate();
    step();
    box->deactivate();
    run(1.1s);
    EXPECT_NEAR(form->y(), 400, 0.5);
}
}  // namespace
