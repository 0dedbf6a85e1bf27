#pragma once

/// The slot machine's screen as the shell sees it: the back key waits for a
/// spin to end. The screen sets it while it is loaded.
class SlotScreen {
public:
    virtual ~SlotScreen() = default;

    /// The loaded slot screen; none while no slot machine is loaded.
    static inline SlotScreen* instance = nullptr;

    /// A spin has been asked for or is being played back.
    virtual bool spinBusy() const = 0;
};
