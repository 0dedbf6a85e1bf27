/*
 * Brings a card table up and down and routes calls from the rest of the program to the one that is
 * loaded. As it wakes, the table publishes itself through shared static pointers, picks card or
 * casino mode from the lobby, and instantiates the game controller whose template matches the
 * lobby's name. The static operations look the table up anew on each call, so callers hold no
 * reference to it. Plays go from the controller's selected cards through local checks to
 * BuildWarpHelper, whose time-out callbacks may run after the table is gone.
 */
#include "IGUIM.h"

#include "BuildWarpHelper.h"
#include "CardGameManager.h"
#include "Engine.h"
#include "GameBase.h"
#include "PlayerView.h"
#include "TableSpace.h"
#include "pool/ObjectPool.h"

#include <QQmlEngine>
#include "UILogView.h"
#include "UIManager.h"
#include "UIToast.h"
#include "Ultility.h"
#include "ZODIR.h"
#include "cards/CardLogic.h"

namespace {
// The result is null when no table is loaded, so each caller tests it before use; `what` only
// names the operation in the log.
IGUIM* live(const char* what)
{
    IGUIM* table = IGUIM::instance();
    if (!table)
        UILogView::Log(QStringLiteral("IGUIM: no card table is loaded for ") + QLatin1String(what));
    return table;
}
}  // namespace

// Creation and end

IGUIM::IGUIM(QQuickItem* parent) : SingletonComponent(parent)
{
    // Connected in the constructor because the scene assigns the template properties after it;
    // each change must reach keepTemplates() at once, before awake().
    connect(this, &IGUIM::templatesChanged, this, &IGUIM::keepTemplates);
}

void IGUIM::keepTemplates()
{
    // A template made by the scene's script (Qt.createComponent) belongs to its collector, which may take it
    // while the scene is still being made, as soon as no script value refers to it: the pools need it longer.
    for (QQmlComponent* prefab : {cardTemplate.data(), coinBurstTemplate.data(), coinRainTemplate.data(),
                                  textEffectTemplate.data(), chipTemplate.data()})
        if (prefab && prefab->parent() != this) {
            // Both steps count: C++ ownership keeps the script collector away, and the parent
            // deletes the template together with the table. The parent test above makes repeated
            // runs harmless, since the signal comes once for each template given.
            QQmlEngine::setObjectOwnership(prefab, QQmlEngine::CppOwnership);
            prefab->setParent(this);
        }
}

void IGUIM::awake()
{
    SeatMoney::ownSeat = this;
    SeatBubbles::cardTable = &m_seatBubbles;
    TableControls::instance = &m_controls;
    TableSpace::folder = folderCard;
    InitGameMode();
    playersOnBoard.clear();
    // A failure here does not end awake(): the steps below still run, with gameManager null.
    createGameManager();
    makeEffectPools();
    followChatSwitch();
    if (currentUser && ZODIR::me)
        currentUser->FillData(ZODIR::me, false);
    for (PlayerView* seat : std::as_const(players))
        if (seat)
            seat->FillData(nullptr, false);
    prepareActions();
    DisableAllCommunityCard();
    ShowHideSlidePoker(false);
}

// Each pointer is cleared only while it still refers to this table. If another table has already
// woken and put itself there, an unconditional reset would unhook the new one.
void IGUIM::destroying()
{
    if (SeatMoney::ownSeat == this)
        SeatMoney::ownSeat = nullptr;
    if (SeatBubbles::cardTable == &m_seatBubbles)
        SeatBubbles::cardTable = nullptr;
    if (TableControls::instance == &m_controls)
        TableControls::instance = nullptr;
    playersOnBoard.clear();
}

// Returns false when the own seat is not on the board or has no money view. The change goes into a
// copy, so the seat's stored record keeps its values.
bool IGUIM::showOwnMoney(qint64 total)
{
    const qint32 ownId = ZODIR::me ? ZODIR::me->id : 0;
    PlayerView* own = playersOnBoard.value(ownId);
    if (!own || !own->moneyView)
        return false;
    // The counter adds a record's change to its amount: the server's total is the whole figure.
    auto record = std::make_shared<UserData>(*own->userData());
    // With a leftover change of 500, a total of 10000 would be shown as 10500.
    record->chipChange = 0;
    record->gold = total;
    own->moneyView->FillDataPlayer(record, false);
    return true;
}

