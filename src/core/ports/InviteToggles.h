#pragma once

/// The shell's two switches for table invitations (in the message popup and in
/// the settings popup), kept in step with the stored setting.
class InviteToggles {
public:
    virtual ~InviteToggles() = default;
    /// Stores the state of the switch the player just used and refreshes both.
    virtual void ToggleShowInvite() = 0;
};
