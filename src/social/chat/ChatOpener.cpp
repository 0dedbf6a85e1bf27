#include "ChatOpener.h"

#include "ChatView.h"

void ChatOpener::created()
{
    whileAlive(button->clicked, [] {
        if (ChatView* chat = ChatView::instance())
            chat->Show();
    });
}

void ChatOpener::activated()
{
    if (ChatView* chat = ChatView::instance())
        chat->addIcon(icon);
}

void ChatOpener::deactivated()
{
    if (ChatView* chat = ChatView::instance())
        chat->removeIcon(icon);
}
