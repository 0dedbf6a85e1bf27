/*
 * Supplies a certificate and its key from two PEM files, making a new pair when the files cannot
 * be used. loadOrMake() first tries read(); if that gives nothing, make() builds and signs a pair
 * in memory and save() writes both texts. The files are then read again, so the caller gets a new
 * identity by the same path and checks as an old one.
 */
#include "PortalCertificate.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QDateTime>
#include <functional>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {
// About ten years; after that read() turns the certificate down and loadOrMake() replaces it.
constexpr long validDays = 3650;
const char* const subject = "Halvex practice portal";

// Wraps the free function in a type, so the pointer needs no deleter passed in and releases its
// object on each early return.
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;
using Bio = Owned<BIO, BIO_free_all>;

// Adds one extension from its textual value. The certificate stands as both issuer and subject
// because it signs itself, and the "hash" value is worked out from its public key, so the key must
// be set before this is called.
bool extend(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext() stores a copy, so this one is freed whether or not adding succeeded.
    X509_EXTENSION_free(extension);
    return added;
}

// Runs `write` on a memory buffer and returns the text; an empty result means failure.
QByteArray pem(const std::function<int(BIO*)>& write)
{
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1)
        return {};
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // `data` points into the buffer that `bio` frees on return, so the bytes are copied out here.
    return QByteArray(data, int(size));
}

/// A P-256 key and a certificate for it, signed by itself, as PEM texts.
std::optional<std::pair<QByteArray, QByteArray>> make()
{
    Key key(EVP_EC_gen("P-256"));
    Certificate certificate(X509_new());
    if (!key || !certificate)
        return std::nullopt;
    unsigned char serial[8];
    if (RAND_bytes(serial, sizeof serial) != 1)
        return std::nullopt;
    // The first byte is the most significant one, so clearing its top bit, such as 0xF3 to 0x73,
    // keeps the number within 63 bits.
    serial[0] &= 0x7f;  // a positive serial number
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    // The value is written into the certificate's own serial field; `number` stays ours to free,
    // and BN_free() accepts null.
    const bool serialSet = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    // This name belongs to the certificate and must not be freed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The chain stops at the first failure, and its order matters. Version 2 denotes X.509 v3,
    // which extensions need. The start lies an hour back for clocks that run behind, and the end
    // is 3650 * 24 * 3600 = 315360000 seconds ahead, which fits a 32-bit long. The issuer is
    // copied from the subject once that is filled in, and signing comes last because the signature
    // covers all the rest.
    const bool made = serialSet && X509_set_version(certificate.get(), 2) == 1
        && X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600)
        && X509_gmtime_adj(X509_getm_notAfter(certificate.get()), validDays * 24 * 3600)
        && X509_set_pubkey(certificate.get(), key.get()) == 1
        && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(subject), -1,
                                      -1, 0) == 1
        && X509_set_issuer_name(certificate.get(), name) == 1
        && extend(certificate.get(), NID_basic_constraints, "critical,CA:TRUE")
        && extend(certificate.get(), NID_subject_key_identifier, "hash")
        && extend(certificate.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1")
        && X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0;
    if (!made)
        return std::nullopt;
    QByteArray certificateText = pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); });
    QByteArray keyText = pem([&](BIO* bio) {
        // With no cipher given the key is written without a passphrase, and read() supplies none.
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    if (certificateText.isEmpty() || keyText.isEmpty())
        return std::nullopt;
    return std::pair{certificateText, keyText};
}

bool save(const QString& path, const QByteArray& text, QFileDevice::Permissions permissions)
{
    // QSaveFile replaces the target only at commit(), so a failed write leaves the former file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    return file.commit() && QFile::setPermissions(path, permissions);
}

std::optional<PortalCertificate> read(const QString& certificatePath, const QString& keyPath)
{
    QFile certificateFile(certificatePath), keyFile(keyPath);
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The key is parsed as an EC key, to match the curve make() uses; a key of another kind comes
    // out null and is refused below.
    PortalCertificate read{QSslCertificate(certificateFile.readAll(), QSsl::Pem),
                           QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem), certificatePath};
    // An expired certificate counts as a missing one, which is what leads to its renewal.
    if (read.certificate.isNull() || read.key.isNull() || read.certificate.expiryDate() < QDateTime::currentDateTimeUtc())
        return std::nullopt;
    return read;
}
}  // namespace

std::optional<PortalCertificate> PortalCertificate::loadOrMake(const QString& folder, QString* error)
{
    const QDir dir(folder);
    const QString certificatePath = dir.absoluteFilePath(QStringLiteral("certificate.pem"));
    const QString keyPath = dir.absoluteFilePath(QStringLiteral("certificate.key"));
    if (auto existing = read(certificatePath, keyPath))
        return existing;
    const auto made = make();
    if (!made) {
        *error = QStringLiteral("the certificate could not be made");
        return std::nullopt;
    }
    // make() returns the certificate first and the key second. The key file is for its owner
    // alone, while the certificate can be read by others, who need it to trust the portal.
    if (!QDir().mkpath(folder) || !save(keyPath, made->second, QFile::ReadOwner | QFile::WriteOwner)
        || !save(certificatePath, made->first, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther)) {
        *error = QStringLiteral("the certificate could not be written to %1").arg(folder);
        return std::nullopt;
    }
    return read(certificatePath, keyPath);
}
