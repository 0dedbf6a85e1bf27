#pragma once

/// The floating mini games over the lobby, which their icons start; the mini
/// games set it while they exist.
class MiniGameWindows {
public:
    virtual ~MiniGameWindows() = default;

    /// The kinds a lobby icon starts.
    enum Kind { MiniPoker = 0, TaiXiu = 2, HighLow = 3, Lottery = 4 };

    /// The live mini games; none before they come.
    static inline MiniGameWindows* instance = nullptr;

    /// Starts the mini game of `kind`; refused with a warning while another one plays.
    virtual void ShowGame(int kind) = 0;
    /// The game the host itself started, as its lobby number; 0 when none.
    virtual int currentGame() const = 0;
    /// Closes the first shown window, as the back key does; false when none is shown.
    virtual bool closeFirstShown() = 0;
    /// Hides every window, frees every game and closes the menu: the player has gone back to the login screen.
    virtual void reset() = 0;
};
