#pragma once
#include "BasePopup.h"
#include "ScreenHook.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

#include <QPointer>
#include <functional>

namespace Popups::MainMenu {

/// The settings: music, vibration and table invitations, each written to the
/// settings store as soon as it changes, and the logout question.
class PopupSettings : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Toggle* m_toggleMusic MEMBER m_toggleMusic REQUIRED)
    Q_PROPERTY(Toggle* m_toggleVibrate MEMBER m_toggleVibrate REQUIRED)
    Q_PROPERTY(Toggle* m_toggleInvite MEMBER m_toggleInvite REQUIRED)
    Q_PROPERTY(Button* m_btnDangXuat MEMBER m_btnDangXuat REQUIRED)
    Q_PROPERTY(Button* hotlineButton MEMBER hotlineButton)
    Q_PROPERTY(Label* hotlineLabel MEMBER hotlineLabel)
    Q_PROPERTY(Button* feedbackButton MEMBER feedbackButton)

public:
    static constexpr auto musicStateKey = "musicState";
    static constexpr auto vibrateStateKey = "vibrateState";

    explicit PopupSettings(QQuickItem* parent = nullptr) : BasePopup(parent) { Name = Enums::Popup::Settings; }

    void AddListener() override;
    void BindLoadedModels() override;
    void ToggleMusic(bool on);
    /// The music is muted exactly while the music switch is off.
    void UpdateMusicState();
    void ToggleVibrate(bool on);
    void HandledVibrate(const QString& soundName);
    void ToggleInvite(bool on);
    void OnBtnDangXuatClicked();

    QPointer<Toggle> m_toggleMusic, m_toggleVibrate, m_toggleInvite;
    QPointer<Button> m_btnDangXuat, hotlineButton, feedbackButton;
    /// The feedback form: the mail screens set it while they exist; the first call makes them.
    static inline ScreenHook<void()> feedbackForm{"mail_form"};
    QPointer<Label> hotlineLabel;

protected:
    void Start() override;
};

}  // namespace Popups::MainMenu
