/*
 * Looks up the current phase and an incoming event in a fixed table, moves to the row's next phase
 * and returns its effects as bit flags for the owner to carry out. Nothing here touches a socket
 * or a timer, so the owner has to feed back what comes of those effects as further events. The
 * attempt count and the time of the last login live beside the phase; together they decide how
 * long the next pause is. That pause is read after the step that asks for a retry, once the count
 * has been raised.
 */
#include "ConnectionMachine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
using Phase = ConnectionMachine::Phase;
using On = ConnectionMachine::Event;
using M = ConnectionMachine;

/// Before a login the player is told; after one the connection is recovered.
constexpr unsigned tellPlayer = M::DropSocket | M::FailPending | M::Report;
// Only this set shows the cover: the retries of a recovery start with it already up, so tryAgain
// leaves it alone.
constexpr unsigned recover = M::DropSocket | M::FailPending | M::ShowCover | M::ArmRetry;
/// A failed attempt of a recovery; the login it may have sent must not hold back the next one.
constexpr unsigned tryAgain = M::DropSocket | M::FailPending | M::ArmRetry;
// Ends a recovery without a word to the player; the row for an ended session adds FailPending and
// Report to it.
constexpr unsigned giveUp = M::DropSocket | M::EndRecovery | M::HideCover;

// No pair of phase and event appears twice, so the order of the rows does not matter. A pair
// without a row is ignored: a second HungUp after the first has led to Waiting neither raises the
// count nor arms another retry.
constexpr std::array transitions{
    M::Transition{Phase::Idle, On::Connect, Phase::Connecting, M::OpenSocket},

    M::Transition{Phase::Connecting, On::SocketUp, Phase::Connected, M::LogIn},
    M::Transition{Phase::Connecting, On::ConnectFailed, Phase::Idle, tellPlayer},
    M::Transition{Phase::Connecting, On::HungUp, Phase::Idle, tellPlayer},
    M::Transition{Phase::Connecting, On::Close, Phase::Idle, M::DropSocket},

    M::Transition{Phase::Connected, On::LoggedIn, Phase::Online, 0},
    M::Transition{Phase::Connected, On::HungUp, Phase::Idle, tellPlayer},
    M::Transition{Phase::Connected, On::KeepAliveLate, Phase::Idle, tellPlayer},
    M::Transition{Phase::Connected, On::SessionEnded, Phase::Idle, tellPlayer},
    M::Transition{Phase::Connected, On::Close, Phase::Idle, M::DropSocket},

    M::Transition{Phase::Online, On::HungUp, Phase::Waiting, recover},
    M::Transition{Phase::Online, On::KeepAliveLate, Phase::Waiting, recover},
    M::Transition{Phase::Online, On::SessionEnded, Phase::Idle, tellPlayer},
    M::Transition{Phase::Online, On::Close, Phase::Idle, M::DropSocket},

    M::Transition{Phase::Waiting, On::RetryDue, Phase::Reconnecting, M::Attempt},
    M::Transition{Phase::Waiting, On::Close, Phase::Idle, M::EndRecovery | M::HideCover},

    M::Transition{Phase::Reconnecting, On::SocketUp, Phase::Reconnecting, M::LogIn},
    M::Transition{Phase::Reconnecting, On::ConnectFailed, Phase::Waiting, tryAgain},
    M::Transition{Phase::Reconnecting, On::HungUp, Phase::Waiting, tryAgain},
    M::Transition{Phase::Reconnecting, On::KeepAliveLate, Phase::Waiting, tryAgain},
    M::Transition{Phase::Reconnecting, On::AttemptLate, Phase::Waiting, tryAgain},
    M::Transition{Phase::Reconnecting, On::LoggedIn, Phase::Online, M::EndRecovery | M::HideCover},
    M::Transition{Phase::Reconnecting, On::LoginRefused, Phase::Idle, giveUp},
    M::Transition{Phase::Reconnecting, On::SessionEnded, Phase::Idle, giveUp | M::FailPending | M::Report},
    M::Transition{Phase::Reconnecting, On::Close, Phase::Idle, giveUp},
};
}  // namespace

std::span<const ConnectionMachine::Transition> ConnectionMachine::table() { return transitions; }

unsigned ConnectionMachine::handle(Event event, double now)
{
    const auto row = std::find_if(transitions.begin(), transitions.end(), [&](const Transition& transition) {
        return transition.from == m_phase && transition.event == event;
    });
    // A 0 from here leaves everything as it was, but the row from Connected to Online also returns
    // 0 and does change the phase.
    if (row == transitions.end())
        return 0;
    // Must run before the count is raised below. With a count of 3, a loss 12 seconds after the
    // login resets it and pauses 0.5 s, while a loss after 4 seconds goes on to 4 and pauses 4 s.
    if (m_phase == Phase::Online && row->to == Phase::Waiting && now - m_onlineSince >= steadyAfter.count())
        m_attempts = 0;
    if (row->to == Phase::Online) {
        m_onlineSince = now;
        // A login the player asked for starts afresh; one of a recovery keeps its count.
        if (m_phase == Phase::Connected)
            m_attempts = 0;
    }
    // Set only now, because the checks above need the phase being left.
    m_phase = row->to;
    if (row->effects & ArmRetry)
        ++m_attempts;
    return row->effects;
}

Seconds ConnectionMachine::pause() const
{
    // The first attempt doubles nothing, so counts of 1 to 5 give 0.5, 1, 2, 4 and 8 s, and later
    // ones stay at 8. The upper clamp keeps the power small however long a recovery lasts.
    const int doublings = std::clamp(m_attempts - 1, 0, 16);
    return std::min(firstPause * std::pow(2.0, doublings), longestPause);
}

WarpConnectionState ConnectionMachine::state() const
{
    // Coarser than the phases: CONNECTED is reported as soon as the socket is up, before any login
    // has succeeded.
    switch (m_phase) {
    case Phase::Idle: return WarpConnectionState::DISCONNECTED;
    case Phase::Connecting: return WarpConnectionState::CONNECTING;
    case Phase::Connected:
    case Phase::Online: return WarpConnectionState::CONNECTED;
    case Phase::Waiting:
    case Phase::Reconnecting: return WarpConnectionState::RECOVERING;
    }
    return WarpConnectionState::DISCONNECTED;
}

QString ConnectionMachine::nameOf(Phase phase)
{
    switch (phase) {
    case Phase::Idle: return QStringLiteral("idle");
    case Phase::Connecting: return QStringLiteral("connecting");
    case Phase::Connected: return QStringLiteral("connected");
    case Phase::Online: return QStringLiteral("online");
    case Phase::Waiting: return QStringLiteral("waiting");
    case Phase::Reconnecting: return QStringLiteral("reconnecting");
    }
    // Reached only by a value outside the enum, which gets a null string.
    return {};
}

QString ConnectionMachine::nameOf(Event event)
{
    switch (event) {
    case On::Connect: return QStringLiteral("connect");
    case On::SocketUp: return QStringLiteral("socket up");
    case On::ConnectFailed: return QStringLiteral("connect failed");
    case On::HungUp: return QStringLiteral("hung up");
    case On::KeepAliveLate: return QStringLiteral("keep-alive unanswered");
    case On::LoggedIn: return QStringLiteral("logged in");
    case On::LoginRefused: return QStringLiteral("login refused");
    case On::AttemptLate: return QStringLiteral("attempt late");
    case On::SessionEnded: return QStringLiteral("session ended");
    case On::RetryDue: return QStringLiteral("retry due");
    case On::Close: return QStringLiteral("close");
    }
    return {};
}
