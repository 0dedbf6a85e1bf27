#include "IGUIM_Casino.h"

#include "BuildWarpHelper.h"
#include "CasinoButtonRules.h"
#include "CheckedCoins.h"
#include "Engine.h"
#include "GameManager.h"
#include "LongConverter.h"
#include "SceneManager.h"
#include "UILogView.h"
#include "UiServices.h"
#include "UIToast.h"
#include "Ultility.h"
#include "ZODIR.h"
#include "pool/ObjectPool.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <algorithm>
#include <array>

namespace {
IGUIM_Casino* live(const char* what)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    if (!table)
        UILogView::Log(QLatin1String(what) + QStringLiteral(": Game UI Controller has been destroyed"));
    return table;
}

bool isOldLobby(LobbyId lobby) { return lobby == LobbyId::XOCDIA_OLD || lobby == LobbyId::BAUCUA_OLD; }

/// Whether a room in `state` is settling its round: the board shows the settlement, the losing pots
/// already gone to the dealer, until its reset; the room's totals of the round bring none of them back.
bool settling(LobbyId lobby, qint32 state)
{
    constexpr qint32 oldSettling = 4;  // the old numbering's CALCULATE
    return isOldLobby(lobby) ? state == oldSettling : state == CasinoButtonRules::CALCULATE;
}

/// The templates' owner is the scene's script: the pools keep them alive for as long as the table.
void keep(QQmlComponent* prefab, QObject* owner)
{
    if (!prefab)
        return;
    QQmlEngine::setObjectOwnership(prefab, QQmlEngine::CppOwnership);
    prefab->setParent(owner);
}
}  // namespace

IGUIM_Casino::IGUIM_Casino(QQuickItem* parent) : SingletonComponent(parent)
{
    // A table made ahead is drawn in the mode of the lobby it is made for, the roulette's board and all.
    if (const ZODIR* shell = ZODIR::instance())
        if (const std::optional<CasinoMode> mode = modeOf(fromNumber<LobbyId>(shell->tableAheadLobby())))
            casinoMode = *mode;
    // A template made by the scene's script belongs to its collector, which may take it while the scene is
    // still being made, before the table wakes: it is kept the moment the scene gives it.
    connect(this, &IGUIM_Casino::templatesChanged, this, [this] {
        for (QQmlComponent* prefab : {chipSpritePrefab.data(), textEfxPrefab.data(), coinBusrtEfxPrefab.data(),
                                      coinRainEfxPrefab.data()})
            if (prefab && prefab->parent() != this)
                keep(prefab, this);
    });
}

IGUIM_Casino::~IGUIM_Casino() = default;

// Creation and end

void IGUIM_Casino::awake()
{
    SeatBubbles::dealerTable = &m_seatBubbles;
    playersOnBoard.clear();
    allChipsOnBoard.clear();
    sellPotsAndUser.clear();
    for (QQmlComponent* prefab : {chipSpritePrefab.data(), textEfxPrefab.data(), coinBusrtEfxPrefab.data(),
                                  coinRainEfxPrefab.data()})
        keep(prefab, this);
    // The floating words are the shell's, as at every table; the shell keeps its template.
    if (ZODIR* shell = ZODIR::instance(); shell && shell->textEffextRoot())
        textEfxPrefab = shell->textEffextRoot();
    // The roulette's board holds its own controller and words: this table's pools would go unused there.
    // Elsewhere they fill a few objects a frame once the table has come in, so that the tap only brings it
    // to life and the frames of its entrance make none.
    if (modeOf(PlaceState::lobbyId()) != CasinoMode::ROULLET) {
        const auto pool = [this](QQmlComponent* prefab) -> std::unique_ptr<ObjectPool> {
            return prefab ? std::make_unique<ObjectPool>(engine(), prefab, this) : nullptr;
        };
        m_bursts = pool(coinBusrtEfxPrefab);
        m_rains = pool(coinRainEfxPrefab);
        m_texts = pool(textEfxPrefab);
        m_chips = pool(chipSpritePrefab);
        // On the table's whole life, not its active one: a table hidden until its room is placed fills too.
        invokeRepeating(QString::fromLatin1(poolFilling), poolFillDelay, Seconds(0), [this] {
            if (!fillPools())
                cancelInvoke(QString::fromLatin1(poolFilling));
        });
    }
    buttons.clear();
    for (QQuickItem* button : std::as_const(buttonsInGame))
        if (button)
            buttons.insert(button->objectName(), button);
    // The game's controller goes when the table has hidden.
    if (anim)
        whileAlive(anim->eventOnHideCompleted, [this] { OnHideCompleted(); });
    if (currentUser && ZODIR::me)
        currentUser->FillData(ZODIR::me, false);
    for (PlayerView* seat : std::as_const(players))
        if (seat)
            seat->FillData(nullptr, false);
    createGameManager();
}

