/*
 * Switches the animator on at each enable, if one is set.
 */
#include "InforSticket.h"

void InforSticket::activated()
{
    if (animator)
        animator->setRunning(true);
}
