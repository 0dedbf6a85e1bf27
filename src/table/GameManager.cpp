#include "GameManager.h"

#include "BuildWarpHelper.h"
#include "IGUIM.h"
#include "PlaceState.h"
#include "ZODIR.h"

Q_LOGGING_CATEGORY(lcTable, "halvex.table")

void GameManager::created()
{
    ZODIR::hideLoadingLobby(false);
    AddListener();
    // It ends with the controller: destroyed first, the load never runs.
    invoke(QStringLiteral("LoadScene"), loadDelay, [this] { LoadScene(); });
}

void GameManager::LoadScene()
{
    const std::shared_ptr<Room>& room = PlaceState::currentRoom;
    if (isCardTable() && room && !room->users.isEmpty())
        IGUIM::SetUsers(room->users);
    if (room)
        BuildWarpHelper::GetRoomInfo(*room, [] { qCCritical(lcTable) << "GetRoomInfo is time out."; });
}

void GameManager::destroying()
{
    try {
        OnUnloadScene();
    } catch (const std::exception& error) {
        qCCritical(lcTable) << error.what();
    }
}
