#pragma once

/// The floating mini games over the lobby, which their icons start; the mini
/// games set it while they exist.
class MiniGameWindows {
public:
    virtual ~MiniGameWindows() = default;

    /// The kinds a lobby icon starts.
    enum Kind { MiniPoker = 0, TaiXiu = 2, HighLow = 3 };

    /// The live mini games; none before they come.
    static inline MiniGameWindows* instance = nullptr;

    /// Starts the mini game of `kind`; refused with a warning while another one plays.
    virtual void ShowGame(int kind) = 0;
};
