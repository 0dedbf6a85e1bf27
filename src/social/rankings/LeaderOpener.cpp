/*
 * Ties the two buttons to the ZODIR shell; back may be set before or after creation, and
 * listenToBack connects it from whichever comes second.
 */
#include "LeaderOpener.h"

#include "ZODIR.h"

void LeaderOpener::created()
{
    whileAlive(button->clicked, [] {
        if (ZODIR* shell = ZODIR::instance())
            shell->GoToLeader();
    });
    listenToBack();
}

void LeaderOpener::setBack(Button* back)
{
    if (back == m_back)
        return;
    m_back = back;
    // A new button has no connection yet, so listenToBack must not skip it.
    m_backHeard = false;
    emit backChanged();
    if (hasEngine())
        listenToBack();
}

void LeaderOpener::listenToBack()
{
    if (!m_back || m_backHeard)
        return;
    m_backHeard = true;
    whileAlive(m_back->clicked, [] { ZODIR::BackFromLeaderToLast(); });
}
