#pragma once
#include <functional>

/// The lottery, which plays in a panel of the main scene instead of a scene of
/// its own: the shell opens it in place of a table and closes it on leaving.
class LotteryPanel {
public:
    virtual ~LotteryPanel() = default;

    /// The panel of the main scene; none until the lottery is built.
    static inline LotteryPanel* instance = nullptr;
    /// Builds the panel on the lottery's first opening; empty where the scene builds none.
    static inline std::function<void()> maker;
    /// The panel, built now if it is not yet.
    static LotteryPanel* made()
    {
        if (!instance && maker)
            maker();
        return instance;
    }

    virtual void ShowGame() = 0;
    virtual void HideGame() = 0;
};
