/*
 * Keeps the popup's switches in step with the stored settings. Start() binds the signals and then
 * loads the music and vibration switches from SettingsStore; a later flip goes through ToggleMusic
 * or ToggleVibrate, which store the value before applying it. The invite switch and the logout are
 * handed to ZODIR.
 */
#include "PopupSettings.h"

#include "SettingsStore.h"
#include "audio/AudioPlayer.h"
#include "GameBase.h"
#include "ManagerUIViewButton.h"
#include "UIManager.h"
#include "ZODIR.h"

namespace Popups::MainMenu {

namespace {
qint64 stored(const char* key, qint64 fallback)
{
    // Without a settings store the fallback stands, which in Start() means music on and vibration
    // off.
    SettingsStore* store = ZODIR::services().settings;
    return store ? store->getInt(QLatin1String(key), fallback) : fallback;
}

void store(const char* key, bool on)
{
    if (SettingsStore* settings = ZODIR::services().settings)
        settings->setInt(QLatin1String(key), on ? 1 : 0);
}
}  // namespace

void PopupSettings::Start()
{
    AddListener();
    // The listeners are already bound, so a notifying setter would run ToggleMusic and write the
    // loaded value straight back. Only a stored 1 counts as on.
    m_toggleMusic->setIsOnWithoutNotify(stored(musicStateKey, 1) == 1);
    // The vibration switch shows what is stored, as the music switch does.
    m_toggleVibrate->setIsOnWithoutNotify(stored(vibrateStateKey, 0) == 1);
    if (ZODIR* shell = ZODIR::instance()) {
        // The shell is given the switch before the invite check runs, so the check can reach it.
        shell->inviteToggleInSettings = m_toggleInvite;
        ZODIR::ShowInviteCheck();
    }
}

void PopupSettings::AddListener()
{
    whileAlive(m_toggleMusic->valueChanged, [this](bool on, bool) { ToggleMusic(on); });
    whileAlive(m_toggleVibrate->valueChanged, [this](bool on, bool) { ToggleVibrate(on); });
    whileAlive(m_toggleInvite->valueChanged, [this](bool on, bool) { ToggleInvite(on); });
    whileAlive(m_btnDangXuat->clicked, [this] { OnBtnDangXuatClicked(); });
    if (feedbackButton)
        whileAlive(feedbackButton->clicked, [] {
            // The form is an optional hook; while it is unset, a click does nothing.
            if (feedbackForm)
                feedbackForm();
        });
    if (hotlineButton)
        whileAlive(hotlineButton->clicked, [this] {
            if (ManagerUIViewButton* buttons = ManagerUIViewButton::instance())
                buttons->CallPhoneToString(hotlineLabel);
        });
}

void PopupSettings::BindLoadedModels()
{
    if (Root)
        Root->setVisible(true);
    // This text is also what the hotline button dials, since CallPhoneToString reads the number
    // from the label.
    if (hotlineLabel)
        hotlineLabel->setText(GameBase::hotline);
    if (Content)
        Content->Show();
}

void PopupSettings::ToggleMusic(bool on)
{
    if (!m_toggleMusic)
        return;
    store(musicStateKey, on);
    UpdateMusicState();
}

void PopupSettings::UpdateMusicState()
{
    UIManager* ui = UIManager::instance();
    if (!ui || !m_toggleMusic)
        return;
    AudioPlayer& music = ui->musicAudioSource();
    // Taken from the switch itself, not from ToggleMusic's argument, so this method can be called
    // on its own. Switch on means muted is false, and the player is touched only when its state
    // differs.
    const bool muted = !m_toggleMusic->isOn();
    if (music.isMusicMuted() != muted)
        music.setMusicMuted(muted);
}

void PopupSettings::ToggleVibrate(bool on)
{
    if (!m_toggleVibrate)
        return;
    store(vibrateStateKey, on);
    HandledVibrate(QString());
}

void PopupSettings::HandledVibrate(const QString& soundName)
{
    if (UIManager* ui = UIManager::instance())
        ui->HandledVibrate(soundName);
}

void PopupSettings::ToggleInvite(bool on)
{
    Q_UNUSED(on);  // the shell reads the switch itself
    if (ZODIR* shell = ZODIR::instance())
        shell->ToggleShowInvite();
}

void PopupSettings::OnBtnDangXuatClicked() { ZODIR::LogoutShow(); }

}  // namespace Popups::MainMenu
