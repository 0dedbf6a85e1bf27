/*
 * Turns the command line and a JSON settings file into launch options, or into one message that
 * says why not. The arguments come first, then the settings file, then the data folder, whose
 * default name is derived from an address in the settings. Each step stops at its first fault and
 * returns it as a LaunchError. Making the folder and printing the message are left to the entry
 * point for main(), so the other steps can be called without either effect.
 */
#include "LaunchOptions.h"

#include "BoundedRead.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <cstdio>

namespace {
// The order is tied to field(): index 1 is "apiBase" here and `apiBase` there. A key added here
// needs its pointer at the same place, or the loop in readSettings() reads past that list.
constexpr const char* addressKeys[] = {"configUrl", "apiBase", "bundleUrl", "locationUrl", "reachabilityUrl"};
// Tied to textField() by index in the same way.
constexpr const char* textKeys[] = {"apiKey", "apiSecret", "deviceCheckPhrase"};

LaunchError fault(const QString& file, const QString& why)
{
    return {QStringLiteral("halvex: settings file %1: %2").arg(file, why)};
}

// Gives nothing unless the value is a string with a valid http or https address and a host. Strict
// mode rejects a malformed address instead of repairing it. A value that is not a string converts
// to an empty text, so parsing it before the type check does no harm.
std::optional<QUrl> address(const QJsonValue& value)
{
    const QUrl url(value.toString(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!value.isString() || !url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QUrl& field(PortalSettings& settings, int index)
{
    QUrl* fields[] = {&settings.configUrl, &settings.apiBase, &settings.bundleUrl, &settings.locationUrl,
                      &settings.reachabilityUrl};
    return *fields[index];
}

QString* textField(PortalSettings& settings, int index)
{
    QString* fields[] = {&settings.apiKey, &settings.apiSecret, &settings.deviceCheckPhrase};
    return fields[index];
}

// A folder name made of the host and port alone, whatever the host's text holds.
QString portalFolder(const QUrl& url)
{
    // The encoded form turns an international name into ASCII. An IPv6 host comes without its
    // brackets, so "::1" over https ends as "__1_443".
    QString host = url.host(QUrl::FullyEncoded).toLower();
    for (QChar& c : host)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    // The scheme's default port is filled in, so host "portal" over https gives "portal_443"
    // whether or not the address spells out the port.
    const int port = url.port(url.scheme() == QLatin1String("http") ? 80 : 443);
    return host + QLatin1Char('_') + QString::number(port);
}
}  // namespace

std::variant<PortalSettings, LaunchError> LaunchOptions::readSettings(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return fault(file, in.errorString());
    // The read is bounded, so a huge file is reported without being loaded whole.
    const std::optional<QByteArray> text = readAtMost(in);
    if (!text)
        return fault(file, QStringLiteral("larger than %1 bytes").arg(storedFileLimit));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*text, &error);
    if (error.error != QJsonParseError::NoError)
        return fault(file, QStringLiteral("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return fault(file, QStringLiteral("not a JSON object"));
    const QJsonObject json = document.object();

    PortalSettings settings;
    // Keys are checked in table order, so with several faults the message names the first in the
    // table, not the first in the file.
    for (int i = 0; i < int(std::size(addressKeys)); ++i) {
        const QString key = QLatin1String(addressKeys[i]);
        if (!json.contains(key))
            return fault(file, QStringLiteral("missing key \"%1\"").arg(key));
        const auto url = address(json.value(key));
        if (!url)
            return fault(file, QStringLiteral("\"%1\" is not an http or https address").arg(key));
        field(settings, i) = *url;
    }
    // An address without a path fails here as well, since its path is empty.
    if (!settings.apiBase.path().endsWith(QLatin1Char('/')) || settings.apiBase.hasQuery())
        return fault(file, QStringLiteral("\"apiBase\" must end in \"/\""));
    for (int i = 0; i < int(std::size(textKeys)); ++i) {
        const QString key = QLatin1String(textKeys[i]);
        if (!json.contains(key))
            return fault(file, QStringLiteral("missing key \"%1\"").arg(key));
        // Presence and type are all that is checked; an empty text passes.
        if (!json.value(key).isString())
            return fault(file, QStringLiteral("\"%1\" is not a text").arg(key));
        *textField(settings, i) = json.value(key).toString();
    }
    // An absent optional key leaves its address empty, but a present one must be valid. A JSON
    // null counts as present and is refused.
    if (json.contains(QLatin1String("socialLoginUrl"))) {
        const auto url = address(json.value(QLatin1String("socialLoginUrl")));
        if (!url)
            return fault(file, QStringLiteral("\"socialLoginUrl\" is not an http or https address"));
        settings.socialLoginUrl = *url;
    }
    if (json.contains(QLatin1String("socialPictureUrl"))) {
        const auto url = address(json.value(QLatin1String("socialPictureUrl")));
        if (!url)
            return fault(file, QStringLiteral("\"socialPictureUrl\" is not an http or https address"));
        settings.socialPictureUrl = *url;
    }
    if (json.contains(QLatin1String("storeUrl"))) {
        const auto url = address(json.value(QLatin1String("storeUrl")));
        if (!url)
            return fault(file, QStringLiteral("\"storeUrl\" is not an http or https address"));
        settings.storeUrl = *url;
    }
    // A missing key reads as undefined and means false, while 1, null or "true" in quotes is a
    // fault.
    const QJsonValue tester = json.value(QLatin1String("tester"));
    if (!tester.isUndefined() && !tester.isBool())
        return fault(file, QStringLiteral("\"tester\" is not true or false"));
    settings.tester = tester.toBool(false);

    const QJsonValue certificate = json.value(QLatin1String("trustedCertificate"));
    if (!certificate.isUndefined()) {
        if (!certificate.isString() || certificate.toString().isEmpty())
            return fault(file, QStringLiteral("\"trustedCertificate\" is not a file name"));
        // A relative path is read beside the settings file.
        settings.trustedCertificatePath = QFileInfo(file).dir().absoluteFilePath(certificate.toString());
        const auto read = QSslCertificate::fromPath(settings.trustedCertificatePath, QSsl::Pem);
        // A file that cannot be read gives an empty list and a chain of two gives two entries;
        // both stop the start, so a certificate that was asked for is not silently left out.
        if (read.size() != 1)
            return fault(file, QStringLiteral("\"trustedCertificate\" %1 is not one PEM certificate")
                                   .arg(settings.trustedCertificatePath));
        settings.trustedCertificate = read.first();
    }
    return settings;
}

QString LaunchOptions::defaultDataDir(const QUrl& configUrl)
{
    // On desktop systems this location contains the organisation and application names, so they
    // must be set before the call for the folder to stay the same.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("portals/") + portalFolder(configUrl));
}

std::variant<LaunchOptions, LaunchError> LaunchOptions::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption settingsOption(QStringLiteral("settings"), QStringLiteral("The portal's settings file."),
                                            QStringLiteral("FILE"));
    const QCommandLineOption dataOption(QStringLiteral("data-dir"), QStringLiteral("The folder of stored data."),
                                        QStringLiteral("DIR"));
    parser.addOptions({settingsOption, dataOption});
    const QString usage = QStringLiteral("usage: halvex --settings FILE [--data-dir DIR]");
    // parse() reports a bad argument by its return value, where process() would end the program.
    // No help option is added, so "--help" fails as an unknown option.
    if (!parser.parse(arguments))
        return LaunchError{QStringLiteral("halvex: ") + parser.errorText() + QStringLiteral("; ") + usage};
    if (!parser.positionalArguments().isEmpty())
        return LaunchError{QStringLiteral("halvex: unexpected argument \"%1\"; ").arg(parser.positionalArguments().first()) + usage};
    if (!parser.isSet(settingsOption))
        return LaunchError{QStringLiteral("halvex: no settings file; ") + usage};

    LaunchOptions options;
    options.settingsFile = parser.value(settingsOption);
    auto settings = readSettings(options.settingsFile);
    if (auto* error = std::get_if<LaunchError>(&settings))
        return *error;
    options.portal = std::get<PortalSettings>(std::move(settings));
    // A given folder is relative to the working directory, unlike the certificate path, and is
    // made absolute so that a later change of that directory does not move it.
    options.dataDir = parser.isSet(dataOption) ? QDir(parser.value(dataOption)).absolutePath()
                                               : defaultDataDir(options.portal.configUrl);
    return options;
}

std::optional<LaunchOptions> LaunchOptions::fromCommandLine(const QStringList& arguments)
{
    auto parsed = parse(arguments);
    if (auto* options = std::get_if<LaunchOptions>(&parsed)) {
        // mkpath() also succeeds when the folder already exists, so a second start passes.
        if (QDir().mkpath(options->dataDir))
            return std::move(*options);
        // `options` points into `parsed`, so the message has to be complete before the assignment
        // destroys what it points to.
        parsed = LaunchError{QStringLiteral("halvex: cannot make the data folder %1").arg(options->dataDir)};
    }
    // Both ways here leave a LaunchError in `parsed`, so this get cannot throw.
    std::fprintf(stderr, "%s\n", qPrintable(std::get<LaunchError>(parsed).message));
    return std::nullopt;
}
