#pragma once
#include "MiniGamePopup.h"
#include "MiniGameWindows.h"

#include <QObject>
#include <array>

class WarpClient;

/// The host of the floating mini-game layer: one way into each game for the
/// lobby's tiles and the menu's icons, the windows the back key closes, and
/// the radial menu's state. There is one while the main scene lives.
class MiniGames : public QObject, public MiniGameWindows {
    Q_OBJECT
    Q_PROPERTY(bool menuIsShow READ menuIsShow NOTIFY menuChanged)
    Q_PROPERTY(bool menuIsShowing READ menuIsShowing NOTIFY menuChanged)

public:
    static constexpr auto miniGameTweenId = "MiniGameTweenId";

    explicit MiniGames(QObject* parent = nullptr);
    ~MiniGames() override;

    static MiniGames* instance() { return s_instance; }

    /// Listens to the client's mini-game replies for every popup.
    void AddListener(WarpClient* client);

    Q_INVOKABLE void ShowGame(int gameType) override;
    int currentGame() const override;
    bool closeFirstShown() override;
    void reset() override;
    void Reset() { reset(); }

    /// With false closes the menu; with true opens a closed menu and closes an open one, a frame later.
    Q_INVOKABLE void ShowMenuGame(bool show);
    bool menuIsShow() const { return m_menuIsShow; }
    bool menuIsShowing() const { return m_menuIsShowing; }
    /// Whether the game of a menu icon has a window to open; an icon without one is tinted and takes no tap.
    Q_INVOKABLE bool hasWindow(int gameType) const;

    MiniGamePopup& popup(int gameType);
    MiniGamePopup& miniPoker() { return m_popups[0]; }
    MiniGamePopup& miniTaiXiu() { return m_popups[1]; }
    MiniGamePopup& miniTrenDuoi() { return m_popups[2]; }
    /// The lucky-spin window; none until it is built.
    void setMiniSpin(MiniGameWindow* window) { m_miniSpin = window; }

signals:
    void menuChanged();

private:
    void menuStep(bool open);

    static inline MiniGames* s_instance = nullptr;
    std::array<MiniGamePopup, 3> m_popups{MiniGamePopup(MiniGamePopup::miniPoker),
                                          MiniGamePopup(MiniGamePopup::miniTaiXiu),
                                          MiniGamePopup(MiniGamePopup::highLow)};
    MiniGameWindow* m_miniSpin = nullptr;
    /// A game the host opened itself (the lottery's panel, the lucky spin); `NONE` when none.
    LobbyId m_current = LobbyId::NONE;
    bool m_menuIsShow = false;
    bool m_menuIsShowing = false;
};
