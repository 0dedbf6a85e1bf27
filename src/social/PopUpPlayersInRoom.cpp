#include "PopUpPlayersInRoom.h"

#include "ZODIR.h"

void PopUpPlayersInRoom::created() { ZODIR::popUpPlayersInRoom = this; }

void PopUpPlayersInRoom::destroying()
{
    if (ZODIR::popUpPlayersInRoom == this)
        ZODIR::popUpPlayersInRoom = nullptr;
}

void PopUpPlayersInRoom::Show()
{
    if (!anim)
        return;
    // The list loads once the panel is in: shown, it hears the reply.
    QPointer<PopUpPlayersInRoom> self(this);
    anim->Show({}, [self] {
        if (self)
            self->FillData();
    });
}

void PopUpPlayersInRoom::Hide()
{
    if (anim)
        anim->Hide();
}

void PopUpPlayersInRoom::FillData()
{
    if (playersList && playersList->isActive())
        playersList->Get_Data();
}
