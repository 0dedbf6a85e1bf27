/*
 * Ties a phone number to the player's account: a one-time code is requested for the number through
 * ZODIR, and the typed code is then sent for checking through WarpRequest. Show() clears the
 * fields and subscribes to the replies before the popup opens, and FillData() picks the first step
 * from the player record. Replies and reported request failures meet in
 * Wc_OnUserVerityMobileDone(), which leads to OnVerifyTokenDone() once the number is confirmed.
 * That method stops listening, closes the popup and updates the shared player record. Resends are
 * held back by a countdown that frame() drives.
 */
#include "PopupVerifyPhone.h"

#include "Engine.h"
#include "GameBase.h"
#include "HttpRequest.h"
#include "SubmitFormExtend.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "menu/PopupUserInfo.h"
#include "requests/WarpRequest.h"

#include <cmath>

namespace {
using Code = WarpResponseResultCode;
}

void PopupVerifyPhone::created()
{
    whileAlive(getTokenButton->clicked, [this] { GetToken(); });
    whileAlive(requestButton->clicked, [this] { RequestOTP(); });
    whileAlive(verifyTokenButton->clicked, [this] { VerifyTokenOTP(); });
    countDown->setVisible(false);
    // The user info popup is an optional property, unlike the others, so it is checked before each
    // use.
    if (popupUserInfo)
        whileAlive(popupUserInfo->verifyRequested, [this] { Show(); });
}

// The head ends in an unfinished "√ Tặng 500 ", so the currency name completes that line before
// the list of benefits shared by both steps.
QString PopupVerifyPhone::note(const char* head)
{
    return QString::fromUtf8(head) + GameBase::MONEY_CASH.name
           + QStringLiteral(" khi xác thực thành công\n√ Khôi phục mật khẩu khi bạn quên\n√ Kích hoạt tính năng doi "
                            "thuong\n(mỗi tài khoản xác thực 01 số điện thoại duy nhất)");
}

void PopupVerifyPhone::Show()
{
    mobileInputField->setText(QString());
    tokenInputField->setText(QString());
    listen();
    anim->Show([this] { FillData(); }, {});
}

void PopupVerifyPhone::listen()
{
    // Both subscriptions hang on this one lifetime, which is ended on success and when the
    // component is deactivated.
    m_listening.renew();
    if (WarpClient* client = WarpClient::wc)
        client->OnUserVerityMobileDone.subscribe(m_listening,
                                                 [this](WarpResponseResultCode status, const std::shared_ptr<BaseData>& data) {
                                                     Wc_OnUserVerityMobileDone(status, data);
                                                 });
    // A code request that never came back fails here, not in the registration's reply.
    HttpRequest::OnRequestOTPFailed.subscribe(m_listening, [this](WarpResponseResultCode status) {
        // A failed request has no data to pass on. Without data the handler never takes its
        // success branch, so the status goes to the switch that explains the failure.
        Wc_OnUserVerityMobileDone(status, nullptr);
    });
}

void PopupVerifyPhone::FillData()
{
    // A missing player record counts as having no number and opens the phone step; a number
    // already on record opens the code step directly.
    const bool hasMobile = ZODIR::me && !ZODIR::me->mobile.isEmpty();
    selectStep(hasMobile ? 1 : 0);
    noteStep1->setMarkup(note("<color=#FFFFFF>Miễn phí xác thực số điện thoại và nhận được:</color>\n\n√ Tặng 500 "));
    noteStep2->setMarkup(
        note("<color=#FFFFFF>Nhập mã xác thực (OTP) từ tin nhắn để xác thực và nhận được:</color>\n\n√ Tặng 500 "));
}

void PopupVerifyPhone::selectStep(int step)
{
    phoneStep->setVisible(step == 0);
    codeStep->setVisible(step == 1);
}

int PopupVerifyPhone::step() const { return codeStep->isVisible() ? 1 : 0; }

void PopupVerifyPhone::GetToken()
{
    if (!SubmitFormExtend::ValidatePhoneNumber(mobileInputField, QStringLiteral("Số điện thoại"), false))
        return;
    UIToast::ShowLoading(QString(), 0);
    // Kept apart from the field, since resends and the final record use the number the code was
    // requested for, even if the field is edited afterwards.
    mobile = mobileInputField->text().trimmed();
    if (ZODIR* shell = ZODIR::instance())
        shell->RequestOTP(mobile);
    // The code step is shown without waiting for the request to finish; a failure reported later
    // appears as a notification over it.
    OnGetTokenDone();
}

