/*
 * Sends GET and form POST requests through one network manager and turns each finished reply into
 * a completion. A request first passes the scheme check, then the owner check, then gets its TLS
 * and redirect settings, and goes to a shared follower that counts it, limits its size and
 * delivers the outcome. Beside it runs a routine started for the owner, whose destruction aborts a
 * reply still running. Addresses lose their query, fragment and user info before they reach a log
 * line or an error text.
 */
#include "HttpTransport.h"

#include "Scheduler.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <memory>

Q_LOGGING_CATEGORY(lcHttp, "halvex.http")

namespace {
bool isLoopback(const QString& host)
{
    // The name is compared as text because QHostAddress reads literal addresses and looks nothing
    // up. Any other name counts as remote, even one that would resolve to 127.0.0.1.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString safeAddress(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

// Aborts a request whose owner ended: the routine that holds it is destroyed with the owner.
struct AbortWhenDropped {
    // Turns null once the reply is deleted, so neither the destructor nor the wait below touches a
    // dead object.
    QPointer<QNetworkReply> reply;
    ~AbortWhenDropped()
    {
        // After a normal finish this does nothing. Otherwise abort() emits finished() before it
        // returns, so the handler in follow() runs from inside this destructor and still lowers
        // the count.
        if (reply && reply->isRunning())
            reply->abort();
    }
};

Routine abortWithOwner(QNetworkReply* reply)
{
    AbortWhenDropped guard{reply};
    // A named awaitable: GCC 12 destroys a co_await operand's temporaries twice.
    const Until finished{[&guard] { return !guard.reply || guard.reply->isFinished(); }};
    // The guard lives in the routine's frame during this wait; destroying the frame early is what
    // runs its destructor.
    co_await finished;
}

HttpReply refusal(const QString& why)
{
    HttpReply reply;
    reply.error = why;
    return reply;
}
}  // namespace

HttpTransport::HttpTransport(Scheduler& scheduler, const QSslCertificate& trusted)
    : m_scheduler(scheduler), m_tls(QSslConfiguration::defaultConfiguration())
{
    // Set here whatever the process-wide default configuration holds.
    m_tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!trusted.isNull())
        m_tls.addCaCertificate(trusted);
}

HttpTransport::~HttpTransport() = default;

