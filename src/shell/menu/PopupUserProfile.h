#pragma once
#include "BasePopup.h"
#include "PopupUserProfileViewModel.h"
#include "widgets/Toggle.h"

#include <QPointer>

class PopupUserInfo;

namespace Popups::MainMenu {

/// The profile popup: the profile view on its root, and the chat switch,
/// written to the settings store as soon as it changes.
class PopupUserProfile : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* m_toggleChat MEMBER m_toggleChat REQUIRED)

public:
    static constexpr auto chatStateKey = "chatState";

    explicit PopupUserProfile(QQuickItem* parent = nullptr) : BasePopup(parent) { Name = Enums::Popup::UserProfile; }

    void Setup(ViewModel::PopupUserProfileViewModel vm) { m_viewModel = std::move(vm); }
    const ViewModel::PopupUserProfileViewModel& viewModel() const { return m_viewModel; }
    void AddListener() override;
    void BindLoadedModels() override;
    void ToggleChat(bool on);
    /// The profile view on the root.
    PopupUserInfo* userInfo() const;

    QPointer<Toggle> m_toggleChat;

protected:
    void Start() override;

private:
    ViewModel::PopupUserProfileViewModel m_viewModel;
};

}  // namespace Popups::MainMenu
