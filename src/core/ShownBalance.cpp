/*
 * Adds a change to the shown figure through a checked sum; without a sum it warns and keeps the
 * figure.
 */
#include "ShownBalance.h"

#include "CheckedCoins.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcShownBalance, "halvex.money")

bool ShownBalance::add(Coins change)
{
    const std::optional<Coins> sum = CheckedCoins::add(m_figure, change);
    if (!sum) {
        qCWarning(lcShownBalance) << "a change past the range of a balance refused";
        return false;
    }
    m_figure = *sum;
    return true;
}
