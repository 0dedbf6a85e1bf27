#pragma once
#include "Enums.h"

#include <functional>
#include <memory>

#include <QtGlobal>

/// A card mini game window's subscription: the level it plays and its
/// leaving. A level tapped is lit at once and subscribed, and when the server
/// does not answer, the level it last confirmed is lit again. A close while a
/// play runs waits for the play's end; otherwise the window stays shown, and
/// takes no press, until the unsubscribe is answered.
class MiniSubscription {
public:
    static constexpr auto leaveLaterText = "Bạn sẽ rời game sau khi vòng quay kết thúc.";

    /// `changed` is told of every change of the level lit or of the close.
    MiniSubscription(LobbyId game, qint64 firstBet, std::function<void()> changed);

    qint64 current() const { return m_current; }
    bool closing() const { return m_closing; }
    /// A close waits for the running play.
    bool autoLeave() const { return m_autoLeave; }
    void setAutoLeave(bool on) { m_autoLeave = on; }

    /// The level tapped, while the window is shown and not closing.
    void SetCurrentBet(qint64 bet, bool shown);
    /// Leaves, or with a play running (`playing`) leaves once it ends.
    void Close_Click(bool playing);
    /// A shown window heard the reply to its change of level: the server plays that level now.
    void confirm() { m_confirmed = m_current; }
    /// The first level lit for the next opening, and no close under way.
    void hidden();

private:
    LobbyId m_game;
    qint64 m_first;
    qint64 m_current;
    /// The level the server last confirmed, lit again when a change of level is not answered.
    qint64 m_confirmed;
    /// The unsubscribe is out: the window waits for its reply and takes no press.
    bool m_closing = false;
    bool m_autoLeave = false;
    std::function<void()> m_changed;
    /// Ends with the window, so a time-out that comes after it finds nothing.
    std::shared_ptr<int> m_alive = std::make_shared<int>();
};
