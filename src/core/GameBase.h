#pragma once
#include "Enums.h"
#include "Money.h"
#include "ReplyRecords.h"
#include "SocialRecords.h"

#include <QList>
#include <QString>
#include <QVersionNumber>
#include <optional>
#include <utility>

/// Lobby id to the scene its tables are played in, in the order they were listed.
class SceneTable {
public:
    SceneTable(std::initializer_list<std::pair<LobbyId, QString>> entries) : m_entries(entries) {}

    /// The scene of `lobby`; none for the mini games, the lottery and the rankings.
    std::optional<QString> value(LobbyId lobby) const;
    bool contains(LobbyId lobby) const { return value(lobby).has_value(); }
    qsizetype size() const { return m_entries.size(); }
    const QList<std::pair<LobbyId, QString>>& entries() const { return m_entries; }

private:
    QList<std::pair<LobbyId, QString>> m_entries;
};

/// The client's configuration for the whole process: what the build and the
/// device say, and the few values the servers hand out at run time (token,
/// signature, review and version flags, display switches). The start-up chain
/// overwrites fields by plain assignment; nothing resets them on logout.
class GameBase {
public:
    /// The application's package identifier.
    static constexpr QLatin1String packageName{"vn.halvex.client"};

    /// What the app knows at start: the device, the build and the portal's credentials.
    struct Setup {
        QString model;
        QString deviceUuid;
        QString clientVersion = QStringLiteral(HALVEX_VERSION);
        QString appPackageName = packageName;
        /// From the settings file; empty takes the practice portal's credentials.
        QString apiKey;
        QString apiSecret;
    };
    /// The practice portal's credentials, used when the settings file names none.
    static constexpr QLatin1String practiceApiKey{"7c1e4a9f2b6d8035e1a47c9b2f60d3e8"};
    static constexpr QLatin1String practiceApiSecret{"PracticePortal2026Halvex0"};

    /// Fills what the build and the device decide and makes the two coin
    /// descriptors from the bundle registry. Runs once; later calls do nothing.
    static void initialise(const Setup& setup);
    static bool isInitialised() { return s_initialised; }

    /// "1.2.3" gives 1.2.3.0 and "1.2.3.4" gives 1.2.3.4; any other number of
    /// parts, or a part that is not a decimal number, gives 1.0.0.0.
    static QVersionNumber StringToVersion(const QString& versionString);
    /// A coin descriptor: kind 1, "Xu", the sprite "Money_Dong" of "prefabs/texture"
    /// (empty while that bundle is not registered).
    static Money makeMoney();

    static inline Money MONEY_FREE{MoneyType::FREE, QStringLiteral("Xu"), {}};
    static inline Money MONEY_CASH{MoneyType::CASH, QStringLiteral("Xu"), {}};
    static const SceneTable scenes;

    static inline qint32 osType = 2;
    static inline QString platform = QStringLiteral("Android");
    static inline QString model;
    static inline QString device_uuid;
    /// A constant of the protocol, not the system's version.
    static inline QString osVersion = QStringLiteral("1.0.0");
    static inline QString refCode = QStringLiteral("");
    static inline QString hotline = QStringLiteral("!?");
    static inline QString providerCode = QStringLiteral("PZ");
    static inline QString clientVersion = QStringLiteral(HALVEX_VERSION);
    static inline QString downloadURL = QStringLiteral("");
    static inline QString latest_version = QStringLiteral("");
    /// Credentials of the web API: never written to a log.
    static inline QString api_key = practiceApiKey;
    static inline QString api_secret = practiceApiSecret;
    static inline bool isOldVersion = true;
    static inline bool isLiteVersion = false;
    static inline std::optional<ConfigData> versionConfigDataV2;
    static inline QString website = QStringLiteral("");
    static inline QString fbFanpage = QStringLiteral("");
    static inline QString emailSupport = QStringLiteral("");
    static inline bool needUpdateToPlay = false;
    static inline QString appPackageName = packageName;
    /// Review mode: the shell hides the card lobbies, quick play, profiles from
    /// avatars and all top-up tabs but one. It starts on.
    static inline bool underRev = true;
    static inline bool newVersionAvaiable = false;
    static inline QVersionNumber currentVersion = StringToVersion(QStringLiteral(HALVEX_VERSION));
    /// Null until the token reply and the login reply give them.
    static inline QString apiToken;
    static inline QString sign;
    static inline bool displayHaHaHaHa = false;
    static inline bool displayMOMO = false;
    static inline bool adsDes = false;
    static inline qint32 isVerifiedAvatar = 0;
    static inline QString gameName = QStringLiteral("Halvex");
    static inline QString preGameName = QStringLiteral("Halvex");
    static inline QString sufGameName = QStringLiteral(".COM");
    static inline std::optional<ConsecutiveDaysLogin> consecutive_days_login;
    static inline std::optional<DaysLogin> days_login;
    static inline qint32 likeReward = 0;
    static inline qint32 rateReward = 0;

private:
    static inline bool s_initialised = false;
};
