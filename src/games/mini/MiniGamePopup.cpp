/*
 * Carries one mini game's exchange with the server, for whichever game its row describes. ShowGame
 * makes the window and sends the subscription, which marks the game current; the subscribed reply
 * then shows the window, and a leave reply hides it and clears the current game. Plays, bets and
 * notices reach the window after checks that depend on the row, the code and the current game. The
 * window has to exist before the reply comes, since a subscribed reply without one shows nothing.
 */
#include "MiniGamePopup.h"

#include "LobbyShell.h"
#include "UILogView.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "menu/ManagerUIViewButton.h"
#include "BuildWarpHelper.h"

namespace {
constexpr qint32 unsubscribed = 6, subscribed = 23, left = 24, played = 202, addBet = 214, clearBet = 219;
constexpr auto subscribeKey = "SUBSCRIBE_ROOM";
constexpr quint8 jackpotNotice = 62;

void checkEvent(LobbyId game)
{
    if (ManagerUIViewButton* buttons = ManagerUIViewButton::instance())
        buttons->CheckEventTopGame(qint32(game));
}
}  // namespace

// The initializers must keep the order of Row's fields; chipType is left out of these rows and so
// stays 1.
const MiniGamePopup::Row MiniGamePopup::miniPoker{
    .game = LobbyId::MINI_POKER, .kind = 0, .stake = 100, .subscribesAgain = false, .takesBets = false,
    .matchNotice = 0, .endNotice = 0, .timeOutLine = "MINI_Sub  MINI_POKER is time out"};
const MiniGamePopup::Row MiniGamePopup::miniTaiXiu{
    .game = LobbyId::MINI_TAIXIU, .kind = 2, .stake = 0, .subscribesAgain = true, .takesBets = true,
    .matchNotice = 59, .endNotice = 0, .timeOutLine = "MINI_Sub  MINI_TAIXIU is time out"};
const MiniGamePopup::Row MiniGamePopup::highLow{
    .game = LobbyId::MINI_CAOTHAP, .kind = 3, .stake = 1000, .subscribesAgain = true, .takesBets = false,
    .matchNotice = 0, .endNotice = 72, .timeOutLine = "MINI_Sub  MINI_CAOTHAP is time out"};

void MiniGamePopup::AddListener(WarpClient* client)
{
    // Renewing first ends the subscriptions made on the previous client, so a second call does not
    // deliver replies twice; a null client simply stops the listening.
    m_listening.renew();
    if (!client)
        return;
    client->OnMinigameResponse.subscribe(
        m_listening, [this](const std::shared_ptr<Mini_RootData>& data, qint32 status, WarpRequestTypeCode code) {
            _wc_OnMinigameResponse(data, status, code);
        });
    client->OnMiniRoomChanged.subscribe(m_listening,
                                        [this](const std::shared_ptr<Mini_RootData>& data, WarpNotifyTypeCode code) {
                                            _wc_OnMiniRoomChanged(data, code);
                                        });
}

void MiniGamePopup::ShowGame(int kind)
{
    if (kind != m_row.kind) {
        // Only mini poker's icon is refused by another game's popup while that game plays.
        if (kind == miniPoker.kind && !free())
            UIToast::Show(QString::fromUtf8(busyText), UIToast::ToastType::Warning, 1);
        return;
    }
    // The window is there before the subscription's reply shows it.
    madeWindow();
    // Mini poker's row does not subscribe again, so a second opening with m_current at MINI_POKER
    // gets the warning. The other two rows subscribe whatever is current.
    if (free() || m_row.subscribesAgain)
        return subscribe();
    UIToast::Show(QString::fromUtf8(busyText), UIToast::ToastType::Warning, 1);
}

