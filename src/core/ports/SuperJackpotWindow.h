#pragma once

/// The super jackpot's window, which the lobby's buttons open; the mini games set it while it exists.
class SuperJackpotWindow {
public:
    virtual ~SuperJackpotWindow() = default;

    static inline SuperJackpotWindow* instance = nullptr;

    virtual bool isOpen() const = 0;
    virtual void Open() = 0;
    /// The look of level 0, 1 or 2 (100, 1.000, 10.000).
    virtual void ChangeStyle(int index) = 0;
};
