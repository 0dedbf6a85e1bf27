/*
 * Builds each field check as an ordered list of InputFieldExtend tests and hands it to passes(),
 * which turns the first error text into a toast and a false result. Form checks chain field checks
 * with short-circuit logic, so one attempt shows at most one error and moves the cursor to at most
 * one box. Nothing is kept between calls: the texts are read from the boxes anew each time. The
 * order of the tests therefore decides which message the player sees.
 */
#include "SubmitFormExtend.h"

#include "InputFieldExtend.h"
#include "UIToast.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcForms, "halvex.ui.forms")

using IFE = InputFieldExtend;

// The tests are callables so that a later one does not run after a failure; run eagerly, each
// failing test could move the cursor. They capture the caller's locals by reference, which holds
// only because they are run here and not stored.
bool SubmitFormExtend::passes(std::initializer_list<Test> tests, Seconds toast, Label* statusLabel)
{
    for (const Test& test : tests) {
        const QString error = test();
        if (error.isEmpty())
            continue;
        // The toast gets a bare number of seconds: 3 by default, 1 for a repeated password that
        // does not match.
        UIToast::Show(error, UIToast::ToastType::Warning, toast.count());
        if (statusLabel)
            statusLabel->setText(error);
        return false;
    }
    return true;
}

// Takes an untyped pointer so that it serves input boxes and labels alike. It only logs: the form
// check goes on with the null pointer.
void SubmitFormExtend::logMissing(const void* box, const char* what)
{
    if (!box)
        qCCritical(lcForms) << what << "not found";
}

bool SubmitFormExtend::ValidateUserName(InputField* box, const QString& name, bool autoFocus)
{
    // Length comes before the pattern, so a two-letter name such as "ab" is reported as outside 3
    // to 18 and the pattern is not tried.
    return passes({[&] { return IFE::ValidateEmpty(box, name, autoFocus); },
                   [&] { return IFE::ValidateLength(box, name, 3, 18, autoFocus); },
                   [&] { return IFE::ValidateUserName(box, name, autoFocus); }});
}

bool SubmitFormExtend::ValidatePassWord(InputField* box, const QString& name, bool autoFocus)
{
    // No pattern test follows, so the content of a password is limited only by its being filled
    // and by its length.
    return passes({[&] { return IFE::ValidateEmpty(box, name, autoFocus); },
                   [&] { return IFE::ValidateLength(box, name, 6, 18, autoFocus); }});
}

bool SubmitFormExtend::ValidateDisplayName(InputField* box, const QString& name, bool autoFocus)
{
    return passes({[&] { return IFE::ValidateEmpty(box, name, autoFocus); },
                   [&] { return IFE::ValidateLength(box, name, 6, 18, autoFocus); },
                   [&] { return IFE::ValidateDisplayName(box, name, autoFocus); }});
}

bool SubmitFormExtend::ValidatePhoneNumber(InputField* box, const QString& name, bool autoFocus)
{
    // The number test comes before the length here: "12ab" is reported as not a number, though its
    // 4 characters are also below the minimum of 8.
    return passes({[&] { return IFE::ValidateEmpty(box, name, autoFocus); },
                   [&] { return IFE::ValidateNumb(box, name, autoFocus); },
                   [&] { return IFE::ValidateLength(box, name, 8, 12, autoFocus); }});
}

bool SubmitFormExtend::ValidateEmail(InputField* box, const QString& name, bool autoFocus)
{
    return passes({[&] { return IFE::ValidateEmail(box, name, autoFocus); }});
}

bool SubmitFormExtend::ValidateRePassWord(InputField* passWord, InputField* rePassWord, const QString& name,
                                          bool autoFocus)
{
    // Reads rePassWord without a null check, so it may be called only behind the guard in the test
    // list below. A missing password box counts as an empty password, which a filled repeat box
    // cannot match.
    const auto matches = [&]() -> QString {
        const QString first = passWord ? passWord->text() : QString();
        if (first == rePassWord->text())
            return {};
        if (autoFocus)
            IFE::FocusInputField(rePassWord);
        return name + QStringLiteral(" không khớp");
    };
    // The empty test comes first, so an unfilled repeat box is reported as such and not as a
    // mismatch.
    return passes({[&] { return IFE::ValidateEmpty(rePassWord, name, autoFocus); },
                   [&] { return rePassWord ? matches() : QString(); }},
                  repeatToastTime);
}

