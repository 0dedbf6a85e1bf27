#include "MesItemView.h"

#include "UIToast.h"
#include "WarpClient.h"
#include "requests/WarpRequest.h"

void MesItemView::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnClaimRewardDone,
                    [this](WarpResponseResultCode status, const auto&) { Wc_OnClaimRewardDone(status); });
}

void MesItemView::Claim()
{
    // A second tap asks again: the server books the reward once and answers the repeat as claimed.
    m_pending = true;
    UIToast::ShowLoading(QString());
    WarpRequest::ClaimReward(mes.type, QString::number(mes.id));
}

void MesItemView::Wc_OnClaimRewardDone(WarpResponseResultCode status)
{
    // Only the reply to this mail's claim: the other rewards answer on the same code.
    if (!std::exchange(m_pending, false))
        return;
    using Code = WarpResponseResultCode;
    switch (status) {
    case Code::SUCCESS:
        UIToast::ShowNotification(QStringLiteral("Nhận thưởng thành công...!"));
        // The claimed mail comes back as a plain one.
        WarpRequest::GetMessages();
        break;
    case Code::ALREADY_CLAIMED: UIToast::ShowNotification(QStringLiteral("Bạn đã nhận thưởng...!")); break;
    default: UIToast::ShowNotification(QStringLiteral("Nhận thưởng thất bại...!")); break;
    }
}
