/*
 * Sends what is typed to the card lobby and adds each line the server reports to a column. A sent
 * text is remembered in m_sent but stays in the field until it comes back under the player's own
 * id, so a text whose echo never arrives can be sent again. Each arriving line gets its own label,
 * made from the template, and the column scrolls down a frame later.
 */
#include "ChatBoxGameCard.h"

#include "AppUtils.h"
#include "Engine.h"
#include "PlayerChatView.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "widgets/Markup.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcChatBox, "halvex.social.chatbox")
}

void ChatBoxGameCard::created()
{
    // Only the Return or Done key sends.
    whileAlive(input->submit, [this](const QString&) { SendChatBox(); });
    // C++ ownership keeps the QML garbage collector from deleting the template; as a child of the
    // box it is deleted with it.
    if (QQmlComponent* line = viewChatBox; line && line->parent() != this) {
        QQmlEngine::setObjectOwnership(line, QQmlEngine::CppOwnership);
        line->setParent(this);
    }
}

void ChatBoxGameCard::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnChatBoxGameCardInLobbyDone,
                    [this](const std::shared_ptr<MessageChatBoxGameCardLobby>& data, const WarpClient::Action&) {
                        OnChatBoxGameCardInLobbyDone(data.get());
                    });
}

void ChatBoxGameCard::SendChatBox()
{
    const QString text = input ? input->text() : QString();
    if (text.isEmpty())
        return;
    m_sent = text;
    WarpRequest::SendChatBoxInGameCardLobby(text);
}

QString ChatBoxGameCard::lineMarkup(const MessageChatBoxGameCardLobby& data, qint32 ownId)
{
    const QColor& colour = data.userid == ownId ? ownColor : otherColor;
    return AppUtils::ColorString(data.username + QLatin1Char(':'), colour) + QLatin1Char(' ')
           + Markup::escape(data.message);
}

void ChatBoxGameCard::OnChatBoxGameCardInLobbyDone(const MessageChatBoxGameCardLobby* data)
{
    if (!data || !viewChatBox || !folderViewChat || !hasEngine())
        return;
    QQuickItem* item = engine().instantiate(*viewChatBox, folderViewChat);
    auto* line = qobject_cast<Label*>(item);
    // A template whose root is not a Label has still made an item, which would stay in the column
    // if it were not destroyed here.
    if (!line) {
        qCWarning(lcChatBox) << "the chat box's line template makes no label";
        if (item)
            engine().destroy(item);
        return;
    }
    const qint32 ownId = PlayerChatView::ownId();
    line->setWidth(folderViewChat->width());
    line->setMarkup(lineMarkup(*data, ownId));
    line->setVisible(true);
    listItemChat.append(line);
    // The 101st line pushes out the first; a label that is already gone reads as null and is just
    // dropped.
    while (listItemChat.size() > keptLines)
        if (const QPointer<Label> oldest = listItemChat.takeFirst())
            engine().destroy(oldest);
    // His own line's echo empties his field; another's leaves what he is typing.
    if (data->userid == ownId && input && input->text() == m_sent) {
        // Reached only while the field still holds the sent text, so a next line begun before the
        // echo survives.
        input->setText(QString());
        m_sent.clear();
    }
    emit linesChanged();
    start(scrollDown());
}

Routine ChatBoxGameCard::scrollDown()
{
    // Once the column has laid the new line out.
    co_await nextFrame();
    if (scrollRectChat)
        scrollRectChat->setVerticalNormalizedPosition(0);
}
