/*
 * Hashes the machine id with the application name into a UUID, so the same pair gives the same id
 * on each call.
 */
#include "DeviceIdentity.h"

#include "Device.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSysInfo>
#include <QUuid>

QString DeviceIdentity::of(const Device& device)
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        return device.uniqueId();
    return derive(machine, QCoreApplication::applicationName());
}

QString DeviceIdentity::derive(const QByteArray& machineId, const QString& appName)
{
    QByteArray digest = QCryptographicHash::hash(machineId + '\n' + appName.toUtf8(), QCryptographicHash::Sha256);
    // SHA-256 gives 32 bytes and a UUID holds 16, so the second half is dropped.
    digest.truncate(16);
    // A name-based UUID: version 5 in the high nibble of byte 6, the RFC variant in byte 8.
    digest[6] = char((digest[6] & 0x0F) | 0x50);
    digest[8] = char((digest[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(digest).toString(QUuid::WithoutBraces);
}
