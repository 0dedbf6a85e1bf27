#include "PopupTaoBan.h"

#include "LongConverter.h"
#include "RoomListView.h"
#include "WarpClient.h"
#include "WarpRequest.h"

namespace Popups::MainMenu {

void PopupTaoBan::AddListener()
{
    whileAlive(m_btnDongY->clicked, [this] { OnClickButtonDongY(); });
    // The new table opens in front: the popup goes rather than stay over it.
    if (WarpClient* client = WarpClient::wc)
        client->OnCreateRoomDone.subscribe(life(), [this](WarpResponseResultCode status, const auto&) {
            if (status == WarpResponseResultCode::SUCCESS && Content)
                Content->Hide();
        });
}

void PopupTaoBan::Setup()
{
    Clear();
    m_danhSachCuoc = RoomListView::listData.listBetAvailable.gold.mid(0, MAXBETCOUNT);
    m_btnDongY->setInteractable(!m_danhSachCuoc.isEmpty());
    emit betsChanged();
}

void PopupTaoBan::Clear()
{
    m_danhSachCuoc.clear();
    emit betsChanged();
}

QStringList PopupTaoBan::betTexts() const
{
    QStringList texts;
    for (const qint64 bet : m_danhSachCuoc)
        texts << LongConverter::ToK(bet);
    return texts;
}

void PopupTaoBan::BindLoadedModels()
{
    if (Content)
        Content->Show();
}

void PopupTaoBan::OnClickButtonDongY()
{
    const int index = m_scrollRect ? m_scrollRect->property("currentIndex").toInt() : -1;
    if (index < 0 || index >= m_danhSachCuoc.size())
        return;
    // The password goes to the server only: it is never written to a log.
    WarpRequest::CreateRoom(m_inputMatMa->text(), m_danhSachCuoc[index], {});
}

}  // namespace Popups::MainMenu
