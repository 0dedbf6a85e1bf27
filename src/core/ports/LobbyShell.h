#pragma once
#include "SocialRecords.h"

/// What the requests and the dispatchers of the game connection ask of the
/// shell's screens: the login window, the way back to the lobbies, the top-up
/// prompt, the event badge, the agency icon and the player's own money widget.
class LobbyShell {
public:
    virtual ~LobbyShell() = default;

    /// The live shell, set while its object exists; none before.
    static inline LobbyShell* instance = nullptr;
    /// The live shell; while there is none, says in the log that `dropped` was dropped.
    static LobbyShell* live(const char* dropped);

    /// Whether the login window is on screen.
    virtual bool isLoginWindowShown() const = 0;
    /// Hides the current screen and shows the lobby list.
    virtual void BackToLobies() = 0;
    /// Offers a top-up or a rewarded video when the player lacks money for a bet or a spin.
    virtual void showPopopTopUp() = 0;
    virtual void showEventBadget(const EventBannerBadget& badge) = 0;
    /// Refreshes the gift button after the like and rate rewards changed.
    virtual void SetGiftButton() = 0;
    /// Whether the agency icon is shown, as the server reports it.
    virtual void HandleStatusIconAgent(bool shown) = 0;
    /// Shows `gold` on the player's own money widget as free money, with its change.
    virtual void fillOwnMoney(qint64 gold) = 0;
};
