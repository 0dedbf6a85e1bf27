#pragma once
#include "ServicePanel.h"
#include "StorePurchases.h"

#include <QList>

class Engine;
class QQuickItem;

/// The store on a desktop: a purchase asks the player to confirm, then
/// reports a fresh transaction id and a receipt that names it. A reported
/// purchase stays pending until completed, as in a real store.
class DesktopStorePurchases : public StorePurchases {
public:
    DesktopStorePurchases(Engine& engine, QQuickItem* overlay);

    Completion<bool> initialize(const QStringList& consumableIds) override;
    bool isInitialized() const override { return m_initialized; }
    bool offers(const QString& productId) const override;
    void purchase(const QString& productId) override;
    void complete(const StorePurchase& purchase) override;

    QList<StorePurchase> pending() const { return m_pending; }

private:
    void confirmCurrent();
    void cancelCurrent();

    ServicePanel m_panel;
    Lifetime m_life;
    QStringList m_products;
    QString m_buying;
    QList<StorePurchase> m_pending;
    bool m_initialized = false;
};
