#pragma once
#include "OneTimeCodes.h"
#include "PortalAccounts.h"
#include "PortalCertificate.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>

class QHttpServerRequest;
class QTcpSocket;

/// The practice portal's HTTPS side, hosted in the process that needs it (the
/// portal's own program, the driving tool, tests). On loopback, on a free
/// port or the one it is given: the remote configuration "config.json", the game server's HTTP API
/// under "/api/", the web API's loading tips, the banner list, an error-log
/// sink that keeps what it receives, the country lookup and a page for the
/// client's reachability checks. It checks the API key and secret, the device
/// pass phrase and the API token where a request carries them, and writes the
/// client's settings file.
class PracticeWebPortal {
public:
    static constexpr QLatin1String defaultApiKey{"7c1e4a9f2b6d8035e1a47c9b2f60d3e8"};
    static constexpr QLatin1String defaultApiSecret{"PracticePortal2026Halvex0"};
    static constexpr QLatin1String defaultDeviceCheckPhrase{"HalvexDevice2026!"};

    struct Options {
        /// Where the certificate, the settings file and the error log live.
        QString dataDir;
        /// The accounts to use; null keeps the portal's own in memory.
        PortalAccounts* accounts = nullptr;
        QString apiKey = defaultApiKey;
        QString apiSecret = defaultApiSecret;
        QString deviceCheckPhrase = defaultDeviceCheckPhrase;
        /// Written into the settings file: the client shows its tester screens.
        bool tester = false;
        /// The loopback port to listen on; 0 takes a free one.
        quint16 port = 0;
    };

    /// How an endpoint answers, for tests.
    enum class Behaviour {
        Answer,    // as it should
        Refuse,    // closes the connection without a reply
        Fail500,   // status 500 with a JSON body
        Html,      // status 200 with an HTML page
        Withhold,  // no reply until releaseWithheld()
    };

    /// One request as it arrived, its form body as it was encoded.
    struct Received {
        QByteArray method;
        QString path;
        QByteArray body;
    };

    /// One entry of the error-log sink.
    struct ErrorLogEntry {
        QString use, method, mess, date;
    };

    explicit PracticeWebPortal(Options options);
    ~PracticeWebPortal();
    PracticeWebPortal(const PracticeWebPortal&) = delete;
    PracticeWebPortal& operator=(const PracticeWebPortal&) = delete;

    /// Reads or makes the certificate and listens; false, with error(), when it cannot.
    bool start();
    QString error() const { return m_error; }
    quint16 port() const { return m_port; }
    QString certificatePath() const { return m_certificate ? m_certificate->certificatePath : QString(); }
    QSslCertificate certificate() const { return m_certificate ? m_certificate->certificate : QSslCertificate(); }

    /// A further endpoint that the host adds: it gets the form and whether the
    /// form's "token" was granted, and answers with a status and a JSON body.
    using FormFields = QList<std::pair<QString, QString>>;
    using Answer = std::function<std::pair<int, QByteArray>(const FormFields& form, bool tokenGranted)>;
    /// The value of `form`'s field `name`; empty when the form lacks it.
    static QString field(const FormFields& form, const char* name);
    void addRoute(const char* method, const char* path, Answer answer);
    /// The same, whose body is of that content type (a picture's).
    void addRoute(const char* method, const char* path, Answer answer, const QByteArray& contentType);

    /// The game server that "config.json" sends the client to.
    void setGameServer(const QString& host, quint16 port);

    QUrl configUrl() const { return url(QStringLiteral("/config.json")); }
    QUrl apiBase() const { return url(QStringLiteral("/")); }
    QUrl bundleUrl() const { return url(QStringLiteral("/bundles")); }
    QUrl locationUrl() const { return url(QStringLiteral("/location")); }
    QUrl reachabilityUrl() const { return url(QStringLiteral("/reachability")); }
    QUrl errorLogUrl() const { return url(QStringLiteral("/log")); }
    QUrl bannerUrl() const { return url(QStringLiteral("/banner.json")); }

    /// The client's settings file for this portal (in the data folder unless
    /// `file` is given); its path, or empty when it cannot be written.
    QString writeSettings(const QString& file = {}) const;

    // Test controls

    /// How the endpoint at `path` (such as "/config.json") answers from now on.
    void setBehaviour(const QString& path, Behaviour behaviour);
    /// Closes the portal's port, so that every connection is refused, or opens it again.
    bool refuseConnections(bool refuse);
    /// Answers the withheld requests as they would have been answered.
    void releaseWithheld();
    /// What "initialize" grants: 0 a token, 1 a refusal with a message, 2 an update notice.
    void setTokenStatus(int status) { m_tokenStatus = status; }
    /// The country that the lookup reports.
    void setCountry(const QString& country) { m_country = country; }

