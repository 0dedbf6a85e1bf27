#pragma once
#include "Event.h"
#include "Routine.h"

#include <QString>
#include <QStringList>

/// A purchase the store reports: what its server-side check needs.
struct StorePurchase {
    QString productId;
    QString transactionId;
    QString receipt;
};

/// The app store's purchase service, for consumable products.
class StorePurchases {
public:
    virtual ~StorePurchases() = default;
    /// Registers the consumables on sale; completes with whether the store is ready.
    /// Purchases that were reported but never completed are reported again.
    virtual Completion<bool> initialize(const QStringList& consumableIds) = 0;
    virtual bool isInitialized() const = 0;
    /// Whether the store offers `productId` for purchase now.
    virtual bool offers(const QString& productId) const = 0;
    /// Starts buying; the outcome comes as `purchased` or `purchaseFailed`.
    virtual void purchase(const QString& productId) = 0;
    /// Tells the store that a reported purchase has been handled and can be consumed.
    virtual void complete(const StorePurchase& purchase) = 0;

    Event<StorePurchase> purchased;
    /// The product and the reason.
    Event<QString, QString> purchaseFailed;
};