// A lobby not listed here opens in card mode, so a new chip game has to be added, and its _GA
// lobby separately, as with BACAY.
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
    // The mode is stored first because SetUIGameLobbyUser() reads the field, and the signal goes
    // out last so that bindings see the finished state.
    gameMode = isCasinoLobby(PlaceState::lobbyId()) ? GameMode::CASINO : GameMode::CARD;
    ChangeTalbeFromGameMode(gameMode);
    preparePanels();
    SetUIGameLobbyUser();
    emit gameModeChanged();
}

namespace {
/// Shows the entry of `mode` and hides the other; an empty list is left alone.
void showOfMode(const QList<QQuickItem*>& items, int mode)
{
    // The lists must follow the order of GameMode: entry 0 for CARD, entry 1 for CASINO. Further
    // entries are always hidden.
    for (qsizetype index = 0; index < items.size(); ++index)
        if (items[index])
            items[index]->setVisible(index == mode);
}
}  // namespace

void IGUIM::ChangeTalbeFromGameMode(GameMode mode) { showOfMode(tableBackgrounds, static_cast<int>(mode)); }

void IGUIM::SetUIGameLobbyUser() { showOfMode(folderCardLobbyIDs, static_cast<int>(gameMode)); }

QString IGUIM::gameName(const QString& lobbyName)
{
    // remove() edits in place, hence the copy. "SAM_SOLO" gives "SAM"; a name with neither part
    // comes back unchanged.
    QString name = lobbyName;
    return name.remove(QStringLiteral("_SOLO")).remove(QStringLiteral("_GA"));
}

void IGUIM::createGameManager()
{
    const QString game = PlaceState::currentLobby ? gameName(PlaceState::currentLobby->name) : QString();
    for (GameTemplate* entry : std::as_const(templates)) {
        // The match is by containment, so the first template in scene order whose name includes
        // the game wins, and order matters when one name is part of another. The empty name is
        // ruled out because every string contains it.
        if (!entry || !entry->manager || game.isEmpty() || !entry->name.contains(game))
            continue;
        QQuickItem* made = engine().instantiate(*entry->manager, this);
        gameManager = qobject_cast<CardGameManager*>(made);
        if (gameManager) {
            // Set only once instantiate() has returned, so code run during the controller's
            // creation cannot rely on it.
            gameManager->game = entry->name;
            return;
        }
        qCWarning(lcTable) << "the template of" << entry->name << "makes no card-table controller";
    }
    // The table cannot run without its game: the player is told and taken back.
    qCWarning(lcTable) << "no game controller for the lobby" << game;
    UIToast::Show(QStringLiteral("Có sự cố xảy ra, vui lòng thử lại"), UIToast::ToastType::Warning, 1);
    // Sends the leave request directly; the countdown refusal in goBack() does not apply here.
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
    IGUIM* table = live("SetRoomData");
    if (!table)
        return;
    // The countdown belongs to the room being dropped and would otherwise run on without it.
    if (!room)
        table->engine().tweener().kill(countdownId);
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
    // Points into the table itself, so it must not be kept beyond the table's life.
    return table ? &table->playersOnBoard : nullptr;
}

// Cards and buttons

Card* IGUIM::CreateCard(ObjectPool& pool, const CardData& cardData, QPointF position)
{
    IGUIM* table = live("CreateCard");
    if (!table || !table->folderCard)
        return nullptr;
    Card* card = pool.get<Card>(table->folderCard);
    if (!card)
        return nullptr;
    // A pooled card may still carry the turn of its last use.
    card->setRotation(0);
    // A card taken anew shows nobody's hand until a game says whose.
    card->userId = 0;
    card->setWorldPosition(position);
    card->SetData(cardData);
    return card;
}

void IGUIM::SetAllButtons(bool active, const QStringList& excludes)
{
    if (IGUIM* table = live("SetAllButtons"); table && table->panel())
        table->panel()->SetAllButtons(active, excludes);
}

void IGUIM::SetButtonActive(const QString& btnName, bool active)
{
    if (IGUIM* table = live("SetButtonActive"); table && table->panel())
        table->panel()->SetButtonActive(btnName, active);
}

