/*
 * Draws one lobby's record as a tile and turns a tap on it into entering that lobby. FillData
 * binds the shared record, copies its id, mode and status, and ends in UpdateStatus, which the
 * lobby screen also calls by itself after each counts reply. GoToRooms sorts a tap three ways: a
 * floating mini game, QuickPlay, or the lobby's room list. The choice between the last two travels
 * in the record's playmode, set before the record goes to ZODIR::SubLobby.
 */
#include "LobbyView.h"

#include "AppUtils.h"
#include "LobbyViewListView.h"
#include "MiniGameWindows.h"
#include "RoomListView.h"
#include "UIToast.h"
#include "ZODIR.h"
#include "requests/WarpRequest.h"
#include "SpriteRegistry.h"
#include "UILogView.h"
#include "Enums.h"
#include "UIManager.h"
#include "UiServices.h"
#include "widgets/Toggle.h"

#include <QDate>
#include <QLoggingCategory>
#include <QDateTime>
#include <exception>

namespace {
Q_LOGGING_CATEGORY(lcLobbyTile, "halvex.lobby.tile")

const QColor comingSoonName(50, 0, 0, 255);
const QColor comingSoonSubName(50, 0, 0, 200);
const QColor comingSoonIcon(50, 50, 50, 255);
}  // namespace

void LobbyView::created()
{
    if (button)
        whileAlive(button->clicked, [this] { GoToRooms(); });
}

void LobbyView::activated()
{
    // The highlight follows the player's particle switch whenever the tile shows.
    const UIManager* ui = UIManager::instance();
    if (particleEfx && ui && ui->particleToggle)
        particleEfx->setVisible(ui->particleToggle->isOn());
    // Each number effect gets the label it writes to, so a tile missing either part simply goes
    // without that counter.
    if (tablesText && tablesNum)
        tablesNum->number = tablesText;
    if (playersText && playersNum)
        playersNum->number = playersText;
}

