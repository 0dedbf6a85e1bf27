#include "LobbyViewListView.h"

#include "AppUtils.h"
#include "AssetBundleManagement.h"
#include "BundlePrefab.h"
#include "GameBase.h"
#include "InforViewAllObjec.h"
#include "SpriteRegistry.h"
#include "UIListView.h"
#include "UILogView.h"
#include "UIManager.h"
#include "ZODIR.h"
#include "UiServices.h"
#include "WarpClient.h"
#include "requests/WarpRequest.h"

#include <QLoggingCategory>
#include <exception>

namespace {
Q_LOGGING_CATEGORY(lcLobbyList, "halvex.lobby")

using Code = WarpResponseResultCode;

/// What a template holds: its picture and the names its sprite and animation go by.
struct IconParts {
    InforViewAllObjec* holder = nullptr;
    LobbyView* view = nullptr;

    QString pictureName(qint32 id) const { return prefix(0, "icon_lobby_big_") + QString::number(id); }
    QString animationName(qint32 id) const { return prefix(1, "Ani_lobby_big_") + QString::number(id); }
    QQuickItem* obj(int i) const { return holder && i < holder->objs.size() ? holder->objs[i] : nullptr; }
    Picture* image() const { return holder && !holder->images.isEmpty() ? holder->images[0] : nullptr; }

private:
    QString prefix(int i, const char* fallback) const
    {
        return holder && i < holder->str.size() ? holder->str[i] : QString::fromLatin1(fallback);
    }
};

IconParts partsOf(QQuickItem* icon)
{
    return {UIListView::GetUIView<InforViewAllObjec>(icon), UIListView::GetUIView<LobbyView>(icon)};
}
}  // namespace

// Life

void LobbyViewListView::awake() { subscribe(); }

void LobbyViewListView::activated() { subscribe(); }

void LobbyViewListView::started()
{
    // The counts follow the server for as long as the screen exists; a hidden one asks nothing.
    invokeRepeating(QStringLiteral("counts"), firstCount, Seconds(timeFakeData), [this] { tick(); });
}

void LobbyViewListView::deactivated()
{
    m_replies.renew();
    m_listening = false;
}

void LobbyViewListView::destroying() { m_replies.end(); }

void LobbyViewListView::subscribe()
{
    WarpClient* client = WarpClient::wc;
    if (!client || m_listening)
        return;
    m_listening = true;
    client->OnListLobbiesDone.subscribe(
        m_replies, [this](Code code, const QList<Lobby>& data) { Wc_OnListLobbiesDone(code, data); });
    client->OnGetLobbyInfo.subscribe(
        m_replies, [this](Code code, const QList<LobbyStatus>& data) { Wc_OnGetLobbyInfo(code, data); });
}

void LobbyViewListView::tick()
{
    if (!isVisible() || listData.isEmpty())
        return;
    // The request's pending key keeps one in flight.
    WarpRequest::GetLobbyInfoConfig();
}

// Requests

void LobbyViewListView::CreateResquetListLobby()
{
    subscribe();
    WarpRequest::ListLobbies();
}

void LobbyViewListView::Get_Data(bool reload)
{
    if (!listView.isEmpty() && !reload) {
        WarpRequest::GetLobbyInfoConfig();
        return;
    }
    // The games go while the list is asked for again; the rebuilt list brings them back.
    if (contentsGameMain)
        contentsGameMain->setVisible(false);
    clearIcons();
    listData.clear();
    listView.clear();
    WarpRequest::ListLobbies();
}

Routine LobbyViewListView::askAgain()
{
    // Owned by the shown screen: a hidden one asks nothing more.
    co_await wait(listRetry);
    WarpRequest::ListLobbies();
}

// The list

void LobbyViewListView::Wc_OnListLobbiesDone(Code resultCode, const QList<Lobby>& data)
{
    resultCodeData = resultCode;
    if (resultCode != Code::SUCCESS || data.isEmpty()) {
        // Asked again after a pause, never in a loop; one wait at a time.
        qCInfo(lcLobbyList) << "the lobby list came back" << (data.isEmpty() ? "empty" : "refused") << "; asking again";
        if (!m_retry.running())
            m_retry = start(askAgain());
        return;
    }
    listData = LobbyCatalog::arrange(data, listFavoriteData, GameBase::isLiteVersion);
    const int tab = std::exchange(currentGameType, -1);
    OnClickGameType(tab < 0 ? 0 : tab);
    WarpRequest::GetLobbyInfoConfig();
    ChangeTabIndex();
}

void LobbyViewListView::OnClickGameType(int gameType)
{
    if (gameType == currentGameType)
        return;
    currentGameType = gameType;
    emit gameTypeChanged();
    ChangeTabIndex();
    if (listData.isEmpty()) {
        Get_Data(true);
        return;
    }
    FillListGame(LobbyCatalog::select(listData, gameType), gameType);
}

