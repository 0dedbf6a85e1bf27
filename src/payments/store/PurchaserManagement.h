#pragma once
#include "Component.h"
#include "PaymentRecords.h"
#include "StorePurchases.h"

#include <QPointer>
#include <QStringList>
#include <optional>

/// The store page's seller: each pack is bought through the device's store,
/// wrapped in two web-API calls: the initialise call gives the purchase an
/// application transaction id before the store sells it, the finish call
/// hands the store's transaction and receipt to the portal, which credits it.
/// A purchase is completed at the store only once the finish succeeds; until
/// then the store keeps it and reports it again at the next start, when it is
/// finished under a fresh application id. One purchase at a time.
class PurchaserManagement : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList kProductIDs MEMBER kProductIDs)
    Q_PROPERTY(QStringList rewardProductIDs MEMBER rewardProductIDs)

public:
    using Component::Component;

    /// The device's store, wired by the app; none on a device without one.
    static void setStore(StorePurchases* store) { m_StoreController = store; }
    static StorePurchases* store() { return m_StoreController; }

    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController && m_StoreController->isInitialized(); }
    Q_INVOKABLE void BuyProductIDEvent(const QString& productID);
    void SubmitBuyProducID();
    void InitializeGoogleBillRequest();
    void BuyProductID(const QString& productId);
    /// The reward sent as "gold" beside `result`, by its place in `kProductIDs`; empty for none.
    QString getRewardProductID(const QString& result) const;
    /// Store transactions are restored on Apple platforms only; elsewhere there is nothing to restore.
    void RestorePurchases();

    void OnInitializeFailed(const QString& error);
    void ProcessPurchase(const StorePurchase& purchase);
    void OnPurchaseFailed(const QString& product, const QString& failureReason);

    QStringList kProductIDs;
    QStringList rewardProductIDs;
    std::optional<QString> kProductIdCurrent;
    std::optional<InitializeIAP> initializeIAP;

    /// Whether a finish is running or waiting.
    bool finishing() const { return !m_toFinish.isEmpty(); }

protected:
    void created() override;
    void started() override { InitializePurchasing(); }

private:
    Routine initialiseThenBuy(QString productId);
    Routine finishAll();
    /// The finish call for one purchase: true when the portal took it.
    Routine FinishGoogleBillRequest(QString appTransId, StorePurchase purchase, std::shared_ptr<bool> taken,
                                    std::shared_ptr<QString> why);
    Routine freshAppTransId(std::shared_ptr<QString> id);
    static void tell(const QString& text);

    static inline StorePurchases* m_StoreController = nullptr;
    QList<StorePurchase> m_toFinish;
    RoutineHandle m_finisher;
};
