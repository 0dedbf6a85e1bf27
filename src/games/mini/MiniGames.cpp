/*
 * Routes each opening to the game's popup or to the lottery panel, and keeps what the games share:
 * the menu's state, the floating texts and the fund-won panel. A menu change takes two steps, a
 * showing flag at once and the final state later, with a signal for each. The text pool is made on
 * first use, and only after setTextEffects has supplied an engine, a root and a template function.
 * Leaving a game goes through its window, while reset() clears the state here directly.
 */
#include "MiniGames.h"

#include "Engine.h"
#include "LotteryPanel.h"
#include "Space.h"
#include "TextEffext.h"
#include "UILogView.h"
#include "effects/Effect_Jackpot.h"
#include "pool/ObjectPool.h"
#include "ScreenHolder.h"

#include <QTimer>

namespace {
constexpr double awayScale = 0.6;
const QColor gainColour(Qt::white), lossColour(Qt::black);
}  // namespace

MiniGames::MiniGames(QObject* parent) : QObject(parent)
{
    // Each pointer is claimed only when empty, and the destructor clears only one that points
    // here, so a second host neither replaces the first nor unhooks it when it goes.
    if (!s_instance)
        s_instance = this;
    if (!MiniGameWindows::instance)
        MiniGameWindows::instance = this;
}

MiniGames::~MiniGames()
{
    // Renewed first, so that a menu step still waiting in the engine does not run on a host being
    // torn down.
    m_life.renew();
    m_textsShown.clear();
    m_texts.reset();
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
    // An unknown kind gets mini poker's popup, so the reference is always valid. hasWindow and
    // setWindowMaker compare kinds themselves and do not take this fallback.
    return m_popups[0];
}

bool MiniGames::hasWindow(int gameType) const
{
    if (gameType == Lottery)
        return LotteryPanel::instance != nullptr || LotteryPanel::maker != nullptr;
    for (const MiniGamePopup& popup : m_popups)
        if (popup.row().kind == gameType)
            return popup.hasWindow();
    return false;
}

void MiniGames::setWindowMaker(int gameType, std::function<void()> make)
{
    for (MiniGamePopup& popup : m_popups)
        if (popup.row().kind == gameType)
            popup.setWindowMaker(make);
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
        if (LotteryPanel* lottery = LotteryPanel::made()) {
            lottery->ShowGame();
            m_current = LobbyId::LOTTERY_GAMES;
        } else {
            UILogView::Log(QStringLiteral("the lottery has no panel to open"));
        }
        break;
    default: break;
    }
    // Reached for every kind, even an unknown one or a refused game, so the menu closes in each
    // case.
    ShowMenuGame(false);
}

int MiniGames::currentGame() const
{
    // The host's own game comes before the popups': with the lottery open and mini poker held, the
    // lottery is returned.
    if (m_current != LobbyId::NONE)
        return qint32(m_current);
    // Mini poker stays the host's game while its popup holds it.
    if (m_popups[0].CurrentGame() == LobbyId::MINI_POKER)
        return qint32(LobbyId::MINI_POKER);
    // Trên Dưới's window in front names its game too, so that its plays are the ones listed.
    if (m_popups[2].CurrentGame() == LobbyId::MINI_CAOTHAP && m_popups[2].shown())
        return qint32(LobbyId::MINI_CAOTHAP);
    // Tài Xỉu is not looked at above, so with it alone open the result is 0.
    return 0;
}

bool MiniGames::closeFirstShown()
{
    // The order is the precedence: with mini poker and Trên Dưới both open, one call closes mini
    // poker alone.
    for (MiniGameWindow* window : {m_popups[0].window(), m_miniSpin, m_popups[1].window(), m_popups[2].window()})
        if (window && window->isShow()) {
            window->Close();
            return true;
        }
    return false;
}

void MiniGames::reset()
{
    // Hide is used, not Close, which would leave each game; the popups' current games are cleared
    // directly below.
    for (MiniGameWindow* window : {m_miniSpin, m_popups[0].window(), m_popups[1].window(), m_popups[2].window()})
        if (window && window->isShow())
            window->Hide();
    for (MiniGamePopup& popup : m_popups)
        popup.setCurrentGame(LobbyId::NONE);
    // Must come before m_current is cleared, since that value is what tells that the lottery is
    // the open game.
    if (m_current == LobbyId::LOTTERY_GAMES && LotteryPanel::instance)
        LotteryPanel::instance->HideGame();
    m_current = LobbyId::NONE;
    // Takes the item already there, where jackpotEfx() would make one, so a reset builds no panel.
    if (auto* panel = m_jackpotPanel ? qobject_cast<Effect_Jackpot*>(m_jackpotPanel->item()) : nullptr)
        panel->Hide();
    ShowMenuGame(false);
}

