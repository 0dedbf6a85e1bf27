#pragma once
#include "GameServer.h"

#include <functional>

class AccountBook;
class OneTimeCodes;
class PlayerProfiles;
class PortalLobby;
class PortalSessions;

/// The game server's side of a player's phone and record: the check of a
/// phone by the one-time code the HTTPS side sent (with its reward booked),
/// and the full record of a player.
class PortalPhones {
public:
    static constexpr quint8 getUserInfo = 5;
    static constexpr quint8 verifyPhone = 105;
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

private:
    ScriptedReply verify(const PortalRequest& request);
    ScriptedReply userInfo(const PortalRequest& request) const;

    Parts m_parts;
};
