#include "CardGameManager.h"

#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "UILogView.h"
#include "ZODIR.h"

void CardGameManager::AddListener()
{
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    m_listening.renew();
    client->OnGetRoomInfo.subscribe(m_listening, [this](qint32 requestType, qint32 resultCode, const QByteArray& payLoad) {
        Instance_OnGetRoomInfo(requestType, resultCode, payLoad);
    });
}

void CardGameManager::RemoveListener() { m_listening.end(); }

void CardGameManager::LoadScene()
{
    GameManager::LoadScene();
    const std::shared_ptr<Room>& room = PlaceState::currentRoom;
    if (!room)
        return;
    room->room.state = static_cast<qint32>(CardRoomState::WAIT);
    IGUIM::SetRoomData(std::make_shared<RoomInfo>(room->room));
}

void CardGameManager::OnUnloadScene()
{
    if (ZODIR::me)
        ZODIR::me->owner = false;
    if (PlaceState::currentRoom)
        PlaceState::currentRoom->room.id = 0;
    IGUIM::SetRoomData(nullptr);
    RemoveListener();
}

void CardGameManager::Instance_OnGetRoomInfo(qint32, qint32, const QByteArray& payLoad)
{
    WarpClient* client = WarpClient::wc;
    const std::optional<GetRoomInfoData> data =
        client ? KivoMessagePack::DeserializeObject<GetRoomInfoData>(payLoad, WarpContentTypeCode::MESSAGE_PACK,
                                                                     client->feedback())
               : std::nullopt;
    IGUIM* table = IGUIM::instance();
    if (!data || data->users.isEmpty()) {
        UILogView::Log(QStringLiteral("Instance_OnGetRoomInfo: data is null!"));
        if (table)
            table->BackBtn_Click();
        return;
    }
    IGUIM::SetUsers(data->users);
    if (data->room.id != 0) {
        if (const std::shared_ptr<RoomInfo> shown = IGUIM::GetRoomData())
            shown->state = static_cast<qint32>(CardRoomState::STOP);
        if (PlaceState::currentRoom)
            interval = static_cast<float>(PlaceState::currentRoom->intervalPlay);
        IGUIM::SetRoomData(std::make_shared<RoomInfo>(data->room));
    } else {
        UILogView::Log(QStringLiteral("Instance_OnGetRoomInfo: Room is null!"));
    }
    if (table && table->anim)
        table->anim->Show();
}
