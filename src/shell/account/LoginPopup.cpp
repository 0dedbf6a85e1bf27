/*
 * Opens the shell's login popup on a click, if a shell exists.
 */
#include "LoginPopup.h"

#include "ZODIR.h"

void LoginPopup::created()
{
    whileAlive(button->clicked, [] {
        if (ZODIR* shell = ZODIR::instance())
            shell->LoginPopup();
    });
}
