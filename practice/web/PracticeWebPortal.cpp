/*
 * Runs an HTTPS server on loopback and sends its requests through one method, handle(), which
 * records them, finds an endpoint by exact path and writes the reply. Tests can change the outcome
 * for a path with setBehaviour(), close the port, or hold replies back until releaseWithheld().
 * The constructor chooses the account store and enters the routes; start() then obtains the
 * certificate and the port. Addresses and the settings file depend on that port, so they are of
 * use only after start() has succeeded.
 */
#include "PracticeWebPortal.h"

#include "SocialPicture.h"

#include <QAbstractHttpServer>
#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

/// The HTTP server that hands every request to the portal, with the socket, so
/// that the portal can also close a connection or leave it unanswered.
class PracticeWebPortal::Server : public QAbstractHttpServer {
public:
    explicit Server(PracticeWebPortal& portal) : m_portal(portal) {}

    // makeResponder() is protected in the base class; this passes it on to handle(), which belongs
    // to the portal.
    static QHttpServerResponder responder(const QHttpServerRequest& request, QTcpSocket* socket)
    {
        return makeResponder(request, socket);
    }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        // True means the request is dealt with, so the server does nothing more with it.
        return m_portal.handle(request, socket);
    }
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

private:
    // A plain reference is enough because the portal owns this server.
    PracticeWebPortal& m_portal;
};

// A reply already worked out, with the responder that can still send it.
struct PracticeWebPortal::Withheld {
    QHttpServerResponder responder;
    Reply reply;
};

namespace {
QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    // Other methods share one name, so on a known GET or POST path they are answered with 405.
    default:
        return "OTHER";
    }
}

/// An URL-encoded form, in its order; "+" reads as a blank, as forms say.
QList<std::pair<QString, QString>> readForm(const QByteArray& body)
{
    QList<std::pair<QString, QString>> form;
    for (QByteArray pair : body.split('&')) {
        // Skips the empty pieces of an empty body or of "a=1&&b=2".
        if (pair.isEmpty())
            continue;
        // Must come before percent-decoding, or an encoded plus would be lost: "a+b%2Bc" becomes
        // "a b+c".
        pair.replace('+', ' ');
        const qsizetype equals = pair.indexOf('=');
        // Only the first "=" divides, so "t=a=b" gives "a=b" for "t"; a pair without one is a key
        // with an empty value.
        const QByteArray key = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        form.append({QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value)});
    }
    return form;
}

void send(QHttpServerResponder& responder, int status, const QByteArray& body, const QByteArray& type)
{
    responder.write(body, type, static_cast<QHttpServerResponder::StatusCode>(status));
}

const QByteArray maintenancePage =
    QByteArrayLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Bảo trì</title></head>"
                      "<body><h1>Hệ thống đang bảo trì</h1></body></html>");
}  // namespace

PracticeWebPortal::PracticeWebPortal(Options options) : m_options(std::move(options))
{
    // m_accounts does not own what it points to: a store passed in by the host has to outlive the
    // portal.
    if (m_options.accounts) {
        m_accounts = m_options.accounts;
    } else {
        m_ownAccounts = std::make_unique<MemoryAccounts>();
        m_accounts = m_ownAccounts.get();
    }
    routes();
}

// Defined here, where Server and Withheld are complete types, as their unique_ptrs need for
// deletion.
PracticeWebPortal::~PracticeWebPortal() = default;

bool PracticeWebPortal::start()
{
    // A second call keeps the running server and its port.
    if (m_server)
        return true;
    m_certificate = PortalCertificate::loadOrMake(m_options.dataDir, &m_error);
    if (!m_certificate)
        return false;
    m_server = std::make_unique<Server>(*this);
    // TLS has to be set up before listening, so that no connection is taken without it.
    m_server->sslSetup(m_certificate->certificate, m_certificate->key);
    m_port = m_server->listen(QHostAddress::LocalHost, m_options.port);
    // listen() reports failure as port 0. Dropping the server lets a later start() try again
    // instead of returning early.
    if (m_port == 0) {
        m_error = m_options.port == 0 ? QStringLiteral("cannot listen on loopback")
                                      : QStringLiteral("cannot listen on loopback port %1").arg(m_options.port);
        m_server.reset();
        return false;
    }
    return true;
}

