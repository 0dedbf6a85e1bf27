#pragma once
#include "BasePopup.h"
#include "PopupTermOfUseViewModel.h"

namespace Popups::MainMenu {

/// The terms of use, shown through the terms dialog on its root.
class PopupTermOfUse : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PopupTermOfUse(QQuickItem* parent = nullptr) : BasePopup(parent) { Name = Enums::Popup::TermOfUse; }

    void Setup(ViewModel::PopupTermOfUseViewModel vm) { m_viewModel = std::move(vm); }
    const ViewModel::PopupTermOfUseViewModel& viewModel() const { return m_viewModel; }
    void BindLoadedModels() override;

protected:
    void Start() override { AddListener(); }

private:
    ViewModel::PopupTermOfUseViewModel m_viewModel;
};

}  // namespace Popups::MainMenu
