/*
 * Sells packs through the device's store and has the portal credit them. A tap reserves
 * kProductIdCurrent, fetches a transaction into initializeIAP and then calls the store. The
 * store's purchase event puts the purchase in m_toFinish, which a single finishAll() routine works
 * through one by one. The reservation and the transaction are dropped together when the purchase
 * ends, fails or cannot begin, because a leftover reservation would block every later tap.
 */
#include "PurchaserManagement.h"

#include "HttpRequestHelper.h"
#include "WebApi.h"
#include "ZODIR.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPurchases, "halvex.payments.store")

void PurchaserManagement::tell(const QString& text)
{
    ZODIR::ShowMessage({.TitleText = QStringLiteral("Thông Báo"), .ContentText = text});
}

// Listeners are attached here, apart from the initialisation that started() runs, because the
// store may report purchases kept from an earlier run once it starts.
void PurchaserManagement::created()
{
    if (!m_StoreController)
        return;
    whileAlive(m_StoreController->purchased, [this](const StorePurchase& purchase) { ProcessPurchase(purchase); });
    whileAlive(m_StoreController->purchaseFailed,
               [this](const QString& product, const QString& why) { OnPurchaseFailed(product, why); });
}

void PurchaserManagement::InitializePurchasing()
{
    // Does nothing without a store or when it is already initialised, so repeated calls are
    // harmless.
    if (!m_StoreController || IsInitialized())
        return;
    const Completion<bool> ready = m_StoreController->initialize(kProductIDs);
    if (ready.isReady() && !ready.value())
        OnInitializeFailed(QStringLiteral("the store is not available"));
}

void PurchaserManagement::BuyProductIDEvent(const QString& productID)
{
    if (!kProductIDs.contains(productID))
        return;
    // One purchase at a time: a second tap must not take the first one's place.
    if (kProductIdCurrent || finishing()) {
        tell(QStringLiteral("Giao dịch trước đang được xử lý, vui lòng đợi trong giây lát"));
        return;
    }
    // Reserved before the portal is asked, so a second tap during the wait is refused above.
    kProductIdCurrent = productID;
    SubmitBuyProducID();
}

void PurchaserManagement::SubmitBuyProducID()
{
    if (kProductIdCurrent && kProductIDs.contains(*kProductIdCurrent))
        InitializeGoogleBillRequest();
}

void PurchaserManagement::InitializeGoogleBillRequest()
{
    start(initialiseThenBuy(*kProductIdCurrent));
}

// The id is taken by value because the routine outlives the call that started it, and
// kProductIdCurrent, where it came from, may be reset meanwhile.
Routine PurchaserManagement::initialiseThenBuy(QString productId)
{
    const HttpRequestHelper<InitializeIAP> helper;
    bool failed = false;
    Routine request = WebApi::iapInitialize().send(helper, [&failed] { failed = true; }, {});
    co_await request;
    // A failed request is treated like a missing reply, so both end in the general message below.
    const auto reply = failed ? std::nullopt : helper.getValue();
    // The store sells only under a transaction the portal opened.
    if (!reply || reply->status != 0 || reply->data.appTransId.isEmpty()) {
        kProductIdCurrent.reset();
        tell(reply && !reply->message.isEmpty() ? reply->message
                                                : QStringLiteral("Không mở được giao dịch, vui lòng thử lại sau"));
        co_return;
    }
    // Stored before the store is called, because finishAll() looks here for the id once the
    // purchase is reported.
    initializeIAP = reply;
    BuyProductID(productId);
}

void PurchaserManagement::BuyProductID(const QString& productId)
{
    if (IsInitialized() && m_StoreController->offers(productId)) {
        m_StoreController->purchase(productId);
        return;
    }
    // Both are cleared so that the next tap is not turned away as a purchase in progress.
    kProductIdCurrent.reset();
    initializeIAP.reset();
    tell(QStringLiteral("Gói này hiện không bán trên cửa hàng"));
}

QString PurchaserManagement::getRewardProductID(const QString& result) const
{
    const qsizetype at = kProductIDs.indexOf(result);
    // The two lists are matched by position, and the reward list may be shorter. With products {a,
    // b} and rewards {"100", "250"}, b gives "250"; with rewards {"100"} it gives an empty string.
    return at >= 0 && at < rewardProductIDs.size() ? rewardProductIDs[at] : QString();
}

void PurchaserManagement::RestorePurchases()
{
    // The store of this platform keeps no transactions to restore.
}

