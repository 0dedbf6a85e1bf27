#pragma once

/// The shell's main menu, which a full-screen panel hides while it is open.
class MainMenuInput {
public:
    virtual ~MainMenuInput() = default;
    /// true: the menu turns transparent and takes no input; false: it shows and takes input again.
    virtual void ControlStatusRaycastMainMenu(bool lock) = 0;
};