bool IGUIM_Casino::fillPools()
{
    // The words and chips first: a bet asks for them soonest. A pool asked before it is full makes what it lacks.
    return ObjectPool::fillFirstShort({{m_texts.get(), textPoolSize},
                                       {m_chips.get(), chipPoolSize},
                                       {m_bursts.get(), burstPoolSize},
                                       {m_rains.get(), rainPoolSize}},
                                      poolFillPerFrame);
}

std::optional<IGUIM_Casino::CasinoMode> IGUIM_Casino::modeOf(LobbyId lobby)
{
    switch (lobby) {
    case LobbyId::XOCDIA_OLD:
    case LobbyId::XOCDIA: return CasinoMode::XOCDIA;
    case LobbyId::BAUCUA_OLD:
    case LobbyId::BAUCUA: return CasinoMode::BAUCUA;
    case LobbyId::TAIXIU2: return CasinoMode::TAIXIU;
    case LobbyId::ROULETTE: return CasinoMode::ROULLET;
    default: return std::nullopt;
    }
}

void IGUIM_Casino::createGameManager()
{
    const LobbyId lobby = PlaceState::lobbyId();
    if (lobby == LobbyId::XOCDIA_OLD)
        UILogView::Log(QStringLiteral("Current casino: ") + QStringLiteral("XOCDIA_OLD"));
    const bool wasRoulette = casinoMode == CasinoMode::ROULLET;
    if (const std::optional<CasinoMode> mode = modeOf(lobby))
        casinoMode = *mode;
    // Said before the mode, so that the board made ahead stays (hidden) as the mode leaves the roulette's.
    if (wasRoulette && casinoMode != CasinoMode::ROULLET && !m_madeAsRoulette) {
        m_madeAsRoulette = true;
        emit madeAsRouletteChanged();
    }
    // The dealer games' controllers are the prefabs in their modes' order.
    const int prefab = casinoMode == CasinoMode::ROULLET || !modeOf(lobby) ? -1 : static_cast<int>(casinoMode);
    isOldVersion = isOldLobby(lobby);
    if (batDia)
        batDia->setMode(static_cast<BatDia::Mode>(casinoMode == CasinoMode::ROULLET ? CasinoMode::XOCDIA : casinoMode));
    emit casinoModeChanged();
    // The roulette's board holds its own controller; this table stays hidden there.
    if (casinoMode == CasinoMode::ROULLET)
        return;
    if (prefab < 0 || prefab >= gmPrefabs.size() || !gmPrefabs[prefab]) {
        qCWarning(lcTable) << "no dealer-game controller for the lobby" << static_cast<int>(lobby);
        return;
    }
    gameManager = engine().instantiate(*gmPrefabs[prefab], this);
    ResetBoard();
}

void IGUIM_Casino::letGoOfBoard(QQuickItem* board)
{
    if (!m_madeAsRoulette || m_boardGoing)
        return;
    m_boardGoing = true;
    start(boardGoes(board));
}

Routine IGUIM_Casino::boardGoes(QPointer<QQuickItem> board)
{
    // Each step on a turn of the scenes' pace, the first off the frame where the table's fade ends: that
    // frame shows the whole table live again, and taking the board out of the window on it as well (its
    // components ended, its hundreds of items hidden and their nodes dropped) doubled it.
    ScenePace* pace = UiServices::get().scenes ? &UiServices::get().scenes->pace() : nullptr;
    ScenePace own;  // without the scenes, a pace of the routine's own: a turn every engine frame
    ScenePace& turns = pace ? *pace : own;
    auto first = turns.inTurn([&] {
        turns.begin({});  // one step, whatever it costs
        if (board)
            engine().takeDown(board);
        turns.end("board taken down");
    });
    co_await first;
    // The scene drops the board, and its loader queues the whole tree to be deleted later, at once: it is
    // deleted here instead, the deepest items first and the root last, a few a frame. Should the table go
    // meanwhile, the rest goes with it.
    auto dropped = turns.inTurn([&] {
        turns.begin({});
        m_madeAsRoulette = false;
        emit madeAsRouletteChanged();
        if (board) {
            QCoreApplication::removePostedEvents(board, QEvent::DeferredDelete);
            board->setParent(this);
        }
        turns.end("board dropped");
    });
    co_await dropped;
    if (!board)
        co_return;
    const QList<QQuickItem*> inside = board->findChildren<QQuickItem*>();
    std::vector<QPointer<QObject>> order(inside.rbegin(), inside.rend());
    order.emplace_back(board.data());
    auto deleting = SceneManager::deleteInParts(std::move(order), pace);
    co_await deleting;
}