QByteArray HttpTransport::encodeForm(const FormFields& fields)
{
    QByteArray body;
    // The separator goes by the body so far, which cannot be empty after the first field: even an
    // empty key and value add "=". No fields give an empty body.
    for (const auto& [key, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        // toPercentEncoding leaves only letters, digits and "-._~" as they are.
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

QString HttpTransport::withoutQueries(const QString& text)
{
    static const QRegularExpression userInfo(QStringLiteral("(\\b[a-zA-Z][a-zA-Z0-9+.-]*://)[^/\\s@]*@"));
    static const QRegularExpression query(QStringLiteral("(\\b[a-zA-Z][a-zA-Z0-9+.-]*://[^\\s?#]*)[?#]\\S*"));
    QString safe = text;
    safe.replace(userInfo, QStringLiteral("\\1"));
    safe.replace(query, QStringLiteral("\\1"));
    return safe;
}

bool HttpTransport::allows(const QUrl& url, Secrecy secrecy)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // Any other scheme is refused whatever the secrecy, and so is a relative address, whose scheme
    // is empty.
    if (scheme != QLatin1String("http"))
        return false;
    return secrecy == Secrecy::Public || isLoopback(url.host());
}

QNetworkRequest HttpTransport::prepare(const QUrl& url, Secrecy secrecy) const
{
    // allows() checks the first address alone, so the redirect policy must guard the later hops.
    // Same origin means equal scheme, host and port; a public request may move from http to https
    // but not back.
    QNetworkRequest request(url);
    request.setSslConfiguration(m_tls);
    // A secret may follow a redirect only within its own origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         secrecy == Secrecy::Secret ? QNetworkRequest::SameOriginRedirectPolicy
                                                    : QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

Completion<HttpReply> HttpTransport::get(const Lifetime& owner, const QUrl& url, Secrecy secrecy, qint64 replyLimit)
{
    Completion<HttpReply> done;
    if (!allows(url, secrecy)) {
        qCWarning(lcHttp).noquote() << "refused GET" << safeAddress(url) << "(a secret over plain HTTP leaves loopback only)";
        done.set(refusal(QStringLiteral("refused: plain HTTP carrying a secret to a host that is not loopback")));
        return done;
    }
    // Nothing is sent and `done` stays unset, just as when the owner ends later.
    if (!owner.alive())
        return done;
    follow(owner, "GET", m_network.get(prepare(url, secrecy)), replyLimit,
           [done](HttpReply reply) { done.set(std::move(reply)); });
    return done;
}

Completion<HttpReply> HttpTransport::postForm(const Lifetime& owner, const QUrl& url, const FormFields& fields,
                                              Secrecy secrecy)
{
    Completion<HttpReply> done;
    if (!allows(url, secrecy)) {
        qCWarning(lcHttp).noquote() << "refused POST" << safeAddress(url) << "(a secret over plain HTTP leaves loopback only)";
        done.set(refusal(QStringLiteral("refused: plain HTTP carrying a secret to a host that is not loopback")));
        return done;
    }
    if (!owner.alive())
        return done;
    QNetworkRequest request = prepare(url, secrecy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The form has no limit parameter: its reply is held to the JSON size.
    follow(owner, "POST", m_network.post(request, encodeForm(fields)), jsonReplyLimit,
           [done](HttpReply reply) { done.set(std::move(reply)); });
    return done;
}

Completion<PictureReply> HttpTransport::downloadPicture(const Lifetime& owner, const QUrl& url)
{
    Completion<PictureReply> done;
    if (!allows(url, Secrecy::Public)) {
        done.set(PictureReply{0, {}, QStringLiteral("refused: not an http or https address")});
        return done;
    }
    if (!owner.alive())
        return done;
    follow(owner, "GET", m_network.get(prepare(url, Secrecy::Public)), pictureReplyLimit, [done](HttpReply reply) {
        PictureReply picture{reply.status, {}, reply.error};
        if (reply.ok()) {
            // With no format or file name given, the reader goes by the contents. Data it cannot
            // decode leaves a null image, so the status can be 200 while ok() is false.
            QBuffer buffer(&reply.body);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            picture.picture = reader.read();
            if (picture.picture.isNull())
                picture.error = QStringLiteral("not a picture: ") + reader.errorString();
        }
        done.set(std::move(picture));
    });
    return done;
}

void HttpTransport::follow(const Lifetime& owner, const char* verb, QNetworkReply* reply, qint64 replyLimit,
                           std::function<void(HttpReply)> deliver)
{
    // Taken before any redirect changes the reply's address, so the log names the one first asked
    // for.
    const QString address = safeAddress(reply->url());
    ++m_inFlight;
    // A reply that announces or brings more than its kind may hold is cut off as it comes.
    auto oversize = std::make_shared<bool>(false);
    // The total is -1 while the size is unknown, and then the received count alone decides. With a
    // limit of 4194304, an announced 5000000 ends the request at the first progress signal.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, replyLimit, oversize](qint64 received, qint64 total) {
        if (*oversize || (received <= replyLimit && total <= replyLimit))
            return;
        *oversize = true;
        // The flag must be set before this call, because abort() runs the finished handler at once
        // and that handler reads it.
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [this, reply, verb, address, replyLimit, oversize, token = owner.token(), deliver = std::move(deliver)] {
        // Lowered before the owner check, so dropped requests leave the count too.
        --m_inFlight;
        // Deleted later because this code runs inside one of the reply's own signals.
        reply->deleteLater();
        if (!token.alive()) {
            qCDebug(lcHttp).noquote() << verb << address << "dropped: its owner has ended";
            return;
        }
        HttpReply result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Comes before the network error: the abort leaves an error of its own, and the check
        // below keeps a text that is already set.
        if (*oversize)
            result.error = QStringLiteral("refused: the reply is larger than %1 bytes").arg(replyLimit);
        else
            result.body = reply->readAll();
        // The body read above stays in the result, so a caller can still read what came with a
        // 404.
        if (result.error.isEmpty() && reply->error() != QNetworkReply::NoError)
            result.error = withoutQueries(reply->errorString());
        if (result.error.isEmpty())
            qCDebug(lcHttp).noquote() << verb << address << "->" << result.status << result.body.size() << "bytes";
        else
            qCWarning(lcHttp).noquote() << verb << address << "failed:" << result.error;
        deliver(std::move(result));
    });
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [address](const QList<QSslError>& errors) {
        // Never ignored: the request fails with these reasons.
        for (const QSslError& error : errors)
            qCWarning(lcHttp).noquote() << "TLS refused for" << address << ':' << error.errorString();
    });
    m_scheduler.start(owner, abortWithOwner(reply));
}
