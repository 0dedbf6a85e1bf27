#pragma once
#include "Clock.h"
#include "codes/WarpCodes.h"

#include <QString>
#include <span>

/// The game-server connection's phases and the one table of what moves it
/// between them. Whatever ends a connection (a hang-up, a reset, a refused
/// write, a failed read, an unanswered keep-alive) arrives as one event, so it
/// is handled the same way however it arrives and however often: before a
/// login the player is told, after one the connection is recovered behind the
/// cover, trying again after a growing pause until a login succeeds. It holds
/// no socket and no timer: its owner carries out the effects each step names.
class ConnectionMachine {
public:
    enum class Phase {
        /// No socket, and nothing being tried.
        Idle,
        /// The first connect of a login the player asked for.
        Connecting,
        /// The socket is up; no login has succeeded on it yet.
        Connected,
        /// Logged in: the session is in use.
        Online,
        /// The connection was lost after a login; the next attempt waits its pause.
        Waiting,
        /// An attempt of the recovery: the network check, the connect and the login.
        Reconnecting,
    };
    enum class Event {
        /// The player (or the shell for him) asks to connect.
        Connect,
        SocketUp,
        /// The connect failed: refused, unreachable, or the network check failed.
        ConnectFailed,
        /// The connection ended: the peer hung up, reset it, or a read or a write failed.
        HungUp,
        /// A keep-alive got no answer within its time-out: a link that is silently gone.
        KeepAliveLate,
        LoggedIn,
        LoginRefused,
        /// A recovery's attempt did not log in within its time.
        AttemptLate,
        /// The server ended the session (expired, or the account logged in elsewhere).
        SessionEnded,
        /// A recovery's pause is over.
        RetryDue,
        /// The client closes the connection itself: a logout, the test-server switch.
        Close,
    };
    /// What a step asks its owner to do, in this order.
    enum Effect : unsigned {
        /// Close and forget the socket, and the connect under way.
        DropSocket = 1u << 0,
        /// Every request in flight gets its failure now instead of waiting on a dead link.
        FailPending = 1u << 1,
        /// Make a new socket and start its connect.
        OpenSocket = 1u << 2,
        /// Tell the player the connection is lost and go home.
        Report = 1u << 3,
        ShowCover = 1u << 4,
        HideCover = 1u << 5,
        /// Wait `pause()`, then raise `RetryDue`.
        ArmRetry = 1u << 6,
        /// Start an attempt: check the network, then open a socket and log in.
        Attempt = 1u << 7,
        /// Log in on the socket that came up, from the stored credentials or as asked.
        LogIn = 1u << 8,
        /// The recovery is over (either way): its pause and its attempt end.
        EndRecovery = 1u << 9,
    };
    struct Transition {
        Phase from;
        Event event;
        Phase to;
        unsigned effects;
    };

    /// The pauses before the attempts of one recovery: doubling from the first to the longest.
    static constexpr Seconds firstPause{0.5};
    static constexpr Seconds longestPause{8};
    /// A connection that stayed logged in this long starts its next recovery from the first pause.
    static constexpr Seconds steadyAfter{10};

    /// Every transition; an event that a phase has no row for changes nothing.
    static std::span<const Transition> table();

    Phase phase() const { return m_phase; }
    /// The effects of `event` at real time `now`; 0 when the phase ignores it.
    unsigned handle(Event event, double now);
    /// The pause before the next attempt, as `ArmRetry` asks for it.
    Seconds pause() const;
    /// Attempts since the recovery began.
    int attempts() const { return m_attempts; }
    bool recovering() const { return m_phase == Phase::Waiting || m_phase == Phase::Reconnecting; }
    /// Whether frames may be written: a socket is up in this phase.
    bool writable() const
    {
        return m_phase == Phase::Connected || m_phase == Phase::Online || m_phase == Phase::Reconnecting;
    }
    /// The client's view of the phase.
    WarpConnectionState state() const;

    static QString nameOf(Phase phase);
    static QString nameOf(Event event);

private:
    Phase m_phase = Phase::Idle;
    int m_attempts = 0;
    double m_onlineSince = 0;
};
