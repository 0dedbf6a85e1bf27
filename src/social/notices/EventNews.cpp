/*
 * Feeds the categories pushed by the server into the kept lists and tells listeners when these
 * were built.
 */
#include "EventNews.h"

#include "WarpClient.h"

void EventNews::awake()
{
    // The server pushes the categories after each login, unasked.
    if (WarpClient* client = WarpClient::wc)
        whileAlive(client->OnMessageCategoryDone, [this](const std::shared_ptr<MessageCategory>& reply, auto&&...) {
            if (reply)
                take(*reply);
        });
}

void EventNews::take(const MessageCategory& reply)
{
    if (!m_lists.take(reply))
        return;
    // Set before the event is raised, so a listener that asks built() gets true.
    m_built = true;
    listsBuilt.raise();
}
