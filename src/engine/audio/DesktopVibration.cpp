/*
 * Does no more than log each vibration request at debug level.
 */
#include "DesktopVibration.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVibration, "halvex.vibration")

void DesktopVibration::vibrate() { qCDebug(lcVibration) << "vibrate"; }
