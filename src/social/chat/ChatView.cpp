#include "ChatView.h"

#include "AppUtils.h"
#include "BuildWarpHelper.h"
#include "Engine.h"
#include "UILogView.h"
#include "WarpClient.h"
#include "ZODIR.h"

#include <QLoggingCategory>
#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcChat, "halvex.social.chat")

/// One of the lists the chat's lines keep; none while nothing keeps them.
QList<RootChatData> kept(const QList<RootChatData>& (ChatLines::*list)() const)
{
    const ChatLines* lines = ChatLines::instance();
    return lines ? (lines->*list)() : QList<RootChatData>();
}
}  // namespace

bool ChatView::atTable()
{
    return PlaceState::currentRoom && PlaceState::currentRoom->room.id != 0;
}

void ChatView::awake()
{
    if (buttonSendChat)
        buttonSendChat->setInteractable(false);
    // Only the Return or Done key sends: a field that merely loses its focus sends nothing.
    if (inputChat)
        whileAlive(inputChat->submit, [this](const QString&) { SendChatText(); });
    if (buttonSendChat)
        whileAlive(buttonSendChat->clicked, [this] { SendChatText(); });
    if (ChatLines* lines = ChatLines::instance()) {
        whileAlive(lines->worldLine, [this](const RootChatData& line) { heard(line); });
        whileAlive(lines->roomLine, [this](const RootChatData& line) { heard(line); });
    }
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    whileAlive(client->OnJoinRoomDone,
               [this](WarpResponseResultCode result, const std::shared_ptr<Room>&) { OnJoinRoomDone(qint32(result)); });
    whileAlive(client->OnLeaveRoom,
               [this](const std::shared_ptr<Room>& room, qint32 status) { OnLeaveRoom(room.get(), status); });
}

void ChatView::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnGetHistoryChatDelegate,
                    [this](const std::shared_ptr<RootChatHistoryData>& data) { OnGetHistoryChatDelegate(data.get()); });
    // The world's last lines, once the panel first opens (the player has logged in by then).
    if (m_historyAsked)
        return;
    m_historyAsked = true;
    QPointer<Button> send = buttonSendChat;
    BuildWarpHelper::SendChat(1, inputChat ? inputChat->text() : QString(), [send] {
        if (send)
            send->setInteractable(true);
    });
}

void ChatView::Show()
{
    if (!anim)
        anim = qobject_cast<UIAnimation*>(parentItem());
    const int tab = atTable() ? int(ChatMode::Room) : int(ChatMode::World);
    if (toggleGroupChatMode)
        toggleGroupChatMode->IsOn(tab);
    if (toggleGroupChatType)
        toggleGroupChatType->isShowAll();
    if (modeGroup)
        modeGroup->setVisible(false);
    if (tab == int(ChatMode::Room))
        updateChatViewGame();
    else
        updateChatViewWorld();
    if (anim)
        anim->Show();
}

void ChatView::Show(int mode, bool showChatType, bool showChatMode)
{
    if (!anim)
        anim = qobject_cast<UIAnimation*>(parentItem());
    if (toggleGroupChatType)
        showChatType ? toggleGroupChatType->isShowAll() : toggleGroupChatType->isHideOnly(-1);
    if (toggleGroupChatMode)
        toggleGroupChatMode->IsOn(mode);
    if (modeGroup)
        modeGroup->setVisible(showChatType || showChatMode);
    if (anim)
        anim->Show();
}

void ChatView::Hide()
{
    if (anim)
        anim->Hide();
}

void ChatView::ChangeMode(int mode)
{
    if (mode >= int(ChatMode::Room) && mode <= int(ChatMode::Zone))
        chatMode = ChatMode(mode);
}

// Sending

void ChatView::SendChatText()
{
    if (!inputChat)
        return;
    // Within an emoticon's second the connection would drop the line and the send button
    // would wait for an answer that never comes: the line stays in the field to send again.
    if (!inputChat->interactable()) {
        qCInfo(lcChat) << "a line within an emoticon's second is not sent";
        return;
    }
    // An empty field sends the quick texts in turn, the first one first.
    if (inputChat->text().isEmpty()) {
        inputChat->setText(quickChat[m_nextQuickText]);
        m_nextQuickText = (m_nextQuickText + 1) % quickChat.size();
    }
    if (buttonSendChat)
        buttonSendChat->setInteractable(false);
    BuildWarpHelper::SendChat(0, inputChat->text(), {});
    // The world's answer lands within the frame and ends the request's wait before its time-out
    // could run: the field empties and the button comes back on the next frame by the panel's own step.
    m_sent.stop();
    m_sent = engine().scheduler().start(life(), afterSend());
}

