#include "BuildWarpHelper.h"
#include "RequestTable.h"
#include "NetFeedback.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "records/RequestRecords.h"
#include "records/ReplyRecords.h"

using R = Request;

namespace {
taixiuRequest board(qint32 type)
{
    taixiuRequest request;
    request.type = type;
    return request;
}

taixiuRequest dated(qint32 type, const QString& date)
{
    taixiuRequest request = board(type);
    request.date = date;
    return request;
}

void jackpotSuper(Request id, qint16 type, qint64 bet)
{
    if (const std::optional<qint32> stake = RequestTable::fit<qint32>(id, bet)) {
        JackpotSuper<qint32> request;
        request.type = type;
        request.bet = *stake;
        RequestTable::send(id, request);
    }
}
}  // namespace

void WarpRequest::TaiXiuRequest(const taixiuRequest& request) { RequestTable::send(R::TaiXiuRequest, request); }

void WarpRequest::TaiXiuUnsubscribe() { RequestTable::send(R::TaiXiuUnsubscribe, board(24)); }

void WarpRequest::GetListTopSeriWinDaily(const QString& date)
{
    RequestTable::send(R::GetListTopSeriWinDaily, dated(1, date));
}

void WarpRequest::GetListTopSeriWinMount(const QString& date)
{
    RequestTable::send(R::GetListTopSeriWinMount, dated(2, date));
}

void WarpRequest::GetListTopSeriLoseDaily(const QString& date)
{
    RequestTable::send(R::GetListTopSeriLoseDaily, dated(3, date));
}

void WarpRequest::GetListTopSeriLoseMount(const QString& date)
{
    RequestTable::send(R::GetListTopSeriLoseMount, dated(4, date));
}

void WarpRequest::GetHistoryMathTaiXiu(qint32 matchId, qint32 page)
{
    taixiuRequest request = board(6);
    request.match_id = matchId;
    request.page = page;
    RequestTable::send(R::GetHistoryMathTaiXiu, request);
}

void WarpRequest::GetListTopUserRank() { RequestTable::send(R::GetListTopUserRank, board(7)); }

void WarpRequest::GetHistoryUserPlayerTaiXiu() { RequestTable::send(R::GetHistoryUserPlayerTaiXiu, board(222)); }

void WarpRequest::GetListTopUserTaiXiu() { RequestTable::send(R::GetListTopUserTaiXiu, board(223)); }

void WarpRequest::LotteryRequestBet(lotteryBetRequest request)
{
    request.type = 214;
    // An unanswered bet is told as a refused one: the player never waits on a bet that went nowhere.
    BuildWarpHelper::LOTTERY_SetBet(request, [] {
        if (WarpClient* client = WarpClient::wc)
            client->feedback().toast(QStringLiteral("Bạn đã đặt cược thất bại vui lòng đặt cược lại"),
                                     NetFeedback::ToastKind::Notification, Seconds{1});
    });
}

void WarpRequest::JoinJackpotSuper(qint64 bet) { jackpotSuper(R::JoinJackpotSuper, 23, bet); }

void WarpRequest::UnJoinJackpotSuper(qint64 bet) { jackpotSuper(R::UnJoinJackpotSuper, 24, bet); }

void WarpRequest::StartPlayJackpotSuper(qint64 bet) { jackpotSuper(R::StartPlayJackpotSuper, 202, bet); }

void WarpRequest::HistoryJackpotSuper(qint64 bet) { jackpotSuper(R::HistoryJackpotSuper, 221, bet); }

void WarpRequest::RatingJakpotSuper(qint64 bet) { jackpotSuper(R::RatingJakpotSuper, 223, bet); }