void PurchaserManagement::OnInitializeFailed(const QString& error)
{
    qCWarning(lcPurchases).noquote() << "the store did not start:" << error;
}

void PurchaserManagement::ProcessPurchase(const StorePurchase& purchase)
{
    if (!kProductIDs.contains(purchase.productId)) {
        // Not sold here: nothing to credit, and the store may let it go.
        m_StoreController->complete(purchase);
        return;
    }
    // The store can report one transaction more than once. An entry stays queued while it is being
    // finished, so a repeat arriving in that time is dropped too.
    for (const StorePurchase& queued : std::as_const(m_toFinish))
        if (queued.transactionId == purchase.transactionId)
            return;
    m_toFinish.append(purchase);
    // A running routine picks up the new entry by itself, since it tests the queue again after
    // each purchase.
    if (!m_finisher.running())
        m_finisher = start(finishAll());
}

Routine PurchaserManagement::finishAll()
{
    while (!m_toFinish.isEmpty()) {
        // A copy, not a reference: ProcessPurchase() may append during the waits below and move
        // the list's storage.
        const StorePurchase purchase = m_toFinish.first();
        // The id opened for this very product, or a fresh one for a purchase reported again.
        auto appTransId = std::make_shared<QString>();
        if (initializeIAP && kProductIdCurrent == purchase.productId)
            *appTransId = initializeIAP->data.appTransId;
        else
            co_await freshAppTransId(appTransId);
        auto taken = std::make_shared<bool>(false);
        auto why = std::make_shared<QString>();
        // Without an id the finish call is skipped and taken stays false, so the purchase is not
        // completed at the store.
        if (!appTransId->isEmpty())
            co_await FinishGoogleBillRequest(*appTransId, purchase, taken, why);
        // Removed only after the waits. Until then finishing() is true and new purchases are
        // refused. Additions go to the end, so the first entry is still this one.
        m_toFinish.removeFirst();
        if (kProductIdCurrent == purchase.productId) {
            kProductIdCurrent.reset();
            initializeIAP.reset();
        }
        if (*taken)
            m_StoreController->complete(purchase);
        else
            tell((why->isEmpty() ? QString() : *why + QStringLiteral(". "))
                 + QStringLiteral("Giao dịch chưa được ghi nhận, hệ thống sẽ thử lại ở lần mở sau."));
    }
}

// Leaves the id empty when the request fails or is refused, which finishAll() takes as a reason to
// skip the finish call.
Routine PurchaserManagement::freshAppTransId(std::shared_ptr<QString> id)
{
    const HttpRequestHelper<InitializeIAP> helper;
    bool failed = false;
    Routine request = WebApi::iapInitialize().send(helper, [&failed] { failed = true; }, {});
    co_await request;
    const auto reply = failed ? std::nullopt : helper.getValue();
    if (reply && reply->status == 0)
        *id = reply->data.appTransId;
}

Routine PurchaserManagement::FinishGoogleBillRequest(QString appTransId, StorePurchase purchase,
                                                     std::shared_ptr<bool> taken, std::shared_ptr<QString> why)
{
    const HttpRequestHelper<MessageRequest<QString>> helper;
    bool failed = false;
    // A product without a reward, or with one that is not a number, gives 0 here.
    const qint64 gold = getRewardProductID(purchase.productId).toLongLong();
    Routine request = WebApi::iapFinish(appTransId, purchase.transactionId, purchase.productId, gold, purchase.receipt)
                          .send(helper, [&failed] { failed = true; }, {});
    purchase.receipt.clear();
    co_await request;
    const auto reply = failed ? std::nullopt : helper.getValue();
    *taken = reply && reply->status == 0;
    // Only a refusal by the portal gives a reason. With no reply it stays empty, and the player
    // sees just the general text.
    if (reply && reply->status != 0)
        *why = reply->message;
}

void PurchaserManagement::OnPurchaseFailed(const QString& product, const QString& failureReason)
{
    // A failure of some other product must not release the purchase in progress. This comes before
    // the cancel test because a cancelled purchase has to free the seller as well.
    if (kProductIdCurrent == product) {
        kProductIdCurrent.reset();
        initializeIAP.reset();
    }
    if (failureReason == QLatin1String("UserCancelled"))
        return;
    qCInfo(lcPurchases).noquote() << "a purchase of" << product << "failed:" << failureReason;
    tell(QStringLiteral("Mua không thành công (%1), vui lòng thử lại sau").arg(failureReason));
}
