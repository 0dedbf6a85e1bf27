/*
 * Registers GameStandIn as a QML type just once, through a static initialiser, however often it is
 * called.
 */
#include "GameStandIn.h"

#include <QQmlEngine>

void GameStandIn::registerType()
{
    static const bool registered = [] {
        qmlRegisterType<GameStandIn>("HalvexTest", 1, 0, "GameStandIn");
        return true;
    }();
    Q_UNUSED(registered);
}

#include "moc_GameStandIn.cpp"