void PopupVerifyPhone::OnGetTokenDone()
{
    selectStep(1);
    UIToast::Hide();
}

void PopupVerifyPhone::RequestOTP()
{
    // With a limit of 3, the first and second resend disable the button and start the countdown,
    // while the third hides the button and starts none. Show() does not reset the count, so it
    // carries over when the popup is opened again.
    ++_count;
    if (ZODIR* shell = ZODIR::instance())
        shell->RequestOTP(mobile);
    if (_count < resendLimit) {
        requestButton->setInteractable(false);
        countDown->setVisible(true);
        requestFrames(true);
    } else {
        requestButton->setVisible(false);
    }
}

void PopupVerifyPhone::frame()
{
    // A disabled button is the sign that a countdown is running, so an enabled one stops the
    // frames.
    if (requestButton->interactable()) {
        requestFrames(false);
        return;
    }
    // The time left is cut to whole seconds: it reads 60 at the start, 59 after half a second, and
    // 0 during the last second.
    countDown->setText(QString::number(static_cast<int>(std::trunc(resendWait - _time))));
    _time += engine().clock().deltaTime();
    if (resendWait - _time < 0) {
        countDown->setVisible(false);
        requestButton->setInteractable(true);
        // Cleared here so that the next resend waits the full 60 seconds again.
        _time = 0;
        requestFrames(false);
    }
}

void PopupVerifyPhone::VerifyTokenOTP()
{
    if (!SubmitFormExtend::ValidateString(tokenInputField, SubmitFormExtend::oneTimeCode, false))
        return;
    UIToast::ShowLoading(QString(), 0);
    WarpRequest::UserVerifyPhone(1, QString(), tokenInputField->text().trimmed());
}

void PopupVerifyPhone::Wc_OnUserVerityMobileDone(WarpResponseResultCode status, const std::shared_ptr<BaseData>& data)
{
    if (status == Code::SUCCESS && data) {
        // One reply serves both stages: type 0 answers the request for a code, and any other type
        // means the code was accepted.
        if (data->type == 0)
            OnGetTokenDone();
        else
            OnVerifyTokenDone();
        return;
    }
    UIToast::Hide();
    switch (status) {
    // An account that is already verified ends like a fresh success, which brings the local record
    // up to date.
    case Code::USER_HAS_VERIFIED:
        OnVerifyTokenDone();
        break;
    case Code::MOBILE_VERIFIED_OTHER:
        UIToast::ShowNotification(QStringLiteral("Số điện thoại này đã được xác thực trên một tài khoản khác!"));
        break;
    case Code::INVALID_OTP_CODE:
        UIToast::ShowNotification(QStringLiteral("Mã OTP không đúng, vui lòng thử lại"));
        break;
    default:
        UIToast::ShowNotification(QStringLiteral("Xác thực số điện thoại thất bại!\nMã lỗi: ") + nameOf(status));
        break;
    }
}

void PopupVerifyPhone::OnVerifyTokenDone()
{
    UIToast::Hide();
    // Listening stops before the closing animation, so a late second reply cannot run this path
    // again and repeat the messages.
    m_listening.end();
    // The number the code went to; a popup opened on the code step sent none, so the record's stays.
    const QString verifiedMobile = !mobile.isEmpty() ? mobile : (ZODIR::me ? ZODIR::me->mobile : QString());
    anim->Hide([this, verifiedMobile] {
        if (ZODIR::me) {
            ZODIR::me->verified = 1;
            ZODIR::me->mobile = verifiedMobile;
        }
        ZODIR::isVerified = true;
        // The user info popup is refreshed only if it already holds a player's data, and only
        // after the record above has its new values.
        if (popupUserInfo && ZODIR::me && popupUserInfo->userData())
            popupUserInfo->FillData(ZODIR::me);
        UIToast::ShowNotification(QStringLiteral("Xác thực số điện thoại thành công!"));
        ZODIR::ShowMessage({.TitleText = QStringLiteral("Xác thực số điện thoại thành công"),
                            .ContentText = QStringLiteral("Chúc mừng bạn xác thực tài khoản thành công +%1 ")
                                               .arg(reward)
                                           + GameBase::MONEY_CASH.name});
    });
}
