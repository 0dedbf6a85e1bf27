#pragma once
#include "ChannelTimeOut.h"
#include "Clock.h"
#include "Lifetime.h"
#include "Routine.h"
#include "TCPSocket.h"
#include "WarpLink.h"
#include "codes/WarpCodes.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class ConnectionShell;
class HttpTransport;
class LastLogin;
class RemoteConfiguration;
class Scheduler;
class SettingsStore;

/// The one owner of the game-server connection, for the life of the app. It
/// makes a new socket for every connection, polls it for what arrived and
/// feeds the client's parser, sends a keep-alive every 30 s, reports a lost
/// connection to the player, and recovers from a failed write by checking the
/// network and logging in again from the stored credentials, behind the
/// loading screen. It keeps the host and port that new sockets use and the
/// default request time-out. Main thread only; the socket's own threads stay
/// inside the socket.
class OldWarpChannel : public WarpLink, public ChannelTimeOut {
public:
    using Action = std::function<void()>;

    /// What the channel reaches outside this layer; the app wires it.
    struct Services {
        RemoteConfiguration* configuration = nullptr;
        ConnectionShell* shell = nullptr;
        LastLogin* lastLogin = nullptr;
        SettingsStore* settings = nullptr;
        /// The network check fetches `reachabilityUrl` (the settings file's) through it.
        HttpTransport* http = nullptr;
        QUrl reachabilityUrl;
    };

    static constexpr Seconds ACK_TIME{30};
    /// The first receive poll waits this long after the channel is made.
    static constexpr Seconds firstPoll{1};
    /// The network check of a recovery: how long one fetch may take, and the
    /// pause after a failed one, doubling from the first to the longest.
    static constexpr Seconds networkCheckTimeOut{10};
    static constexpr Seconds firstNetworkRetry{1};
    static constexpr Seconds longestNetworkRetry{30};
    /// A recovery's login that has not succeeded by then gives up.
    static constexpr Seconds recoveryLoginTimeOut{60};
    /// The port of the test server, reached through the test-server switch.
    static constexpr qint32 testServerPort = 8888;
    /// The game server's port while its configuration names none.
    static constexpr qint32 defaultGamePort = 8686;

    OldWarpChannel(Scheduler& scheduler, Services services);
    ~OldWarpChannel() override;
    OldWarpChannel(const OldWarpChannel&) = delete;
    OldWarpChannel& operator=(const OldWarpChannel&) = delete;

    /// The running channel; the newest one made replaces any older one.
    static inline OldWarpChannel* Channel = nullptr;

    // Where the next socket connects, and the HTTP API of the game server
    static inline QString warp_host;
    static inline qint32 warp_port = defaultGamePort;
    static inline QString prod_server;
    static inline qint32 prod_port = defaultGamePort;
    static inline QString ip;
    static inline QString httpRequest = QStringLiteral("http://:8686/api/");
    static inline QString httpRequestServer = httpRequest;
    /// A login succeeded since the channel started or the app last went to the background.
    static inline bool isLoggedAfterResume = false;
    /// The token reply asks for an update; the shell's login handler reads it.
    static inline bool isUpdate = false;

    // Settings a scene may change
    /// The period of the receive poll; zero polls every frame.
    Seconds recieveDelay{1};
    Seconds recieveTimeOutValue{5};
    int minutesToStopSocketCount = 2;

    /// Asks for the server configuration; the start of the channel.
    void start();
    const Services& services() const { return m_services; }
    /// The work of the channel: its routines, polls and subscriptions.
    const Lifetime& life() const { return m_life; }

    // The connection
    void socket_connect(Action onConnected = {});
    void socket_send(const QByteArray& frame) override;
    bool hasSocket() const override { return client_socket != nullptr; }
    bool isSocketConnected() const override;
    Seconds recieveTimeOut() const override { return recieveTimeOutValue; }
    void socket_close();
    void socket_disconnect();
    void DisConnectServer();
    /// Stops the connect, the recovery and every fetch that runs on the channel, as a logout does.
    void StopAllCoroutines();

    // Telling the player
    void serverCloseSocket();
    void onLostConnection(int status);

    // The server
    void ConnectServer();
    void ChangeInfoiServer(const QString& address);
    void GetListEvent();
    void SwichServerToTest(bool toggle);

    /// Logs in again from the stored credentials: the connected callback of every socket.
    void executeLogin();

    // The app's life
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    std::unique_ptr<TCPSocket> client_socket;
    bool isConnected = false;
    QString err;
    Action actionOnConnected;
    RoutineHandle connectCoroutine;
    bool isApplicationPaused = false;
    /// Unscaled seconds of the last poll while connected in the foreground.
    double recieveLastTimeForeground = 0;
    /// Unscaled seconds of the last keep-alive tick.
    double tcpLastSendTime = 0;
    int countPendingKeepAlives = 0;
    int countPendingRecovery = 0;
    /// Whether a recovery is under way.
    bool isRecovering() const { return m_recovering; }

private:
    const Clock& clock() const;
    double now() const;
    void closeSocket();
    void reportLostConnection(int status);
    void setState(WarpConnectionState state) const;
    WarpConnectionState state() const;
    bool hasSession() const;
    Routine receivePoll();
    void poll();
    Routine everyFrame();
    void update();
    void retire();
    void startRecovery();
    void stopRecovery();
    Routine recover();
    Routine checkNetwork();
    Routine waitForLogin();
    void endRecovery(bool loggedIn);
    Routine loadThenLogin();
    void loginFromStore();

    Scheduler& m_scheduler;
    Services m_services;
    Lifetime m_life;
    /// The routines that a logout stops; the poll and the frame step go on.
    Lifetime m_routines;
    /// A recovery's steps, which a lost-connection report or a logout ends as one.
    Lifetime m_recoveryLife;
    bool m_recovering = false;
    /// The testers' switch points the socket at the test server; a configuration then leaves the port alone.
    bool m_onTestServer = false;
    RoutineHandle m_pendingLogin;
    double m_startedAt = 0;
};
