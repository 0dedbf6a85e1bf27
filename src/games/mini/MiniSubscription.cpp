/*
 * Keeps the chosen level and the close of a window, showing each change at once and taking it back
 * when the request times out. The time-out callbacks use this object, so they depend on m_alive
 * being checked first.
 */
#include "MiniSubscription.h"

#include "MiniPlayShared.h"
#include "UIToast.h"

MiniSubscription::MiniSubscription(LobbyId game, qint64 firstBet, std::function<void()> changed)
    : m_game(game), m_first(firstBet), m_current(firstBet), m_confirmed(firstBet), m_changed(std::move(changed))
{
}

void MiniSubscription::SetCurrentBet(qint64 bet, bool shown)
{
    if (bet == m_current || !shown || m_closing)
        return;
    m_current = bet;
    m_changed();
    // Unanswered, the server plays the level it last confirmed: that level is lit again.
    MiniPlayShared::subscribeAt(m_game, bet, m_alive, [this] {
        // With 100 confirmed and 1000 tapped, a time-out brings back 100.
        m_current = m_confirmed;
        m_changed();
    });
}

void MiniSubscription::Close_Click(bool playing)
{
    if (m_closing)
        return;
    if (playing) {
        UIToast::ShowNotification(QString::fromUtf8(leaveLaterText));
        m_autoLeave = true;
        return;
    }
    // Set before m_changed runs, so the listener already reads the window as closing.
    m_closing = true;
    m_changed();
    MiniPlayShared::unsubscribe(m_game, m_alive, [this] {
        m_closing = false;
        m_changed();
    });
}

void MiniSubscription::hidden()
{
    m_current = m_confirmed = m_first;
    m_closing = false;
}
