/*
 * Runs a lucky-spin round from the press to the new balances. The press only sends a request; the
 * reply reaches StartMatch, which keeps it in m_result, turns the wheels and leaves the rest to
 * timers: showResult first, then SpinDone. From that reply until SpinDone, m_isSpin turns away
 * another spin and puts off a close, which m_autoLeave remembers and SpinDone carries out.
 */
#include "MiniSpin.h"

#include "BuildWarpHelper.h"
#include "Engine.h"
#include "Looks.h"
#include "MiniGames.h"
#include "Space.h"
#include "UILogView.h"
#include "UIManager.h"
#include "UIToast.h"
#include "Ultility.h"
#include "ZODIR.h"
#include "AvatarView.h"

using namespace std::chrono_literals;

namespace {
// Counted from the reply, the wheels stop at 3 s, the result shows at 4 s, and a winning spin is
// over at 6 s.
constexpr Seconds turnTime = 3s, resultAfter = 4s, doneAfterWin = 2s;
}  // namespace

void MiniSpin::Show()
{
    // A new opening drops a leave still waiting from before.
    m_autoLeave = false;
    if (anim)
        anim->Show();
    m_isShow = true;
}

void MiniSpin::Hide()
{
    if (anim)
        anim->Hide();
    m_isShow = false;
    if (MiniGames* host = MiniGames::instance())
        host->freeHost();
}

void MiniSpin::SetJackpot(qint64 jackpot)
{
    // A jackpot of 0 leaves the figure already shown in place.
    if (jackpot != 0 && jackpotValue)
        jackpotValue->FillData(jackpot, QString(), 1, true, false, false);
}

void MiniSpin::Spin_Click()
{
    if (m_isSpin)
        return UIToast::Show(QString::fromUtf8(busyText), UIToast::ToastType::Warning, 1);
    BuildWarpHelper::MINI_StartMatch(
        LobbyId::MINI_SPIN, [] { UILogView::Log(QStringLiteral("MINI_StartMatch is timeout!")); }, false);
}

void MiniSpin::Close_Click()
{
    if (m_isSpin) {
        UIToast::ShowNotification(QString::fromUtf8(leaveLaterText));
        m_autoLeave = true;
        return;
    }
    // Cleared before the unsubscribe is answered, so a spin reply arriving from now on takes the
    // path of a hidden window in StartMatch.
    m_isShow = false;
    BuildWarpHelper::MINI_UnSub(LobbyId::MINI_SPIN, [] { UILogView::Log(QStringLiteral("MINI_UnSub is timeout!")); });
}

void MiniSpin::StartMatch(const Mini_RootData& data)
{
    // The spin's cost is the server's to book and to say: no figure of it floats here.
    SetJackpot(data.jackpot);
    m_isSpin = true;
    // Kept as a copy, because showResult and the closing timer read it seconds after this call has
    // returned.
    m_result = data;
    const qint32 large = data.vi.largFace, small = data.vi.smallFace;
    // Turns of an earlier spin share this id and would otherwise go on moving the wheels against
    // the new angles.
    if (hasEngine())
        engine().tweener().kill(QString::fromLatin1(wheelsId));
    // With the window hidden there is nothing to watch: the wheels are set at once and the
    // balances booked without a timer.
    if (!m_isShow) {
        if (largeCircle)
            largeCircle->setRotation(Space::angleToCanvas(largeFace * (large - 1)));
        if (smallCircle)
            smallCircle->setRotation(Space::angleToCanvas(smallFace * (small - 1)));
        return SpinDone(data.gold, data.koin);
    }
    // Out of a scene nothing turns, and the spin waits for its end to be told.
    if (!hasEngine())
        return;
    turnWheels(large, small);
    invoke(QStringLiteral("result"), resultAfter, [this] { showResult(); });
}

void MiniSpin::turnWheels(qint32 large, qint32 small)
{
    // Whole turns are added for show and leave the stopping angle alone: large face 4 after 3
    // turns gives 1080 + 120 - 30 = 1170 degrees, which is 90 past a full turn.
    const auto turns = [] { return 3 + Looks::below(5); };
    const QEasingCurve ease(QEasingCurve::InOutCubic);
    const QString id = QString::fromLatin1(wheelsId);
    if (largeCircle)
        tween(largeCircle)
            .rotate(Space::angleToCanvas(360.0 * turns() + largeFace * large - largeFace), turnTime)
            .ease(ease)
            .id(id);
    if (smallCircle)
        tween(smallCircle).rotate(Space::angleToCanvas(-(360.0 * turns() - smallFace * small)), turnTime).ease(ease).id(id);
}

void MiniSpin::showResult()
{
    if (infoLucky)
        infoLucky->setVisible(true);
    if (m_result.isWinJackpot)
        UIManager::PlaySound(QStringLiteral("white_win"));
    if (m_result.winGolds > 0 && numberGold)
        numberGold->setText(Ultility::CoinToString(m_result.winGolds));
    if (m_result.winChips > 0 && numberKoin)
        numberKoin->setText(Ultility::CoinToString(m_result.winChips));
    // A spin that won nothing ends here; a win keeps m_isSpin set for two more seconds while its
    // amounts are shown.
    if (m_result.winGolds <= 0 && m_result.winChips <= 0)
        return SpinDone(m_result.gold, m_result.koin);
    UIManager::PlaySound(QStringLiteral("winchip"));
    invoke(QStringLiteral("done"), doneAfterWin, [this] { SpinDone(m_result.gold, m_result.koin); });
}

void MiniSpin::SpinDone(std::optional<qint64> gold, std::optional<qint64> koin)
{
    // Must come before the waiting close below: with m_isSpin still set, Close_Click would only
    // put the leave off again.
    m_isSpin = false;
    // A balance the reply left out stays as the player had it.
    if (const std::shared_ptr<UserData>& me = ZODIR::me) {
        if (gold)
            me->gold = *gold;
        if (koin)
            me->koin = *koin;
        if (ZODIR* shell = ZODIR::instance(); shell && shell->meView)
            shell->meView->FillData(me);
    }
    if (m_autoLeave) {
        Close_Click();
        m_autoLeave = false;
    }
}
