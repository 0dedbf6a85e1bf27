/*
 * Hands out the registered shell, card table or mail screens; when the pointer is null it logs
 * what was dropped and still returns null, so callers must test the result before using it.
 */
#include "LobbyShell.h"
#include "MailScreens.h"
#include "TableControls.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPorts, "halvex.ports")

LobbyShell* LobbyShell::live(const char* dropped)
{
    if (!instance)
        qCInfo(lcPorts) << "no shell to take it:" << dropped << "dropped";
    return instance;
}

TableControls* TableControls::live(const char* dropped)
{
    if (!instance)
        qCInfo(lcPorts) << "no card table to take it:" << dropped << "dropped";
    return instance;
}

MailScreens* MailScreens::live(const char* dropped)
{
    if (!instance)
        qCInfo(lcPorts) << "no mailbox to take it:" << dropped << "dropped";
    return instance;
}
