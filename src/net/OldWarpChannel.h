#pragma once
#include "ChannelTimeOut.h"
#include "Clock.h"
#include "ConnectionMachine.h"
#include "Lifetime.h"
#include "Routine.h"
#include "TCPSocket.h"
#include "WarpLink.h"
#include "codes/WarpCodes.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

/// The channel's log: its connection's states and what the server refused.
Q_DECLARE_LOGGING_CATEGORY(lcChannel)

class ConnectionShell;
class HttpTransport;
class LastLogin;
class RemoteConfiguration;
class Scheduler;
class SettingsStore;

/// The one owner of the game-server connection, for the life of the app. It
/// makes a new socket for every connection, polls it for what arrived and
/// feeds the client's parser, and sends a keep-alive every 30 s. Its phases
/// are its `ConnectionMachine`'s: whatever ends a connection before a login is
/// reported to the player; after a login the connection is recovered behind
/// the cover, checking the network and logging in again from the stored
/// credentials after a growing pause, until a login succeeds. It keeps the
/// host and port that new sockets use and the default request time-out. Main
/// thread only; the socket's own threads stay inside the socket.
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
    /// How long one network check of a recovery may take.
    static constexpr Seconds networkCheckTimeOut{10};
    /// One attempt of a recovery that has not logged in by then is given up and tried again.
    static constexpr Seconds attemptTimeOut{20};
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
    /// A keep-alive with nothing heard from the server this long after it, on the clock and in
    /// real time both (the network keeps real time however the clock is stepped), is a lost connection.
    Seconds keepAliveTimeOut{10};

    /// Asks for the server configuration; the start of the channel.
    void start();
    const Services& services() const { return m_services; }
    /// The work of the channel: its routines, polls and subscriptions.
    const Lifetime& life() const { return m_life; }

    // The connection
    /// Connects unless a connection is up or under way, then runs `onConnected`;
    /// asked while connected it runs `onConnected` at once.
    void socket_connect(Action onConnected = {});
    void socket_send(const QByteArray& frame) override;
    bool hasSocket() const override { return client_socket != nullptr; }
    bool isSocketConnected() const override;
    /// A connect is under way on its thread.
    bool isConnecting() const { return client_socket && client_socket->isConnecting(); }
    /// What the server sent waits for the next poll to read it.
    bool hasIncoming() const { return client_socket && client_socket->hasReceived(); }
    Seconds recieveTimeOut() const override { return recieveTimeOutValue; }
    /// Closes the connection and stops a recovery, as a logout does.
    void socket_close();
    /// Drops the connection by hand: after a login it is recovered as after a hang-up, before one it connects anew.
    void socket_disconnect();
    void DisConnectServer();
    /// Stops the connect, the recovery and every fetch that runs on the channel, as a logout does.
    void StopAllCoroutines();

    // What the server said of the session
    /// The server answered: the link is alive.
    void heardFromServer() { m_keepAliveDue = false; }
    /// A login reply arrived: a success ends a recovery.
    void loginAnswered(bool succeeded);
    /// The server ended the session: the player is told, and nothing logs in again by itself.
    void sessionEnded();

    /// Tells the player the connection is lost (popup, toast) and goes home.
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

    /// The phase of the connection and its transitions.
    const ConnectionMachine& machine() const { return m_machine; }
    /// Whether a recovery is under way.
    bool isRecovering() const { return m_machine.recovering(); }

    std::unique_ptr<TCPSocket> client_socket;
    Action actionOnConnected;
    RoutineHandle connectCoroutine;
    bool isApplicationPaused = false;
    /// Real seconds of the last poll while connected in the foreground.
    double recieveLastTimeForeground = 0;
    /// Real seconds of the last keep-alive tick.
    double tcpLastSendTime = 0;

private:
    const Clock& clock() const;
    double now() const;
    /// Steps the machine and carries out what the step asks.
    void handle(ConnectionMachine::Event event);
    void apply(ConnectionMachine::Event event, unsigned effects);
    void openSocket();
    void closeSocket();
    void socketUp();
    void runConnected();
    void failPending();
    void setState(WarpConnectionState state) const;
    bool hasSession() const;
    Routine receivePoll();
    void poll();
    Routine everyFrame();
    void update();
    void sendKeepAlive();
    void retire();
    /// Readies a recovery; false when nothing is stored to log in with, and the app starts over instead.
    bool beginRecovery();
    Routine retryAfter(Seconds pause);
    Routine attempt();
    Routine attemptDeadline();
    Routine loadThenLogin();
    bool loginFromStore();

    Scheduler& m_scheduler;
    Services m_services;
    ConnectionMachine m_machine;
    Lifetime m_life;
    /// The routines that a logout stops; the poll and the frame step go on.
    Lifetime m_routines;
    /// A recovery's pause and its attempt, which a new step of the machine ends as one.
    Lifetime m_recoveryLife;
    /// The testers' switch points the socket at the test server; a configuration then leaves the port alone.
    bool m_onTestServer = false;
    /// The current socket has been seen connected.
    bool m_socketUp = false;
    /// A keep-alive waits for anything from the server, since this clock time and real time.
    bool m_keepAliveDue = false;
    double m_keepAliveSentAt = 0;
    QElapsedTimer m_keepAliveSentWall;
    RoutineHandle m_pendingLogin;
    double m_startedAt = 0;
};
