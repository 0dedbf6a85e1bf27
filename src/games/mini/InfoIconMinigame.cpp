/*
 * Turns a menu icon on or off by asking the host, at each activation, whether its kind has a
 * window; no host counts as off.
 */
#include "InfoIconMinigame.h"

#include "MiniGames.h"

void InfoIconMinigame::activated()
{
    const MiniGames* host = MiniGames::instance();
    if (host && host->hasWindow(kind))
        On();
    else
        Off();
}

void InfoIconMinigame::On() { set(true); }

void InfoIconMinigame::Off() { set(false); }

void InfoIconMinigame::set(bool on)
{
    if (button)
        button->setInteractable(on);
    if (icon)
        icon->setColor(on ? QColor(Qt::white) : color);
    if (std::exchange(m_on, on) != on)
        emit switched();
}
