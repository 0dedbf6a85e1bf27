/*
 * Joins the scene to the mini-game host. On creation it hands the host the text template, the
 * panel holder and the window makers, and on destruction it takes them back. In between, frame()
 * compares the shell's current table with the state last seen and signals changes. The menu's
 * calls pass straight to the host and do nothing without one.
 */
#include "MiniGameLayer.h"

#include "LobbyCatalog.h"
#include "LotteryPanel.h"
#include "MiniGames.h"
#include "ZODIR.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcMiniLayer, "halvex.mini")
/// The lobby list's group of the card games.
constexpr qint32 cardGames = 1;
}

void MiniGameLayer::created()
{
    MiniGames* host = MiniGames::instance();
    if (!host) {
        qCWarning(lcMiniLayer) << "the mini-game layer has no host";
        return;
    }
    // The host keeps this function, so it holds a guarded pointer and yields no template once the
    // layer is gone.
    host->setTextEffects(&engine(), textEffectRoot, [layer = QPointer<MiniGameLayer>(this)]() -> QQmlComponent* {
        return layer ? layer->m_textSource.get(layer) : nullptr;
    });
    host->setJackpotPanel(jackpotPanel);
    for (const auto& [kind, holder] : windowHolders())
        if (holder)
            host->setWindowMaker(kind, holder->maker());
    if (lotteryPanel)
        LotteryPanel::maker = lotteryPanel->maker();
    connect(host, &MiniGames::menuChanged, this, &MiniGameLayer::menuChanged);
    emit menuChanged();
}

void MiniGameLayer::activated() { requestFrames(); }

void MiniGameLayer::frame()
{
    // A table's scene is the shell's from its load to its unload.
    const ZODIR* shell = ZODIR::instance();
    const bool atTable = shell && !shell->currentGameScene.isEmpty() && ZODIR::currentLobby;
    // At a table, gameId 1 makes this true and the house flag below false; another gameId does the
    // reverse.
    const bool over = atTable && ZODIR::currentLobby->gameId == cardGames;
    // Known before the button is sent aside, so that it goes where the machine's reels are not.
    m_overSlotMachine = atTable && LobbyCatalog::isSlotType(ZODIR::currentLobby->id);
    if (const bool house = atTable && !over; std::exchange(m_overHouseTable, house) != house)
        emit overHouseTableChanged();
    // The rest runs only on the frame the value flips, so the menu is closed once on entering a
    // card table, not on each frame there.
    if (std::exchange(m_overCardTable, over) == over)
        return;
    emit overCardTableChanged();
    if (MiniGames* host = MiniGames::instance(); over && host && host->menuIsShow())
        host->ShowMenuGame(false);
}

void MiniGameLayer::destroying()
{
    if (MiniGames* host = MiniGames::instance())
    {
        // This also drops the host's text pool and engine, so later menu steps end through a
        // timer.
        host->setTextEffects(nullptr, nullptr, {});
        host->setJackpotPanel(nullptr);
        for (const auto& [kind, holder] : windowHolders())
            if (holder)
                host->setWindowMaker(kind, {});
    }
    if (lotteryPanel)
        LotteryPanel::maker = nullptr;
}

std::array<std::pair<int, ScreenHolder*>, 3> MiniGameLayer::windowHolders() const
{
    return {{{MiniGameWindows::MiniPoker, miniPokerWindow.data()},
             {MiniGameWindows::TaiXiu, taiXiuWindow.data()},
             {MiniGameWindows::HighLow, highLowWindow.data()}}};
}

bool MiniGameLayer::menuIsShow() const
{
    const MiniGames* host = MiniGames::instance();
    return host && host->menuIsShow();
}

void MiniGameLayer::showGame(int kind)
{
    if (MiniGames* host = MiniGames::instance())
        host->ShowGame(kind);
}

void MiniGameLayer::showMenuGame(bool show)
{
    if (MiniGames* host = MiniGames::instance())
        host->ShowMenuGame(show);
}
