#pragma once
#include "SqliteFile.h"
#include <QString>
#include <optional>

/// What the portal keeps of a player beside the account book: the avatar, a
/// display name chosen later, the mobile number and e-mail of a registration,
/// and the devices that quick play made accounts for, by the account's name
/// alone: the account book keeps the hash of its password.
/// In the account book's file, in tables of their own; every statement binds its values.
class PlayerProfiles {
public:
    struct Profile {
        qint32 userId = 0;
        QString username;
        QString displayName;
        int avatar = 1;
        QString mobile;
        QString email;
    };
    struct Device {
        QString username;
    };

    explicit PlayerProfiles(const QString& path);
    PlayerProfiles(const PlayerProfiles&) = delete;
    PlayerProfiles& operator=(const PlayerProfiles&) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    QString error() const { return m_file.error(); }

    bool keep(const Profile& profile);
    std::optional<Profile> byName(const QString& username) const;
    std::optional<Profile> byId(qint32 userId) const;
    bool rename(qint32 userId, const QString& displayName);
    bool mobileTaken(const QString& mobile) const;

    /// A player's phone, once checked by a one-time code: one number an account, one account a number.
    enum class Verification { Verified, AlreadyVerified, MobileTaken, Failed };
    Verification verify(qint32 userId, const QString& mobile);
    /// The checked number of a player; empty while he has none.
    QString verifiedMobile(qint32 userId) const;

    /// The player a social-network id is linked to; 0 when none. One id an account, one account an id.
    qint32 socialOwner(const QString& socialId) const;
    bool linkSocial(const QString& socialId, qint32 userId);
    /// The social-network id linked to a player; empty when none.
    QString socialIdOf(qint32 userId) const;

    bool keepDevice(const QString& deviceUuid, const Device& device);
    std::optional<Device> device(const QString& deviceUuid) const;

private:
    std::optional<Profile> profileWhere(const char* column, const QVariant& value) const;

    SqliteFile m_file;
};
