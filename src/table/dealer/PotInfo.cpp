/*
 * Drives the labels and win glow of one pot; optional parts that are not set are skipped. Reset
 * returns the pot to its start state through the other setters. The glow runs on the engine's
 * tweener and the lucky label's timed hiding on its scheduler, so showing either again first ends
 * what was still pending.
 */
#include "PotInfo.h"

#include "Engine.h"
#include "Ultility.h"

namespace {
const QString luckyHide = QStringLiteral("PotInfoLuckyHide");
}

void PotInfo::activated()
{
    if (txtMoneyUser)
        txtMoneyUser->setText(QStringLiteral("0"));
}

void PotInfo::SetAllBet(qint64 bet)
{
    // The total as it stands: a pot of 1 000 reads 1.000, never a rounded-up figure.
    if (txtAllBet)
        txtAllBet->setText(Ultility::CoinToStringNoMark(bet));
}

void PotInfo::SetOwnerBet(qint64 bet)
{
    if (!txtOwnerBet)
        return;
    const bool shown = bet >= 0;
    if (txtMoneyUser) {
        // The own bet's previous text moves to the money label before it is overwritten below; a
        // text of -1 is not carried over.
        if (txtOwnerBet->text() != QLatin1String("-1"))
            txtMoneyUser->setText(txtOwnerBet->text());
        txtMoneyUser->setVisible(!shown);
    }
    txtOwnerBet->setVisible(shown);
    txtOwnerBet->setText(Ultility::CoinToStringNoMark(bet));
}

void PotInfo::Reset(bool isHost)
{
    // A lit glow still lingers and shrinks after this; ClearWin is what darkens it at once.
    SetWin(false);
    SetOwnerBet(isHost ? -1 : 0);
    SetAllBet(0);
    SetLucky(false, 2, 0);
}

void PotInfo::SetWin(bool win)
{
    if (!winEfx)
        return;
    Tweener& tweens = engine().tweener();
    if (win) {
        winEfx->setVisible(true);
        tweens.kill(winEfx.data());
        winEfx->setScale(0);
        tween(winEfx).scale(1, winScale);
        return;
    }
    if (!winEfx->isVisible())
        return;
    // Ends a grow still running. A second call during the fade starts the wait anew: 2 s, then 0.3
    // s of shrinking.
    tweens.kill(winEfx.data());
    QPointer<QQuickItem> glow = winEfx;
    tween(winEfx).scale(0, winScale).delay(winLinger).onComplete([glow] {
        if (glow)
            glow->setVisible(false);
    });
}

void PotInfo::ClearWin()
{
    if (!winEfx)
        return;
    engine().tweener().kill(winEfx.data());
    winEfx->setScale(0);
    winEfx->setVisible(false);
}

void PotInfo::SetLucky(bool isShow, int rate, float delay)
{
    if (!txtLucky)
        return;
    if (!isShow) {
        txtLucky->setVisible(false);
        return;
    }
    txtLucky->setText(QStringLiteral("x%1").arg(rate));
    txtLucky->setVisible(true);
    Scheduler& calls = engine().scheduler();
    // An earlier timer would otherwise hide this multiplier too soon. A delay of 0 starts none, so
    // the label stays until a later call hides it.
    calls.cancelInvoke(life(), luckyHide);
    if (delay != 0) {
        QPointer<Label> label = txtLucky;
        calls.invoke(
            life(), luckyHide, Seconds(delay),
            [label] {
                if (label)
                    label->setVisible(false);
            },
            TimeBase::Unscaled);
    }
}
