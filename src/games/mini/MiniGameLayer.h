#pragma once
#include "Component.h"
#include "ScreenHolder.h"

#include <QPointer>
#include <array>
#include <utility>

/// The scene's face of the mini-game host: the floating menu reads whether
/// it is open and starts games through it, and the host's floating texts are
/// made from its template under its root, beside the fund-won panel they share.
/// The games' windows are made on their game's first opening, the fund-won
/// panel when first asked for, and the texts' template is read with the first text.
class MiniGameLayer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textEffectRoot MEMBER textEffectRoot REQUIRED)
    /// The floating text's document.
    Q_PROPERTY(QUrl textSource READ textSource WRITE setTextSource REQUIRED)
    /// Where the fund-won panel the games share is made.
    Q_PROPERTY(ScreenHolder* jackpotPanel MEMBER jackpotPanel)
    /// Where each game's window is made when its game first opens.
    Q_PROPERTY(ScreenHolder* miniPokerWindow MEMBER miniPokerWindow)
    Q_PROPERTY(ScreenHolder* taiXiuWindow MEMBER taiXiuWindow)
    Q_PROPERTY(ScreenHolder* highLowWindow MEMBER highLowWindow)
    /// Where the lottery's panel is made when the lottery first opens.
    Q_PROPERTY(ScreenHolder* lotteryPanel MEMBER lotteryPanel)
    Q_PROPERTY(bool menuIsShow READ menuIsShow NOTIFY menuChanged)
    /// A card table is on screen: its action bar keeps the screen's edges, and the button stands aside.
    Q_PROPERTY(bool overCardTable READ overCardTable NOTIFY overCardTableChanged)
    /// One of the house's tables is on screen (the roulette, the dealer's games): their buttons keep the
    /// bottom corners, so the button rests elsewhere while they show.
    Q_PROPERTY(bool overHouseTable READ overHouseTable NOTIFY overHouseTableChanged)
    /// Of those, a slot machine: its reels fill the screen's middle and top, its buttons the bottom.
    Q_PROPERTY(bool overSlotMachine READ overSlotMachine NOTIFY overHouseTableChanged)

public:
    using Component::Component;

    QUrl textSource() const { return m_textSource.source(); }
    void setTextSource(const QUrl& source) { m_textSource.setSource(source); }

    bool menuIsShow() const;
    bool overCardTable() const { return m_overCardTable; }
    bool overHouseTable() const { return m_overHouseTable; }
    bool overSlotMachine() const { return m_overSlotMachine; }
    /// Starts the game of a menu icon's kind.
    Q_INVOKABLE void showGame(int kind);
    /// With false closes the menu; with true opens a closed one and closes an open one.
    Q_INVOKABLE void showMenuGame(bool show);

    QPointer<QQuickItem> textEffectRoot;
    QPointer<ScreenHolder> jackpotPanel, miniPokerWindow, taiXiuWindow, highLowWindow, lotteryPanel;

signals:
    void menuChanged();
    void overCardTableChanged();
    void overHouseTableChanged();

protected:
    void created() override;
    void activated() override;
    void frame() override;
    void destroying() override;

private:
    /// The (kind, window holder) pairs of the games.
    std::array<std::pair<int, ScreenHolder*>, 3> windowHolders() const;

    DocumentTemplate m_textSource;
    bool m_overCardTable = false;
    bool m_overHouseTable = false;
    bool m_overSlotMachine = false;
};
