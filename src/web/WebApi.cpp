#include "WebApi.h"

#include "GameBase.h"
#include "ShellState.h"


namespace {
/// The web-API base followed by `path`, with `query` percent-encoded ("+" too).
QUrl address(const QString& path, const QList<std::pair<QString, QString>>& query = {})
{
    QString text = ShellState::API_BASE + path;
    for (qsizetype i = 0; i < query.size(); ++i)
        text += (i == 0 ? QLatin1Char('?') : QLatin1Char('&')) + query[i].first + QLatin1Char('=')
              + QString::fromLatin1(QUrl::toPercentEncoding(query[i].second));
    return QUrl(text, QUrl::StrictMode);
}

QString text(const char* latin)
{
    return QString::fromLatin1(latin);
}
}  // namespace

WebApiCall WebApi::googleAdmobConfig()
{
    return {address(text("api/google_admob_config/"), {{text("token"), GameBase::apiToken}}), std::nullopt};
}

WebApiCall WebApi::admobInitialize()
{
    return {address(text("api/admob/initialize/"), {{text("token"), GameBase::apiToken}, {text("sign"), GameBase::sign}}),
            std::nullopt};
}

WebApiCall WebApi::admobReward(const QString& transId)
{
    return {address(text("api/admob/reward"), {{text("transId"), transId}}), std::nullopt};
}

WebApiCall WebApi::iapInitialize()
{
    return {address(text("api/iap/gg/initialize/"), {{text("token"), GameBase::apiToken}, {text("sign"), GameBase::sign}}),
            std::nullopt};
}

WebApiCall WebApi::iapFinish(const QString& appTransId, const QString& ggTransId, const QString& ggProductId,
                             qint64 gold, const QString& purchaseToken)
{
    return {address(text("api/iap/gg/finish")),
            FormFields{{text("appTransId"), appTransId},
                       {text("ggTransId"), ggTransId},
                       {text("ggProductId"), ggProductId},
                       {text("gold"), QString::number(gold)},
                       {text("purchaseToken"), purchaseToken}}};
}

WebApiCall WebApi::paymentCardList()
{
    return {address(text("api/payment/card/list"), {{text("token"), GameBase::apiToken}}), std::nullopt};
}

WebApiCall WebApi::paymentCardCashin(const QString& type, const QString& serial, const QString& value, const QString& code)
{
    return {address(text("api/payment/card/cashin/")),
            FormFields{{text("token"), GameBase::apiToken},
                       {text("type"), type},
                       {text("serial"), serial},
                       {text("sign"), GameBase::sign},
                       {text("value"), value},
                       {text("code"), code}}};
}

WebApiCall WebApi::paymentHistory()
{
    return {address(text("api/payment/history"), {{text("token"), GameBase::apiToken}, {text("sign"), GameBase::sign}}),
            std::nullopt};
}

WebApiCall WebApi::momoInfo(const QString& amount)
{
    return {address(text("api/payment/momo/info")),
            FormFields{{text("token"), GameBase::apiToken},
                       {text("sign"), GameBase::sign},
                       {text("amount"), amount},
                       {text("refresh"), text("false")}}};
}

WebApiCall WebApi::luckySpinExchangeRate()
{
    return {address(text("api/lucky_spin/exchange/rate"), {{text("token"), GameBase::apiToken}}), std::nullopt};
}

WebApiCall WebApi::luckySpinExchange(const QString& amount, const QString& requestId)
{
    FormFields form{{text("token"), GameBase::apiToken}, {text("sign"), GameBase::sign}, {text("amount"), amount}};
    if (!requestId.isEmpty())
        form.append({text("request_id"), requestId});
    return {address(text("api/lucky_spin/exchange/")), form};
}

WebApiCall WebApi::userGetName(const QString& uid)
{
    return {address(text("api/user/get_name/")), FormFields{{text("token"), GameBase::apiToken}, {text("uid"), uid}}};
}

WebApiCall WebApi::userChangeName(qint32 uid, const QString& name)
{
    return {address(text("api/user/change_name")),
            FormFields{{text("token"), GameBase::apiToken}, {text("uid"), QString::number(uid)}, {text("name"), name}}};
}

WebApiCall WebApi::welcomeMessagesConfig()
{
    return {address(text("api/welcome_messages_config")), std::nullopt};
}
