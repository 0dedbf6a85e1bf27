#include "RequestTable.h"
#include "WarpRequest.h"
#include "codes/PayloadTypes.h"
#include "records/AgencyRequests.h"
#include "records/PaymentRecords.h"
#include "records/RequestRecords.h"

// The agency's trading requests: each names its kind in "type", and its reply
// comes back under the same type.

namespace {
constexpr qint16 kind(RequestAgent type) { return static_cast<qint16>(type); }
}  // namespace

using R = Request;

void WarpRequest::GetAgentDetail(qint32 agentId)
{
    RequestTable::send(R::GetAgentDetail, agentRequest{.type = kind(RequestAgent::GET_AGENT_DETAIL), .agent_id = agentId});
}

void WarpRequest::GetHistoryCashInAgent()
{
    RequestTable::send(R::GetHistoryCashInAgent, typeRequset{.type = kind(RequestAgent::GET_CASHIN_HISTORY)});
}

void WarpRequest::BuyWinFromAgent(qint32 agentId, qint64 amount, const QString& requestId)
{
    RequestTable::send(R::BuyWinFromAgent, agentAmountRequest{.type = kind(RequestAgent::BUY_WIN), .agent_id = agentId,
                                                              .amount = amount, .request_id = requestId});
}

void WarpRequest::SellWinFromAgent(qint32 agentId, qint64 amount, const QString& bankName, const QString& bankBranch,
                                   const QString& accountNumber, const QString& accountHolder)
{
    RequestTable::send(R::SellWinFromAgent, sellWinRequest{.type = kind(RequestAgent::SELL_WIN),
                                                           .agent_id = agentId,
                                                           .amount = amount,
                                                           .bank_name = bankName,
                                                           .bank_branch = bankBranch,
                                                           .bank_account_no = accountNumber,
                                                           .bank_account_name = accountHolder});
}

void WarpRequest::SendOTP_SellWinAgent(const QString& otp, const QString& transId)
{
    RequestTable::send(R::SendOTP_SellWinAgent,
                       OTP_SellWinFromAgent{.type = kind(RequestAgent::SELL_WIN_OTP), .trans_id = transId, .otp = otp});
}

void WarpRequest::GivingWinToUser(qint32 userId, qint64 amount, const QString& message, const QString& requestId)
{
    RequestTable::send(R::GivingWinToUser, givingWinRequest{.type = kind(RequestAgent::GIVING_WIN), .user_id = userId,
                                                            .amount = amount, .message = message,
                                                            .request_id = requestId});
}

void WarpRequest::GetListCountryAgents()
{
    RequestTable::send(R::GetListCountryAgents, typeRequset{.type = kind(RequestAgent::LIST_AGENT_COUNTRY)});
}

void WarpRequest::GetDetailListAgentCountry(qint32 parentId)
{
    RequestTable::send(R::GetDetailListAgentCountry,
                       agentCountryRequest{.type = kind(RequestAgent::LIST_AGENT_COUNTRY_DETAIL), .parent_id = parentId});
}

void WarpRequest::GetListCurrency()
{
    RequestTable::send(R::GetListCurrency, typeRequset{.type = kind(RequestAgent::LIST_CURRENCY)});
}

void WarpRequest::SellXuToAgent(qint32 agentId, qint64 amount, const QString& requestId)
{
    RequestTable::send(R::SellXuToAgent, agentAmountRequest{.type = kind(RequestAgent::SELL_XU_TO_AGENT),
                                                            .agent_id = agentId, .amount = amount,
                                                            .request_id = requestId});
}
