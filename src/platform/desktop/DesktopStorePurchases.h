#pragma once
#include "ServicePanel.h"
#include "StorePurchases.h"

#include <QList>
#include <QUrl>

class Engine;
class HttpTransport;
class QQuickItem;

/// The store on a desktop: a purchase asks the player to confirm, then
/// reports its transaction id and receipt. With a store page these come from
/// it (a POST of "productId", answered with {"transactionId", "receipt"});
/// without one the stand-in makes them itself. A reported purchase stays
/// pending until completed, as in a real store; with a file the pending ones
/// outlive a restart and are reported again at the next initialisation.
class DesktopStorePurchases : public StorePurchases {
public:
    struct Options {
        HttpTransport* http = nullptr;
        QUrl storePage;
        /// Where the unfinished purchases are kept, for the owner's eyes alone; none keeps them in memory.
        QString pendingFile;
    };
    DesktopStorePurchases(Engine& engine, QQuickItem* overlay, Options options);
    DesktopStorePurchases(Engine& engine, QQuickItem* overlay) : DesktopStorePurchases(engine, overlay, Options()) {}

    Completion<bool> initialize(const QStringList& consumableIds) override;
    bool isInitialized() const override { return m_initialized; }
    bool offers(const QString& productId) const override;
    void purchase(const QString& productId) override;
    void complete(const StorePurchase& purchase) override;

    QList<StorePurchase> pending() const { return m_pending; }

private:
    void confirmCurrent();
    void cancelCurrent();
    Routine buyAtStorePage(QString productId);
    void bought(const StorePurchase& purchase);
    void loadPending();
    void savePending() const;

    Engine& m_engine;
    Options m_options;
    ServicePanel m_panel;
    Lifetime m_life;
    QStringList m_products;
    QString m_buying;
    QList<StorePurchase> m_pending;
    bool m_initialized = false;
};
