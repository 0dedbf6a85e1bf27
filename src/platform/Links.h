#pragma once
#include <QString>
#include <QUrl>

/// Opens addresses outside the app: web pages in the system browser and phone
/// numbers in the dialler. Nothing else leaves the app this way.
class Links {
public:
    /// Whether `url` is an http or https address with a host, or "tel:"
    /// followed by digits and "+" only. "tel://" is refused: an URL parser reads
    /// its number as a host and may rewrite it ("tel://19000000" becomes an IPv4 address).
    static bool isAllowed(const QUrl& url);
    /// Opens `url` if it is allowed; false when it is refused or the system could not open it.
    static bool open(const QUrl& url);
    /// Opens the dialler on `number` (digits and "+" only).
    static bool call(const QString& number);
    /// Whether the device has a dialler: a phone has, a desktop has none.
    static bool canDial();
};
