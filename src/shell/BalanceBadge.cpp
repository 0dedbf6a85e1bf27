/*
 * Shows the wallet's balance and, on each change, runs a routine that swells the figure and counts
 * it to the new amount. m_shown is the figure on screen and the start of the next count.
 */
#include "BalanceBadge.h"

#include "Engine.h"
#include "GameBase.h"
#include "LongConverter.h"

#include <cmath>

namespace {
const QString pulseId = QStringLiteral("balance.pulse");
}

QString BalanceBadge::format(Coins coins)
{
    return LongConverter::ToFull(coins);
}

void BalanceBadge::activated()
{
    if (m_unit)
        m_unit->setText(GameBase::MONEY_CASH.name);
    // While hidden the badge hears nothing; coming back it shows the truth at once.
    show(m_wallet->balance());
    whileActive(m_wallet->changed, [this](Coins now) {
        // The old routine must not run on: its last step would put the earlier balance back.
        m_pulse.stop();
        m_pulse = start(pulseTowards(now));
    });
}

Routine BalanceBadge::pulseTowards(Coins now)
{
    engine().tweener().kill(pulseId, true);
    tween(m_amount).scale(1.2, pulse).id(pulseId);
    const Coins from = m_shown;
    tweenValue(0, 1, countUp, [this, from, now](double t) {
        // Cuts the progress into fifteenths: from 1000 to 2500 at t = 0.5, floor(7.5) / 15 is
        // 7/15, which shows 1700.
        const double step = std::floor(t * countSteps) / countSteps;
        show(from + static_cast<Coins>(std::llround(static_cast<double>(now - from) * step)));
    }).id(pulseId);
    co_await wait(pulse);
    tween(m_amount).scale(1.0, pulse).id(pulseId);
    co_await wait(countUp - pulse);
    // Sets the exact balance, whatever the last tween step showed.
    show(now);
}

void BalanceBadge::show(Coins coins)
{
    // A figure already standing is not set again.
    if (m_showing && coins == m_shown)
        return;
    m_showing = true;
    m_shown = coins;
    m_amount->setText(format(coins));
}