Routine ChatView::afterSend()
{
    co_await nextFrame();
    if (inputChat)
        inputChat->setText(QString());
    if (buttonSendChat)
        buttonSendChat->setInteractable(true);
}

void ChatView::SendQuickChat(int quickIndex)
{
    const Clock& clock = engine().clock();
    const double last = timeSendQuickChat;
    const bool spaced = AppUtils::CheckWaitingTime(clock, timeSendQuickChat, Seconds(delayTimeSend));
    if (!spaced || quickIndex < 0 || quickIndex >= int(quickChat.size()) || !atTable()) {
        if (!spaced) {
            const double left = std::max(0.0, delayTimeSend - (clock.realTime() - last));
            UILogView::Log(QStringLiteral("Next chat available in ") + QString::number(left, 'f', 1)
                           + QStringLiteral(" seconds"));
        }
        return;
    }
    BuildWarpHelper::SendChat(PlaceState::currentRoom->room.id, quickChat[std::size_t(quickIndex)], 1, QString(), {});
}

void ChatView::SendChatEmotion(int emotionIndex)
{
    if (!atTable())
        return;
    if (inputChat)
        inputChat->setInteractable(false);
    QPointer<InputField> input = inputChat;
    BuildWarpHelper::SendChat(PlaceState::currentRoom->room.id, QString::number(emotionIndex), 2, QStringLiteral("1"),
                              [input] {
                                  if (input)
                                      input->setInteractable(true);
                              });
}

// Receiving

void ChatView::heard(const RootChatData& line)
{
    if (chatListView)
        chatListView->FillData(line);
}

void ChatView::OnGetHistoryChatDelegate(const RootChatHistoryData* data)
{
    if (!data || data->data.isEmpty())
        return;
    QList<RootChatData> lines;
    for (const RootChatHistory& line : data->data)
        lines.append(RootChatData{.userId = line.user.id, .userName = line.user.displayName, .message = line.message});
    // The world's earlier lines come before those heard since the app started.
    if (ChatLines* kept = ChatLines::instance())
        kept->addWorldHistory(lines);
    // They are the world's: another view keeps its own lines.
    if (m_shown == Shown::World)
        FillData(lines);
}

void ChatView::OnJoinRoomDone(qint32 result)
{
    if (!ChatLines::joinedLobbyRoom(result))
        return;
    chatMode = ChatMode::World;
    setTitle(tableTitle);
    m_shown = Shown::Table;
    FillData(QList<RootChatData>());
}

void ChatView::OnLeaveRoom(const Room* room, qint32 status)
{
    if (!ChatLines::leftOwnRoom(room, status))
        return;
    chatMode = ChatMode::World;
    setTitle(zoneTitle);
    m_shown = Shown::Zone;
    FillData(kept(&ChatLines::zone));
}

// The views

void ChatView::setTitle(const QString& text)
{
    if (chatTitle)
        chatTitle->setText(text);
    emit titleChanged();
}

void ChatView::updateChatViewGame()
{
    setTitle(roomTitle);
    m_shown = Shown::Room;
    FillData(kept(&ChatLines::room));
}

void ChatView::updateChatViewWorld()
{
    setTitle(worldTitle);
    m_shown = Shown::World;
    FillData(kept(&ChatLines::world));
}

void ChatView::updateChatViewZone()
{
    setTitle(zoneTitle);
    m_shown = Shown::Zone;
    FillData(kept(&ChatLines::zone));
}

void ChatView::FillData(const RootChatData& data)
{
    if (ChatLines* lines = ChatLines::instance())
        lines->flashIcons();
    if (chatListView)
        chatListView->FillData(data);
}

void ChatView::FillData(const QList<RootChatData>& data)
{
    if (ChatLines* lines = ChatLines::instance())
        lines->flashIcons();
    if (chatListView)
        chatListView->FillData(data);
}
