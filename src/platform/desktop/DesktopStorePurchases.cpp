#include "DesktopStorePurchases.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUuid>

Q_LOGGING_CATEGORY(lcStore, "halvex.store")

DesktopStorePurchases::DesktopStorePurchases(Engine& engine, QQuickItem* overlay) : m_panel(engine, overlay)
{
    m_panel.confirmed.subscribe(m_life, [this](const QString&) { confirmCurrent(); });
    m_panel.cancelled.subscribe(m_life, [this] { cancelCurrent(); });
}

Completion<bool> DesktopStorePurchases::initialize(const QStringList& consumableIds)
{
    m_products = consumableIds;
    m_initialized = true;
    Completion<bool> done;
    done.set(true);
    for (const StorePurchase& unfinished : QList<StorePurchase>(m_pending))
        purchased.raise(unfinished);
    return done;
}

bool DesktopStorePurchases::offers(const QString& productId) const
{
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
    m_pending.removeIf([&](const StorePurchase& p) { return p.transactionId == purchase.transactionId; });
}

void DesktopStorePurchases::confirmCurrent()
{
    StorePurchase bought;
    bought.productId = std::exchange(m_buying, {});
    bought.transactionId = QStringLiteral("DESKTOP.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bought.receipt = QString::fromUtf8(QJsonDocument(QJsonObject{{"store", "desktop"},
                                                                 {"productId", bought.productId},
                                                                 {"transactionId", bought.transactionId}})
                                           .toJson(QJsonDocument::Compact));
    m_panel.close();
    m_pending << bought;
    qCInfo(lcStore) << "desktop purchase of" << bought.productId << "confirmed";
    purchased.raise(bought);
}

void DesktopStorePurchases::cancelCurrent()
{
    const QString product = std::exchange(m_buying, {});
    m_panel.close();
    purchaseFailed.raise(product, QStringLiteral("UserCancelled"));
}
