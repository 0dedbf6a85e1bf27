/*
 * Runs one mini poker spin at a time, from the click to the new balance. A click asks the server
 * for a match; its answer lays five cards on the reel strip, starts the reels and stores the
 * outcome in members. Two timed steps then read those members: the reveal, and after a shown win
 * the finish, which takes the balance. The spinning flag stays set from the answer to the finish
 * and turns further clicks away, so one spin's stored outcome is not overwritten by the next.
 * Auto-spin and a postponed close are both settled at the finish.
 */
#include "MiniPoker.h"

#include "BuildWarpHelper.h"
#include "Engine.h"
#include "GameBase.h"
#include "MiniGames.h"
#include "MiniPlayShared.h"
#include "UILogView.h"
#include "UIManager.h"
#include "UIToast.h"
#include "Ultility.h"
#include "ZODIR.h"
#include "MAUBINHTurn.h"

#include <QVector3D>

namespace {
/// The badge waits for the window to come in.
constexpr Seconds badgeAfter{0.2};
}  // namespace

void MiniPoker::created()
{
    // The strip must hold at least 49 cards before the first spin, since the last result is
    // written at index 48.
    m_allCards = MiniPlayShared::deck();
    m_host.take(this);
}

void MiniPoker::started()
{
    if (slotMachine)
        slotMachine->UpdateUIByRoom(0);
}

void MiniPoker::activated()
{
    invoke(QStringLiteral("badge"), badgeAfter, [this] { ShowXJackpot(); });
}

void MiniPoker::ShowXJackpot()
{
    // A multiple of 1 means no badge, which is also the member's starting value, so nothing needs
    // announcing.
    if (ZODIR::multipleOfFundIndex == 1)
        return;
    m_xJackpot = ZODIR::multipleOfFundIndex;
    emit changed();
}

void MiniPoker::later(double seconds, std::function<void()> fn)
{
    if (!hasEngine())
        return;
    // The tween animates nothing: its duration is the delay and its completion runs `fn`. It
    // carries the id shared by the mini games' tweens.
    tweenValue(0, 1, Seconds(seconds), [](double) {}).id(QString::fromLatin1(MiniGames::miniGameTweenId)).onComplete(std::move(fn));
}

void MiniPoker::Show()
{
    // A window already open just confirms its subscription; resetting it here would disturb the
    // level and any running spin's pending close.
    if (m_isShow) {
        m_subscription.confirm();
        return;
    }
    Reset();
    // The reels' strips are made with the window's first opening, not with the lobby.
    if (slotMachine)
        slotMachine->prepare();
    if (anim)
        anim->Show();
    m_isShow = true;
    emit changed();
}

void MiniPoker::Hide()
{
    // The first level is lit for the next opening, which the popup subscribes at it.
    m_subscription.hidden();
    if (anim)
        anim->Hide();
    // The spin flag is left alone: a spin under way still runs to `SpinDone`, and `reveal` sees
    // the window hidden and skips the win texts.
    m_isShow = false;
    if (MiniGamePopup* host = m_host.popup())
        host->setCurrentGame(LobbyId::NONE);
    emit changed();
}

void MiniPoker::Reset()
{
    m_subscription.hidden();
    m_subscription.setAutoLeave(false);
    emit changed();
}

void MiniPoker::SetJackpot(qint64 jackpot)
{
    // A zero jackpot is ignored, so the last figure stays on display.
    if (jackpot != 0 && jackpotValue)
        jackpotValue->FillData(jackpot, QString(), 1, true, false, false);
}

void MiniPoker::setAutoSpin(bool on)
{
    if (on == m_auto)
        return;
    m_auto = on;
    emit changed();
}

void MiniPoker::Spin_Click()
{
    if (closing())
        return;
    if (m_isSpin) {
        // During auto-spin a click means stop: the running spin finishes, and `SpinDone` then
        // finds the flag off and starts no other.
        if (m_auto) {
            setAutoSpin(false);
            UIToast::Show(QString::fromUtf8(autoOffText), UIToast::ToastType::Warning, 1);
        } else {
            UIToast::Show(QString::fromUtf8(busyText), UIToast::ToastType::Warning, 1);
        }
        return;
    }
    BuildWarpHelper::MINI_StartMatch(
        LobbyId::MINI_POKER, [] { UILogView::Log(QStringLiteral("MINI_StartMatch is timeout!")); }, false);
}

void MiniPoker::OpenHistory() { MiniPlayShared::openHistory(LobbyId::MINI_POKER); }

QString MiniPoker::handName(const QList<CardData>& cards)
{
    const MAUBINHTurn turn(cards);
    if (turn.Name == QLatin1String("dach"))
        return QStringLiteral("Đôi");
    if (turn.Name == QLatin1String("thu"))
        return QStringLiteral("Hai Đôi");
    return turn.FullName();
}

void MiniPoker::StartMatch(const Mini_RootData& data)
{
    if (data.cards.size() < 5) {
        // No five cards, no reels: the server's balance is taken all the same.
        UILogView::Log(QStringLiteral("MiniPoker: a spin came with %1 cards").arg(data.cards.size()));
        m_isSpin = true;
        SpinDone(data.chips);
        return;
    }
    m_isSpin = true;
    emit changed();
    // The shuffle comes first, as it would otherwise move the results off their stops. Card c = 2,
    // for example, then overwrites index 28.
    MiniPlayShared::shuffle(m_allCards);
    QList<CardData> drawn;
    for (int c = 0; c < 5; ++c) {
        drawn.append(MiniPlayShared::fromWire(data.cards[c]));
        m_allCards[resultPlaces[c]] = drawn.last();
    }
    if (slotMachine)
        slotMachine->Spin(m_allCards);
    // Stored before the delay is set, because `reveal` takes its data from these members 3.5
    // seconds later.
    m_gold = data.chips;
    m_win = data.winChips;
    m_wonJackpot = data.isWinJackpot;
    m_hand = handName(drawn);
    later(revealAfter, [this] { reveal(); });
}

void MiniPoker::reveal()
{
    if (m_wonJackpot) {
        if (EfffectWin)
            EfffectWin->ActionEffect(0, m_win);
        UIManager::PlaySound(QStringLiteral("white_win"));
    }
    // With no win, or with the window hidden, the spin ends here without the two-second pause, and
    // the balance is still taken.
    if (m_win <= 0 || !m_isShow)
        return SpinDone(m_gold);
    UIManager::PlaySound(QStringLiteral("winchip"));
    if (MiniGames* host = MiniGames::instance()) {
        const QStringList texts{m_hand, Ultility::CoinToString(m_win) + QLatin1Char(' ') + GameBase::MONEY_CASH.name};
        for (qsizetype i = 0; i < texts.size(); ++i)
            host->SpawnTextEfx(texts[i], QVector3D(0, -float(i), 0), true);
    }
    later(doneAfterWin, [this] { SpinDone(m_gold); });
}

void MiniPoker::SpinDone(qint64 gold)
{
    // Cleared before the auto-spin's click below; were it still set, `Spin_Click` would take that
    // click as a request to turn auto-spin off.
    m_isSpin = false;
    emit changed();
    if (m_auto && m_isShow && !autoLeave())
        Spin_Click();
    MiniPlayShared::takeBalance(gold);
    if (autoLeave()) {
        // The close put off during the spin goes through now, since `m_isSpin` is already false.
        Close_Click();
        m_subscription.setAutoLeave(false);
    }
}
