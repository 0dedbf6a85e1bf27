/*
 * Draws one table's row and keeps the values a later tap needs, so JoinRoom works without the room
 * record. FillData must therefore run before a tap can mean anything. The tap then takes one of
 * three paths: top-up, password popup or direct join.
 */
#include "RoomView.h"

#include "LoadingRoomView.h"
#include "LongConverter.h"
#include "PopupManager.h"
#include "PopupVaoBan.h"
#include "UIToast.h"
#include "WarpRequest.h"
#include "ZODIR.h"

void RoomView::FillData(qint32 id, qint64 bet, qint64 xuToiThieu, qint32 soNguoiChoi, qint32 maxNguoiChoi, bool isLock,
                        bool isEnoughMoney, MoneyType type, bool showRowBG)
{
    m_roomID = id;
    m_bet = bet;
    moneyType = type;
    m_isEnoughMoney = isEnoughMoney;
    m_isLock = isLock;
    ShowBackground(showRowBG);
    txtIDBan->setText(QString::number(id));
    txtMucCuoc->setText(LongConverter::ToK(bet));
    txtXuToiThieu->setText(LongConverter::ToFull(xuToiThieu));
    txtSoNguoi->setText(QString::number(soNguoiChoi) + QLatin1Char('/') + QString::number(maxNguoiChoi));
    imgKeyIcon->setVisible(isLock);
}

void RoomView::ShowBackground(bool isShow)
{
    if (background)
        background->setVisible(isShow);
}

void RoomView::JoinRoom()
{
    // Money is checked before the lock, so a player short of it is not asked for a password first.
    if (!m_isEnoughMoney) {
        ZODIR::showPopopTopUp();
        return;
    }
    if (m_isLock) {
        using Popups::MainMenu::PopupVaoBan;
        Popups::PopupManager* popups = Popups::PopupManager::instance();
        auto* popup = popups ? qobject_cast<PopupVaoBan*>(popups->GetPopupByName(Enums::Popup::VaoBan)) : nullptr;
        if (!popup) {
            qCWarning(lcShell) << "no join-table popup in the scene";
            return;
        }
        // Setup comes before Display because the popup's LoadAsync writes the table number from
        // this model.
        popup->Setup({.RoomID = m_roomID, .MoneyType = moneyType, .Bet = m_bet});
        popups->Display(popup);
        return;
    }
    LoadingRoomView::Show();
    // This callback takes the cover down again when the join fails.
    WarpRequest::JoinRoom(moneyType, m_bet, m_roomID, -1, QString(), [] {
        LoadingRoomView::Hide();
        UIToast::Show(QStringLiteral("Vào phòng thất bại..."), UIToast::ToastType::Warning, 1);
    });
}
