/*
 * Switches the badge at once and passes the number on through a delayed call.
 */
#include "CountView.h"

#include "Engine.h"

namespace {
// Cancelling and scheduling must use this same key, or an older count could be written after a
// newer one.
const QString writeCall = QStringLiteral("CountView.write");
}

void CountView::FillData(qint64 obj)
{
    if (!hasEngine())
        return;
    // A newer count replaces one still waiting to be written.
    engine().scheduler().cancelInvoke(life(), writeCall);
    if (circle)
        circle->setVisible(obj != 0);
    // The cancel above has already dropped any waiting write.
    if (obj == 0)
        return;
    // Held weakly, as the effect may be destroyed during the delay.
    const QPointer<NumberAddEffect> count = countNumb;
    engine().scheduler().invoke(
        life(), writeCall, writeDelay,
        [count, obj] {
            if (count)
                count->FillData(obj, QString(), 1, true, false, false);
        },
        TimeBase::Unscaled);
}
