#include "BackNavigation.h"
#include "UiServices.h"
#include "WarpClient.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcClientNavigation, "halvex.client")

/// The end of a match stays on screen this long before the player is taken off the table.
constexpr Seconds matchEndShown{1};
}  // namespace

Routine WarpClient::DelayGoback()
{
    co_await wait(matchEndShown);
    if (BackNavigation* navigation = UiServices::get().navigation)
        navigation->GoBack();
    else
        qCWarning(lcClientNavigation) << "nothing to go back with after the match";
}