bool SubmitFormExtend::ValidateString(InputField* box, const QString& name, bool autoFocus, int minLength,
                                      int maxLength)
{
    // Both limits must be at least 1 for the length to count. With 6 and 40 it is tested; with 0
    // and 0, or 0 and 40, any filled text passes.
    const bool bounded = minLength >= 1 && maxLength >= 1;
    const bool ok = passes({[&] { return IFE::ValidateEmpty(box, name, autoFocus); },
                            [&] { return bounded ? IFE::ValidateLength(box, name, minLength, maxLength, autoFocus) : QString(); }});
    if (ok)
        UIToast::Hide();
    return ok;
}

bool SubmitFormExtend::ValidateCard(InputField* box, Label* statusLabel, const QString& name, bool autoFocus)
{
    const bool ok = passes({[&] { return IFE::ValidateEmpty(box, name, autoFocus); },
                            [&] { return IFE::ValidateLength(box, name, 6, 30, autoFocus); }},
                           toastTime, statusLabel);
    // Clears the error an earlier attempt left in the label; passes() writes to the label only on
    // failure.
    if (ok && statusLabel)
        statusLabel->setText(QString());
    return ok;
}

bool SubmitFormExtend::ValidateCard(InputField* seriInputField, InputField* pinInputField, Label* statusLabel)
{
    logMissing(seriInputField, "seriInputField");
    logMissing(pinInputField, "pinInputField");
    logMissing(statusLabel, "statusLabel");
    // The serial goes first, and the PIN is not looked at until it passes. That order keeps the
    // label right: a good serial clears it, then the PIN check writes its own result, while a bad
    // serial's error stays.
    return ValidateCard(seriInputField, statusLabel, QStringLiteral("Seri thẻ"), false)
           && ValidateCard(pinInputField, statusLabel, QStringLiteral("Mã thẻ"), false);
}

bool SubmitFormExtend::ValidateLogin(InputField* userNameInputField, InputField* passwordInputField, bool autoFocus)
{
    logMissing(userNameInputField, "userNameInputField");
    logMissing(passwordInputField, "passwordInputField");
    // Uses the same length and pattern rules as registration, so tightening them for new accounts
    // would also stop existing players whose names or passwords no longer fit.
    return ValidateUserName(userNameInputField, QStringLiteral("Tên tài khoản"), autoFocus)
           && ValidatePassWord(passwordInputField, QStringLiteral("Mật khẩu"), autoFocus);
}

bool SubmitFormExtend::ValidateRegister(InputField* userNameInputField, InputField* passwordInputField,
                                        InputField* rePasswordInputField, InputField* phoneNumber,
                                        InputField* emailInputField, bool autoFocus)
{
    logMissing(userNameInputField, "userNameInputField");
    logMissing(passwordInputField, "passwordInputField");
    logMissing(rePasswordInputField, "rePasswordInputField");
    // The password is checked before its repeat, so the repeat is compared with a password that
    // already meets the length rule.
    if (!ValidateUserName(userNameInputField, QStringLiteral("Tên tài khoản"), autoFocus)
        || !ValidatePassWord(passwordInputField, QStringLiteral("Mật khẩu"), autoFocus)
        || !ValidateRePassWord(passwordInputField, rePasswordInputField, QStringLiteral("Xác nhận mật khẩu"), autoFocus))
        return false;
    // A null box means the form does not ask for a phone number. A box that is there but empty
    // still fails, since the phone check begins with the empty test.
    if (phoneNumber && !ValidatePhoneNumber(phoneNumber, QStringLiteral("Số điện thoại"), autoFocus))
        return false;
    // The emptiness test must stay ahead of the e-mail check, as it is what makes the address
    // optional.
    if (emailInputField && !emailInputField->text().isEmpty()
        && !ValidateEmail(emailInputField, QStringLiteral("Email"), autoFocus))
        return false;
    return true;
}

bool SubmitFormExtend::ValidateUpdateInfo(InputField* displayNameInputField, InputField* phoneInputField,
                                          Label* statusLabel)
{
    logMissing(displayNameInputField, "displayNameInputField");
    logMissing(phoneInputField, "phoneInputField");
    logMissing(statusLabel, "statusLabel");
    // Passes false for the focus, so a failure here leaves the cursor where it is.
    return ValidateDisplayName(displayNameInputField, QStringLiteral("Tên hiển thị"), false)
           && ValidatePhoneNumber(phoneInputField, QStringLiteral("Số điện thoại"), false);
}
