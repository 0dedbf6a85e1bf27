#pragma once
#include <QString>

class Device;

/// The id by which the servers know this device. It must outlive a
/// reinstall, since the portal finds quick-play accounts by it, and it must
/// not give the machine's own id away: it is derived from that id and the
/// app's name. Where the system has no machine id, the device's own stored id stands in.
class DeviceIdentity {
public:
    static QString of(const Device& device);
    /// The id derived from `machineId` for `appName`, as a UUID.
    static QString derive(const QByteArray& machineId, const QString& appName);
};
