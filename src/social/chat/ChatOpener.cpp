/*
 * Opens the chat panel on a click, making it if there is none, and has the button's icon flash
 * with new lines only while the opener is active.
 */
#include "ChatOpener.h"

#include "ChatLines.h"
#include "ChatView.h"
#include "ScreenHook.h"

void ChatOpener::created()
{
    whileAlive(button->clicked, [] {
        // The panel is made as it is first opened.
        if (!ChatView::instance())
            ScreenMakers::make(ChatOpener::panel);
        // Looked up again, since the making may have yielded no panel.
        if (ChatView* chat = ChatView::instance())
            chat->Show();
    });
}

void ChatOpener::activated()
{
    if (ChatLines* lines = ChatLines::instance())
        lines->addIcon(icon);
}

void ChatOpener::deactivated()
{
    if (ChatLines* lines = ChatLines::instance())
        lines->removeIcon(icon);
}
