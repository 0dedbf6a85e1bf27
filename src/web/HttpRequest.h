#pragma once
#include "AccountRecords.h"
#include "Enums.h"
#include "Event.h"
#include "HttpTransport.h"
#include "ReplyRecords.h"
#include "Routine.h"
#include "SocialRecords.h"
#include "WarpCodes.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class ConfigurationChannel;
class CredentialStore;
class SceneManager;
class Scheduler;
class SettingsStore;
class StartupShell;

/// The one client of the game server's HTTP API: the remote configuration, the
/// start-up requests (token, version configuration, location, banners) and the
/// account requests. Each call is a routine on the main thread that sends one
/// request, waits for it and then raises one of the events below, whose first
/// argument is a result code, or runs the action its caller gave. The calls
/// themselves give SUCCESS or BAD_REQUEST; registration and forgot-password
/// pass the server's own number through.
///
/// A call that returns a Routine only builds it: the caller starts it on a
/// component of its own, so it ends silently with that component. The token
/// and version requests start themselves on the shell object.
class HttpRequest {
public:
    using Action = std::function<void()>;

    /// What the client reaches outside this layer; the app wires it at start.
    struct Services {
        HttpTransport* http = nullptr;
        /// The engine's scheduler: its clock, and where the shell's requests are started.
        Scheduler* scheduler = nullptr;
        SettingsStore* settings = nullptr;
        /// Where passwords that replies carry are kept.
        CredentialStore* credentials = nullptr;
        SceneManager* scenes = nullptr;
        ConfigurationChannel* channel = nullptr;
        StartupShell* shell = nullptr;
        /// The local date and time, for the remote error log.
        std::function<QDateTime()> localNow;
        /// The country lookup (the settings file's `locationUrl`).
        QUrl locationUrl;
        /// The pass phrase of the two device calls (the settings file's `deviceCheckPhrase`).
        QString deviceCheckPhrase;
    };
    static void setServices(Services services);
    static const Services& services();

    /// The practice portal's device pass phrase, used when the settings file names none.
    static constexpr QLatin1String practiceDeviceCheckPhrase{"HalvexDevice2026!"};
    /// The credential-store key under which the device's account password is kept.
    static constexpr QLatin1String devicePasswordKey{"devicePassword"};
    /// Configuration attempts in a row without a configuration before the player is told.
    static constexpr int configurationRetries = 400;
    /// The pause before the first retry of the configuration, doubling with each to the longest.
    static constexpr Seconds firstConfigurationRetry{0.5};
    static constexpr Seconds longestConfigurationRetry{8.0};
    /// Banner fetches in a row that may fail before the client stops asking.
    static constexpr int bannerAttempts = 8;
    static constexpr Seconds firstBannerRetry{1.0};
    static constexpr Seconds longestBannerRetry{30.0};
    static constexpr Seconds tokenRefusalToast{2.0};

    /// The single object, made on first use.
    static HttpRequest& Instance();

    /// Recomputes the twelve endpoint addresses from the channel's HTTP API base.
    static void SetAllVarialbe();

    /// Engine time, in seconds, when the object was made.
    double timeDownload = 0;
    /// Configuration attempts in a row that read no configuration.
    qint32 timewait = 0;
    /// The banner list; none until it has been read.
    std::optional<InforBannerEvent> infoBannerEvent;

    /// The remote configuration last read; none until one has arrived.
    static inline std::optional<InforServerConfig> inforServerConfig;
    /// Whether a version configuration has been applied in this run: until
    /// then review mode holds only its starting value.
    static inline bool versionConfigured = false;
    /// The last reply of the token request. Its token is a credential: never logged.
    static inline std::optional<InitializeData> data;

    static inline QString url_initialize;
    static inline QString url_forgot_password;
    static inline QString url_register;
    static inline QString url_version_cfg;
    static inline QString url_dealer_cfg;
    static inline QString url_requestOTP;
    static inline QString url_request_otp_to_change_password;
    static inline QString url_recover_password;
    static inline QString url_check_topup_card_status;
    static inline QString url_check_telco_available;
    static inline QString url_check_auth;
    static inline QString url_register_quick;

    /// Name to any JSON value, of the card top-up status.
    using TopupCardStatus = QMap<QString, QJsonValue>;
    /// Telco name to whether it takes cards, in the reply's order.
    using TelcoStatus = QList<std::pair<QString, bool>>;

