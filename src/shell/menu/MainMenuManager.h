#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QPointer>

namespace MainMenu::Top {

/// The round buttons at the right of the main menu's top bar; each opens its
/// popup through the popup registry: the lucky wheel, the weekly top, the gift codes, the
/// notices, the mailbox, the terms of use, the settings and the voucher exchange.
class MainMenuManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* m_btnSettings MEMBER m_btnSettings REQUIRED)
    Q_PROPERTY(Button* m_btnDieuKhoanSuDung MEMBER m_btnDieuKhoanSuDung REQUIRED)
    Q_PROPERTY(Button* m_btnTopTuan MEMBER m_btnTopTuan REQUIRED)
    Q_PROPERTY(Button* m_btnGiftCode MEMBER m_btnGiftCode)
    Q_PROPERTY(Button* m_btnThongBao MEMBER m_btnThongBao)
    Q_PROPERTY(Button* m_btnHopThu MEMBER m_btnHopThu)
    Q_PROPERTY(Button* m_btnVQMM MEMBER m_btnVQMM)
    Q_PROPERTY(Button* m_btnExchangeVoucher MEMBER m_btnExchangeVoucher)

public:
    using Component::Component;

    void OnBtnSettingsClicked();
    void OnBtnDieuKhoanSuDungClicked();
    void OnBtnTopTuanClicked();
    /// The notices popup on its gift-code tab, its notices tab, or on the mailbox.
    void OnBtnGiftCodeClicked();
    void OnBtnThongBaoClicked();
    void OnBtnHopThuClicked();
    /// The lucky wheel.
    Q_INVOKABLE void OnBtnVQMMClicked();
    /// The top-up on its voucher exchange, while the portal offers it.
    void OnBtnExchangeVoucherClicked();

    QPointer<Button> m_btnSettings, m_btnDieuKhoanSuDung, m_btnTopTuan, m_btnGiftCode, m_btnThongBao, m_btnHopThu,
        m_btnVQMM, m_btnExchangeVoucher;

protected:
    void started() override;
};

}  // namespace MainMenu::Top
