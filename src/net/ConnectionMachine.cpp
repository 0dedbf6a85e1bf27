#include "ConnectionMachine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
using Phase = ConnectionMachine::Phase;
using Event = ConnectionMachine::Event;
using M = ConnectionMachine;

/// Before a login the player is told; after one the connection is recovered.
constexpr unsigned tellPlayer = M::DropSocket | M::FailPending | M::Report;
constexpr unsigned recover = M::DropSocket | M::FailPending | M::ShowCover | M::ArmRetry;
/// A failed attempt of a recovery; the login it may have sent must not hold back the next one.
constexpr unsigned tryAgain = M::DropSocket | M::FailPending | M::ArmRetry;
constexpr unsigned giveUp = M::DropSocket | M::EndRecovery | M::HideCover;

constexpr std::array transitions{
    M::Transition{Phase::Idle, Event::Connect, Phase::Connecting, M::OpenSocket},

    M::Transition{Phase::Connecting, Event::SocketUp, Phase::Connected, M::LogIn},
    M::Transition{Phase::Connecting, Event::ConnectFailed, Phase::Idle, tellPlayer},
    M::Transition{Phase::Connecting, Event::HungUp, Phase::Idle, tellPlayer},
    M::Transition{Phase::Connecting, Event::Close, Phase::Idle, M::DropSocket},

    M::Transition{Phase::Connected, Event::LoggedIn, Phase::Online, 0},
    M::Transition{Phase::Connected, Event::HungUp, Phase::Idle, tellPlayer},
    M::Transition{Phase::Connected, Event::KeepAliveLate, Phase::Idle, tellPlayer},
    M::Transition{Phase::Connected, Event::SessionEnded, Phase::Idle, tellPlayer},
    M::Transition{Phase::Connected, Event::Close, Phase::Idle, M::DropSocket},

    M::Transition{Phase::Online, Event::HungUp, Phase::Waiting, recover},
    M::Transition{Phase::Online, Event::KeepAliveLate, Phase::Waiting, recover},
    M::Transition{Phase::Online, Event::SessionEnded, Phase::Idle, tellPlayer},
    M::Transition{Phase::Online, Event::Close, Phase::Idle, M::DropSocket},

    M::Transition{Phase::Waiting, Event::RetryDue, Phase::Reconnecting, M::Attempt},
    M::Transition{Phase::Waiting, Event::Close, Phase::Idle, M::EndRecovery | M::HideCover},

    M::Transition{Phase::Reconnecting, Event::SocketUp, Phase::Reconnecting, M::LogIn},
    M::Transition{Phase::Reconnecting, Event::ConnectFailed, Phase::Waiting, tryAgain},
    M::Transition{Phase::Reconnecting, Event::HungUp, Phase::Waiting, tryAgain},
    M::Transition{Phase::Reconnecting, Event::KeepAliveLate, Phase::Waiting, tryAgain},
    M::Transition{Phase::Reconnecting, Event::AttemptLate, Phase::Waiting, tryAgain},
    M::Transition{Phase::Reconnecting, Event::LoggedIn, Phase::Online, M::EndRecovery | M::HideCover},
    M::Transition{Phase::Reconnecting, Event::LoginRefused, Phase::Idle, giveUp},
    M::Transition{Phase::Reconnecting, Event::SessionEnded, Phase::Idle, giveUp | M::FailPending | M::Report},
    M::Transition{Phase::Reconnecting, Event::Close, Phase::Idle, giveUp},
};
}  // namespace

std::span<const ConnectionMachine::Transition> ConnectionMachine::table() { return transitions; }

unsigned ConnectionMachine::handle(Event event, double now)
{
    const auto row = std::find_if(transitions.begin(), transitions.end(), [&](const Transition& transition) {
        return transition.from == m_phase && transition.event == event;
    });
    if (row == transitions.end())
        return 0;
    if (m_phase == Phase::Online && row->to == Phase::Waiting && now - m_onlineSince >= steadyAfter.count())
        m_attempts = 0;
    if (row->to == Phase::Online) {
        m_onlineSince = now;
        // A login the player asked for starts afresh; one of a recovery keeps its count.
        if (m_phase == Phase::Connected)
            m_attempts = 0;
    }
    m_phase = row->to;
    if (row->effects & ArmRetry)
        ++m_attempts;
    return row->effects;
}

Seconds ConnectionMachine::pause() const
{
    const int doublings = std::clamp(m_attempts - 1, 0, 16);
    return std::min(firstPause * std::pow(2.0, doublings), longestPause);
}

WarpConnectionState ConnectionMachine::state() const
{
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
    return {};
}

QString ConnectionMachine::nameOf(Event event)
{
    switch (event) {
    case Event::Connect: return QStringLiteral("connect");
    case Event::SocketUp: return QStringLiteral("socket up");
    case Event::ConnectFailed: return QStringLiteral("connect failed");
    case Event::HungUp: return QStringLiteral("hung up");
    case Event::KeepAliveLate: return QStringLiteral("keep-alive unanswered");
    case Event::LoggedIn: return QStringLiteral("logged in");
    case Event::LoginRefused: return QStringLiteral("login refused");
    case Event::AttemptLate: return QStringLiteral("attempt late");
    case Event::SessionEnded: return QStringLiteral("session ended");
    case Event::RetryDue: return QStringLiteral("retry due");
    case Event::Close: return QStringLiteral("close");
    }
    return {};
}
