/*
 * Lets QML call the field checks of SubmitFormExtend, a plain class of static functions that QML
 * cannot reach by itself. Each method hands its arguments on unchanged and returns the answer:
 * true for a pass, false once the player has been told of the first failure. The singleton keeps
 * no state, so a rule changed in SubmitFormExtend holds for scenes and C++ callers alike.
 */
#pragma once
#include "SubmitFormExtend.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The field checks as scenes call them: `SubmitFormExtend.ValidateUserName(box,
/// "Tên tài khoản", true)` from a form's button, with the same order, toasts
/// and status labels as from code.
class SubmitFormChecks : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SubmitFormExtend)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE bool ValidateUserName(InputField* inputField, const QString& name, bool autoFocus) const
    {
        return SubmitFormExtend::ValidateUserName(inputField, name, autoFocus);
    }
    Q_INVOKABLE bool ValidatePassWord(InputField* inputField, const QString& name, bool autoFocus) const
    {
        return SubmitFormExtend::ValidatePassWord(inputField, name, autoFocus);
    }
    Q_INVOKABLE bool ValidateDisplayName(InputField* inputField, const QString& name, bool autoFocus) const
    {
        return SubmitFormExtend::ValidateDisplayName(inputField, name, autoFocus);
    }
    Q_INVOKABLE bool ValidatePhoneNumber(InputField* inputField, const QString& name, bool autoFocus) const
    {
        return SubmitFormExtend::ValidatePhoneNumber(inputField, name, autoFocus);
    }
    Q_INVOKABLE bool ValidateEmail(InputField* inputField, const QString& name, bool autoFocus) const
    {
        return SubmitFormExtend::ValidateEmail(inputField, name, autoFocus);
    }
    // The password box comes first and the repeat box second. Both have the same type, so a swap
    // compiles but sends the cursor to the wrong box on a mismatch.
    Q_INVOKABLE bool ValidateRePassWord(InputField* passWord, InputField* rePassWord, const QString& name,
                                        bool autoFocus) const
    {
        return SubmitFormExtend::ValidateRePassWord(passWord, rePassWord, name, autoFocus);
    }
    // Lengths of 0 and 0 test only that the box is filled.
    Q_INVOKABLE bool ValidateString(InputField* inputField, const QString& name, bool autoFocus, int minLength,
                                    int maxLength) const
    {
        return SubmitFormExtend::ValidateString(inputField, name, autoFocus, minLength, maxLength);
    }
    Q_INVOKABLE bool ValidateCard(InputField* inputField, Label* statusLabel, const QString& name, bool autoFocus) const
    {
        return SubmitFormExtend::ValidateCard(inputField, statusLabel, name, autoFocus);
    }
    // Takes no field name, because the names shown for the two boxes are fixed in the forwarded
    // check.
    Q_INVOKABLE bool ValidateLogin(InputField* userNameInputField, InputField* passwordInputField, bool autoFocus) const
    {
        return SubmitFormExtend::ValidateLogin(userNameInputField, passwordInputField, autoFocus);
    }
};