void MiniGames::ShowMenuGame(bool show)
{
    // m_menuIsShow changes only when a step ends, so two calls with true before then on a closed
    // menu both ask to open it.
    menuStep(show && !m_menuIsShow);
}

void MiniGames::menuStep(bool open)
{
    m_menuIsShowing = true;
    emit menuChanged();
    // Captures the host, so both ways of running it are bound to the host's life: the engine's by
    // m_life, the timer's by its context object.
    auto end = [this, open] {
        m_menuIsShowing = false;
        m_menuIsShow = open;
        emit menuChanged();
    };
    // The step ends with the frame it began in.
    if (m_engine)
        m_engine->scheduler().invoke(m_life, QStringLiteral("menuStep"), Seconds(0), end);
    else
        QTimer::singleShot(0, this, end);
}

void MiniGames::setTextEffects(Engine* engine, QQuickItem* root, std::function<QQmlComponent*()> prefab)
{
    // The old texts and pool were made with the previous engine and root; dropping them lets
    // texts() build a new pool from the new values.
    m_textsShown.clear();
    m_texts.reset();
    m_engine = engine;
    m_textRoot = root;
    m_textPrefab = std::move(prefab);
}

ObjectPool* MiniGames::texts()
{
    // Gives the pool already made, or null while a part is missing. A null template leaves m_texts
    // empty, so the next text tries again.
    if (m_texts || !m_engine || !m_textRoot || !m_textPrefab)
        return m_texts.get();
    // Idle texts wait under the root's parent, so a text on screen is one under the root.
    QQuickItem* home = m_textRoot->parentItem() ? m_textRoot->parentItem() : m_textRoot.data();
    if (QQmlComponent* prefab = m_textPrefab())
        m_texts = std::make_unique<ObjectPool>(*m_engine, prefab, home);
    return m_texts.get();
}

QList<QQuickItem*> MiniGames::textsShown()
{
    // A text that has left the root, or was destroyed, is no longer shown. Pruning keeps the
    // order, so the front stays the oldest.
    std::erase_if(m_textsShown, [this](const QPointer<QQuickItem>& item) { return !item || item->parentItem() != m_textRoot; });
    return {m_textsShown.begin(), m_textsShown.end()};
}

Effect_Jackpot* MiniGames::jackpotEfx()
{
    return m_jackpotPanel ? qobject_cast<Effect_Jackpot*>(m_jackpotPanel->make()) : nullptr;
}

void MiniGames::setJackpotPanel(ScreenHolder* holder) { m_jackpotPanel = holder; }

void MiniGames::SpawnTextEfx(const QString& str, QVector3D pos, bool active, float x, float y, bool isAnchor)
{
    if (!texts())
        return;
    // An eleventh text takes the place of the oldest still floating.
    if (textsShown().size() >= textPoolSize) {
        // The size check has just pruned the list, so the front is a live item under the root.
        m_texts->release(m_textsShown.front());
        m_textsShown.pop_front();
    }
    QQuickItem* object = m_texts->get(m_textRoot);
    auto* effect = object ? object->findChild<TextEffext*>() : nullptr;
    if (!effect) {
        m_texts->release(object);
        return;
    }
    effect->setPool(m_texts.get());
    m_textsShown.emplace_back(object);
    // Item coordinates grow downwards while the offset's y grows upwards, so y is subtracted: in a
    // root of 800 by 600, x 100 and y 50 give (500, 250).
    const QPointF centre = isAnchor ? QPointF(m_textRoot->width() / 2 + x, m_textRoot->height() / 2 - y)
                                    : Space::toCanvas(pos.toPointF());
    // An item's position is its top-left corner, so half its size comes off: a 200 by 40 text
    // centred on (500, 250) goes to (400, 230).
    object->setPosition(centre - QPointF(object->width() / 2, object->height() / 2));
    object->setZ(0);
    // The scale depends on pos even for an anchored text, which pos does not place.
    object->setScale(pos.isNull() ? 1.0 : awayScale);
    effect->SetData(str.toUpper(), active ? gainColour : lossColour, 0, 0);
}
