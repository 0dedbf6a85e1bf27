#pragma once
#include "Enums.h"
#include "MiniGameWindow.h"

#include "Lifetime.h"
#include "codes/WarpCodes.h"

#include <QString>
#include <functional>
#include <memory>

class WarpClient;

/// The popup that carries one mini game's floating window: it subscribes its
/// game with the server, takes the replies sent for its game's request code
/// and the notices that name it, and hands them to its window. The three
/// games differ only by their row.
class MiniGamePopup {
public:
    /// What sets one game's popup apart.
    struct Row {
        LobbyId game;
        /// The lobby icon's kind that opens it.
        int kind;
        /// The stake level its subscription names.
        qint64 stake;
        qint32 chipType = 1;
        /// A second opening while the game is current subscribes again (else it is refused with a warning).
        bool subscribesAgain;
        /// The bet replies, the "bet while no match takes bets" notice and the subscription's room are its window's.
        bool takesBets;
        /// The notice of a match's state (0 when the game has none) and of a game's end (0 likewise).
        quint8 matchNotice;
        quint8 endNotice;
        /// What the log says when the subscription is not answered in time.
        const char* timeOutLine;
    };
    static const Row miniPoker, miniTaiXiu, highLow;

    static constexpr auto busyText = "Bạn đang tham gia minigame...";
    static constexpr auto noMatchText = "Ván mới chưa bắt đầu. Vui lòng đợi giây lát!";

    explicit MiniGamePopup(const Row& row) : m_row(row) {}

    const Row& row() const { return m_row; }
    /// The game this popup subscribed, `NONE` when none.
    LobbyId CurrentGame() const { return m_current; }
    void setCurrentGame(LobbyId game) { m_current = game; }
    /// The game's window; none until the game's window is built.
    MiniGameWindow* window() const { return m_window; }
    void setWindow(MiniGameWindow* window) { m_window = window; }
    bool shown() const { return m_window && m_window->isShow(); }
    /// Builds the game's window on its first opening, so that a window no one opens is never made.
    void setWindowMaker(std::function<void()> make) { m_make = std::move(make); }
    /// The window is built, or will be on the game's first opening.
    bool hasWindow() const { return m_window || m_make; }
    /// The game's window, built now if it is not yet; none when there is no way to build it.
    MiniGameWindow* madeWindow()
    {
        if (!m_window && m_make)
            m_make();
        return m_window;
    }

    /// Listens to `client`'s mini-game replies and notices until it listens again or goes.
    void AddListener(WarpClient* client);
    /// Subscribes the game for a lobby icon of `kind`, or refuses while it plays.
    void ShowGame(int kind);

    void _wc_OnMinigameResponse(const std::shared_ptr<Mini_RootData>& data, qint32 status, WarpRequestTypeCode code);
    void _wc_OnMiniRoomChanged(const std::shared_ptr<Mini_RootData>& data, WarpNotifyTypeCode notifyType);

private:
    bool free() const { return m_current == LobbyId::NONE || m_current == LobbyId::MINI_TAIXIU; }
    void subscribe();
    void subscriptionReply(const Mini_RootData& data);

    Row m_row;
    LobbyId m_current = LobbyId::NONE;
    MiniGameWindow* m_window = nullptr;
    std::function<void()> m_make;
    Lifetime m_listening;
    /// Ends with the popup, so a time-out that comes after it finds nothing to clear.
    std::shared_ptr<int> m_alive = std::make_shared<int>();
};
