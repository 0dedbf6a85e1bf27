/*
 * Confirms a phone number with a one-time code. GetOTP sends the number, the reply keeps a
 * transaction id and may swap the request button for the code field, and Submit sends the code
 * with that id. The reply subscription is renewed on activation and ended on deactivation.
 */
#include "AccuracyPhone.h"

#include "UIToast.h"
#include "WarpClient.h"
#include "requests/WarpRequest.h"

void AccuracyPhone::activated()
{
    AddListener();
    inputFieldOTP->setVisible(false);
    btSubmit->setVisible(false);
}

void AccuracyPhone::AddListener()
{
    m_listening.renew();
    if (WarpClient* client = WarpClient::wc)
        client->OnGetOTPAccuracyPhoneDone.subscribe(
            m_listening, [this](const std::shared_ptr<DataCardPayment<DataAccuracyPhone>>& data,
                                const std::function<void()>& action) { OnGetOTPAccuracyPhoneDone(data, action); });
}

void AccuracyPhone::RemoveListener() { m_listening.end(); }

void AccuracyPhone::GetOTP()
{
    const QString phone = inputFieldPhone->text().trimmed();
    if (phone.isEmpty()) {
        UIToast::Show(QStringLiteral("Số điện thoại không được để trống!"), UIToast::ToastType::Warning, 2);
        return;
    }
    WarpRequest::SendPhoneToServer(phone);
}

void AccuracyPhone::OnGetOTPAccuracyPhoneDone(const std::shared_ptr<DataCardPayment<DataAccuracyPhone>>& data,
                                              const std::function<void()>&)
{
    if (!data || !data->success)
        return;
    // Kept before the event check, since Submit must send this id along with the code.
    tran_id = data->data.trans_id;
    // A successful reply can still keep the player out of the event; the code field then stays
    // hidden.
    if (!data->data.can_join_event)
        return;
    inputFieldOTP->setVisible(true);
    btSubmit->setVisible(true);
    btGetOTP->setVisible(false);
}

void AccuracyPhone::Submit()
{
    const QString otp = inputFieldOTP->text().trimmed();
    if (otp.isEmpty()) {
        UIToast::Show(QStringLiteral("Hãy điền thông tin OTP mà bạn đã nhận!"), UIToast::ToastType::Warning, 2);
        return;
    }
    WarpRequest::SendOTP_SubmitPhone(otp, tran_id);
}
