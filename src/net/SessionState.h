#pragma once
#include "Enums.h"
#include "codes/WarpCodes.h"
#include "records/TableRecords.h"

#include <QString>
#include <optional>

/// What the shell holds of the game-server session that the connection layer
/// reads and writes. The shell object derives from it, so its members keep the
/// shell's names (`ZODIR::requestTypeLast`).
class SessionState {
public:
    /// How the player last asked to log in; set before the login is built, also when nothing is sent.
    static inline LoginType loginType = LoginType::NONE;
    /// The signature of the last successful login, which web-API calls carry. A credential: never logged.
    static inline QString sign;
    /// The code of the last response, whatever it was.
    static inline WarpRequestTypeCode requestTypeLast = WarpRequestTypeCode::CURRENT_DAILY_LOGIN;
    /// The code of the last notification.
    static inline WarpNotifyTypeCode notifyTypeLast = WarpNotifyTypeCode::JOIN_ROOM;
    /// The turn of the table in progress; cleared when a recovery begins.
    static inline std::optional<TurnData> turnDataTemp;
};
