#pragma once
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <variant>

/// The portal a client plays on, as its settings file describes it.
struct PortalSettings {
    QUrl configUrl;        // address of "config.json"
    QUrl apiBase;          // web API base, ending in "/"
    QUrl bundleUrl;        // bundle base, before "/Android/"
    QUrl locationUrl;      // the country lookup
    QUrl reachabilityUrl;  // the page the network checks fetch
    QString apiKey, apiSecret, deviceCheckPhrase;
    QString trustedCertificatePath;   // empty when the file names none
    QSslCertificate trustedCertificate;
    bool tester = false;
    QUrl socialLoginUrl;   // optional: the social network's page that issues access tokens
    QUrl socialPictureUrl; // optional: the base of players' social pictures, before the account id
    QUrl storeUrl;         // optional: the page where the desktop store stand-in buys a purchase
};

/// Why the client cannot start: one line for the terminal.
struct LaunchError {
    QString message;
};

/// `halvex --settings FILE [--data-dir DIR]`.
struct LaunchOptions {
    QString settingsFile;
    /// Where this portal's settings and credentials live. Unless given, one
    /// folder per portal (host and port of its configUrl), so that one portal's
    /// password is never offered to another.
    QString dataDir;
    PortalSettings portal;

    /// Reads the command line (its first entry is the program) and the settings file.
    static std::variant<LaunchOptions, LaunchError> parse(const QStringList& arguments);
    /// Reads the settings file alone.
    static std::variant<PortalSettings, LaunchError> readSettings(const QString& file);
    /// The default data folder of the portal whose configuration is at `configUrl`.
    static QString defaultDataDir(const QUrl& configUrl);

    /// For main(): the options, with the data folder made; or, after writing
    /// one line to standard error, nothing, and main exits non-zero.
    static std::optional<LaunchOptions> fromCommandLine(const QStringList& arguments);
};
