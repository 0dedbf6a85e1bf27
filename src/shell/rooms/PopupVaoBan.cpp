#include "PopupVaoBan.h"

#include "LoadingRoomView.h"
#include "UIToast.h"
#include "WarpRequest.h"

namespace Popups::MainMenu {

void PopupVaoBan::AddListener()
{
    whileAlive(m_btnDongY->clicked, [this] { OnClickButtonDongY(); });
    whileAlive(m_btnHuy->clicked, [this] { OnClickButtonHuy(); });
    if (WarpClient* client = WarpClient::wc)
        client->OnJoinRoomDone.subscribe(life(), [this](WarpResponseResultCode status, const std::shared_ptr<Room>& data) {
            OnJoinRoomDone(status, data);
        });
}

Routine PopupVaoBan::LoadAsync()
{
    m_txtRoomID->setText(QStringLiteral("ID Bàn: ") + QString::number(m_viewModel.RoomID));
    m_txtThongBao->setText(QString());
    m_inputMatMa->setText(QString());
    co_await waitFrames(1);
}

void PopupVaoBan::BindLoadedModels()
{
    if (Content)
        Content->Show();
}

void PopupVaoBan::OnClickButtonDongY()
{
    // The password goes to the server only: it is never written to a log.
    WarpRequest::JoinRoom(m_viewModel.MoneyType, m_viewModel.Bet, m_viewModel.RoomID, -1, m_inputMatMa->text(), [] {
        LoadingRoomView::Hide();
        UIToast::Show(QStringLiteral("Vào phòng thất bại..."), UIToast::ToastType::Warning, 1);
    });
}

void PopupVaoBan::OnClickButtonHuy()
{
    if (Content)
        Content->Hide();
}

void PopupVaoBan::OnJoinRoomDone(WarpResponseResultCode status, const std::shared_ptr<Room>&)
{
    if (status == WarpResponseResultCode::BAD_REQUEST) {
        m_txtThongBao->setText(QStringLiteral("Sai mật khẩu! Mời nhập lại"));
    } else if (status == WarpResponseResultCode::SUCCESS) {
        // Closed as well as gone, so the back action at the table does not find it open.
        if (Content)
            Content->Hide();
        if (Root)
            Root->setVisible(false);
        m_txtThongBao->setText(QString());
    }
}

}  // namespace Popups::MainMenu
