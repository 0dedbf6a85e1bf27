/*
 * Pairs the panel's activation with stopping the music and locking the main menu, and reverses
 * both on deactivation or destruction, through services that are looked up at each call and may be
 * null.
 */
#include "MuteSoundBackground.h"

#include "MainMenuInput.h"
#include "UIManager.h"
#include "UiServices.h"

// True hides the menu, false brings it back.
void MuteSoundBackground::lockMainMenu(bool lock)
{
    if (MainMenuInput* menu = UiServices::get().mainMenu)
        menu->ControlStatusRaycastMainMenu(lock);
    else
        qCWarning(lcUi) << "no main menu is wired; it is not" << (lock ? "hidden" : "shown");
}

void MuteSoundBackground::playMusic()
{
    if (UIManager* ui = UIManager::instance())
        ui->PlayMusic(true);
}

void MuteSoundBackground::activated()
{
    if (UIManager* ui = UIManager::instance())
        ui->stopMusic();
    lockMainMenu(true);
}

void MuteSoundBackground::deactivated()
{
    lockMainMenu(false);
    playMusic();
}

void MuteSoundBackground::destroying()
{
    playMusic();
    lockMainMenu(false);
}