void MiniGamePopup::subscribe()
{
    // A subscription sent while another game's waits would be dropped by the client: the game stays as it was.
    const WarpClient* client = WarpClient::wc;
    if (!client || client->timeOuts().IsWorking(QString::fromLatin1(subscribeKey))) {
        UILogView::Log(QStringLiteral("MINI_Sub waits for another game's subscription"));
        return;
    }
    // The time-out may fire after the popup is gone. The weak pointer expires with the popup and
    // the line is copied beforehand, so the callback can still log and touches m_current only
    // while the popup lives.
    const std::weak_ptr<int> alive = m_alive;
    const QString line = QString::fromLatin1(m_row.timeOutLine);
    BuildWarpHelper::MINI_Sub(m_row.game, m_row.stake, m_row.chipType, [this, alive, line] {
        UILogView::Log(line);
        if (!alive.expired())
            m_current = LobbyId::NONE;
    });
    // Set without waiting for the reply, because subscriptionReply shows the window only while
    // m_current is this row's game.
    m_current = m_row.game;
}

void MiniGamePopup::subscriptionReply(const Mini_RootData& data)
{
    // Runs before the leave branch clears m_current, so the event check gets the game still held
    // and not NONE.
    checkEvent(m_current);
    const bool current = m_current == m_row.game;
    // A leave reply clears the current game even when the window is hidden. Type 6 matches neither
    // branch and only runs the event check.
    if (data.type == left) {
        if (current && shown())
            m_window->Hide();
        m_current = LobbyId::NONE;
    } else if (data.type == subscribed && current && m_window) {
        m_window->Show();
        if (m_row.takesBets)
            m_window->OnSubDone(data);
        else
            m_window->SetJackpot(data.jackpot);
    }
}

void MiniGamePopup::_wc_OnMinigameResponse(const std::shared_ptr<Mini_RootData>& data, qint32 status,
                                           WarpRequestTypeCode code)
{
    // Each game's replies come on its own request code; another game's are not this window's.
    if (qint32(code) != qint32(m_row.game))
        return;
    // Tested before the data, so a reply that carries none still opens the top-up dialog.
    if (status == 24) {
        if (LobbyShell* shell = LobbyShell::live("the top-up dialog"))
            shell->showPopopTopUp();
        return;
    }
    if (!data)
        return;
    // This 23 is a status, not the reply type `subscribed`, which has the same value. Such a reply
    // ends here whatever its type.
    if (status == 23) {
        if (m_row.takesBets && data->type == addBet && shown())
            m_window->Notification(QString::fromUtf8(noMatchText), 2);
        return;
    }
    if (status != 0)
        return;
    switch (data->type) {
    case unsubscribed:
    case subscribed:
    case left: return subscriptionReply(*data);
    case played:
        // A play needs its game current and its window shown; the bet replies below need only a
        // window, even a hidden one.
        if (!m_row.takesBets && m_current == m_row.game && shown())
            m_window->StartMatch(*data);
        return;
    case addBet:
        if (m_row.takesBets && m_window)
            m_window->OnAddBetDone(*data);
        return;
    case clearBet:
        if (m_row.takesBets && m_window)
            m_window->OnClearBetDone();
        return;
    default: return;
    }
}

void MiniGamePopup::_wc_OnMiniRoomChanged(const std::shared_ptr<Mini_RootData>& data, WarpNotifyTypeCode notifyType)
{
    if (!data)
        return;
    const auto code = static_cast<quint8>(notifyType);
    // A row with a match notice is handled wholly in this branch, so a jackpot notice, code 62,
    // does not reach the Tài Xỉu window from here.
    if (m_row.matchNotice != 0) {
        // The match's own state reaches the window while it shows, or while no subscription of it is under way.
        if (code == m_row.matchNotice && m_window && (m_current == LobbyId::NONE || shown()))
            m_window->OnTaiXiuNotifyDone(*data);
        return;
    }
    // Past this check m_window is not null, because shown() is false without a window.
    if (m_current == LobbyId::NONE || !shown())
        return;
    // A jackpot notice counts for the game it names; one that names none counts for every game.
    if (code == jackpotNotice && (data->id == 0 || data->id == qint32(m_row.game)))
        m_window->SetJackpot(data->jackpot);
    else if (m_row.endNotice != 0 && code == m_row.endNotice)
        m_window->EndMatch(*data);
}
