/*
 * Carries out the lobby's small button actions: the methods check the scene items they work on,
 * then change them, send a WarpRequest, or do both. One instance serves through s_instance, which
 * created() sets and destroying() clears. The top-fund panel's state is split between two members
 * that the scene reads as properties and the static isOpenTopFund, which outlives the object.
 */
#include "ManagerUIViewButton.h"

#include "WarpRequest.h"

#include "AppUtils.h"
#include "GameBase.h"
#include "PopupManager.h"
#include "PopupMessenger.h"
#include "UIMessageBox.h"
#include "UIAnimation.h"
#include "UIManager.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "TopUpWindow.h"
#include "SuperJackpotWindow.h"
#include "account/RegisterView.h"

#include <QRegularExpression>

void ManagerUIViewButton::created()
{
    // A second copy hides at once, because deleteLater() removes it only when control is back in
    // the event loop. It returns before touching s_instance, so the first copy stays registered.
    if (s_instance && s_instance != this) {
        setVisible(false);
        deleteLater();
        return;
    }
    s_instance = this;
}

void ManagerUIViewButton::destroying()
{
    // A rejected copy is destroyed too, and without this test it would clear the pointer to the
    // instance that serves.
    if (s_instance == this)
        s_instance = nullptr;
}

void ManagerUIViewButton::ShowNotifi(const QString& mess)
{
    // The button's action looks the box up when it is pressed and holds no pointer to it in the
    // meantime.
    ZODIR::ShowMessage({.TitleText = QString(), .ContentText = mess, .Button1Action = [] {
                            if (UIMessageBox* box = UIMessageBox::MessageBox())
                                box->Hide({});
                        }});
}

void ManagerUIViewButton::OpenLink(Label* linkfb)
{
    if (linkfb && !linkfb->text().isEmpty())
        UIManager::OpenURL(linkfb->text());
}

void ManagerUIViewButton::OpenFanFacebook()
{
    AppUtils::OpenLink(linkFanFacebook);
}

void ManagerUIViewButton::CallPhoneToString(Label* labelPhone)
{
    // The test is on the trimmed text, so a label holding only spaces counts as having no number.
    if (!labelPhone || labelPhone->text().trimmed().isEmpty()) {
        UIToast::ShowNotification(QStringLiteral("Số điện thoại của bạn không tồn tại!"));
        return;
    }
    // A number is shown grouped ("1900 0000"); the dialler takes its digits.
    QString number = labelPhone->text();
    // Removes whitespace, dots, hyphens and parentheses: "(012) 345-6.78" becomes "012345678".
    // Anything else, such as a leading plus sign, stays.
    number.remove(QRegularExpression(QStringLiteral("[\\s.\\-()]")));
    if (ZODIR* shell = ZODIR::instance())
        shell->CallMobilePhonne(number);
}

void ManagerUIViewButton::CheckEventTopGame(int zoneId)
{
    if (zoneId != 0)
        WarpRequest::CheckGameEvent(zoneId);
}

void ManagerUIViewButton::CheckReconect()
{
    if (statusSocket && WarpClient::wc)
        statusSocket->setText(nameOf(WarpClient::wc->currentState));
    // The check may finish after this object is gone, so the callback holds a QPointer, which
    // turns null on deletion. It also reads the connection state afresh, since that may have
    // changed since the click.
    QPointer<ManagerUIViewButton> self(this);
    start(AppUtils::CheckInternet([self] {
        if (!self || !WarpClient::wc || WarpClient::wc->currentState != WarpConnectionState::CONNECTED)
            return;
        if (ZODIR* shell = ZODIR::instance(); shell && shell->LoadingCanvas)
            shell->LoadingCanvas->setVisible(false);
        if (self->statusSocket)
            self->statusSocket->setText(QString());
    }));
}

void ManagerUIViewButton::OpenPopupUpdateProfile()
{
    if (!popupUpdateProfile)
        return;
    popupUpdateProfile->setVisible(true);
    if (registerView)
        registerView->showPopupUpdateUserName();
}

