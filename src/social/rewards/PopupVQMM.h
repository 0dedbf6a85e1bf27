#pragma once
#include "BasePopup.h"

namespace App::Popups::MainMenu {

/// The lucky wheel of the popup registry: its panel does the work.
class PopupVQMM : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PopupVQMM(QQuickItem* parent = nullptr) : BasePopup(parent) { Name = Enums::Popup::VQMM; }

    void BindLoadedModels() override
    {
        if (Root)
            Root->setVisible(true);
        if (Content)
            Content->Show();
    }
};

}  // namespace App::Popups::MainMenu
