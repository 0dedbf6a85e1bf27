/*
 * Hears the client's chat and room events and takes each chat line through one order: it is kept
 * in a bounded list, the icons light up, and the listeners are told last, so one that reads the
 * list finds the line already there. The icons are held by guarded pointers, and a single
 * restartable routine turns them all back.
 */
#include "ChatLines.h"

#include "Engine.h"
#include "PlayerChatView.h"
#include "SeatBubbles.h"
#include "WarpClient.h"
#include "ZODIR.h"

// A missing shell counts as no scene open. The panel applies this same test before it changes its
// view, so flash and view agree.
bool ChatLines::joinedLobbyRoom(qint32 result)
{
    const ZODIR* shell = ZODIR::instance();
    return result == 0 && ShellState::isListen && (!shell || shell->currentGameScene.isEmpty());
}

bool ChatLines::leftOwnRoom(const Room* room, qint32 status)
{
    return room && room->userId == PlayerChatView::ownId() && (status == 0 || status == 4) && ShellState::isListen;
}

void ChatLines::awake()
{
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    whileAlive(client->OnWorldChat, [this](const std::shared_ptr<RootWorldChat>& data) {
        if (!data)
            return;
        const RootChatData line{.userId = data->user.id, .userName = data->user.displayName, .message = data->message};
        keep(m_world, line);
        flashIcons();
        worldLine.raise(line);
    });
    whileAlive(client->OnChat, [this](const std::shared_ptr<RootChatData>& data) {
        if (!data)
            return;
        keep(m_room, *data);
        flashIcons();
        if (SeatBubbles* seats = SeatBubbles::cardTable)
            seats->showSeatLine(*data);
        if (SeatBubbles* seats = SeatBubbles::dealerTable)
            seats->showSeatLine(*data);
        roomLine.raise(*data);
    });
    whileAlive(client->OnJoinRoomDone, [this](WarpResponseResultCode result, const std::shared_ptr<Room>&) {
        if (joinedLobbyRoom(qint32(result)))
            flashIcons();
    });
    whileAlive(client->OnLeaveRoom, [this](const std::shared_ptr<Room>& room, qint32 status) {
        if (leftOwnRoom(room.get(), status))
            flashIcons();
    });
}

void ChatLines::keep(QList<RootChatData>& list, const RootChatData& line)
{
    list.append(line);
    while (list.size() > keptLines)
        list.removeFirst();
}

void ChatLines::addWorldHistory(const QList<RootChatData>& lines)
{
    // With a limit of 5, four earlier lines and three heard since make seven, and mid(2) drops the
    // two oldest.
    const QList<RootChatData> world = lines + m_world;
    m_world = world.size() > keptLines ? world.mid(world.size() - keptLines) : world;
}

void ChatLines::addIcon(Picture* icon)
{
    if (icon && !m_icons.contains(icon))
        m_icons.append(icon);
}

void ChatLines::removeIcon(Picture* icon) { m_icons.removeAll(icon); }

void ChatLines::flashIcons()
{
    // Pointers to destroyed pictures read as null; removing them first lets the loop below use
    // each icon without a check.
    m_icons.removeAll(nullptr);
    if (m_icons.isEmpty())
        return;
    for (const QPointer<Picture>& icon : std::as_const(m_icons)) {
        icon->setColor(flashColor);
        icon->setSource(litIcon);
    }
    // A line half a second into a flash starts a full second anew; without the stop the first
    // routine would end the light early.
    m_flash.stop();
    m_flash = engine().scheduler().start(life(), unflash());
}

Routine ChatLines::unflash()
{
    co_await waitUnscaled(flashLength);
    // Icons may have been destroyed during the wait, so each is checked again.
    for (const QPointer<Picture>& icon : std::as_const(m_icons))
        if (icon) {
            icon->setColor(restColor);
            icon->setSource(restIcon);
        }
}
