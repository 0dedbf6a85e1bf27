#include "RequestTable.h"
#include "WarpRequest.h"
#include "codes/PayloadTypes.h"
#include "records/PaymentRecords.h"
#include "records/RequestRecords.h"

namespace {
/// An agency request that carries its kind alone.
void agencyKind(Request id, RequestAgent kind)
{
    RequestTable::send(id, typeRequset{.type = static_cast<qint16>(kind)});
}

CashinCardPayment cardPayment(qint32 type, const QString& telcoId)
{
    CashinCardPayment request;
    request.type = type;
    request.telco_id = telcoId;
    return request;
}

template <typename Type>
qint16 walletType(Type type)
{
    return static_cast<qint16>(type);
}
}  // namespace

using R = Request;

void WarpRequest::ListCardPayment() { RequestTable::send(R::ListCardPayment, configRequest{.type = 1}); }

void WarpRequest::ListCashInCardPayment(const QString& telcoId)
{
    RequestTable::send(R::ListCashInCardPayment, cardPayment(2, telcoId));
}

void WarpRequest::SendCardToSever(const QString& telcoId, const QString& serial, const QString& pin, qint64 amount)
{
    CashinCardPayment request = cardPayment(3, telcoId);
    request.card_serial = serial;
    request.card_pin = pin;
    request.amount = amount;
    RequestTable::send(R::SendCardToSever, request);
}

void WarpRequest::HistoryCashInPayment() { RequestTable::send(R::HistoryCashInPayment, configRequest{.type = 4}); }

void WarpRequest::VerifyUser() { RequestTable::send(R::VerifyUser, configRequest{.type = 5}); }

void WarpRequest::ListCardCashOutPayment() { RequestTable::send(R::ListCardCashOutPayment, configRequest{.type = 6}); }

void WarpRequest::ListCashOutCardPayment(const QString& telcoId)
{
    RequestTable::send(R::ListCashOutCardPayment, cardPayment(7, telcoId));
}

void WarpRequest::GetOTPCashOut(qint32 telcoId, qint64 cardValue)
{
    if (const std::optional<qint32> amount = RequestTable::fit<qint32>(R::GetOTPCashOut, cardValue))
        RequestTable::send(R::GetOTPCashOut, GetOTPCashIn{.type = 8, .telco_id = telcoId, .amount = *amount});
}

void WarpRequest::SubmitCashOutPaymentCard(const QString& transId, const QString& otp)
{
    RequestTable::send(R::SubmitCashOutPaymentCard, AccuracyPhoneResquest{.type = 9, .otp = otp, .trans_id = transId});
}

void WarpRequest::GetMoneyWallet()
{
    RequestTable::send(R::GetMoneyWallet, typeRequset{.type = walletType(RequestWallet::GET_WALLET)});
}

void WarpRequest::SendMoneyToWallet(qint64 amount, const QString& requestId)
{
    RequestTable::send(R::SendMoneyToWallet, MoneyWallet{.type = walletType(RequestWallet::INPUT_WALLET),
                                                         .amount = amount, .request_id = requestId});
}

void WarpRequest::GetOTPWallet(qint64 amount)
{
    ::GivingWinToUser request;
    request.type = walletType(RequestWallet::OUTPUT_WALLET_OPT);
    request.amount = amount;
    RequestTable::send(R::GetOTPWallet, request);
}

void WarpRequest::WithdrawWalletToGame(const QString& otp, const QString& transId)
{
    const OTP_SellWinFromAgent request{
        .type = walletType(RequestWallet::OUTPUT_WALLET_TO_GAME), .trans_id = transId, .otp = otp};
    RequestTable::send(R::WithdrawWalletToGame, request);
}

void WarpRequest::TransferGold(qint32 userId, qint64 amount, const QString& message, const QString& requestId)
{
    if (const std::optional<qint32> sent = RequestTable::fit<qint32>(R::TransferGold, amount))
        RequestTable::send(R::TransferGold, transferRequest{.userId = userId, .amount = *sent, .message = message,
                                                            .request_id = requestId});
}

void WarpRequest::GetHistoryCashOutAgent()
{
    RequestTable::send(R::GetHistoryCashOutAgent, typeRequset{.type = walletType(RequestAgent::GET_CASHOUT_HISTORY)});
}

void WarpRequest::CardTopup(const QString& serial, const QString& pin, const QString& provider)
{
    RequestTable::send(R::CardTopup, topupRequest{.serial = serial, .pin = pin, .provider = provider});
}

void WarpRequest::IapTopup(const QString& item, const QString& transId, const QString& transDate,
                           const QString& packageName, const QString& productId, const QString& token,
                           const QString& provider, const QString& receipt)
{
    const iapRequest request{.item = item,
                             .transId = transId,
                             .transDate = transDate,
                             .packageName = packageName,
                             .productId = productId,
                             .token = token,
                             .provider = provider,
                             .receipt = receipt};
    RequestTable::send(R::IapTopup, request);
}

void WarpRequest::GetKoinExchange() { RequestTable::send(R::GetKoinExchange); }

void WarpRequest::GetSMSConfig() { RequestTable::send(R::GetSMSConfig); }

void WarpRequest::GetCardProviderConfig() { RequestTable::send(R::GetCardProviderConfig); }

void WarpRequest::ConvertGoldToCoin(qint32 userId, qint64 amount, const QString& message)
{
    if (const std::optional<qint32> sent = RequestTable::fit<qint32>(R::ConvertGoldToCoin, amount))
        RequestTable::send(R::ConvertGoldToCoin,
                           transferRequest{.userId = userId, .amount = *sent, .message = message});
}

void WarpRequest::CheckShowIconAgent() { agencyKind(R::CheckShowIconAgent, RequestAgent::CHECK_SHOW_ICON); }

void WarpRequest::ConvertCashInWin() { agencyKind(R::ConvertCashInWin, RequestAgent::CONVERT_CASHIN_WIN); }

void WarpRequest::ConvertCashOutWin() { agencyKind(R::ConvertCashOutWin, RequestAgent::CONVERT_CASHOUT_WIN); }

void WarpRequest::GetListAgent() { agencyKind(R::GetListAgent, RequestAgent::LIST_AGENTS); }
