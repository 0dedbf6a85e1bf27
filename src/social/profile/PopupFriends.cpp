#include "PopupFriends.h"

void PopupFriends::Show()
{
    if (anim)
        anim->Show();
    if (friendsList)
        friendsList->Get_Data(true);
}

void PopupFriends::Hide()
{
    if (anim)
        anim->Hide();
}