    // What it saw

    const QList<Received>& received() const { return m_received; }
    int count(const QString& path) const;
    const QList<ErrorLogEntry>& errorLog() const { return m_errorLog; }
    /// The last one-time code sent for `username`; empty if none.
    QString lastCode(const QString& username) const { return m_codes.last(username); }
    /// Whether the social network's token page issued `token` for `userId`.
    bool socialTokenIssued(const QString& userId, const QString& token) const
    {
        return !token.isEmpty() && m_socialTokens.value(userId) == token;
    }
    QUrl socialTokenUrl() const { return url(QStringLiteral("/social/token")); }
    /// The codes sent to players' phones, which the game server checks too.
    OneTimeCodes& codes() { return m_codes; }
    /// Whether `token` was granted by "initialize".
    bool isToken(const QString& token) const { return m_tokens.contains(token); }
    PortalAccounts& accounts() { return *m_accounts; }

    // Content bundles (PracticeBundles.cpp)

    /// Serves every file under `folder`, the packer's output, below
    /// bundleUrl() + "/Android/": the manifest "AssetBundles" and the bundles.
    /// False when the folder holds no manifest.
    bool serveBundles(const QString& folder);
    /// The bundle file `file` (as the manifest names it, such as
    /// "prefabs/lobby.rcc") goes out with one byte changed, or whole again.
    void corruptBundle(const QString& file, bool corrupt = true);
    /// How many requests reached the bundle host for `file` ("AssetBundles" for the manifest).
    int bundleRequests(const QString& file) const;

    // Rewarded videos (PracticeAds.cpp)

    static constexpr int adWaitTime = 300;
    static constexpr qint64 adReward = 5000;
    /// The cause a video's reward is booked under, as the money notice names it.
    static constexpr qint32 videoRewardType = 6;
    /// Lets `sign` stand for `username`'s session in the web API, as a login grants it.
    void acceptSignature(const QString& sign, const QString& username);
    /// Coins credited to `username` for watched videos.
    qint64 adCoins(const QString& username) const { return m_adCoins.value(username.toLower()); }

private:
    class Server;
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray type = "application/json";
    };
    using Form = QList<std::pair<QString, QString>>;
    using Route = std::function<Reply(const Form&)>;
    struct Endpoint {
        QByteArray method;
        Route route;
    };

    QUrl url(const QString& path) const;
    bool handle(const QHttpServerRequest& request, QTcpSocket* socket);
    void routes();
    void route(const char* method, const char* path, Route route);
    static QString value(const Form& form, const char* name);
    bool tokenOk(const Form& form) const;
    void keepLog(const ErrorLogEntry& entry);

    Reply configuration() const;
    /// An account's social picture, 500 pixels a side, for an id the token page issued; else 404.
    Reply socialPicture(const QString& userId) const;
    Reply initialize(const Form& form);
    Reply versionConfiguration() const;
    Reply checkDevice(const Form& form);
    Reply registerQuick(const Form& form);
    Reply registerAccount(const Form& form);
    Reply sendCode(const Form& form);
    Reply forgetPassword(const Form& form);
    Reply recoverPassword(const Form& form);
    Reply errorLogEntry(const Form& form);
    void adRoutes();
    Reply admobConfig(const Form& form) const;
    Reply admobInitialize(const Form& form);
    Reply admobReward(const Form& form);

    Options m_options;
    std::unique_ptr<MemoryAccounts> m_ownAccounts;
    PortalAccounts* m_accounts = nullptr;
    std::optional<PortalCertificate> m_certificate;
    std::unique_ptr<Server> m_server;
    quint16 m_port = 0;
    QString m_error;
    QString m_gameHost = QStringLiteral("127.0.0.1");
    quint16 m_gamePort = 0;

    QHash<QString, Endpoint> m_routes;
    QHash<QString, Behaviour> m_behaviours;
    struct Withheld;
    std::vector<std::unique_ptr<Withheld>> m_withheld;
    QList<Received> m_received;
    QList<ErrorLogEntry> m_errorLog;
    QSet<QString> m_tokens;
    OneTimeCodes m_codes;
    QHash<QString, QString> m_socialTokens;  // the token page's last token by user id
    int m_tokenStatus = 0;
    QString m_country = QStringLiteral("VN");
    QString m_bundleFolder;
    QSet<QString> m_corruptBundles;
    QHash<QString, QString> m_signatures;  // sign to lower-case user name
    struct AdTransaction {
        QString username;
        bool credited = false;
    };
    QHash<QString, AdTransaction> m_adTransactions;
    QHash<QString, qint64> m_adCoins;  // by lower-case user name
};
