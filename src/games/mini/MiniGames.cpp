#include "MiniGames.h"

#include "LotteryPanel.h"
#include "UILogView.h"

#include <QTimer>

MiniGames::MiniGames(QObject* parent) : QObject(parent)
{
    if (!s_instance)
        s_instance = this;
    if (!MiniGameWindows::instance)
        MiniGameWindows::instance = this;
}

MiniGames::~MiniGames()
{
    if (s_instance == this)
        s_instance = nullptr;
    if (MiniGameWindows::instance == this)
        MiniGameWindows::instance = nullptr;
}

void MiniGames::AddListener(WarpClient* client)
{
    for (MiniGamePopup& popup : m_popups)
        popup.AddListener(client);
}

MiniGamePopup& MiniGames::popup(int gameType)
{
    for (MiniGamePopup& popup : m_popups)
        if (popup.row().kind == gameType)
            return popup;
    return m_popups[0];
}

bool MiniGames::hasWindow(int gameType) const
{
    if (gameType == Lottery)
        return LotteryPanel::instance != nullptr;
    for (const MiniGamePopup& popup : m_popups)
        if (popup.row().kind == gameType)
            return popup.window() != nullptr;
    return false;
}

void MiniGames::ShowGame(int gameType)
{
    switch (gameType) {
    case MiniPoker:
    case TaiXiu:
    case HighLow:
        // Every tile and icon of a game goes the same way: its popup subscribes and shows the window on the reply.
        popup(gameType).ShowGame(gameType);
        break;
    case Lottery:
        if (LotteryPanel* lottery = LotteryPanel::instance) {
            lottery->ShowGame();
            m_current = LobbyId::LOTTERY_GAMES;
        } else {
            UILogView::Log(QStringLiteral("the lottery has no panel to open"));
        }
        break;
    default: break;
    }
    ShowMenuGame(false);
}

int MiniGames::currentGame() const
{
    if (m_current != LobbyId::NONE)
        return qint32(m_current);
    // Mini poker stays the host's game while its popup holds it.
    if (m_popups[0].CurrentGame() == LobbyId::MINI_POKER)
        return qint32(LobbyId::MINI_POKER);
    return 0;
}

bool MiniGames::closeFirstShown()
{
    for (MiniGameWindow* window : {m_popups[0].window(), m_miniSpin, m_popups[1].window(), m_popups[2].window()})
        if (window && window->isShow()) {
            window->Close();
            return true;
        }
    return false;
}

void MiniGames::reset()
{
    for (MiniGameWindow* window : {m_miniSpin, m_popups[0].window(), m_popups[1].window(), m_popups[2].window()})
        if (window && window->isShow())
            window->Hide();
    for (MiniGamePopup& popup : m_popups)
        popup.setCurrentGame(LobbyId::NONE);
    if (m_current == LobbyId::LOTTERY_GAMES && LotteryPanel::instance)
        LotteryPanel::instance->HideGame();
    m_current = LobbyId::NONE;
    ShowMenuGame(false);
}

void MiniGames::ShowMenuGame(bool show)
{
    menuStep(show && !m_menuIsShow);
}

void MiniGames::menuStep(bool open)
{
    m_menuIsShowing = true;
    emit menuChanged();
    // The step ends with the frame it began in.
    QTimer::singleShot(0, this, [this, open] {
        m_menuIsShowing = false;
        m_menuIsShow = open;
        emit menuChanged();
    });
}
