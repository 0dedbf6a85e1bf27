#pragma once
#include "Lifetime.h"
#include "Routine.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <functional>
#include <utility>

class QNetworkReply;
class QNetworkRequest;
class Scheduler;

/// What came back from one HTTP request. `status` is the HTTP status, 0 when
/// no reply arrived; `error` is empty on success and never holds an address's query.
struct HttpReply {
    int status = 0;
    QByteArray body;
    QString error;
    bool ok() const { return error.isEmpty() && status >= 200 && status < 300; }
};

/// A downloaded picture, decoded.
struct PictureReply {
    int status = 0;
    QImage picture;
    QString error;
    bool ok() const { return error.isEmpty() && !picture.isNull(); }
};

using FormFields = QList<std::pair<QString, QString>>;

/// The one HTTP client of the app. Every request names an owner; when the owner
/// ends first the request is aborted and its reply never delivered. TLS is
/// always validated, against the system's authorities and at most one more
/// certificate that the settings file trusts. Plain HTTP that carries a secret
/// goes to loopback only. A reply is kept up to a size by its kind: one that
/// announces or sends more is aborted and fails with a refusal.
class HttpTransport {
public:
    /// Whether a request carries a password, token or signature.
    enum class Secrecy { Public, Secret };

    /// The most a reply of the game server's and web API's JSON may hold.
    static constexpr qint64 jsonReplyLimit = 4 * 1024 * 1024;
    /// The most a downloaded picture may hold, before it is decoded.
    static constexpr qint64 pictureReplyLimit = 8 * 1024 * 1024;

    explicit HttpTransport(Scheduler& scheduler, const QSslCertificate& trusted = QSslCertificate());
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    /// A reply of more than `replyLimit` bytes is refused.
    Completion<HttpReply> get(const Lifetime& owner, const QUrl& url, Secrecy secrecy = Secrecy::Public,
                              qint64 replyLimit = jsonReplyLimit);
    /// Posts `fields` in the given order as an URL-encoded form.
    Completion<HttpReply> postForm(const Lifetime& owner, const QUrl& url, const FormFields& fields,
                                   Secrecy secrecy = Secrecy::Public);
    Completion<PictureReply> downloadPicture(const Lifetime& owner, const QUrl& url);

    /// "a=1&b=x%2By": every key and value percent-encoded, "+" included, so
    /// that a server reading "+" as a blank cannot change a password.
    static QByteArray encodeForm(const FormFields& fields);
    /// `text` with the query, fragment and user info of every address in it
    /// removed, as logs and error texts must be.
    static QString withoutQueries(const QString& text);
    /// Whether a request to `url` with `secrecy` may be sent at all.
    static bool allows(const QUrl& url, Secrecy secrecy);

    QSslConfiguration tlsConfiguration() const { return m_tls; }
    /// How many requests are still on their way: sent, and neither answered nor aborted.
    int inFlight() const { return m_inFlight; }

private:
    QNetworkRequest prepare(const QUrl& url, Secrecy secrecy) const;
    /// Follows `reply` for `owner` and hands its outcome to `deliver`, unless the owner ended.
    void follow(const Lifetime& owner, const char* verb, QNetworkReply* reply, qint64 replyLimit,
                std::function<void(HttpReply)> deliver);

    Scheduler& m_scheduler;
    int m_inFlight = 0;
    QNetworkAccessManager m_network;
    QSslConfiguration m_tls;
};