void PracticeWebPortal::setGameServer(const QString& host, quint16 port)
{
    m_gameHost = host;
    m_gamePort = port;
}

QUrl PracticeWebPortal::url(const QString& path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path));
}

QString PracticeWebPortal::writeSettings(const QString& file) const
{
    const QString path = file.isEmpty() ? QDir(m_options.dataDir).absoluteFilePath(QStringLiteral("settings.json")) : file;
    // The addresses contain the current port, so with a free port the file has to be written anew
    // after each start.
    const QJsonObject settings{
        {QStringLiteral("configUrl"), configUrl().toString()},
        {QStringLiteral("apiBase"), apiBase().toString()},
        {QStringLiteral("bundleUrl"), bundleUrl().toString()},
        {QStringLiteral("locationUrl"), locationUrl().toString()},
        {QStringLiteral("reachabilityUrl"), reachabilityUrl().toString()},
        {QStringLiteral("apiKey"), m_options.apiKey},
        {QStringLiteral("apiSecret"), m_options.apiSecret},
        {QStringLiteral("deviceCheckPhrase"), m_options.deviceCheckPhrase},
        {QStringLiteral("trustedCertificate"), certificatePath()},
        {QStringLiteral("tester"), m_options.tester},
        {QStringLiteral("socialLoginUrl"), socialTokenUrl().toString()},
        {QStringLiteral("socialPictureUrl"), url(QStringLiteral("/social/")).toString()},
        {QStringLiteral("storeUrl"), url(QStringLiteral("/store/purchase")).toString()},
    };
    // It holds the portal's credentials: for its owner's eyes only.
    QSaveFile out(path);
    const QByteArray text = QJsonDocument(settings).toJson();
    // The certificate path is empty until start() has loaded one, and testing it first leaves an
    // existing file untouched. A write that fails before commit() also keeps the former file.
    if (certificatePath().isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()
        || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        return {};
    return path;
}

void PracticeWebPortal::setBehaviour(const QString& path, Behaviour behaviour)
{
    // Takes effect only for a registered path asked with its own method; 404 and 405 replies and
    // social pictures are not affected.
    m_behaviours.insert(path, behaviour);
}

bool PracticeWebPortal::refuseConnections(bool refuse)
{
    if (!m_server || m_server->servers().isEmpty())
        return false;
    QTcpServer* listener = m_server->servers().first();
    if (refuse) {
        // Only the listening stops: connections already accepted stay open.
        listener->close();
        return true;
    }
    // Uses the port of the first start, so addresses handed out earlier work again. It fails if
    // another program has taken the port meanwhile, and the isListening() test makes a repeated
    // call succeed.
    return listener->isListening() || listener->listen(QHostAddress::LocalHost, m_port);
}

void PracticeWebPortal::releaseWithheld()
{
    // Moving the list out first empties m_withheld, so no request is answered twice. Replies go
    // out in the order the requests came.
    auto withheld = std::move(m_withheld);
    for (auto& held : withheld)
        send(held->responder, held->reply.status, held->reply.body, held->reply.type);
}

int PracticeWebPortal::count(const QString& path) const
{
    return int(std::count_if(m_received.cbegin(), m_received.cend(), [&](const Received& r) { return r.path == path; }));
}

void PracticeWebPortal::route(const char* method, const char* path, Route route)
{
    // The path alone is the key: a second route for the same path replaces the first, even when
    // its method differs.
    m_routes.insert(QString::fromLatin1(path), Endpoint{QByteArray(method), std::move(route)});
}

QString PracticeWebPortal::value(const Form& form, const char* name)
{
    // The first field of that name wins, and an absent field looks the same as an empty one.
    for (const auto& [key, value] : form)
        if (key == QLatin1String(name))
            return value;
    return {};
}

bool PracticeWebPortal::handle(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString path = request.url().path();
    const QByteArray method = methodName(request.method());
    // Recorded before the outcome is decided, so count() includes requests that are refused,
    // withheld or unknown. A GET's query is not kept, only its path and body.
    m_received.append({method, path, request.body()});
    Reply reply;
    const auto endpoint = m_routes.constFind(path);
    static const QRegularExpression socialPicturePath(QStringLiteral("^/social/([0-9]{1,32})/picture$"));
    // Tested ahead of the route table because the user id is part of the path, which an exact
    // lookup cannot match. Another method on such a path falls through to the lookup below.
    if (const QRegularExpressionMatch picture = socialPicturePath.match(path); picture.hasMatch() && method == "GET") {
        reply = socialPicture(picture.captured(1));
    } else if (endpoint == m_routes.cend()) {
        reply = {404, QByteArrayLiteral("{\"status\":404,\"message\":\"Không tìm thấy\"}")};
    } else if (endpoint->method != method) {
        reply = {405, QByteArrayLiteral("{\"status\":405,\"message\":\"Phương thức không được hỗ trợ\"}")};
    } else {
        // GET fields come from the query and those of other methods from the body; both keep their
        // order and end up decoded.
        const Form form = method == "GET" ? request.query().queryItems(QUrl::FullyDecoded) : readForm(request.body());
        switch (m_behaviours.value(path, Behaviour::Answer)) {
        case Behaviour::Refuse:
            // Drops the connection without a reply; returning true keeps the server from writing
            // one of its own.
            socket->abort();
            return true;
        case Behaviour::Fail500:
            // The route is not run here or for Html, so a failed request changes none of the
            // portal's state.
            reply = {500, QByteArrayLiteral("{\"status\":500,\"message\":\"Lỗi máy chủ\"}")};
            break;
        case Behaviour::Html:
            reply = {200, maintenancePage, "text/html; charset=utf-8"};
            break;
        case Behaviour::Withhold:
            // The route runs now, so its effects, such as a new account, take place at once; only
            // the sending waits. The stored responder keeps the request answerable after this
            // method returns.
            m_withheld.push_back(std::make_unique<Withheld>(Withheld{Server::responder(request, socket), endpoint->route(form)}));
            return true;
        case Behaviour::Answer:
            reply = endpoint->route(form);
            break;
        }
    }
    QHttpServerResponder responder = Server::responder(request, socket);
    send(responder, reply.status, reply.body, reply.type);
    return true;
}

void PracticeWebPortal::keepLog(const ErrorLogEntry& entry)
{
    // The entry in memory is kept even if the file cannot be opened.
    m_errorLog.append(entry);
    QFile file(QDir(m_options.dataDir).absoluteFilePath(QStringLiteral("error-log.jsonl")));
    if (file.open(QIODevice::Append)) {
        const QJsonObject line{{QStringLiteral("use"), entry.use},
                               {QStringLiteral("method"), entry.method},
                               {QStringLiteral("mess"), entry.mess},
                               {QStringLiteral("date"), entry.date}};
        // Compact JSON escapes line breaks inside strings, so each entry takes exactly one line.
        file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    }
}

PracticeWebPortal::Reply PracticeWebPortal::socialPicture(const QString& userId) const
{
    // Only an account the token page issued a token for has a picture; the size asked is the one drawn.
    if (!m_socialTokens.contains(userId))
        return {404, QByteArrayLiteral("{\"status\":404,\"message\":\"Không tìm thấy\"}")};
    // Drawn from the id at each request; nothing is stored.
    return {200, SocialPicture::draw(userId), "image/bmp"};
}

QString PracticeWebPortal::field(const FormFields& form, const char* name)
{
    // The same first-match lookup as value(), open to hosts that add routes of their own.
    for (const auto& [key, value] : form)
        if (key == QLatin1String(name))
            return value;
    return {};
}
