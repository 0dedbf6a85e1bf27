#pragma once
#include "BasePopup.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

#include <QPointer>

namespace Popups::MainMenu {

/// The notices popup of the menu bar: the gift-code, notices and mailbox tabs,
/// which the gift, the bell and the mail button open.
class PopupNotificationEvent : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* m_toggleGiftCode MEMBER m_toggleGiftCode REQUIRED)
    Q_PROPERTY(Button* m_btnGiftCodeSubmit MEMBER m_btnGiftCodeSubmit REQUIRED)
    Q_PROPERTY(Toggle* m_toggleThongBao MEMBER m_toggleThongBao REQUIRED)
    Q_PROPERTY(Toggle* m_toggleHopThu MEMBER m_toggleHopThu REQUIRED)

public:
    explicit PopupNotificationEvent(QQuickItem* parent = nullptr) : BasePopup(parent)
    {
        Name = Enums::Popup::Notification_Event;
    }

    void BindLoadedModels() override;
    void AddListener() override;
    void OpenGiftCode() { open(m_toggleGiftCode); }
    void OpenThongBao() { open(m_toggleThongBao); }
    void OpenHopthu() { open(m_toggleHopThu); }

    /// Sends the code of the gift-code form that the popup's root carries.
    void OnButtonGiftCodeSubmitClick();

    QPointer<Toggle> m_toggleGiftCode, m_toggleThongBao, m_toggleHopThu;
    QPointer<Button> m_btnGiftCodeSubmit;

protected:
    void Start() override { AddListener(); }

private:
    void open(Toggle* tab);
};

}  // namespace Popups::MainMenu
