/*
 * Resets a forgotten password in two steps: the account name is sent to request a one-time code,
 * then the code and a new password are sent together. Each button starts a web call, and its
 * result comes back through a static HttpRequest event that created() ties to the matching
 * handler. The handlers write a note, move on to the code step or close the popup. The account
 * name is read from its field again for the second call, so that field must keep its text until
 * then.
 */
#include "PopupRecoverPassword.h"

#include "HttpRequest.h"
#include "SubmitFormExtend.h"
#include "Theme.h"
#include "UIToast.h"
#include "ZODIR.h"

namespace Assets::PopUp::PopupRecoverPassword {

namespace {
const QString wrongCode = QStringLiteral("Sai mã xác thực");
}

void PopupRecoverPassword::created()
{
    whileAlive(confirmOtp->clicked, [this] { ConfirmOtp(); });
    whileAlive(confirmButton->clicked, [this] { UpdateNewPassword(); });
    whileAlive(HttpRequest::OnRequestOTPToChangePasswordDone, [this](RECOVERPASSWORD status) { OnRequestOTPDone(status); });
    whileAlive(HttpRequest::OnRecoverPasswordDone, [this](RECOVERPASSWORD status) { OnRecoverPasswordDone(status); });
}

void PopupRecoverPassword::Show()
{
    anim->Show();
    // The same popup can be opened again, so the step, the fields and both notes are reset;
    // otherwise an earlier code or password would still be filled in.
    selectStep(0);
    for (InputField* field : {username.data(), otpField.data(), password.data(), repassword.data()})
        field->setText(QString());
    noteStep1->setText(QString());
    noteStep2->setText(QString());
}

void PopupRecoverPassword::selectStep(int step)
{
    accountStep->setVisible(step == 0);
    codeStep->setVisible(step == 1);
}

// Read back from the item, so no separate step value has to be kept in line with selectStep(). An
// item also counts as invisible while a parent is hidden, and the answer is then 0 whichever step
// was selected.
int PopupRecoverPassword::step() const { return codeStep->isVisible() ? 1 : 0; }

void PopupRecoverPassword::note(Label* label, const QString& text, bool error)
{
    label->setColor(error ? Theme::tokens().errorText : QColor(Qt::white));
    label->setText(text);
}

void PopupRecoverPassword::ConfirmOtp()
{
    if (!SubmitFormExtend::ValidateUserName(username, QStringLiteral("Tên tài khoản"), true))
        return;
    note(noteStep1, QStringLiteral("Vui lòng chờ..."), false);
    start(HttpRequest::Instance().RequestOTPToChangePassword(username->text().trimmed()));
}

void PopupRecoverPassword::OnRequestOTPDone(RECOVERPASSWORD status)
{
    switch (status) {
    case RECOVERPASSWORD::OK:
    // Reaching the request limit opens the code step just as a sent code does, so a code can still
    // be typed there.
    case RECOVERPASSWORD::MAX_REQUEST:
        noteStep1->setText(QString());
        selectStep(1);
        break;
    case RECOVERPASSWORD::USERNAME_IS_NOT_EXIST:
        note(noteStep1, QStringLiteral("Tên tài khoản không tồn tại"), true);
        break;
    case RECOVERPASSWORD::ACCOUNT_DO_NOT_HAVE_MOBILE:
        note(noteStep1, QStringLiteral("Tài khoản chưa cập nhật số điện thoại"), true);
        break;
    case RECOVERPASSWORD::INVALID_OTP:
        note(noteStep2, wrongCode, true);
        break;
    default:
        Hide(false);
        ZODIR::GotoHome(true);
        break;
    }
}

void PopupRecoverPassword::UpdateNewPassword()
{
    if (!SubmitFormExtend::ValidatePassWord(password, QStringLiteral("Mật khẩu"), true))
        return;
    // Compared untrimmed, because the password is also sent untrimmed: "abc " and "abc" do not
    // match. The account name and the code are trimmed.
    if (password->text() != repassword->text()) {
        note(noteStep2, QStringLiteral("Mật khẩu phải trùng nhau"), true);
        return;
    }
    note(noteStep2, QStringLiteral("Vui lòng chờ..."), false);
    // The code and the password go to the server only: neither is logged.
    start(HttpRequest::Instance().RecoverPassword(username->text().trimmed(), otpField->text().trimmed(),
                                                  password->text()));
}

void PopupRecoverPassword::OnRecoverPasswordDone(RECOVERPASSWORD status)
{
    switch (status) {
    case RECOVERPASSWORD::OK:
        Hide(true);
        break;
    case RECOVERPASSWORD::USERNAME_IS_NOT_EXIST:
        break;
    case RECOVERPASSWORD::INVALID_OTP:
        note(noteStep2, wrongCode, true);
        break;
    default:
        Hide(false);
        break;
    }
}

void PopupRecoverPassword::Hide(bool success)
{
    // The flag is captured by value, so the callback does not depend on this call still running.
    // With false the popup closes without a message.
    anim->Hide([success] {
        if (success)
            UIToast::ShowNotification(QStringLiteral("Mật khẩu đã đưược thay đổi, vui lòng đăng nhập lại"));
    });
}

}  // namespace Assets::PopUp::PopupRecoverPassword
