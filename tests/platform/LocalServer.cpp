/*
 * Makes throwaway certificates with the openssl command and runs a small server on loopback for
 * the network tests. No routes are registered, so the missing handler receives each request,
 * records it and picks the answer by path.
 */
#include "LocalServer.h"

#include <QBuffer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

TestCertificate TestCertificate::make(const QTemporaryDir& dir, const QString& name)
{
    TestCertificate made;
    made.certificatePath = dir.filePath(name + QStringLiteral(".pem"));
    const QString keyPath = dir.filePath(name + QStringLiteral(".key"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-keyout", keyPath, "-out", made.certificatePath, "-days", "2", "-subj", "/CN=" + name,
                   "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"});
    // Also taken when openssl cannot be started or runs past 20 seconds. The caller then gets a
    // path but a null certificate and key.
    if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0) {
        ADD_FAILURE() << "openssl failed: " << openssl.readAllStandardError().toStdString();
        return made;
    }
    QFile certificate(made.certificatePath), key(keyPath);
    if (certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly)) {
        made.certificate = QSslCertificate(&certificate, QSsl::Pem);
        made.key = QSslKey(&key, QSsl::Ec, QSsl::Pem);
    }
    return made;
}

LocalServer::LocalServer(const TestCertificate* tls) : m_tls(tls != nullptr)
{
    if (tls)
        m_server.sslSetup(tls->certificate, tls->key);
    m_server.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        // Recorded before the answer is chosen, so the 404 counts as well; the body and type are
        // those of the latest request.
        ++requests;
        lastBody = request.body();
        lastContentType = request.value("Content-Type");
        const QString path = request.url().path();
        if (path == QLatin1String("/large")) {
            responder.write(QByteArray(5 * 1024 * 1024, 'x'), "application/json");
        } else if (path == QLatin1String("/missing")) {
            responder.write(QByteArrayLiteral("gone"), "text/plain", QHttpServerResponder::StatusCode::NotFound);
        } else if (path == QLatin1String("/picture")) {
            QImage image(3, 2, QImage::Format_RGB32);
            image.fill(Qt::red);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            responder.write(png, "image/png");
        } else {
            responder.write(QByteArrayLiteral("ok"), "text/plain");
        }
    });
    // Port 0 lets the system pick a free one, so servers can run side by side; listen returns 0 on
    // failure.
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
    EXPECT_NE(m_port, 0);
}

QUrl LocalServer::url(const QString& pathAndQuery) const
{
    // The path is filled in last, so an escape in it such as %20 is not taken for a placeholder.
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? "https" : "http").arg(m_port).arg(pathAndQuery));
}
