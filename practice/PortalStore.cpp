/*
 * Sells the store's products and turns their receipts into Xu. storeInitialize ties a fresh
 * appTransId to a player, storePage issues a transaction id with a signed receipt, and storeFinish
 * brings the two together: it finds the player by the appTransId, checks the receipt and credits
 * the amount. All signing rests on the key in m_storeKey, which storeKey loads or makes on demand;
 * receiptHolds only reads it, so storeKey has to run first.
 */
#include "PortalPayments.h"

#include "SameBytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QUuid>

Q_DECLARE_LOGGING_CATEGORY(lcPayments)

// The store's side of a purchase, as a device store and its server check
// stand: the store page sells a product and hands back its transaction id
// and a receipt signed with the portal's key; the web API's finish credits a
// purchase only for a receipt that the key signed, for the product it names,
// once per store transaction, by its own price list.

namespace {
struct Product {
    const char* id;
    qint64 xu;
};
// Both the sale and the credit read this table, so a product taken out of it can no longer be
// finished, even with a receipt signed earlier.
constexpr Product products[] = {{"xu_pack_1", 1'000'000}, {"xu_pack_2", 2'000'000}, {"xu_pack_3", 3'000'000}};
// Must stay a multiple of 4, since storeKey fills the key in 32-bit words. A key file of another
// size is not accepted.
constexpr int keyBytes = 32;

// HMAC-SHA256 written as 64 hex digits, so it holds no dot and can follow one in a receipt. Qt
// takes the message before the key, the reverse of the order here.
QByteArray signature(const QByteArray& key, const QByteArray& payload)
{
    return QMessageAuthenticationCode::hash(payload, key, QCryptographicHash::Sha256).toHex();
}

}  // namespace

// 0 means there is no such product, and the callers here test for it, so a listed amount has to be
// above 0.
qint64 PortalPayments::storeCredit(const QString& productId)
{
    for (const Product& product : products)
        if (productId == QLatin1String(product.id))
            return product.xu;
    return 0;
}

QByteArray PortalPayments::storeKey()
{
    // After the first call the key comes from memory; a change to the file during the run has no
    // effect.
    if (!m_storeKey.isEmpty())
        return m_storeKey;
    // Made at the first start and kept for the owner's eyes alone, so receipts signed before a restart still hold.
    const QString path = QDir(m_parts.dataDir).filePath(QStringLiteral("store-key"));
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray key = existing.readAll();
        // A file of any other length is passed over and a new key is made, after which receipts
        // signed with an earlier key no longer hold.
        if (key.size() == keyBytes)
            return m_storeKey = key;
    }
    QByteArray key(keyBytes, Qt::Uninitialized);
    // Drawn from the operating system's random source. The count is in 32-bit words: 32 / 4 = 8.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), keyBytes / 4);
    QDir().mkpath(m_parts.dataDir);
    // QSaveFile puts the file in place only on commit, so a broken write leaves no half key
    // behind. If writing fails, the new key still serves from memory until the program ends.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(key) != key.size() || !out.commit()
        || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        qCWarning(lcPayments) << "the store's key is kept for this run only";
    return m_storeKey = key;
}

// The receipt is the base64url payload, a dot and the signature. The signature covers the encoded
// text, so it can be checked without rebuilding the same JSON.
std::pair<QString, QString> PortalPayments::storePurchase(const QString& productId)
{
    const QString transactionId = QStringLiteral("GPA.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray payload = QJsonDocument(QJsonObject{{QStringLiteral("productId"), productId},
                                                         {QStringLiteral("transactionId"), transactionId}})
                                   .toJson(QJsonDocument::Compact)
                                   .toBase64(QByteArray::Base64UrlEncoding);
    return {transactionId, QString::fromLatin1(payload + '.' + signature(storeKey(), payload))};
}

