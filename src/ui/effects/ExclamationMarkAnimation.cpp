/*
 * Restarts a text cycle at each enable, stopping the old one first so that two never write to the
 * label.
 */
#include "ExclamationMarkAnimation.h"

void ExclamationMarkAnimation::setLabel(const QString& value)
{
    if (txt)
        txt->setText(value);
}

void ExclamationMarkAnimation::activated()
{
    m_cycle.stop();
    m_cycle = start(cycle());
}

Routine ExclamationMarkAnimation::cycle()
{
    for (qsizetype next = 0; !contentAnis.isEmpty(); ++next) {
        co_await wait(Seconds(timeFrameSeconds));
        if (contentAnis.isEmpty())
            co_return;
        // The remainder wraps the count: with three texts, step 3 shows text 0.
        setLabel(contentAnis[next % contentAnis.size()]);
    }
}
