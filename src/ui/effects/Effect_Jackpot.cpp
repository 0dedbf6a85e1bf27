/*
 * Shows one look at a time and schedules Hide() under a fixed id, so that an early Hide() can
 * cancel the pending call.
 */
#include "Effect_Jackpot.h"

#include "AppUtils.h"

namespace {
const QString hideId = QStringLiteral("jackpot-hide");
}  // namespace

void Effect_Jackpot::hideLooks()
{
    for (QQuickItem* look : std::as_const(effectWin))
        if (look)
            look->setVisible(false);
}

void Effect_Jackpot::showLook(int index)
{
    hideLooks();
    // An index outside the list, or an empty entry, leaves the panel showing without a look.
    if (index >= 0 && index < effectWin.size() && effectWin[index])
        effectWin[index]->setVisible(true);
    setVisible(true);
    invoke(hideId, shownFor, [this] { Hide(); });
}

void Effect_Jackpot::ActionEffect(int index, qint64 money)
{
    if (moneyWin)
        moneyWin->setText(AppUtils::FormatStringByComma(money));
    showLook(index);
}

void Effect_Jackpot::Active() { showLook(0); }

void Effect_Jackpot::Hide()
{
    cancelInvoke(hideId);
    setVisible(false);
    hideLooks();
}
