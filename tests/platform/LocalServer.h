#pragma once
#include <QByteArray>
#include <QHttpServer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>
#include <QUrl>

/// A self-signed certificate for 127.0.0.1 and localhost, made when asked.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    QString certificatePath;
    /// Made with the openssl command into `dir`; null on failure.
    static TestCertificate make(const QTemporaryDir& dir, const QString& name = QStringLiteral("portal"));
};

/// An HTTP or HTTPS server on loopback that records what it was sent.
/// "/picture" answers a small PNG, "/missing" 404, "/large" 5 MiB of text;
/// every other path answers "ok".
class LocalServer {
public:
    explicit LocalServer(const TestCertificate* tls = nullptr);
    QUrl url(const QString& pathAndQuery) const;

    int requests = 0;
    QByteArray lastBody;
    QByteArray lastContentType;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
    bool m_tls = false;
};