void IGUIM_Casino::destroying()
{
    if (SeatBubbles::dealerTable == &m_seatBubbles)
        SeatBubbles::dealerTable = nullptr;
    if (ZODIR* shell = ZODIR::instance())
        shell->currentLobbyId = LobbyId::NONE;
    playersOnBoard.clear();
    allChipsOnBoard.clear();
}

void IGUIM_Casino::OnHideCompleted()
{
    qCInfo(lcTable) << "OnHideCompleted";
    if (gameManager)
        engine().destroy(gameManager);
}

// The seats (who sits where: IGUIM_CasinoSeats.cpp)

QHash<qint32, PlayerView*>* IGUIM_Casino::GetPlayersOnBoard()
{
    IGUIM_Casino* table = live("GetPlayersOnBoard");
    return table ? &table->playersOnBoard : nullptr;
}

// The room

void IGUIM_Casino::SetRoomData(const std::shared_ptr<RoomInfo>& room)
{
    IGUIM_Casino* table = live("SetRoomData");
    if (!table || !room)
        return;
    const LobbyId lobby = PlaceState::lobbyId();
    if (lobby == LobbyId::XOCDIA || lobby == LobbyId::BAUCUA) {
        room->state = room->stateNew;
        room->timeCountDown = room->timeCountDownNew;
    }
    table->UpdateRoom(room);
}

std::shared_ptr<RoomInfo> IGUIM_Casino::GetRoomData()
{
    IGUIM_Casino* table = live("GetRoomData");
    return table ? table->roomData : nullptr;
}

void IGUIM_Casino::UpdateRoom(const std::shared_ptr<RoomInfo>& room)
{
    roomData = room;
    const LobbyId lobby = PlaceState::lobbyId();
    if (lobby != LobbyId::TAIXIU2 && !(settling(lobby, room->state) && !room->potSlots.isEmpty()))
        UpdateBet(room->potSlots, std::nullopt);
    const bool smallStakes = isOldLobby(lobby) || lobby == LobbyId::TAIXIU2;
    if (smallStakes) {
        room->bet = 500;
        betLevels = {1, 20, 100, 1000};
    } else {
        betLevels = {1, 5, 10, 20};
    }
    if (betToggelGroup) {
        QVariantList texts;
        for (const qint32 level : betLevels) {
            // The room's bet is the server's: a chip whose amount would not fit shows none.
            const std::optional<Coins> amount = CheckedCoins::multiply(room->bet, level);
            texts << (amount ? LongConverter::ToK(*amount) : QString());
        }
        betToggelGroup->GetToggles();
        betToggelGroup->UpdateTextContent(texts);
    }
    if (currentBet == 0) {
        currentBet = room->bet;
        emit betChanged();
    }
    if (ZODIR* shell = ZODIR::instance()) {
        if (shell->lobbyName && PlaceState::currentLobby)
            shell->lobbyName->setText(PlaceState::currentLobby->desc.toUpper());
        if (shell->roomBetValue)
            shell->roomBetValue->setText(smallStakes ? QString()
                                                     : Ultility::CoinToStringNoMark(room->bet) + QLatin1Char(' ')
                                                           + ZODIR::currentMoney.name);
    }
    showLayout();
}

void IGUIM_Casino::showLayout()
{
    const auto show = [](QQuickItem* item, bool shown) {
        if (item)
            item->setVisible(shown);
    };
    show(tableOnXoc, casinoMode == CasinoMode::XOCDIA);
    show(tabkeOnBau, casinoMode == CasinoMode::BAUCUA);
    show(tableOnTaiXiu, casinoMode == CasinoMode::TAIXIU);
    show(XOCDIA_sellBuyPotsToggle, casinoMode == CasinoMode::XOCDIA);
    show(BAUCUA_sellBuyPotsToggle, casinoMode == CasinoMode::BAUCUA);
}

// The result history

void IGUIM_Casino::SetHistory(const QList<CasinoVi>& list)
{
    IGUIM_Casino* table = live("SetHistory");
    if (!table)
        return;
    table->history = list.mid(std::max<qsizetype>(0, list.size() - historyKept));
    table->drawHistory();
    emit table->historyChanged();
}

void IGUIM_Casino::drawHistory()
{
    ResultStripView* shown = casinoMode == CasinoMode::XOCDIA   ? static_cast<ResultStripView*>(XOCDIA_historyListView.data())
                             : casinoMode == CasinoMode::BAUCUA ? BAUCUA_historyListView.data()
                                                                : nullptr;
    if (!shown)
        return;
    shown->listData = history;
    shown->FillData();
    QPointer<UIListView> strip(shown->uiListView);
    engine().scheduler().invoke(life(), QStringLiteral("HistoryScroll"), historyScrollDelay, [strip] {
        if (strip)
            strip->ScrollTo(UIListView::ScrollPosision::Right);
    });
}

