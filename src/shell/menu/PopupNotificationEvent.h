#pragma once
#include "BasePopup.h"
#include "widgets/Toggle.h"

#include <QPointer>

namespace Popups::MainMenu {

/// The notices popup of the menu bar: the notices and the mailbox tabs, which
/// the bell and the mail button open.
class PopupNotificationEvent : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* m_toggleThongBao MEMBER m_toggleThongBao REQUIRED)
    Q_PROPERTY(Toggle* m_toggleHopThu MEMBER m_toggleHopThu REQUIRED)

public:
    explicit PopupNotificationEvent(QQuickItem* parent = nullptr) : BasePopup(parent)
    {
        Name = Enums::Popup::Notification_Event;
    }

    void BindLoadedModels() override;
    void OpenThongBao() { open(m_toggleThongBao); }
    void OpenHopthu() { open(m_toggleHopThu); }

    QPointer<Toggle> m_toggleThongBao, m_toggleHopThu;

private:
    void open(Toggle* tab);
};

}  // namespace Popups::MainMenu
