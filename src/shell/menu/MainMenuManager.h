#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QPointer>

namespace MainMenu::Top {

/// The round buttons at the right of the main menu's top bar; each opens its
/// popup through the popup registry: the weekly top, the terms of use and the settings.
class MainMenuManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* m_btnSettings MEMBER m_btnSettings REQUIRED)
    Q_PROPERTY(Button* m_btnDieuKhoanSuDung MEMBER m_btnDieuKhoanSuDung REQUIRED)
    Q_PROPERTY(Button* m_btnTopTuan MEMBER m_btnTopTuan REQUIRED)

public:
    using Component::Component;

    void OnBtnSettingsClicked();
    void OnBtnDieuKhoanSuDungClicked();
    void OnBtnTopTuanClicked();

    QPointer<Button> m_btnSettings, m_btnDieuKhoanSuDung, m_btnTopTuan;

protected:
    void started() override;
};

}  // namespace MainMenu::Top
