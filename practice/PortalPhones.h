#pragma once
#include "GameServer.h"

#include <QHash>
#include <QString>

class AccountBook;
class OneTimeCodes;
class PlayerProfiles;
class PortalLobby;
class PortalSessions;

/// The game server's side of a player's phone and record: the check of a
/// phone by the one-time code the HTTPS side sent (with its reward booked),
/// and the phone an event's entrant gives (a code to it, then the code back).
class PortalPhones {
public:
    static constexpr quint8 verifyPhone = 105;
    static constexpr quint8 eventPhone = 121;
    /// The kinds of an event phone request: the number, then the code it was sent.
    static constexpr int eventPhoneNumber = 2;
    static constexpr int eventPhoneCode = 3;
    /// A game's top event, asked as a mini game opens: none runs here.
    static constexpr int eventTopGame = 4;
    static constexpr quint8 userHasVerified = 49;
    static constexpr quint8 mobileVerifiedOther = 50;
    static constexpr quint8 invalidOtpCode = 52;
    static constexpr quint8 badRequest = 3;
    /// What a checked phone earns, and the cause its ledger entry carries.
    static constexpr qint64 verifyReward = 500;
    static constexpr qint32 verifiedCause = 4;

    struct Parts {
        GameServer& server;
        PortalSessions& sessions;
        AccountBook& accounts;
        PlayerProfiles& profiles;
        PortalLobby& lobby;
        OneTimeCodes& codes;
    };
    explicit PortalPhones(const Parts& parts);

    /// The number with which `username` entered the event; empty while he has not.
    QString eventEntry(const QString& username) const { return m_entries.value(username.toLower()); }

private:
    ScriptedReply verify(const PortalRequest& request);
    ScriptedReply enterEvent(const PortalRequest& request);
    ScriptedReply eventNumber(const QString& username, const QString& phone);
    ScriptedReply eventCode(const QString& username, const QString& code, const QString& transId);

    /// A number sent a code, by the transaction that the code answers.
    struct Pending {
        QString username;
        QString phone;
    };
    Parts m_parts;
    QHash<QString, Pending> m_pending;
    QHash<QString, QString> m_entries;  // number, by lower-case user name
};
