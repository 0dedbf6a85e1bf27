#pragma once
#include "Clock.h"

#include <QString>
#include <functional>
#include <initializer_list>

class InputField;
class Label;

/// The field and form checks of every form, run before anything is sent.
/// A field check runs its tests in order and stops at the first failure,
/// which the player reads as a warning toast (for 3 s, or 1 s when a repeated
/// password does not match); a form check stops at its first failing field.
class SubmitFormExtend {
public:
    static constexpr Seconds toastTime{3};

    /// A free text field of a screen: its name and lengths (0 and 0: only filled).
    struct TextField {
        QString name;
        int minLength = 0, maxLength = 0;
    };
    static inline const TextField messageTitle{QStringLiteral("Tiêu đề tin nhắn"), 6, 40};
    static inline const TextField messageContent{QStringLiteral("Nội dung tin nhắn"), 12, 120};
    static inline const TextField feedback{QStringLiteral("Nội dung phản hồi góp ý"), 12, 360};
    static inline const TextField profileName{QStringLiteral("Tên hiển thị"), 6, 24};
    static inline const TextField mood{QStringLiteral("Cảm xúc"), 6, 40};
    static inline const TextField oneTimeCode{QStringLiteral("Mã OTP"), 6, 12};
    static inline const TextField giftCode{QStringLiteral("Mã quà tặng"), 0, 0};
    static constexpr Seconds repeatToastTime{1};

    static bool ValidateUserName(InputField* inputField, const QString& name, bool autoFocus);
    static bool ValidatePassWord(InputField* inputField, const QString& name, bool autoFocus);
    static bool ValidateDisplayName(InputField* inputField, const QString& name, bool autoFocus);
    static bool ValidatePhoneNumber(InputField* inputField, const QString& name, bool autoFocus);
    static bool ValidateEmail(InputField* inputField, const QString& name, bool autoFocus);
    /// The repeat box is filled and matches the password; the cursor goes to the repeat box.
    static bool ValidateRePassWord(InputField* passWord, InputField* rePassWord, const QString& name, bool autoFocus);
    /// Filled, and within the lengths unless either is below 1; a pass also hides the toast.
    static bool ValidateString(InputField* inputField, const QString& name, bool autoFocus, int minLength,
                               int maxLength);
    static bool ValidateString(InputField* inputField, const TextField& field, bool autoFocus)
    {
        return ValidateString(inputField, field.name, autoFocus, field.minLength, field.maxLength);
    }
    /// A card serial or PIN; the status label shows the error too, or nothing on a pass.
    static bool ValidateCard(InputField* inputField, Label* statusLabel, const QString& name, bool autoFocus);
    static bool ValidateCard(InputField* seriInputField, InputField* pinInputField, Label* statusLabel);
    static bool ValidateLogin(InputField* userNameInputField, InputField* passwordInputField, bool autoFocus);
    /// The phone is checked only when there is a box for it, the e-mail only when it is filled.
    static bool ValidateRegister(InputField* userNameInputField, InputField* passwordInputField,
                                 InputField* rePasswordInputField, InputField* phoneNumber,
                                 InputField* emailInputField, bool autoFocus);
    static bool ValidateUpdateInfo(InputField* displayNameInputField, InputField* phoneInputField, Label* statusLabel);

private:
    using Test = std::function<QString()>;
    /// Runs the tests until one fails, and tells the player.
    static bool passes(std::initializer_list<Test> tests, Seconds toast = toastTime, Label* statusLabel = nullptr);
    static void logMissing(const void* box, const char* what);
};
