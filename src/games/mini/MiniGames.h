#pragma once
#include "MiniGamePopup.h"
#include "MiniGameWindows.h"

#include "Lifetime.h"

#include <QObject>
#include <QPointer>
#include <QVector3D>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class Effect_Jackpot;
class Engine;
class ObjectPool;
class QQmlComponent;
class QQuickItem;
class ScreenHolder;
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
    /// How the window of a menu icon's game is built on its first opening; empty for none.
    void setWindowMaker(int gameType, std::function<void()> make);

    MiniGamePopup& popup(int gameType);
    MiniGamePopup& miniPoker() { return m_popups[0]; }
    MiniGamePopup& miniTaiXiu() { return m_popups[1]; }
    MiniGamePopup& miniTrenDuoi() { return m_popups[2]; }
    /// The game the host opened has gone: the host is free again.
    void freeHost() { m_current = LobbyId::NONE; }
    /// The lucky-spin window; none until it is built.
    void setMiniSpin(MiniGameWindow* window) { m_miniSpin = window; }

    /// How many floating texts the games share; one more takes the oldest's place.
    static constexpr int textPoolSize = 10;
    /// The scene's root for floating texts and how their template is read, at the first text, when
    /// their pool is made; with none, texts are not shown and the menu's step ends on the event
    /// loop's next turn.
    void setTextEffects(Engine* engine, QQuickItem* root, std::function<QQmlComponent*()> prefab);
    /// A win or loss text of a mini game at world position `pos`, whole at the origin and smaller
    /// elsewhere, placed at (`x`, `y`) from the root's centre instead when `isAnchor`.
    void SpawnTextEfx(const QString& str, QVector3D pos, bool active, float x = 0, float y = 0, bool isAnchor = false);
    /// The floating texts on screen, oldest first.
    QList<QQuickItem*> textsShown();

    /// The fund-won panel the mini games share over their layer, made now if it is not yet; none
    /// without the layer.
    Effect_Jackpot* jackpotEfx();
    /// Where the fund-won panel is made when it is first asked for.
    void setJackpotPanel(ScreenHolder* holder);

signals:
    void menuChanged();

private:
    void menuStep(bool open);
    /// The texts' pool, made with the first text; null without a root or template.
    ObjectPool* texts();

    static inline MiniGames* s_instance = nullptr;
    std::array<MiniGamePopup, 3> m_popups{MiniGamePopup(MiniGamePopup::miniPoker),
                                          MiniGamePopup(MiniGamePopup::miniTaiXiu),
                                          MiniGamePopup(MiniGamePopup::highLow)};
    MiniGameWindow* m_miniSpin = nullptr;
    /// A game the host opened itself (the lottery's panel, the lucky spin); `NONE` when none.
    LobbyId m_current = LobbyId::NONE;
    bool m_menuIsShow = false;
    bool m_menuIsShowing = false;
    QPointer<Engine> m_engine;
    QPointer<QQuickItem> m_textRoot;
    std::function<QQmlComponent*()> m_textPrefab;
    std::unique_ptr<ObjectPool> m_texts;
    std::deque<QPointer<QQuickItem>> m_textsShown;
    QPointer<ScreenHolder> m_jackpotPanel;
    Lifetime m_life;
};
