#pragma once
#include "Event.h"
#include "Routine.h"

#include <QString>
#include <QStringList>
#include <optional>

/// The visible part of a push message.
struct PushNotification {
    QString title;
    QString body;
    QString channelId;
};

struct PushMessage {
    QString from;
    std::optional<PushNotification> notification;  // none for a data-only message
};

/// How one of the service's asynchronous steps ended.
struct PushTaskResult {
    enum class Status { Completed, Cancelled, Failed };
    Status status = Status::Completed;
    QStringList errors;
};

/// The push-messaging service. Its results arrive on the main thread.
class PushMessaging {
public:
    enum class Availability { Available, Unavailable };

    virtual ~PushMessaging() = default;
    /// Checks (and where it can, repairs) what the service needs on the device.
    virtual Completion<Availability> checkDependencies() = 0;
    virtual Completion<PushTaskResult> subscribe(const QString& topic) = 0;
    virtual Completion<PushTaskResult> requestPermission() = 0;
    /// The device's registration token; it also comes as `tokenReceived`.
    virtual Completion<QString> registrationToken() = 0;
    /// Whether the service registers the token by itself at start.
    virtual bool registersTokenAtStart() const = 0;
    virtual void setRegistersTokenAtStart(bool on) = 0;

    Event<PushMessage> messageReceived;
    Event<QString> tokenReceived;
};