void LobbyViewListView::ChangeTabIndex()
{
    for (QQuickItem* mark : std::as_const(BtnGames))
        if (mark)
            mark->setVisible(false);
    if (currentGameType >= 0 && currentGameType < BtnGames.size() && BtnGames[currentGameType])
        BtnGames[currentGameType]->setVisible(true);
}

bool LobbyViewListView::CheckLobbyID(LobbyId id)
{
    return std::any_of(listData.cbegin(), listData.cend(),
                       [id](const LobbyCatalog::Shared& lobby) { return lobby->id == qint32(id); });
}

bool LobbyViewListView::CheckPreventIconSpin(const Lobby& lobby)
{
    return lobby.id == qint32(LobbyId::MINI_SPIN2) || lobby.id == qint32(LobbyId::MINI_SPIN);
}

// Building the tiles

void LobbyViewListView::clearIcons()
{
    m_filling.stop();
    m_toFill.clear();
    for (const QPointer<QQuickItem>& icon : std::exchange(listGameData, {}))
        if (icon)
            icon->deleteLater();
}

void LobbyViewListView::FillListGame(const QList<LobbyCatalog::Shared>& lobbies, int gameType)
{
    // Another tab opens at its first column, wherever the last one was left.
    if (behaviourLobbyScroll && gameType != std::exchange(m_filledType, gameType))
        behaviourLobbyScroll->toStart();
    // The build takes the tiles made so far; those it leaves wait for the next.
    m_makingAhead.stop();
    listSoloData.clear();
    listView.clear();
    clearIcons();
    if (contentsLisGame)
        contentsLisGame->setVisible(false);
    if (contentsGameMain)
        contentsGameMain->setVisible(false);
    const int limit = countLimitLobby * iconRows;
    m_toFill.clear();
    for (const LobbyCatalog::Shared& lobby : lobbies)
        if (lobby->status == 1 && !CheckPreventIconSpin(*lobby) && m_toFill.size() < limit)
            m_toFill.append(lobby);
    // The rows slide one column at a time; the large tile stays.
    if (behaviourLobbyScroll) {
        const int columns = int(m_toFill.size()) / 2;
        behaviourLobbyScroll->setup(std::max(0, columns - 3) + 2);
    }
    // A few tiles a frame, in the order they stand in view, the large one
    // first: each new tile is brought to life, filled and drawn with its
    // name's and counts' textures made, and all of them at once held the
    // frame for the whole lobby while it faded in.
    for (int filled = 0; filled < tilesFilledAFrame && !m_toFill.isEmpty(); ++filled)
        fillNextTile();
    if (UIManager* manager = UIManager::instance(); manager && !m_toFill.isEmpty()) {
        m_filling = manager->run(fillRest(this));
        return;
    }
    while (!m_toFill.isEmpty())
        fillNextTile();
    buildDone();
}

bool LobbyViewListView::fillNextTile()
{
    if (m_toFill.isEmpty())
        return false;
    const LobbyCatalog::Shared lobby = m_toFill.takeFirst();
    try {
        QQuickItem* icon = GenerateLobbyListView(lobby, listGameData.isEmpty());
        if (!icon)
            return false;
        if (LobbyView* view = partsOf(icon).view)
            listView.append(view);
        // A tile that comes while the lobby fades in fades with it from textures.
        if (const auto* screen = qobject_cast<UIAnimation*>(parentItem()); screen && screen->textHeld())
            Label::holdTexturesWithin(icon, true);
        if (contentsLisGame)
            contentsLisGame->setVisible(true);
        if (contentsGameMain)
            contentsGameMain->setVisible(true);
        if (std::exchange(isFirstAuth, false)) {
            AppUtils::LockScreenMain(true);
            if (UIManager* manager = UIManager::instance())
                manager->run(unlockSoon());
            else
                AppUtils::LockScreenMain(false);
        }
        return true;
    } catch (const std::exception& error) {
        UILogView::Log(QStringLiteral("IconGameListView FillData: \n") + QString::fromUtf8(error.what()), true);
        return false;
    }
}

Routine LobbyViewListView::fillRest(QPointer<LobbyViewListView> list)
{
    while (list && !list->m_toFill.isEmpty()) {
        co_await nextFrame();
        for (int filled = 0; list && filled < tilesFilledAFrame && !list->m_toFill.isEmpty(); ++filled)
            list->fillNextTile();
    }
    if (list)
        list->buildDone();
}

void LobbyViewListView::buildDone()
{
    if (!listGameData.isEmpty())
        qCInfo(lcLobbyList) << "the lobby shows" << listGameData.size() << "games";
    emit rebuilt();
}

Routine LobbyViewListView::unlockSoon()
{
    co_await wait(Seconds(0.5));
    AppUtils::LockScreenMain(false);
}

void LobbyViewListView::prepareTiles()
{
    if (m_makingAhead.running() || !itemGameNew || !itemGameNewBig || !hasEngine())
        return;
    if (UIManager* manager = UIManager::instance())
        m_makingAhead = manager->run(makeTilesAhead(this));
}

