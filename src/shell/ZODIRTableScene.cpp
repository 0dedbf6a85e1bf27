// The table's scene: loading the lobby's game scene over the shell, showing
// its table, and unloading it on the way back.
#include "GameBase.h"
#include "LotteryPanel.h"
#include "UILogView.h"
#include "ZODIR.h"
#include "lobby/LobbyView.h"
#include "lobby/LobbyViewListView.h"
#include "scenes/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace {
void hidePanel(UIAnimation* panel)
{
    if (panel)
        panel->Hide();
}

std::optional<QString> sceneOf(const Lobby& lobby) { return GameBase::scenes.value(fromNumber<LobbyId>(lobby.id)); }
}  // namespace

void ZODIR::GoToIngame() { LoadGameScene(); }

void ZODIR::CheckGameShowMainMenu()
{
    ZODIR* shell = instance();
    if (!shell || !shell->mainMenuCanvas)
        return;
    if (isSlotLobby(lobbyId()))
        shell->mainMenuCanvas->Hide();
    else
        shell->mainMenuCanvas->Show();
}

void ZODIR::showTable()
{
    // A lobby that plays at once comes to its table from its tile, over the lobbies: its room list, which
    // does not show, leaves the way back, and leaving the table comes back to the lobbies.
    if (currentLobby && LobbyView::playsAtOnce(currentLobby->id) && listNavigation.last() == mainRoomsCanvas
        && panelShown(mainLobiesCanvas)) {
        hidePanel(mainRoomsCanvas);
        listNavigation.removeLast();
    }
    showScreen(inGameCanvas);
    CheckGameShowMainMenu();
}

void ZODIR::LoadGameScene()
{
    ZODIR* shell = instance();
    if (!shell || !currentLobby)
        return;
    if (isLoadingScence || !shell->currentGameScene.isEmpty()) {
        UILogView::Log(QStringLiteral("Loading Scene, please wait...!"));
        return;
    }
    if (lobbyId() == LobbyId::LOTTERY_GAMES) {
        // The lottery plays in this scene: the screen on top goes, and stays to come back to.
        if (!shell->listNavigation.isEmpty())
            shell->hideTop(false);
        shell->showTable();
        if (LotteryPanel* lottery = LotteryPanel::made())
            lottery->ShowGame();
        else
            qCInfo(lcShell) << "no lottery panel in this scene to show";
        return;
    }
    // Until its room is heard, the frame over the coming table names no earlier one.
    if (!isSlotLobby(lobbyId())) {
        if (shell->lobbyName)
            shell->lobbyName->setText(QStringLiteral("LOADING..."));
        if (shell->roomBetValue)
            shell->roomBetValue->setText(QStringLiteral("Please wait..."));
    }
    isLoadingScence = true;
    const std::optional<QString> name = sceneOf(*currentLobby);
    if (!name || !services().scenes || services().scenes->buildIndexOf(*name) < 0) {
        shell->showTable();
        UIToast::ShowNotification(QStringLiteral("LoadGameScene not found ") + currentLobby->desc);
        isLoadingScence = false;
        return;
    }
    shell->currentGameScene = *name;
    shell->start(shell->loadScene(*name, currentLobby->desc));
}

// The table made ahead

void ZODIR::prepareTable(qint32 lobby, UIAnimation* screen)
{
    SceneManager* scenes = services().scenes;
    const std::optional<QString> name = GameBase::scenes.value(fromNumber<LobbyId>(lobby));
    const bool atLobbies = screen == mainLobiesCanvas;
    if (!scenes || !name || scenes->buildIndexOf(*name) < 0) {
        letGoOfTableAhead();
        return;
    }
    if (m_tableAheadLobby == lobby && m_tableAheadAtLobbies == atLobbies && (m_tableAhead || m_tableAheadWait.running()))
        return;
    letGoOfTableAhead();
    m_tableAheadLobby = lobby;
    m_tableAheadAtLobbies = atLobbies;
    m_tableAheadWait = start(prepareTableWhenSettled(lobby, screen));
}

namespace {
/// The server's list of the lobbies holds this lobby's tile.
bool tileOffered(qint32 lobby)
{
    return std::any_of(LobbyViewListView::listData.begin(), LobbyViewListView::listData.end(),
                       [lobby](const LobbyCatalog::Shared& tile) { return tile && tile->id == lobby; });
}
}  // namespace

Routine ZODIR::prepareTableWhenSettled(qint32 lobby, UIAnimation* screen)
{
    // Made once the screen stands still, so that no frame of its coming pays for it; at the
    // lobbies, once the server's list holds the tile it is for.
    const bool atLobbies = screen == mainLobiesCanvas;
    while (!screensSettled() || panelMoving(screen) || (atLobbies && !tileOffered(lobby)))
        co_await waitFrames(1);
    SceneManager* scenes = services().scenes;
    const std::optional<QString> name = GameBase::scenes.value(fromNumber<LobbyId>(lobby));
    // A room list's table is its lobby's; the lobbies' is made while no lobby is entered.
    const qint32 entered = currentLobby ? currentLobby->id : 0;
    if (!scenes || !name || entered != (atLobbies ? 0 : lobby) || !currentGameScene.isEmpty() || !panelShown(screen)
        || scenes->isLoaded(*name))
        co_return;
    // Made a few milliseconds a frame, so that the list it is made behind keeps its frames.
    m_tableAhead = scenes->loadSceneAdditive(*name, false, SceneManager::Making::InParts);
    if (m_tableAhead->isDone())
        m_tableAhead.reset();
}

