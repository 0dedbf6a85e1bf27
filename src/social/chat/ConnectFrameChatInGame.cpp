/*
 * Moves one chat box between its usual place and a spot at a table by reparenting it, after noting
 * the parent, position, size and scale to return to. A ChatBoxSpot finds the mover through the
 * static instance, names itself as parentConnect and pulls the box in at once; a tap does the same
 * after a delay, and giveBack returns the box.
 */
#include "ConnectFrameChatInGame.h"

#include "Engine.h"

void ConnectFrameChatInGame::created()
{
    instance = this;
    save();
}

void ConnectFrameChatInGame::destroying()
{
    if (instance == this)
        instance = nullptr;
}

// Does nothing while the box stands in parentConnect, since the table's layout would then
// overwrite the one to return to.
void ConnectFrameChatInGame::save()
{
    // The layout it comes back to: where it stands outside the table.
    if (!rectTranfromChat || (parentConnect && rectTranfromChat->parentItem() == parentConnect))
        return;
    parentLast = rectTranfromChat->parentItem();
    anchor2DLast = rectTranfromChat->position();
    sizeRectLast = rectTranfromChat->size();
    scaleLast = rectTranfromChat->scale();
    m_saved = true;
}

void ConnectFrameChatInGame::ActiveNow() { ActiveProperties(); }

void ConnectFrameChatInGame::Back() { BackProperties(); }

void ConnectFrameChatInGame::tapped() { engine().scheduler().start(life(), activeSoon()); }

Routine ConnectFrameChatInGame::activeSoon()
{
    co_await waitUnscaled(tapDelay);
    ActiveProperties();
}

void ConnectFrameChatInGame::ActiveProperties()
{
    if (!rectTranfromChat || !parentConnect)
        return;
    // Its place outside may have been made after the box (the room list comes with the first lobby).
    save();
    rectTranfromChat->setVisible(true);
    rectTranfromChat->setParentItem(parentConnect);
    rectTranfromChat->setScale(scaleCurrent);
    rectTranfromChat->setPosition({0, 0});
    rectTranfromChat->setSize(parentConnect->size());
}

void ConnectFrameChatInGame::BackProperties()
{
    if (!rectTranfromChat || !m_saved || !parentLast)
        return;
    // The parent goes first, because an item's position is relative to its parent.
    rectTranfromChat->setParentItem(parentLast);
    rectTranfromChat->setScale(scaleLast);
    rectTranfromChat->setPosition(anchor2DLast);
    rectTranfromChat->setSize(sizeRectLast);
}

void ChatBoxSpot::activated()
{
    if (ConnectFrameChatInGame* mover = ConnectFrameChatInGame::instance) {
        // Must be set before ActiveNow, which does nothing without a parentConnect.
        mover->parentConnect = this;
        emit mover->parentConnectChanged();
        mover->ActiveNow();
    }
}

void ChatBoxSpot::giveBack()
{
    ConnectFrameChatInGame* mover = ConnectFrameChatInGame::instance;
    // Only the spot that is the current parentConnect sends the box back; one that another spot
    // has replaced leaves it alone.
    if (mover && mover->parentConnect == this) {
        mover->Back();
        mover->parentConnect = nullptr;
        emit mover->parentConnectChanged();
    }
}