// The signature is checked before the payload is decoded. Both ids must then match, or a receipt
// for xu_pack_1 could be posted as xu_pack_3 and earn 3'000'000 instead of 1'000'000.
bool PortalPayments::receiptHolds(const QString& receipt, const QString& productId, const QString& transactionId) const
{
    const QByteArray text = receipt.toLatin1();
    // Neither base64url nor hex contains a dot, so the first one is the separator. Without a dot
    // the index is -1, and 0 means an empty payload.
    const qsizetype dot = text.indexOf('.');
    if (dot <= 0 || m_storeKey.isEmpty())
        return false;
    const QByteArray payload = text.left(dot);
    if (!sameBytes(signature(m_storeKey, payload), text.mid(dot + 1)))
        return false;
    const QJsonObject said = QJsonDocument::fromJson(QByteArray::fromBase64(payload, QByteArray::Base64UrlEncoding)).object();
    return said.value(QLatin1String("productId")).toString() == productId
           && said.value(QLatin1String("transactionId")).toString() == transactionId;
}

PortalPayments::Answer PortalPayments::storePage(const Form& form)
{
    const QString productId = field(form, "productId");
    // An unknown product ends here, before anything is signed for it.
    if (storeCredit(productId) == 0)
        return {404, reply(1, QStringLiteral("Sản phẩm không tồn tại"))};
    const auto [transactionId, receipt] = storePurchase(productId);
    return {200, QJsonDocument(QJsonObject{{QStringLiteral("transactionId"), transactionId},
                                           {QStringLiteral("receipt"), receipt}})
                     .toJson(QJsonDocument::Compact)};
}

// The appTransId is the one link from this call to storeFinish, which takes the player from it and
// not from the posted form.
PortalPayments::Answer PortalPayments::storeInitialize(const Form& form, bool tokenGranted)
{
    const QString username = playerOf(form, tokenGranted);
    if (username.isEmpty())
        return {200, reply(1, QStringLiteral("Phiên làm việc không hợp lệ, vui lòng đăng nhập lại"))};
    const QString appTransId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_appTransactions.insert(appTransId, username);
    return {200, reply(0, {}, {{QStringLiteral("appTransId"), appTransId}})};
}

PortalPayments::Answer PortalPayments::storeFinish(const Form& form)
{
    const QString username = m_appTransactions.value(field(form, "appTransId"));
    const QString productId = field(form, "ggProductId"), transactionId = field(form, "ggTransId");
    const QString receipt = field(form, "purchaseToken");
    if (username.isEmpty())
        return {200, reply(1, QStringLiteral("Giao dịch không hợp lệ"))};
    // Loads the key for receiptHolds, which refuses everything while m_storeKey is empty. This
    // matters after a restart, when a finish may arrive before this run has sold anything.
    storeKey();
    // The price list is the portal's: the "gold" the client posts is not read.
    const qint64 xu = storeCredit(productId);
    if (xu == 0 || transactionId.isEmpty() || !receiptHolds(receipt, productId, transactionId))
        return {200, reply(3, QStringLiteral("Hoá đơn không hợp lệ"))};
    const std::optional<AccountBook::Account> account = m_parts.book.find(username);
    if (!account)
        return {200, reply(1, QStringLiteral("Giao dịch không hợp lệ"))};
    const QByteArray receiptHash = QCryptographicHash::hash(receipt.toLatin1(), QCryptographicHash::Sha256);
    const auto result = credit(username,
                               {account->id, QStringLiteral("store"), transactionId, xu, AccountBook::storeTopUp, receiptHash},
                               true);
    if (result == AccountBook::PaymentResult::Refused)
        return {200, reply(1, QStringLiteral("Không thể ghi nhận giao dịch"))};
    // Dropped only now, so that after a refused receipt or booking the client can post the finish
    // again with the same appTransId.
    m_appTransactions.remove(field(form, "appTransId"));
    // A purchase credited before is done too: the store may consume it.
    return {200, reply(0, result == AccountBook::PaymentResult::Booked ? QStringLiteral("Nạp thành công")
                                                                        : QStringLiteral("Giao dịch đã được ghi nhận"))};
}
