#include "LeaderOpener.h"

#include "ZODIR.h"

void LeaderOpener::created()
{
    whileAlive(button->clicked, [] {
        if (ZODIR* shell = ZODIR::instance())
            shell->GoToLeader();
    });
    if (back)
        whileAlive(back->clicked, [] { ZODIR::BackFromLeaderToLast(); });
}
