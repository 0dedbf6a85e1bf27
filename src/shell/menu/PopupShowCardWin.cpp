/*
 * Fills a prize card's labels from the model given to Setup and answers its three buttons. Setup
 * keeps the model in m_vm, and the clicks read it when they fire, so copying and topping up use
 * the whole code while only the label holds the masked one.
 */
#include "PopupShowCardWin.h"

#include "Clipboard.h"
#include "GameBase.h"
#include "PopupManager.h"
#include "TopUpOpening.h"
#include "UIToast.h"

namespace Popups::MainMenu {

QString PopupShowCardWin::masked(const QString& code)
{
    // A code of 4 characters or fewer hides none: for 3 the difference is -1, raised to 0, and
    // right(3) returns all of it.
    const qsizetype hidden = std::max<qsizetype>(0, code.size() - shownDigits);
    return QString(hidden, QChar(0x2022)) + code.right(code.size() - hidden);
}

void PopupShowCardWin::Setup(ViewModel::PopupShowCardWinModel vm)
{
    m_vm = std::move(vm);
    if (Title)
        Title->setText(m_vm.Title);
    if (CardCode)
        CardCode->setText(masked(m_vm.CardCode));
    if (CardSerial)
        CardSerial->setText(m_vm.CardSerial);
}

void PopupShowCardWin::BindLoadedModels()
{
    if (Root)
        Root->setVisible(true);
    if (Content)
        Content->Show();
    // The card tops up only where the portal offers card top-ups.
    if (TopupButton)
        TopupButton->setVisible(GameBase::displayHaHaHaHa);
}

void PopupShowCardWin::AddListener()
{
    whileAlive(CopyCodeCard->clicked, [this] { copy(m_vm.CardCode); });
    whileAlive(CopySerialCard->clicked, [this] { copy(m_vm.CardSerial); });
    whileAlive(TopupButton->clicked, [this] { navigateToPayment(); });
}

void PopupShowCardWin::copy(const QString& text)
{
    Clipboard::setText(text);
    UIToast::Show(QStringLiteral("Đã Copy"), UIToast::ToastType::Loading, 1);
}

void PopupShowCardWin::navigateToPayment()
{
    if (BasePopup* popup = topUpSetUp({.IsTelco = true, .CardCode = m_vm.CardCode, .CardSerial = m_vm.CardSerial})) {
        // A popup came back, so topUpSetUp already found the manager and the instance needs no
        // null test here.
        PopupManager* popups = PopupManager::instance();
        popups->run(popups->DoDisplay(popup));
    }
}

}  // namespace Popups::MainMenu
