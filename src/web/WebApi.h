#pragma once
#include "HttpRequestHelper.h"
#include "PaymentRecords.h"
#include "ReplyRecords.h"
#include "SocialRecords.h"

#include <QString>
#include <QUrl>
#include <optional>

/// One call of the web API: its address and, for a POST, its form.
struct WebApiCall {
    QUrl url;
    std::optional<FormFields> form;

    /// Starts `helper` on this call: a POST when there is a form, a GET otherwise.
    template <typename T>
    Routine send(const HttpRequestHelper<T>& helper, HttpRequestHelperBase::Action callbackFail,
                 HttpRequestHelperBase::Action callbackFinish) const
    {
        return form ? helper.IPostRequest(url, *form, std::move(callbackFail), std::move(callbackFinish))
                    : helper.IGetRequest(url, std::move(callbackFail), std::move(callbackFinish));
    }
};

/// The endpoints of the web API, under the web-API base of the shell. The API
/// token and the login's signature are added here; query values are
/// percent-encoded like form values. Each is read as the type named beside it.
namespace WebApi {
/// MessageRequest<GoogleAdmobConfigData>
WebApiCall googleAdmobConfig();
/// InitializeAdmob
WebApiCall admobInitialize();
/// text
WebApiCall admobReward(const QString& transId);
/// InitializeIAP
WebApiCall iapInitialize();
/// text
WebApiCall iapFinish(const QString& appTransId, const QString& ggTransId, const QString& ggProductId, qint64 gold,
                     const QString& purchaseToken);
/// MessageRequest<DataCard>
WebApiCall paymentCardList();
/// MessageRequest<QString>; `code` is the card's secret code.
WebApiCall paymentCardCashin(const QString& type, const QString& serial, const QString& value, const QString& code);
/// MessageRequest<QList<HistoryModel>>
WebApiCall paymentHistory();
/// MessageRequest<MoMoData>
WebApiCall momoInfo(const QString& amount);
/// MessageRequest<GetExchangeRate>
WebApiCall luckySpinExchangeRate();
/// MessageRequest<QString>; `requestId` names the exchange once, so that one sent again is booked once.
WebApiCall luckySpinExchange(const QString& amount, const QString& requestId = {});
/// MessageRequest<GetUserName>
WebApiCall userGetName(const QString& uid);
/// MessageRequest<QString>
WebApiCall userChangeName(qint32 uid, const QString& name);
/// MessageRequest<MessagesTips>
WebApiCall welcomeMessagesConfig();
}  // namespace WebApi
