/*
 * Hands an address to the system only after a check of its scheme and form. A phone number is
 * checked as text, built into a "tel:" address and then checked again as an address before it is
 * opened.
 */
#include "Links.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcLinks, "halvex.links")

namespace {
bool isPhoneNumber(const QString& text)
{
    // Asks for at least one digit: "+" alone fails, "+123" passes. The place of a "+" is not
    // checked.
    static const QRegularExpression number(QStringLiteral("^[0-9+]*[0-9][0-9+]*$"));
    return number.match(text).hasMatch();
}
}  // namespace

bool Links::isAllowed(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("tel") && !url.hasQuery() && !url.hasFragment() && url.authority().isEmpty()
           && isPhoneNumber(url.path());
}

bool Links::call(const QString& number)
{
    if (!isPhoneNumber(number)) {
        qCWarning(lcLinks) << "refused to dial a number that is not digits and \"+\"";
        return false;
    }
    return open(QUrl(QStringLiteral("tel:") + number));
}

bool Links::canDial()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

bool Links::open(const QUrl& url)
{
    if (!isAllowed(url)) {
        // Only the scheme is logged, here and below, not the address.
        qCWarning(lcLinks) << "refused to open a link of scheme" << url.scheme();
        return false;
    }
    const bool opened = QDesktopServices::openUrl(url);
    if (!opened)
        qCWarning(lcLinks) << "the system could not open a" << url.scheme() << "link";
    return opened;
}
