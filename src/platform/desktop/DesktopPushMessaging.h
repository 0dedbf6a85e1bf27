#pragma once
#include "PushMessaging.h"

/// Push messaging on a desktop: always available, and the messages are the
/// ones that `deliver` is given (by a test or a developer's tool).
class DesktopPushMessaging : public PushMessaging {
public:
    Completion<Availability> checkDependencies() override;
    Completion<PushTaskResult> subscribe(const QString& topic) override;
    Completion<PushTaskResult> requestPermission() override;
    Completion<QString> registrationToken() override;
    bool registersTokenAtStart() const override { return m_registersAtStart; }
    void setRegistersTokenAtStart(bool on) override { m_registersAtStart = on; }

    QStringList topics() const { return m_topics; }
    bool permissionGranted() const { return m_permission; }
    /// Delivers `message` as if it came to `topic`: only a subscribed topic
    /// hears it; an empty topic means the device itself.
    void deliver(const PushMessage& message, const QString& topic = {});

private:
    QStringList m_topics;
    QString m_token;
    bool m_permission = false;
    bool m_registersAtStart = true;
};