Routine LobbyViewListView::makeTilesAhead(QPointer<LobbyViewListView> list)
{
    // Each step in a frame of its own, the login's own frame having its
    // work. The first look at the sprites reads the bundle's names: done
    // here, not in the build.
    co_await nextFrame();
    if (const SpriteRegistry* sprites = UiServices::get().sprites)
        sprites->sprite(QString());
    co_await nextFrame();
    while (list) {
        const int wanted[2] = {list->countLimitLobby * iconRows - 1, 1};
        int made = 0;
        for (const bool large : {true, false})
            while (made < tilesAheadAFrame && int(list->m_ahead[large].size()) < wanted[large]) {
                QQmlComponent* component = large ? list->itemGameNewBig.data() : list->itemGameNew.data();
                QQuickItem* container = large ? list->contentsLisGameBig.data() : list->contentsLisGame.data();
                Engine::Prepared tile = component && container ? list->engine().prepare(*component, container) : Engine::Prepared{};
                if (!tile.item())
                    co_return;
                list->m_ahead[large].push_back(std::move(tile));
                ++made;
            }
        if (made == 0)
            co_return;
        co_await nextFrame();
    }
}

QQuickItem* LobbyViewListView::newTile(QQmlComponent& component, QQuickItem& container, bool large)
{
    std::vector<Engine::Prepared>& ahead = m_ahead[large];
    while (!ahead.empty()) {
        Engine::Prepared tile = std::move(ahead.back());
        ahead.pop_back();
        if (QQuickItem* icon = engine().bringToLife(tile, &container)) {
            icon->setPosition({0, 0});
            return icon;
        }
    }
    return AppUtils::CreateGameOjbectUI(component, &container);
}

QQuickItem* LobbyViewListView::GenerateLobbyListView(const LobbyCatalog::Shared& lobby, bool large)
{
    QQmlComponent* component = large ? itemGameNewBig.data() : itemGameNew.data();
    QQuickItem* container = large ? contentsLisGameBig.data() : contentsLisGame.data();
    if (!component || !container)
        return nullptr;
    QQuickItem* icon = newTile(*component, *container, large);
    if (!icon)
        return nullptr;
    icon->setObjectName(QString::number(lobby->id) + '_' + LobbyCatalog::codeName(lobby->id));
    listGameData.append(icon);
    const IconParts parts = partsOf(icon);
    if (Picture* picture = parts.image())
        if (const SpriteRegistry* sprites = UiServices::get().sprites)
            if (const auto sprite = sprites->sprite(parts.pictureName(lobby->id)))
                picture->setSource(*sprite);
    LoadAniLobbyResource(parts.obj(1), parts.animationName(lobby->id));
    if (parts.view) {
        parts.view->multipleOfFund = lobby->multipleOfFund;
        parts.view->FillData(lobby);
    }
    if (comingSoonGameIds.contains(lobby->id)) {
        // Covered and still: the game comes with a later release.
        if (QQuickItem* cover = parts.obj(2))
            cover->setVisible(true);
        icon->setEnabled(false);
    }
    return icon;
}

void LobbyViewListView::LoadAniLobbyResource(QQuickItem* holder, const QString& name)
{
    if (!holder)
        return;
    const ContentBundlePtr bundle = AssetBundleManagement::getIntance().getAssetBundle(QStringLiteral("prefabs/lobby"));
    const std::optional<QUrl> prefab = bundle ? bundle->find(name, AssetKind::SceneObject) : std::nullopt;
    auto* animation = UIListView::GetUIView<BundlePrefab>(holder);
    if (!prefab || !animation)
        return;
    animation->setSource(*prefab);
    holder->setVisible(true);
}

// The counts

void LobbyViewListView::Wc_OnGetLobbyInfo(Code resultCode, const QList<LobbyStatus>& data)
{
    if (resultCode != Code::SUCCESS) {
        FakeTablePlayer();
        return;
    }
    listLobbiesStatus = data;
    TrueTablePlayer();
}

void LobbyViewListView::TrueTablePlayer()
{
    LobbyCatalog::applyCounts(listData, listLobbiesStatus);
    for (const QPointer<LobbyView>& tile : std::as_const(listView))
        if (tile && tile->isVisible())
            tile->UpdateStatus();
    // The room list's header shares the record, so it takes the reply's counts as they stand.
    const ZODIR* shell = ZODIR::instance();
    if (LobbyView* header = shell ? shell->lobbyViewInRooms.data() : nullptr;
        header && header->isVisible() && header->lobbyData() && !LobbyCatalog::isSlotType(header->lobbyId()))
        header->UpdateStatus();
}

void LobbyViewListView::FakeTablePlayer()
{
    // Nothing is made up: the tiles keep what the last reply said.
    qCInfo(lcLobbyList) << "the lobby counts were not refreshed; the last ones stay";
}
