/*
 * Links a window to its game's popup, looking the popup up through the host at each use because
 * the host may not exist.
 */
#include "MiniPopupHold.h"

#include "MiniGames.h"

MiniPopupHold::~MiniPopupHold()
{
    // A popup that meanwhile holds another window keeps it.
    if (MiniGamePopup* host = popup(); host && m_window && host->window() == m_window)
        host->setWindow(nullptr);
}

MiniGamePopup* MiniPopupHold::popup() const
{
    MiniGames* host = MiniGames::instance();
    return host ? &(host->*m_which)() : nullptr;
}

void MiniPopupHold::take(MiniGameWindow* window)
{
    m_window = window;
    if (MiniGamePopup* host = popup())
        host->setWindow(window);
}