void ManagerUIViewButton::OpenTopWiner()
{
    WarpRequest::GetTopWiner();
    // The request has already gone out, so having fewer than two pages skips only the page turn.
    if (ContentTopRanking.size() < 2)
        return;
    ContentTopRanking[0]->setVisible(false);
    ContentTopRanking[1]->setVisible(true);
}

void ManagerUIViewButton::OpenPopupInApp()
{
    Popups::PopupManager* popups = Popups::PopupManager::instance();
    BasePopup* popup = popups ? popups->GetPopupByName(Enums::Popup::IAP) : nullptr;
    if (!popup)
        return;
    // A popup of another type registered under this name is still displayed, just without Setup.
    if (auto* window = dynamic_cast<TopUpWindow*>(popup))
        window->Setup({});
    popups->Display(popup);
}

void ManagerUIViewButton::OpenWallet(QQuickItem* obj)
{
    // A UIAnimation is opened through its own Show(); any other item is simply made visible. The
    // balance is requested even when obj is null.
    if (auto* window = qobject_cast<UIAnimation*>(obj))
        window->Show();
    else if (obj)
        obj->setVisible(true);
    WarpRequest::GetMoneyWallet();
}

void ManagerUIViewButton::OpenListAgent(QQuickItem* obj)
{
    if (auto* window = qobject_cast<UIAnimation*>(obj))
        window->Show();
    else if (obj)
        obj->setVisible(true);
    WarpRequest::GetListAgent();
}

void ManagerUIViewButton::OpenPopupAgentDicrectory()
{
    // Despite the name, a true statusHideBtUIAgent is what lets the click through; without a
    // button or a client nothing happens.
    if (BtAgent && WarpClient::wc && WarpClient::wc->statusHideBtUIAgent)
        BtAgent->click();
}

void ManagerUIViewButton::showAgencyButton(bool shown)
{
    if (BtAgent)
        BtAgent->setVisible(shown);
}

void ManagerUIViewButton::OnEnableTopFund()
{
    // The flag is static, so the last toggle still decides here after the object that made it has
    // been replaced.
    m_topFundAnimated = isOpenTopFund;
    emit topFundChanged();
}

void ManagerUIViewButton::OpenPopupTopFund()
{
    m_topFundAnimated = true;
    // Both members are set before the signal, because the two properties share it and are read
    // again together.
    m_topFundOpen = !m_topFundOpen;
    isOpenTopFund = m_topFundOpen;
    emit topFundChanged();
}

void ManagerUIViewButton::ICloseTopFunds() { start(closeTopFunds()); }

Routine ManagerUIViewButton::closeTopFunds()
{
    // The panel is tested after the wait, not before, since it may be destroyed while the routine
    // is suspended.
    co_await wait(Seconds(timeCloseTopFund));
    if (popupTopfund)
        popupTopfund->setVisible(false);
}

void ManagerUIViewButton::OpenTopFund(int bet)
{
    WarpRequest::GetTopFund(bet);
    // Exactly page 0 ends up visible: three pages get true, false, false. Null entries are
    // skipped.
    for (qsizetype page = 0; page < ContentTopRanking.size(); ++page)
        if (QQuickItem* item = ContentTopRanking[page])
            item->setVisible(page == 0);
}

void ManagerUIViewButton::OpenGameminiSuperJackpot(int bet)
{
    SuperJackpotWindow* window = SuperJackpotWindow::instance;
    if (!window)
        return;
    if (!window->isOpen())
        window->Open();
    // Level 100 gives style 0, 1000 gives 1 and 10000 gives 2. A level such as 500 still opens the
    // window but skips ChangeStyle.
    if (bet == 100 || bet == 1000 || bet == 10000)
        window->ChangeStyle(bet == 100 ? 0 : bet == 1000 ? 1 : 2);
}

void ManagerUIViewButton::JoinRoomSuperJackpot(int bet) { WarpRequest::JoinJackpotSuper(bet); }