    static inline Event<WarpResponseResultCode, QString> OnGetAPITokenDone;
    static inline Event<WarpResponseResultCode, QString> OnForgotPasswordDone;
    static inline Event<WarpResponseResultCode> OnGetVersionConfigureDone;
    /// An attempt read no configuration and the next waits: why, for the player.
    static inline Event<QString> OnServerConfigRetrying;
    /// The banner list is in `infoBannerEvent`.
    static inline Event<> OnBannerListDone;
    static inline Event<WarpResponseResultCode, std::shared_ptr<UserData>, QString> OnRegisterDone;
    static inline Event<WarpResponseResultCode, std::optional<QList<UserData>>> OnGetDealerConfigDone;
    static inline Event<WarpResponseResultCode, bool> OnCheckLocationDone;
    static inline Event<RECOVERPASSWORD> OnRequestOTPToChangePasswordDone;
    /// A one-time code request that got no answer (BAD_REQUEST).
    static inline Event<WarpResponseResultCode> OnRequestOTPFailed;
    static inline Event<RECOVERPASSWORD> OnRecoverPasswordDone;
    static inline Event<std::optional<TopupCardStatus>> OnGetTopupCardAvaiableStatusDone;
    static inline Event<std::optional<TelcoStatus>> OnGetTelcoAvailableStatusDone;

    using GetAPITokenDelegate = decltype(OnGetAPITokenDone)::Handler;
    using ForgotPasswordDelegate = decltype(OnForgotPasswordDone)::Handler;
    using GetVersionConfigureDelegate = decltype(OnGetVersionConfigureDone)::Handler;
    using RegisterDelegate = decltype(OnRegisterDone)::Handler;
    using GetDealerConfigDelegate = decltype(OnGetDealerConfigDone)::Handler;
    using CheckLocationDelegate = decltype(OnCheckLocationDone)::Handler;
    using RequestOTPTochangePasswordDeletegate = decltype(OnRequestOTPToChangePasswordDone)::Handler;
    using RecoverPasswordDoneDelegate = decltype(OnRecoverPasswordDone)::Handler;
    using GetTopupCardAvailableStatus = decltype(OnGetTopupCardAvaiableStatusDone)::Handler;
    using GetTopupTelcoAvailableStatus = decltype(OnGetTelcoAvailableStatusDone)::Handler;

    // Remote configuration

    /// One attempt at "config.json", then `finish` (if given), whatever came of it.
    Routine GetServerConfig(Action finish);

    // Start-up

    /// Asks for the API token on the shell object; raises OnGetAPITokenDone.
    void GetApiToken();
    void FailGetApiToken();
    void FinishGetApiToken(const std::optional<InitializeData>& reply);
    /// Applies the cached version configuration, or asks for it on the shell
    /// object; raises OnGetVersionConfigureDone, or shows the logout notice.
    void GetVersionConfigureCaching();
    /// Applies `text`; false when it could not be, and the last configuration
    /// that could was applied instead.
    bool FinishGetVersionConfigureCaching(const QString& text);
    /// Reads a version configuration into GameBase and keeps it as the last
    /// one applied; false, with nothing changed, when the text is unusable.
    static bool HandleGetVersionConfig(const QString& text);
    /// Asks the country lookup whether this client plays from home; raises OnCheckLocationDone.
    Routine CheckLocation();
    /// Reads the banner list, when a configuration names it.
    Routine IGetJsonBanner();

    // Accounts and agencies

    Routine IAuthCheckDevice(Action action);
    Routine IRegisterQuick(QString fullname, qint32 avatar, Action action);
    Routine Register(QString _username, QString _password, QString _mobile, QString _email, QString referralCode,
                     qint32 captcha);
    Routine RequestOTP(QString _username, QString _mobile);
    Routine RequestOTPToChangePassword(QString username);
    Routine RecoverPassword(QString username, QString otp, QString newPassword);
    Routine ForgotPassword(QString username, QString mobile);
    Routine GetDealerConfig();
    Routine CheckTopupAvailable();
    Routine CheckTelCoAvailable();

    // Readers of replies

    /// The `status` of a password-recovery reply; BAD_REQUEST when it has none.
    static RECOVERPASSWORD readRecoverStatus(const QByteArray& body);
    /// The agencies of a "dealer_cfg" reply, in reply order; none when the list
    /// is refused, withheld or holds no readable agency.
    static std::optional<QList<UserData>> readAgencies(const QByteArray& body);
    static std::optional<TopupCardStatus> readTopupStatus(const QByteArray& body);
    /// None when the names and the booleans do not pair up.
    static std::optional<TelcoStatus> readTelcoStatus(const QByteArray& body);

private:
    HttpRequest();
    QString configurationAddress() const;
    /// The message popup with one button, whose action runs once it has hidden.
    static void showMessage(const QString& title, const QString& text, const QString& button, Action action);
    /// Starts `routine` on the shell object; false, logged, when there is no shell.
    static bool startOnShell(const char* what, Routine routine);
    /// Sends one request (a GET when `form` is none) and hands its reply to `handle`.
    static Routine exchange(QString url, std::optional<FormFields> form, HttpTransport::Secrecy secrecy,
                            std::function<void(const HttpReply&)> handle);
    Routine deviceCall(const char* method, QString url, FormFields form, Action action, bool registration);
    /// The pause after `failures` failures in a row: `first`, doubling with each, at most `longest`.
    static Seconds doublingPause(Seconds first, Seconds longest, int failures)
    {
        return std::min(longest, first * (1 << std::clamp(failures - 1, 0, 16)));
    }

    int m_bannerFailures = 0;
};
