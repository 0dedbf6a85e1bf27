/*
 * Stands in for a push service inside the process: each step completes before its call returns,
 * and messages enter through deliver(). Subscribed topics decide which of them are raised as
 * `messageReceived`.
 */
#include "DesktopPushMessaging.h"

#include <QRandomGenerator>

namespace {
template <typename T>
Completion<T> ready(T value)
{
    Completion<T> done;
    done.set(std::move(value));
    return done;
}
}  // namespace

Completion<PushMessaging::Availability> DesktopPushMessaging::checkDependencies()
{
    return ready(Availability::Available);
}

Completion<PushTaskResult> DesktopPushMessaging::subscribe(const QString& topic)
{
    if (topic.isEmpty())
        return ready(PushTaskResult{PushTaskResult::Status::Failed, {QStringLiteral("a topic needs a name")}});
    // Subscribing again to the same topic succeeds and keeps one entry.
    if (!m_topics.contains(topic))
        m_topics << topic;
    return ready(PushTaskResult{});
}

Completion<PushTaskResult> DesktopPushMessaging::requestPermission()
{
    m_permission = true;
    return ready(PushTaskResult{});
}

Completion<QString> DesktopPushMessaging::registrationToken()
{
    // The token is made on the first request and kept in memory. It is stored before the event is
    // raised, so a handler that asks for it gets the same one and causes no second event.
    if (m_token.isEmpty()) {
        m_token = QString::number(QRandomGenerator::system()->generate64(), 16)
                  + QString::number(QRandomGenerator::system()->generate64(), 16);
        tokenReceived.raise(m_token);
    }
    return ready(m_token);
}

void DesktopPushMessaging::deliver(const PushMessage& message, const QString& topic)
{
    if (topic.isEmpty() || m_topics.contains(topic))
        messageReceived.raise(message);
}
