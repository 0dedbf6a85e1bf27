#include "PopupUpdatePass.h"

#include "PopupUserInfo.h"
#include "SubmitFormExtend.h"
#include "UIToast.h"
#include "requests/WarpRequest.h"

void PopupUpdatePass::created()
{
    PopupUserInfo::passwordForm = [self = QPointer<PopupUpdatePass>(this)] {
        if (self)
            self->Show();
    };
}

void PopupUpdatePass::destroying() { PopupUserInfo::passwordForm = nullptr; }

void PopupUpdatePass::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnChangePasswordDone,
                    [this](WarpResponseResultCode status) { Wc_OnChangePasswordDone(status); });
}

void PopupUpdatePass::clear()
{
    for (InputField* field : {inputFieldOldPass.data(), inputFieldNewPass.data(), inputFieldReNewPass.data()})
        if (field)
            field->setText(QString());
}

void PopupUpdatePass::Show()
{
    clear();
    if (anim)
        anim->Show();
}

void PopupUpdatePass::UpdatePass()
{
    if (!SubmitFormExtend::ValidatePassWord(inputFieldOldPass, QStringLiteral("Mật khẩu cũ"), true)
        || !SubmitFormExtend::ValidatePassWord(inputFieldNewPass, QStringLiteral("Mật khẩu mới"), true)
        || !SubmitFormExtend::ValidateRePassWord(inputFieldNewPass, inputFieldReNewPass,
                                                 QStringLiteral("Nhập lại mật khẩu mới"), true))
        return;
    UIToast::ShowLoading(QString(), 0);
    WarpRequest::ChangePassword(inputFieldOldPass->text(), inputFieldReNewPass->text());
}

void PopupUpdatePass::Wc_OnChangePasswordDone(WarpResponseResultCode status)
{
    if (status != WarpResponseResultCode::SUCCESS) {
        // No blank toast is left waiting: the player reads that it failed.
        UIToast::Show(QString::fromUtf8(refused), UIToast::ToastType::Warning, SubmitFormExtend::toastTime.count());
        return;
    }
    clear();
    if (anim)
        anim->Hide();
    UIToast::ShowNotification(QStringLiteral("Thay đổi mật khẩu thành công..."));
}
