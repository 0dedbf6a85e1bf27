/*
 * Checks form fields and words the error for the user. Each Validate method reads the field's
 * text, tests it and returns an empty string on success; otherwise fail() optionally focuses the
 * field and passes the message back. The tests on plain strings need no field, so they can be
 * called on their own. A null field reads as empty text.
 */
#include "InputFieldExtend.h"

#include "widgets/InputField.h"

#include <QRegularExpression>

namespace {
constexpr auto caseless = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// The word class of our forms: any letter, combining mark, decimal digit or
// connector, written out so it means the same whatever the engine's \w is.
#define HALVEX_WORD R"re(\p{L}\p{Mn}\p{Nd}\p{Pc})re"

// One to 24 characters. The lookahead demands a-z or 0-9 first; the last must be such a letter, a
// digit, or an underscore that does not follow a hyphen or a dot. So "a_" passes, while "a." and
// "a-_" fail.
const QString userNamePattern =
    QStringLiteral(R"re(^(?=[a-zA-Z0-9])[-)re" HALVEX_WORD R"re(.]{0,23}([a-zA-Z0-9\p{Nd}]|(?<![-.])_)$)re");
// Letters, combining marks, apostrophes, spaces, dots and hyphens only, at least one of them; a
// digit makes it fail.
const QString displayNamePattern = QStringLiteral(R"re(^[\p{L}\p{M}' \.\-]+$)re");
// A quoted or a plain local part, then a bracketed address or a domain: each
// choice is made on the next character, looked at and not taken.
const QString emailPattern = QStringLiteral(
    R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~)re" HALVEX_WORD
    R"re(])*)(?<=[0-9a-z])@))(?(?=\[)(\[(\p{Nd}{1,3}\.){3}\p{Nd}{1,3}\])|(([0-9a-z][-0-9a-z]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re");
#undef HALVEX_WORD

const QString adminWord = QStringLiteral("admin");

bool isBlank(QChar c) { return c == QLatin1Char(' ') || (c.unicode() >= 0x09 && c.unicode() <= 0x0D); }
}  // namespace

const QRegularExpression& InputFieldExtend::regexUserName()
{
    // Built on the first call and reused, so the pattern is not compiled again for each check.
    static const QRegularExpression regex(userNamePattern, caseless);
    return regex;
}

const QRegularExpression& InputFieldExtend::regexDisplayName()
{
    static const QRegularExpression regex(displayNamePattern, caseless);
    return regex;
}

const QRegularExpression& InputFieldExtend::regexEmail()
{
    static const QRegularExpression regex(emailPattern, caseless);
    return regex;
}

QString InputFieldExtend::textOf(const InputField* inputField)
{
    return inputField ? inputField->text() : QString();
}

QString InputFieldExtend::fail(InputField* inputField, bool autoFocus, QString error)
{
    if (autoFocus)
        FocusInputField(inputField);
    return error;
}

void InputFieldExtend::FocusInputField(InputField* inputField)
{
    // A field that already has the focus is not activated a second time.
    if (inputField && !inputField->isFocused())
        inputField->activate();
}

bool InputFieldExtend::isUserName(const QString& text)
{
    return regexUserName().match(text).hasMatch();
}

bool InputFieldExtend::isDisplayName(const QString& text)
{
    return regexDisplayName().match(text).hasMatch();
}

// An unquoted local part must begin and end with a letter or digit and may not hold two dots in a
// row. The last label of a domain has 2 to 24 characters.
bool InputFieldExtend::isEmail(const QString& text)
{
    return regexEmail().match(text).hasMatch();
}

// Accepts surrounding blanks and one sign, then digits only, within the signed 32-bit range.
bool InputFieldExtend::isInt32(const QString& text)
{
    qsizetype at = 0, end = text.size();
    while (at < end && isBlank(text[at]))
        ++at;
    while (end > at && isBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (at < end && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-')))
        negative = text[at++] == QLatin1Char('-');
    // Empty or blank text and a lone sign end up here, with no digit left to read.
    if (at == end)
        return false;
    qint64 value = 0;
    for (; at < end; ++at) {
        const QChar c = text[at];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
        // The negative side reaches one further: "-2147483648" passes and "2147483648" does not.
        // Stopping at the first excess also keeps a long run of digits from overflowing the 64-bit
        // value.
        if (value > qint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0))
            return false;
    }
    return true;
}

QString InputFieldExtend::ValidateEmpty(InputField* inputField, const QString& name, bool autoFocus)
{
    if (!textOf(inputField).isEmpty())
        return {};
    return fail(inputField, autoFocus, name + QStringLiteral(" không được để trống"));
}

QString InputFieldExtend::ValidateLength(InputField* inputField, const QString& name, int minLength, int maxLength,
                                         bool autoFocus)
{
    // This counts UTF-16 units, so a character outside the basic plane counts as two. Both limits
    // are inclusive.
    const qsizetype length = textOf(inputField).size();
    if (length >= minLength && length <= maxLength)
        return {};
    return fail(inputField, autoFocus,
                name + QStringLiteral(" chứa từ %1 - %2 kí tự").arg(minLength).arg(maxLength));
}

QString InputFieldExtend::ValidateNumb(InputField* inputField, const QString& name, bool autoFocus)
{
    if (isInt32(textOf(inputField)))
        return {};
    return fail(inputField, autoFocus, name + QStringLiteral(" phải là dạng số"));
}

QString InputFieldExtend::ValidateUserName(InputField* inputField, const QString& name, bool autoFocus)
{
    const QString text = textOf(inputField);
    if (!isUserName(text))
        return fail(inputField, autoFocus, name + QStringLiteral(" chỉ gồm chữ cái hoặc số"));
    // The word is refused anywhere and in any case, as in "MyAdmin1". The pattern is tested first,
    // so its message wins when both rules are broken.
    if (text.toLower().contains(adminWord))
        return fail(inputField, autoFocus, name + QStringLiteral(" tên tài khoản không hợp lệ"));
    return {};
}

QString InputFieldExtend::ValidateDisplayName(InputField* inputField, const QString& name, bool autoFocus)
{
    const QString text = textOf(inputField);
    if (!isDisplayName(text))
        return fail(inputField, autoFocus, name + QStringLiteral(" không được chứa ký hiệu đặc biệt"));
    if (text.toLower().contains(adminWord))
        return fail(inputField, autoFocus, name + QStringLiteral(" tên tài khoản không hợp lệ"));
    return {};
}

QString InputFieldExtend::ValidateEmail(InputField* inputField, const QString& name, bool autoForcus)
{
    if (isEmail(textOf(inputField)))
        return {};
    // The message ends with the sample address, to show the expected form.
    return fail(inputField, autoForcus, name + QStringLiteral(" phải đúng định dạng ") + emailExample);
}
