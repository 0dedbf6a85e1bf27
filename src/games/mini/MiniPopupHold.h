#pragma once

class MiniGames;
class MiniGamePopup;
class MiniGameWindow;

/// A floating window's place in its game's popup: from `take` the popup hands
/// the window its game's replies, and a window that goes takes itself out, so
/// the popup never reaches a window that is gone.
class MiniPopupHold {
public:
    using Which = MiniGamePopup& (MiniGames::*)();

    explicit MiniPopupHold(Which which) : m_which(which) {}
    ~MiniPopupHold();
    MiniPopupHold(const MiniPopupHold&) = delete;
    MiniPopupHold& operator=(const MiniPopupHold&) = delete;

    /// The window's popup, none while the host is not built.
    MiniGamePopup* popup() const;
    void take(MiniGameWindow* window);

private:
    Which m_which;
    MiniGameWindow* m_window = nullptr;
};
