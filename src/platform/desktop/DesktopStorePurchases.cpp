/*
 * Sells one product at a time: purchase opens the panel, and a confirmation either makes the
 * purchase on the spot or asks the store page for it. Both ways end in bought, which records the
 * purchase in m_pending, saves the list and raises purchased. The record stays until complete
 * removes it, and initialize raises whatever is still there. m_buying holds the product from the
 * question to its outcome and blocks a second purchase meanwhile.
 */
#include "DesktopStorePurchases.h"

#include "Engine.h"
#include "HttpTransport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUuid>

Q_LOGGING_CATEGORY(lcStore, "halvex.store")

DesktopStorePurchases::DesktopStorePurchases(Engine& engine, QQuickItem* overlay, Options options)
    : m_engine(engine), m_options(std::move(options)), m_panel(engine, overlay)
{
    m_panel.confirmed.subscribe(m_life, [this](const QString&) { confirmCurrent(); });
    m_panel.cancelled.subscribe(m_life, [this] { cancelCurrent(); });
    // Only read here; initialize reports them, so listeners have the time between the two to
    // subscribe.
    loadPending();
}

Completion<bool> DesktopStorePurchases::initialize(const QStringList& consumableIds)
{
    m_products = consumableIds;
    m_initialized = true;
    Completion<bool> done;
    done.set(true);
    // Walks a copy, because a listener may call complete while it handles the event, and that
    // removes entries from m_pending. The events are raised before the caller gets the completion
    // back.
    for (const StorePurchase& unfinished : QList<StorePurchase>(m_pending))
        purchased.raise(unfinished);
    return done;
}

bool DesktopStorePurchases::offers(const QString& productId) const
{
    // The product list is filled by initialize, so a purchase before it fails as
    // ProductUnavailable.
    return m_initialized && m_products.contains(productId);
}

void DesktopStorePurchases::purchase(const QString& productId)
{
    if (!offers(productId)) {
        purchaseFailed.raise(productId, QStringLiteral("ProductUnavailable"));
        return;
    }
    if (!m_buying.isEmpty()) {
        purchaseFailed.raise(productId, QStringLiteral("ExistingPurchasePending"));
        return;
    }
    m_buying = productId;
    m_panel.open({QStringLiteral("Xác nhận mua"), QStringLiteral("Mua gói %1?").arg(productId), QStringLiteral("Mua"),
                  QStringLiteral("Huỷ"), {}});
}

void DesktopStorePurchases::complete(const StorePurchase& purchase)
{
    // Matched by transaction id alone, so two purchases of the same product are finished
    // separately. An unknown id removes nothing.
    m_pending.removeIf([&](const StorePurchase& p) { return p.transactionId == purchase.transactionId; });
    savePending();
}

void DesktopStorePurchases::confirmCurrent()
{
    m_panel.close();
    if (m_options.http && m_options.storePage.isValid()) {
        // m_buying stays set while the page is asked, so another purchase is refused as
        // ExistingPurchasePending until the reply is in.
        m_engine.scheduler().start(m_life, buyAtStorePage(m_buying));
        return;
    }
    StorePurchase made;
    // Takes the product and frees the slot in one step, so a listener of purchased can start the
    // next purchase at once.
    made.productId = std::exchange(m_buying, {});
    made.transactionId = QStringLiteral("DESKTOP.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    made.receipt = QString::fromUtf8(QJsonDocument(QJsonObject{{"store", "desktop"},
                                                               {"productId", made.productId},
                                                               {"transactionId", made.transactionId}})
                                         .toJson(QJsonDocument::Compact));
    bought(made);
}

Routine DesktopStorePurchases::buyAtStorePage(QString productId)
{
    Completion<HttpReply> asked = m_options.http->postForm(m_life, m_options.storePage,
                                                           {{QStringLiteral("productId"), productId}},
                                                           HttpTransport::Secrecy::Secret);
    const HttpReply reply = co_await asked;
    // Freed before either outcome is raised, so a listener can buy again from its handler. The
    // routine goes on with its own copy of the product id.
    m_buying.clear();
    const QJsonObject sold = QJsonDocument::fromJson(reply.body).object();
    StorePurchase made{productId, sold.value(QLatin1String("transactionId")).toString(),
                       sold.value(QLatin1String("receipt")).toString()};
    // Absent fields read as empty strings: a successful reply with a transaction id but no receipt
    // still counts as a failed purchase, and nothing is recorded.
    if (!reply.ok() || made.transactionId.isEmpty() || made.receipt.isEmpty()) {
        qCWarning(lcStore) << "the store page sold nothing: HTTP" << reply.status;
        purchaseFailed.raise(productId, QStringLiteral("PurchasingUnavailable"));
        co_return;
    }
    bought(made);
}

void DesktopStorePurchases::bought(const StorePurchase& purchase)
{
    // Recorded and saved before it is announced. A listener that calls complete at once must find
    // the entry; added afterwards, it would stay pending and be reported again. If the app stops
    // in between, the saved entry is raised at the next initialize.
    m_pending << purchase;
    savePending();
    qCInfo(lcStore) << "desktop purchase of" << purchase.productId << "confirmed";
    purchased.raise(purchase);
}

void DesktopStorePurchases::cancelCurrent()
{
    // The product is taken out first, because the event needs its id while the slot must already
    // be free for a new purchase.
    const QString product = std::exchange(m_buying, {});
    m_panel.close();
    purchaseFailed.raise(product, QStringLiteral("UserCancelled"));
}

void DesktopStorePurchases::loadPending()
{
    QFile file(m_options.pendingFile);
    if (m_options.pendingFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    // A file that does not read as a list of purchases is treated as absent.
    for (const QJsonValue& entry : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject kept = entry.toObject();
        StorePurchase purchase{kept.value(QLatin1String("productId")).toString(),
                               kept.value(QLatin1String("transactionId")).toString(),
                               kept.value(QLatin1String("receipt")).toString()};
        // complete finds a purchase by its transaction id, so an entry without one could not be
        // told from others like it. An empty receipt is let through.
        if (!purchase.productId.isEmpty() && !purchase.transactionId.isEmpty())
            m_pending << purchase;
    }
}

void DesktopStorePurchases::savePending() const
{
    if (m_options.pendingFile.isEmpty())
        return;
    QJsonArray kept;
    for (const StorePurchase& purchase : m_pending)
        kept.append(QJsonObject{{QStringLiteral("productId"), purchase.productId},
                                {QStringLiteral("transactionId"), purchase.transactionId},
                                {QStringLiteral("receipt"), purchase.receipt}});
    const QByteArray text = QJsonDocument(kept).toJson(QJsonDocument::Compact);
    // Written beside itself and moved into place, readable by its owner alone.
    QSaveFile out(m_options.pendingFile);
    // Without the fallback, open fails where no temporary file can be made, instead of writing
    // over the old list in place. An interrupted save then leaves the previous list whole.
    out.setDirectWriteFallback(false);
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const bool opened = out.open(QIODevice::WriteOnly);
    // Narrowed while the file is still empty, so the receipts are not written under wider
    // permissions first.
    if (opened)
        out.setPermissions(ownerOnly);
    // The order matters: commit is reached only after a full write, and a short one drops the
    // temporary file and keeps the old list. The last step runs with the new list already in
    // place, so a warning from it does not mean the list was lost.
    if (!opened || out.write(text) != text.size() || !out.commit()
        || !QFile::setPermissions(m_options.pendingFile, ownerOnly))
        qCWarning(lcStore) << "the unfinished purchases could not be kept";
}