void IGUIM_Casino::AddHistory(const std::optional<CasinoVi>& result)
{
    IGUIM_Casino* table = live("AddHistory");
    if (!table)
        return;
    QList<CasinoVi> list = table->history;
    if (result)
        list.append(*result);
    SetHistory(list);
}

// The player's table actions

void IGUIM_Casino::connectionTrouble(const char* request) const
{
    UILogView::Log(QLatin1String(request) + QStringLiteral(" is Time out"));
    UIToast::Show(QStringLiteral("Kết nối gặp sự cố, vui lòng thử lại!"), UIToast::ToastType::Warning, 1);
}

void IGUIM_Casino::CASINO_betSelect(int index)
{
    if (index < 1 || index > static_cast<int>(betLevels.size()) || !roomData)
        return;
    const std::optional<Coins> amount = CheckedCoins::multiply(betLevels[index - 1], roomData->bet);
    if (!amount) {
        qCWarning(lcTable) << "a chip of" << betLevels[index - 1] << "room bets would not fit: refused";
        return;
    }
    indexChip = index - 1;
    currentBet = *amount;
    emit betChanged();
}

void IGUIM_Casino::CASINO_potBtn_Click(int index)
{
    if (ZODIR::me && ZODIR::me->seatOrder == UserData::dealerSeat) {
        qCInfo(lcTable) << "Chu phong ko dc dat cua -_-";
        return;
    }
    const auto timeOut = [] { UILogView::Log(QStringLiteral("CASINO_SetBet is Time out")); };
    if (casinoMode == CasinoMode::TAIXIU) {
        if (!roomData || roomData->state != 0) {
            qCInfo(lcTable) << "????";
            return;
        }
        // The dealer's Tài Xỉu names its pots from 0.
        BuildWarpHelper::CASINO_SetBetTX(index - 1, currentBet, timeOut);
        return;
    }
    BuildWarpHelper::CASINO_SetBet(index, currentBet, timeOut);
}

void IGUIM_Casino::request(const std::function<void(const std::function<void()>&)>& send, const char* name, bool loading)
{
    if (loading)
        UIToast::ShowLoading(QString());
    QPointer<IGUIM_Casino> self(this);
    send([self, name] {
        if (self)
            self->connectionTrouble(name);
    });
}

void IGUIM_Casino::CASINO_lamcaiBtn_click() { request(BuildWarpHelper::CASINO_GetOwner, "CASINO_GetOwner"); }

void IGUIM_Casino::CASINO_boBtn_click() { request(BuildWarpHelper::CASINO_PassOwner, "CASINO_PassOwner", false); }

void IGUIM_Casino::CASINO_cancuaBtn_click() { request(BuildWarpHelper::CASINO_HandleAll, "CASINO_cancuaBtn_click"); }

void IGUIM_Casino::CASINO_huycuocBtn_click() { request(BuildWarpHelper::CASINO_ClearBet, "CASINO_ClearBet"); }

void IGUIM_Casino::CASINO_seatBtn_Click()
{
    // Seated, he stands up; standing, he sits down.
    const bool stand = ZODIR::me && ZODIR::me->isStanding();
    request([stand](const BuildWarpHelper::Action& timeOut) { BuildWarpHelper::CASINO_StandOrSit(stand, timeOut); },
            "CASINO_seatBtn_Click");
}

void IGUIM_Casino::CASINO_sellBuyPotBtn_click(int index)
{
    const bool sells = ZODIR::me && ZODIR::me->seatOrder == UserData::dealerSeat;
    request(
        [sells, index](const BuildWarpHelper::Action& timeOut) {
            if (sells)
                BuildWarpHelper::CASINO_SellPot(index, timeOut);
            else
                BuildWarpHelper::CASINO_BuyPot(index, timeOut);
        },
        "CASINO_sellBuyPotBtn_click");
}

void IGUIM_Casino::ShowPlayersInRoom()
{
    if (PlayersInRoomPanel* panel = ZODIR::playersInRoom())
        panel->Show();
}

void IGUIM_Casino::BackBtn_Click()
{
    qCInfo(lcTable) << "Casino BackBtn_Click called";
    BuildWarpHelper::LeaveRoom([] {
        UILogView::Log(QStringLiteral("Leave room is timeout"));
        UIToast::Show(QStringLiteral("Kết nối gặp sự cố, vui lòng thử lại!"), UIToast::ToastType::Warning, 1);
    });
}
