#pragma once
#include <QString>

class InputField;
class QRegularExpression;

/// The single-field tests every form runs before it sends. Each takes the
/// box, the field's name as the player reads it and whether to put the cursor
/// back into the box on failure, and gives the error text (the field's name
/// and a fixed phrase), or an empty text when the field passes. Lengths count
/// UTF-16 units; letters and digits are Unicode ones, so Vietnamese names pass.
class InputFieldExtend {
public:
    /// The address the e-mail error text shows as the expected form.
    static inline const QString emailExample = QStringLiteral("vidu@gmail.com");

    static QString ValidateEmpty(InputField* inputField, const QString& name, bool autoFocus);
    static QString ValidateLength(InputField* inputField, const QString& name, int minLength, int maxLength,
                                  bool autoFocus);
    /// Passes a signed 32-bit whole number, blanks around it and a leading sign allowed.
    static QString ValidateNumb(InputField* inputField, const QString& name, bool autoFocus);
    static QString ValidateUserName(InputField* inputField, const QString& name, bool autoFocus);
    static QString ValidateDisplayName(InputField* inputField, const QString& name, bool autoFocus);
    static QString ValidateEmail(InputField* inputField, const QString& name, bool autoForcus);

    /// Puts the cursor into the box and opens the keyboard, unless it has them already.
    static void FocusInputField(InputField* inputField);

    /// The tests on a plain text, for code that has no box.
    static bool isUserName(const QString& text);
    static bool isDisplayName(const QString& text);
    static bool isEmail(const QString& text);
    static bool isInt32(const QString& text);

private:
    static QString textOf(const InputField* inputField);
    static QString fail(InputField* inputField, bool autoFocus, QString error);
    static const QRegularExpression& regexUserName();
    static const QRegularExpression& regexDisplayName();
    static const QRegularExpression& regexEmail();
};
