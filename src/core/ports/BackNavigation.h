#pragma once

/// The shell's back action: closes the top popup or panel, leaves the table or
/// the room list, or asks to log out or quit, as the screen in front allows.
class BackNavigation {
public:
    virtual ~BackNavigation() = default;
    virtual void GoBack() = 0;
};
