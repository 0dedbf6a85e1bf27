#include "GameManager.h"

#include "BuildWarpHelper.h"
#include "IGUIM.h"
#include "NoticeBounds.h"
#include "PlaceState.h"
#include "ZODIR.h"

Q_LOGGING_CATEGORY(lcTable, "halvex.table")

namespace {
/// One gate serves every table: it keeps nothing but reads the lobby at the table. It stands while
/// any table does, the next table's controller being made before the last one's goes.
NoticeBounds bounds;
int tablesOpen = 0;
}  // namespace

void GameManager::created()
{
    ZODIR::hideLoadingLobby(false);
    ++tablesOpen;
    NoticeGate::instance = &bounds;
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
    if (--tablesOpen == 0 && NoticeGate::instance == &bounds)
        NoticeGate::instance = nullptr;
    try {
        OnUnloadScene();
    } catch (const std::exception& error) {
        qCCritical(lcTable) << error.what();
    }
}
