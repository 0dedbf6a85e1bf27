#include "PlayerChatView.h"

void PlayerChatView::created()
{
    // A bubble waits hidden for its first line.
    if (bubble)
        bubble->setVisible(false);
}

void PlayerChatView::deactivated()
{
    if (bubble)
        bubble->setVisible(false);
    if (message)
        message->setText(QString());
}

bool PlayerChatView::FillData(const RootChatData* data)
{
    if (!data || data->message.isEmpty() || !bubble || !message)
        return false;
    message->setText(data->message);
    bubble->setVisible(true);
    m_hiding.stop();
    m_hiding = start(hideAfter(Seconds(delayTime)));
    return true;
}

Routine PlayerChatView::hideAfter(Seconds delay)
{
    co_await waitUnscaled(delay);
    if (bubble)
        bubble->setVisible(false);
    if (message)
        message->setText(QString());
}
