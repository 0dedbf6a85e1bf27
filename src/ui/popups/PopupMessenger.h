#pragma once
#include "BasePopup.h"
#include "PopupViewModel.h"

#include <QPointer>
#include "widgets/Toggle.h"

class UIMessageBox;

namespace Popups::MainMenu {

/// The one message popup of the scene. Every message reuses it: a new message
/// replaces the one on show, whose actions are then dropped.
///
///     auto* popup = static_cast<PopupMessenger*>(PopupManager::instance()->GetPopupByName(Enums::Popup::Messenger));
///     popup->Setup({.TitleText = Model::TilteText::kThongBao, .ContentText = text});
///     PopupManager::instance()->Display(popup);
class PopupMessenger : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* m_toggleInvite MEMBER m_toggleInvite)

public:
    explicit PopupMessenger(QQuickItem* parent = nullptr) : BasePopup(parent) { Name = Enums::Popup::Messenger; }

    /// The message of the next binding; shows nothing yet.
    void Setup(ViewModel::PopupViewModel vm) { m_viewModel = std::move(vm); }
    const ViewModel::PopupViewModel& viewModel() const { return m_viewModel; }
    /// The box on Root that draws the message.
    UIMessageBox* messageBox() const;

    void AddListener() override;
    void BindLoadedModels() override;
    void OnChangeToggleInvite(bool isOn);

    ViewModel::PopupViewModel m_viewModel;
    QPointer<Toggle> m_toggleInvite;

protected:
    void Start() override { AddListener(); }
};

}  // namespace Popups::MainMenu
