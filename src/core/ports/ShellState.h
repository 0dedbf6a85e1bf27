#pragma once
#include "AccountRecords.h"
#include "LobbyRecords.h"
#include "Money.h"
#include "PlaceState.h"

#include <QString>
#include <memory>

/// Where the shell takes its remote configuration document from: a scene value.
enum class TypeconfigGame : qint32 { DEV = 0, REAL = 1, LOCAL_OSKEL = 2, OSKEL = 3 };

/// What the shell holds that the layers beneath it read and fill. The shell
/// object derives from it, so its members keep the shell's names (`ZODIR::me`);
/// where the player is comes from its PlaceState base, which the connection reads.
/// The portal's addresses come from the settings file, which the app copies
/// here at start.
class ShellState : public PlaceState {
public:
    /// A release build. The settings file names one portal either way, so
    /// both builds take its addresses as they stand.
#ifdef NDEBUG
    static constexpr bool IS_PROD_BUILD = true;
#else
    static constexpr bool IS_PROD_BUILD = false;
#endif

    /// The logged-in player; none before the first login.
    static inline std::shared_ptr<UserData> me;
    /// The lobby to enter once the current one is left.
    static inline std::shared_ptr<Lobby> nextLobby;
    /// The money kind of tables and rooms; the shell sets it to the cash descriptor when it is made.
    static inline Money currentMoney;
    /// The phone-verification state of the player.
    static inline qint32 isVerified = 0;
    /// The shell answers room replies; a screen that handles its own turns it off meanwhile.
    static inline bool isListen = true;
    /// A game scene is loading.
    static inline bool isLoadingScence = false;
    /// The player was removed from a table; the shell offers a top-up once for it.
    static inline bool isUserBeKicked = false;
    /// The jackpot multiplier badge that the lobby list chose.
    static inline qint32 multipleOfFundIndex = 1;

    /// The address of the remote configuration document "config.json".
    static inline QString CONFIG_URL;
    /// The web-API base address, ending in "/".
    static inline QString API_BASE;
    static inline TypeconfigGame typeConfigGame = TypeconfigGame::REAL;

    /// Service links that the remote configuration hands out.
    static inline QString UrlEvent;
    static inline QString urlpm;
    static inline QString urlVideoAdsReward;
    static inline QString videoad_unit_id;
};
