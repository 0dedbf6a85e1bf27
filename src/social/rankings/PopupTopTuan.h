#pragma once
#include "BasePopup.h"

namespace App::Popups::MainMenu {

/// The weekly top's view model: the popup takes nothing from its caller.
struct PopupTopTuanViewModel {};

/// The weekly top of the popup registry: its tabs and lists do the work.
class PopupTopTuan : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PopupTopTuan(QQuickItem* parent = nullptr) : BasePopup(parent) { Name = Enums::Popup::TopTuan; }

    void Setup(PopupTopTuanViewModel vm) { m_viewModel = vm; }
    void BindLoadedModels() override
    {
        if (Root)
            Root->setVisible(true);
        if (Content)
            Content->Show();
    }

private:
    PopupTopTuanViewModel m_viewModel;
};

}  // namespace App::Popups::MainMenu
