#pragma once

/// The lottery, which plays in a panel of the main scene instead of a scene of
/// its own: the shell opens it in place of a table and closes it on leaving.
class LotteryPanel {
public:
    virtual ~LotteryPanel() = default;

    /// The panel of the main scene; none until the lottery is built.
    static inline LotteryPanel* instance = nullptr;

    virtual void ShowGame() = 0;
    virtual void HideGame() = 0;
};