QString LobbyView::releaseText(const QString& releaseDate)
{
    const QString text = releaseDate.trimmed();
    // Only the first ten characters are read as ISO, so a time after the date does no harm:
    // "2024-05-01T08:00:00" gives "01.05.2024". The two later tries read the whole text, day
    // first.
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

void LobbyView::FillData(const LobbyCatalog::Shared& lobby)
{
    if (!lobby)
        return;
    try {
        // Bound before drawing, because fill ends in UpdateStatus, which reads the record through
        // m_lobby.
        m_lobby = lobby;
        fill(*lobby);
    } catch (const std::exception& error) {
        UILogView::Log(QStringLiteral("IconGameView FillData: ") + lobby->name + '\n' + QString::fromUtf8(error.what()),
                       true);
    }
}

void LobbyView::fill(const Lobby& lobby)
{
    id = lobby.id;
    lobbyMode = lobby.lobbymode;
    // Trimming drops the space left over when the lobby has no subname.
    if (nameText)
        nameText->setText((lobby.desc.toUpper() + ' ' + lobby.subname.toUpper()).trimmed());
    m_tableString = LobbyCatalog::isSlotType(lobby.id) ? QString() : QString::fromUtf8(tablesUnit);
    m_status = lobby.status;
    // A status other than 1, 2 or coming soon leaves the highlight as it was.
    if (m_status == 1 || m_status == 2) {
        if (particleEfx)
            particleEfx->setVisible(true);
    } else if (m_status == statusComingSoon) {
        if (particleEfx)
            particleEfx->setVisible(false);
        if (nameText)
            nameText->setProperty("color", comingSoonName);
        if (subNameText)
            subNameText->setProperty("color", comingSoonSubName);
        if (icon)
            icon->setColor(comingSoonIcon);
        if (tablesText)
            tablesText->setText(releaseText(lobby.releaseDate));
        if (playersText)
            playersText->setText(QString::fromUtf8(comingSoon));
    }
    if (const SpriteRegistry* sprites = UiServices::get().sprites; sprites && icon)
        if (const auto sprite = sprites->sprite(QStringLiteral("icon_lobby_%1").arg(lobby.id)))
            icon->setSource(*sprite);
    // Sent once id, mode and status are all set, so bindings that read them now see the new
    // record.
    emit recordChanged();
    UpdateStatus();
}

void LobbyView::showWaiting()
{
    // The number effects are used unchecked here; UpdateStatus has already made sure that both
    // exist.
    if (tablesText) {
        tablesText->setVisible(true);
        tablesNum->setText(QString::fromUtf8(waitingTables));
    }
    playersNum->setText(QString::fromUtf8(waitingPlayers));
}

void LobbyView::UpdateStatus()
{
    // A coming-soon tile stops here, since its labels hold the release date and the notice that
    // fill wrote, and counts would overwrite them.
    if (m_status == statusComingSoon || !tablesNum || !playersNum || !m_lobby)
        return;
    Lobby& lobby = *m_lobby;
    if (!lobby.counted) {
        showWaiting();
        return;
    }
    // Speed 1, shown at once, not the own player, not an end of match.
    const auto count = [](NumberAddEffect* label, qint64 value, const QString& unit) {
        label->FillData(value, unit, 1, true, false, false);
    };
    if (lobby.id == qint32(LobbyId::XENG_HOAQUA)) {
        if (tablesText)
            tablesText->setVisible(false);
    } else {
        // Shown again explicitly, as the tile may have held the lobby whose table label is hidden.
        if (tablesText)
            tablesText->setVisible(true);
        count(tablesNum, lobby.tables, m_tableString.trimmed());
    }
    count(playersNum, lobby.players, QString::fromUtf8(playersUnit));
}

void LobbyView::ShowXJackpot(int index)
{
    // Kept even when no badge is drawn, since GoToRooms hands it to the shell; index 1 leaves the
    // badge as it stands.
    multipleOfFund = index;
    if (index != 1 && inforXhu)
        AppUtils::ShowGameObjectFollowIndex(inforXhu->objs, index);
}

// Into a lobby

bool LobbyView::playsAtOnce(qint32 id)
{
    switch (id) {
    case 18: case 19: case 20: case 23: case 30: case 31: case 33: case 36: case 37:
        return true;
    default:
        // Both ends count: 39 and 44 play at once, 38 and 45 do not.
        return id >= 39 && id <= 44;
    }
}

std::optional<int> LobbyView::miniGameOf(qint32 id)
{
    switch (id) {
    case qint32(LobbyId::MINI_TAIXIU2): return MiniGameWindows::TaiXiu;
    case qint32(LobbyId::MINI_POKER2): return MiniGameWindows::MiniPoker;
    case qint32(LobbyId::MINI_CAOTHAP2): return MiniGameWindows::HighLow;
    default: return std::nullopt;
    }
}

void LobbyView::GoToRooms()
{
    if (!m_lobby)
        return;
    // Set before the ways part, so mini games and quick play get the multiplier too.
    if (ZODIR* shell = ZODIR::instance())
        shell->setMultiOfFundIndex(multipleOfFund);
    // The mini games float over the lobby: their icons start them and enter no lobby.
    if (const std::optional<int> kind = miniGameOf(m_lobby->id)) {
        m_lobby->gameId = 2;
        if (MiniGameWindows* games = MiniGameWindows::instance)
            games->ShowGame(*kind);
        else
            qCInfo(lcLobbyTile) << "no mini games to start lobby" << m_lobby->id;
        return;
    }
    ZODIR::showLoadingLobby();
    if (playsAtOnce(m_lobby->id)) {
        QuickPlay();
        return;
    }
    // Written each time because the record is shared and an earlier quick play may have left 1 in
    // it.
    m_lobby->playmode = 0;
    fillHeader();
    ZODIR::SubLobby(m_lobby);
}

void LobbyView::fillHeader() const
{
    const ZODIR* shell = ZODIR::instance();
    // The header can be the tile that was tapped; it already holds the record and needs no refill.
    if (shell && shell->lobbyViewInRooms && shell->lobbyViewInRooms != this)
        shell->lobbyViewInRooms->FillData(m_lobby);
}

void LobbyView::QuickPlay()
{
    if (!m_lobby)
        return;
    // Handled ahead of the same-lobby check below, so this lobby is subscribed to on every tap.
    if (m_lobby->id == qint32(LobbyId::LOTTERY_GAMES)) {
        m_lobby->playmode = 1;
        ZODIR::currentLobby.reset();
        ZODIR::SubLobby(m_lobby);
        return;
    }
    const ZODIR* shell = ZODIR::instance();
    // Already inside this lobby: a table is asked for directly, with no second subscription.
    if (ZODIR::currentLobby && ZODIR::currentLobby->id == m_lobby->id && shell
        && shell->currentLobbyId != LobbyId::NONE) {
        m_lobby->playmode = 0;
        QuickJoinRoom(RoomListView::listData1);
        return;
    }
    m_lobby->playmode = 1;
    fillHeader();
    ZODIR::SubLobby(m_lobby);
}

void LobbyView::QuickJoinRoom(const std::shared_ptr<SanhCuocRoomList>& data)
{
    // The test is on the lobby entered, not on a tile, as this method is static and has no record
    // of its own.
    if (ZODIR::currentLobby && LobbyCatalog::isSlotType(ZODIR::currentLobby->id)) {
        ZODIR::GoToIngame();
        return;
    }
    // The server picks the table: any stake, any room, any zone.
    RoomListView::GetQuickRoomAvaibleSanhCuoc(data.get());
    UIToast::ShowLoading(QString(), 0);
    WarpRequest::JoinRoom(ZODIR::currentMoney.type, -1, -1, -1);
}

void LobbyView::ChangeLobbyMode(int mode)
{
    if (mode == lobbyMode || !m_lobby)
        return;
    if (roomListView)
        roomListView->Hide();
    if (const LobbyCatalog::Shared lobby = lobbyInMode(mode)) {
        // Refilling also updates lobbyMode, so asking for the same mode again returns at the top.
        FillData(lobby);
        ZODIR::SubLobby(lobby);
    }
}

LobbyCatalog::Shared LobbyView::lobbyInMode(int mode) const
{
    if (!m_lobby)
        return {};
    // The first match in list order wins, and the test runs one way: a tile described "Poker"
    // finds "Poker Solo", but a "Poker Solo" tile does not find "Poker".
    for (const LobbyCatalog::Shared& lobby : std::as_const(LobbyViewListView::listData))
        if (lobby->desc.contains(m_lobby->desc) && lobby->lobbymode == mode)
            return lobby;
    return {};
}

bool LobbyView::hasSoloLobby() const
{
    return lobbyInMode(qint32(LobbyMode::SOLO)) && lobbyInMode(qint32(LobbyMode::MULTI));
}