SceneOperation ZODIR::takeTableAhead(const QString& name)
{
    m_tableAheadWait.stop();
    SceneManager* scenes = services().scenes;
    // What the lobbies made for the house's tiles serves whichever of them was tapped.
    const bool mine = currentLobby
                      && (m_tableAheadLobby == currentLobby->id
                          || (m_tableAheadAtLobbies && LobbyView::playsAtOnce(currentLobby->id)));
    if (m_tableAhead && !m_tableAhead->isDone() && mine && scenes->takeAs(*m_tableAhead, name)) {
        const SceneOperation ahead = *std::exchange(m_tableAhead, std::nullopt);
        m_tableAheadLobby = 0;
        m_tableAheadAtLobbies = false;
        return ahead;
    }
    letGoOfTableAhead();
    return scenes->loadSceneAdditive(name, false);
}

void ZODIR::letGoOfTableAhead()
{
    m_tableAheadWait.stop();
    m_tableAheadLobby = 0;
    m_tableAheadAtLobbies = false;
    if (const std::optional<SceneOperation> ahead = std::exchange(m_tableAhead, std::nullopt))
        if (SceneManager* scenes = services().scenes)
            scenes->cancel(*ahead, quietForDeletion());
}

std::function<bool()> ZODIR::quietForDeletion() const
{
    // Deleted at once, a table held up the first frame of the screen that let it go, where the lobby
    // coming back has no time to spare; a part at a time, it made the frames of that screen's fade and
    // of the next table's parts longer.
    const QPointer<const ZODIR> shell(this);
    return [shell] { return !shell || (shell->screensSettled() && !shell->makingTableAhead()); };
}

bool ZODIR::makingTableAhead() const
{
    SceneManager* scenes = services().scenes;
    // A wait at the lobbies for a tile the server's list does not hold may last as long as they stand: it makes
    // nothing meanwhile, and what was let go must not wait on it.
    return (m_tableAheadWait.running() && (!m_tableAheadAtLobbies || tileOffered(m_tableAheadLobby)))
           || (scenes && m_tableAhead && !m_tableAhead->isDone() && !scenes->madeAhead(*m_tableAhead));
}

double ZODIR::shownProgress(double progress, double shownBefore)
{
    if (progress < SceneOperation::heldProgress)
        return progress * 0.5 / SceneOperation::heldProgress;
    return std::max(0.5, shownBefore + (1.0 - std::max(0.5, shownBefore)) * 0.05);
}

Routine ZODIR::loadScene(QString name, QString desc)
{
    SceneManager* scenes = services().scenes;
    const SceneOperation operation = takeTableAhead(name);
    double shownValue = 0;
    auto logProgress = [&desc, &shownValue] {
        UILogView::Log(QStringLiteral("LoadGameScene %1 : %2%").arg(desc).arg(std::lround(shownValue * 100)));
    };
    while (operation.progress() < SceneOperation::heldProgress && !operation.isDone()) {
        shownValue = shownProgress(operation.progress(), shownValue);
        logProgress();
        co_await waitFrames(1);
    }
    operation.setAllowSceneActivation(true);
    while (!operation.isDone()) {
        shownValue = shownProgress(SceneOperation::heldProgress, shownValue);
        logProgress();
        co_await waitFrames(1);
    }
    showTable();
    if (operation.failed()) {
        currentGameScene.clear();
        UIToast::ShowNotification(QStringLiteral("LoadGameScene not found ") + desc);
    } else {
        scenes->setActiveScene(name);
    }
    FixedCanvasOrder(popupCanvas, Seconds(0));
    UIToast::Hide();
    isLoadingScence = false;
}

void ZODIR::UnLoadGameScene(bool goHome)
{
    ZODIR* shell = instance();
    if (!shell)
        return;
    if (currentLobby && lobbyId() == LobbyId::LOTTERY_GAMES) {
        if (LotteryPanel* lottery = LotteryPanel::instance)
            lottery->HideGame();
        shell->currentGameScene.clear();
        shell->ActionOnUnLoadScene(false);
        UIToast::Hide();
        BackToLobies();
        return;
    }
    SceneManager* scenes = services().scenes;
    if (currentLobby && scenes) {
        const std::optional<QString> name = sceneOf(*currentLobby);
        if (!name)
            UILogView::Log(QStringLiteral("UnLoadGameScene not found ") + currentLobby->desc, true);
        else if (!scenes->isLoaded(*name))
            UILogView::Log(*name + QStringLiteral(" does not loaded !"), true);
        else {
            shell->FixedCanvasOrder(shell->popupCanvas, Seconds(0));
            shell->unloadScene(*name, goHome);
            return;
        }
    }
    shell->ActionOnUnLoadScene(goHome);
}

void ZODIR::unloadScene(const QString& name, bool goHome)
{
    // The table leaves the screen at once and its objects go a few a frame once the screen under
    // it has come in: the way back shows now, and its fade draws no frame that deletes.
    services().scenes->unloadScene(name, quietForDeletion());
    currentGameScene.clear();
    ActionOnUnLoadScene(goHome);
    UIToast::Hide();
}

bool ZODIR::isSlotLobby(LobbyId id)
{
    switch (id) {
    case LobbyId::SLOT:
    case LobbyId::SLOT2:
    case LobbyId::SLOT3:
    case LobbyId::SLOT4:
    case LobbyId::SLOT5:
    case LobbyId::SLOT6:
    case LobbyId::SLOT7:
    case LobbyId::SLOT8:
    case LobbyId::SLOT9: return true;
    default: return false;
    }
}