void IGUIM::SetButtonsActive(const QStringList& btnNames, const QList<bool>& active)
{
    if (IGUIM* table = live("SetButtonsActive"); table && table->panel())
        table->panel()->SetButtonsActive(btnNames, active);
}

void IGUIM::Controls::checkAttachCard()
{
    // Uses instance() rather than live(), so a call without a table passes silently.
    if (IGUIM* table = IGUIM::instance(); table && table->gameManager)
        table->gameManager->checkAttachCard();
}

void IGUIM::Controls::pressArrangementDone()
{
    if (IGUIM* table = IGUIM::instance())
        table->MAUBINH_XepXongBtn_Click();
}

// The player's plays

namespace {
void connectionTrouble()
{
    UIToast::Show(QStringLiteral("Kết nối gặp sự cố, vui lòng thử lại!"), UIToast::ToastType::Warning, 1);
}
}  // namespace

void IGUIM::SubmitBtn_Click()
{
    if (!gameManager)
        return;
    const QList<CardData> cards = gameManager->GetSubmitCards();
    if (cards.isEmpty()) {
        UIToast::Show(QStringLiteral("Hãy chọn bài đánh"), UIToast::ToastType::Warning, 1);
        return;
    }
    if (gameManager->isGame("PHOM") && cards.size() > 1) {
        UIToast::Show(QStringLiteral("Bài đánh ko hợp lệ"), UIToast::ToastType::Warning, 1);
        return;
    }
    UIToast::ShowLoading(QString());
    if (gameManager->isGame("SAM") && !samPlayHolds(cards)) {
        UIToast::Show(QStringLiteral("Đánh bài không hợp lệ"), UIToast::ToastType::Warning, 1);
        gameManager->_wc_OnSubmitFailed();
        return;
    }
    // The controller may be destroyed before the time-out comes; the guarded pointer then reads
    // null and only the toast is shown.
    QPointer<CardGameManager> manager(gameManager);
    BuildWarpHelper::TLMN_SubmitTurnRequest(cards, [manager] {
        qCWarning(lcTable) << "the play timed out";
        if (manager)
            manager->_wc_OnSubmitFailed();
        connectionTrouble();
    });
}

void IGUIM::PassBtn_Click()
{
    UIToast::ShowLoading(QString());
    BuildWarpHelper::TLMN_PassTurnRequest([] {
        qCWarning(lcTable) << "the pass timed out";
        connectionTrouble();
    });
}

// Judged by count: three cards need a straight or three of a kind, four a straight or four of a
// kind, five or more a straight. Fewer than three pass unchecked, so two cards of different ranks
// are sent as well.
bool IGUIM::samPlayHolds(const QList<CardData>& cards)
{
    using namespace CardLogic;
    if (cards.size() == 3)
        return IsSanh(cards) || isSamCo(cards);
    if (cards.size() == 4)
        return IsSanh(cards) || IsTuQuy(cards);
    return cards.size() < 3 || IsSanh(cards);
}

// The room panel

void IGUIM::UpdateRoom(const std::shared_ptr<RoomInfo>& room)
{
    // Stored before the test, so a null room really empties the record; the labels keep their last
    // text.
    roomData = room;
    const std::shared_ptr<Lobby>& lobby = PlaceState::currentLobby;
    if (!room || !lobby)
        return;
    if (ZODIR* shell = ZODIR::instance()) {
        // Trimming drops the blank left at the end when the lobby has no subname.
        if (shell->lobbyName)
            shell->lobbyName->setText((lobby->desc + QLatin1Char(' ') + lobby->subname).trimmed().toUpper());
        if (shell->roomBetValue)
            shell->roomBetValue->setText(Ultility::CoinToStringNoMark(room->bet) + QLatin1Char(' ')
                                         + ZODIR::currentMoney.name);
    }
    m_txtRoomID->setText(QStringLiteral("ID Bàn: ") + QString::number(room->id));
    if (InGameUI* shown = panel())
        shown->UpdateRoom(*room);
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
    // At 1 or 0 the press ends here with a toast; at 2 it goes on to ZODIR::GoBack().
    if (leavingRefused(PlaceState::countDownNumber)) {
        UIToast::Show(QStringLiteral("Không thể rời bàn"), UIToast::ToastType::Loading, 1);
        return;
    }
    ZODIR::GoBack();
}
