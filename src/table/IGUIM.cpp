#include "IGUIM.h"

#include "BuildWarpHelper.h"
#include "CardGameManager.h"
#include "Engine.h"
#include "GameBase.h"
#include "PlayerView.h"
#include "UILogView.h"
#include "UIManager.h"
#include "UIToast.h"
#include "Ultility.h"
#include "ZODIR.h"

namespace {
IGUIM* live(const char* what)
{
    IGUIM* table = IGUIM::instance();
    if (!table)
        UILogView::Log(QStringLiteral("IGUIM: no card table is loaded for ") + QLatin1String(what));
    return table;
}
}  // namespace

// Creation and end

void IGUIM::awake()
{
    SeatMoney::ownSeat = this;
    InitGameMode();
    playersOnBoard.clear();
    createGameManager();
    if (currentUser && ZODIR::me)
        currentUser->FillData(ZODIR::me, false);
    for (PlayerView* seat : std::as_const(players))
        if (seat)
            seat->FillData(nullptr, false);
}

void IGUIM::destroying()
{
    if (SeatMoney::ownSeat == this)
        SeatMoney::ownSeat = nullptr;
    playersOnBoard.clear();
}

bool IGUIM::showOwnMoney(qint64 total)
{
    const qint32 ownId = ZODIR::me ? ZODIR::me->id : 0;
    PlayerView* own = playersOnBoard.value(ownId);
    if (!own || !own->moneyView)
        return false;
    auto record = std::make_shared<UserData>(*own->userData());
    record->chipChange = total - record->gold;
    record->gold = total;
    own->moneyView->FillDataPlayer(record, false);
    return true;
}

bool IGUIM::isCasinoLobby(LobbyId lobby)
{
    switch (lobby) {
    case LobbyId::BACAY:
    case LobbyId::BACAY_GA:
    case LobbyId::LIENG:
    case LobbyId::POKER:
    case LobbyId::XIDACH: return true;
    default: return false;
    }
}

void IGUIM::InitGameMode()
{
    gameMode = isCasinoLobby(PlaceState::lobbyId()) ? GameMode::CASINO : GameMode::CARD;
    ChangeTalbeFromGameMode(gameMode);
    SetUIGameLobbyUser();
    emit gameModeChanged();
}

namespace {
/// Shows the entry of `mode` and hides the other; an empty list is left alone.
void showOfMode(const QList<QQuickItem*>& items, int mode)
{
    for (qsizetype index = 0; index < items.size(); ++index)
        if (items[index])
            items[index]->setVisible(index == mode);
}
}  // namespace

void IGUIM::ChangeTalbeFromGameMode(GameMode mode) { showOfMode(tableBackgrounds, static_cast<int>(mode)); }

void IGUIM::SetUIGameLobbyUser() { showOfMode(folderCardLobbyIDs, static_cast<int>(gameMode)); }

QString IGUIM::gameName(const QString& lobbyName)
{
    QString name = lobbyName;
    return name.remove(QStringLiteral("_SOLO")).remove(QStringLiteral("_GA"));
}

void IGUIM::createGameManager()
{
    const QString game = PlaceState::currentLobby ? gameName(PlaceState::currentLobby->name) : QString();
    for (GameTemplate* entry : std::as_const(templates)) {
        if (!entry || !entry->manager || game.isEmpty() || !entry->name.contains(game))
            continue;
        QQuickItem* made = engine().instantiate(*entry->manager, this);
        gameManager = qobject_cast<CardGameManager*>(made);
        if (gameManager)
            return;
        qCWarning(lcTable) << "the template of" << entry->name << "makes no card-table controller";
    }
    // The table cannot run without its game: the player is told and taken back.
    qCWarning(lcTable) << "no game controller for the lobby" << game;
    UIToast::Show(QStringLiteral("Có sự cố xảy ra, vui lòng thử lại"), UIToast::ToastType::Warning, 1);
    BackBtn_Click();
}

// Static operations

void IGUIM::SetUsers(const QList<UserData>& users)
{
    if (IGUIM* table = live("SetUsers"))
        table->UpdateUIPlayers(users);
}

void IGUIM::SetRoomData(const std::shared_ptr<RoomInfo>& room)
{
    if (IGUIM* table = live("SetRoomData"))
        table->UpdateRoom(room);
}

std::shared_ptr<RoomInfo> IGUIM::GetRoomData()
{
    IGUIM* table = live("GetRoomData");
    return table ? table->roomData : nullptr;
}

QHash<qint32, PlayerView*>* IGUIM::GetPlayersOnBoard()
{
    IGUIM* table = live("GetPlayersOnBoard");
    return table ? &table->playersOnBoard : nullptr;
}

// The room panel

void IGUIM::UpdateRoom(const std::shared_ptr<RoomInfo>& room)
{
    roomData = room;
    const std::shared_ptr<Lobby>& lobby = PlaceState::currentLobby;
    if (!room || !lobby)
        return;
    if (ZODIR* shell = ZODIR::instance()) {
        if (shell->lobbyName)
            shell->lobbyName->setText((lobby->desc + QLatin1Char(' ') + lobby->subname).trimmed().toUpper());
        if (shell->roomBetValue)
            shell->roomBetValue->setText(Ultility::CoinToStringNoMark(room->bet) + QLatin1Char(' ')
                                         + ZODIR::currentMoney.name);
    }
    m_txtRoomID->setText(QStringLiteral("ID Bàn: ") + QString::number(room->id));
}

// Leaving

void IGUIM::BackBtn_Click()
{
    BuildWarpHelper::LeaveRoom([] {
        UIToast::Show(QStringLiteral("Kết nối gặp sự cố, vui lòng thử lại!"), UIToast::ToastType::Warning, 1);
    });
}

void IGUIM::goBack()
{
    UIManager::PlaySound(QStringLiteral("Click Off"));
    if (PlaceState::countDownNumber == 0 || PlaceState::countDownNumber == 1) {
        UIToast::Show(QStringLiteral("Không thể rời bàn"), UIToast::ToastType::Loading, 1);
        return;
    }
    ZODIR::GoBack();
}
