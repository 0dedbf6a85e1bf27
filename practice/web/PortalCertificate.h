#pragma once
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <optional>

/// The portal's own TLS identity: a self-signed certificate for localhost and
/// 127.0.0.1, made once in the portal's data folder and read back ever after.
/// Clients trust it by the file the settings name.
struct PortalCertificate {
    QSslCertificate certificate;
    QSslKey key;
    QString certificatePath;

    /// Reads the certificate in `folder`, or makes one there; none, with the
    /// reason in `error`, when neither works.
    static std::optional<PortalCertificate> loadOrMake(const QString& folder, QString* error);
};
