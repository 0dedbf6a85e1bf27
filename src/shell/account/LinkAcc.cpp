/*
 * Turns the result code of an account link into popup text and marks a successful link on the
 * current player. The reply handlers look the text up first or last, but both set their own flag
 * on ZODIR::me and show the message through tell.
 */
#include "LinkAcc.h"

#include "TilteText.h"
#include "ZODIR.h"

namespace {
using Code = WarpResponseResultCode;

void tell(const QString& text)
{
    ZODIR::ShowMessage({.TitleText = QString::fromUtf8(Popups::MainMenu::Model::TilteText::kThongBao), .ContentText = text});
}
}  // namespace

QString LinkAcc::linkAccText(WarpResponseResultCode status)
{
    switch (status) {
    case Code::SUCCESS:
        return QStringLiteral("Đăng ký tài khoản thành công. Phần thưởng đã được gửi tới hòm thư của bạn.");
    case Code::REG_USER_EXIST:
        return QStringLiteral("Đăng ký tài khoản thất bại. Tài khoản đã tồn tại.");
    case Code::REG_PASS_LEN_WRONG:
        return QStringLiteral("Đăng ký tài khoản thất bại. Độ dài mật khẩu không hợp lệ.");
    case Code::REG_USER_EQ_PASS:
        return QStringLiteral("Đăng ký tài khoản thất bại. Tài khoản và mật khẩu giống nhau.");
    // Both codes for an unacceptable name share one message.
    case Code::INVALID_REG_USERNAME:
    case Code::INVALID_USERNAME:
        return QStringLiteral("Đăng ký tài khoản thất bại. Tài khoản không hợp lệ.");
    default:
        return {};
    }
}

QString LinkAcc::linkFBText(WarpResponseResultCode status)
{
    switch (status) {
    case Code::REG_USER_EXIST:
        return QStringLiteral("Tài khoản facebook này đã kết nối với một tài khoản khác. Vui lòng sử dụng tài khoản "
                              "facebook khác.");
    case Code::SUCCESS:
        return QStringLiteral("Đăng nhập tài khoản facebook thành công. Phần thưởng đã được gửi tới hòm thư của bạn.");
    // The empty text is a signal: OnLinkFBDone takes it to mean that nothing is shown.
    default:
        return {};
    }
}

void LinkAcc::OnLinkAccDone(WarpResponseResultCode status)
{
    // With no current player the flag is skipped, but the message still appears.
    if (status == Code::SUCCESS && ZODIR::me)
        ZODIR::me->link_acc = true;
    tell(linkAccText(status));
}

void LinkAcc::OnLinkFBDone(WarpResponseResultCode status)
{
    const QString text = linkFBText(status);
    // A status without a text ends here, with no popup: INVALID_USERNAME, for example, falls to
    // the default case in linkFBText.
    if (text.isEmpty())
        return;
    if (status == Code::SUCCESS && ZODIR::me)
        ZODIR::me->link_fb = true;
    tell(text);
}
