#include "OldWarpChannel.h"

#include "HttpTransport.h"
#include "LastLogin.h"
#include "ConnectionShell.h"
#include "Scheduler.h"
#include "SessionState.h"
#include "ShellState.h"
#include "WarpClient.h"
#include "requests/WarpRequest.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcRecovery, "halvex.channel")

using On = ConnectionMachine::Event;
}  // namespace

// Recovery: a pause, then an attempt (the network, a socket, the login), until one logs in

bool OldWarpChannel::beginRecovery()
{
    if (!m_services.lastLogin || !m_services.lastLogin->hasAccount()) {
        handle(On::Close);
        if (m_services.shell)
            m_services.shell->reloadMainScene();
        return false;
    }
    SessionState::turnDataTemp.reset();
    // Only a login made by this recovery ends it.
    isLoggedAfterResume = false;
    SessionState::requestTypeLast = WarpRequestTypeCode::CURRENT_DAILY_LOGIN;
    return true;
}

Routine OldWarpChannel::retryAfter(Seconds pause)
{
    qCInfo(lcRecovery).noquote() << QStringLiteral("the next attempt in %1 s").arg(pause.count());
    co_await waitReal(pause);
    handle(On::RetryDue);
}

Routine OldWarpChannel::attempt()
{
    m_scheduler.start(m_recoveryLife, attemptDeadline());
    qCInfo(lcRecovery) << "Check Internet called";
    if (m_services.http && !m_services.reachabilityUrl.isEmpty()) {
        const Lifetime fetch;  // the request ends with this attempt
        const Completion<HttpReply> reply = m_services.http->get(fetch, m_services.reachabilityUrl);
        const double deadline = now() + networkCheckTimeOut.count();
        auto answeredOrLate = [this, &reply, deadline] { return reply.isReady() || now() >= deadline; };
        co_await waitUntil(answeredOrLate);
        if (!reply.isReady() || !reply.value().ok()) {
            const QString failure = !reply.isReady() ? QStringLiteral("no answer within %1 s").arg(networkCheckTimeOut.count())
                                    : reply.value().error.isEmpty() ? QStringLiteral("status %1").arg(reply.value().status)
                                                                    : reply.value().error;
            qCInfo(lcRecovery).noquote() << "No Internet?: " + failure;
            handle(On::ConnectFailed);
            co_return;
        }
    } else {
        qCWarning(lcRecovery) << "no reachability page is set: the network is taken as up";
    }
    qCInfo(lcRecovery) << "ConnectReplace called";
    openSocket();
}

Routine OldWarpChannel::attemptDeadline()
{
    co_await waitReal(attemptTimeOut);
    qCWarning(lcRecovery) << "the recovery's attempt did not log in in time";
    handle(On::AttemptLate);
}

// Logging in from the stored credentials

void OldWarpChannel::executeLogin()
{
    LastLogin* last = m_services.lastLogin;
    if (!last)
        return;
    if (last->isLoaded()) {
        if (!loginFromStore() && !m_machine.recovering())
            runConnected();
        return;
    }
    // The protected store answers later; one read at a time.
    if (!m_pendingLogin.running())
        m_pendingLogin = m_scheduler.start(m_routines, loadThenLogin());
}

Routine OldWarpChannel::loadThenLogin()
{
    co_await m_services.lastLogin->load();
    if (!loginFromStore() && !m_machine.recovering())
        runConnected();
}

bool OldWarpChannel::loginFromStore()
{
    WarpClient* client = WarpClient::wc;
    const LastLogin& last = *m_services.lastLogin;
    if (!client)
        return false;
    if (!ShellState::me)
        ShellState::me = std::make_shared<UserData>();
    UserData& me = *ShellState::me;
    me.username = last.username();
    me.password = last.password();
    if (!me.username.isEmpty() && !me.password.isEmpty()) {
        client->ConnectedToServer(true, [] { WarpRequest::Login(LoginType::USER_PASS); });
        return true;
    }
    me.faceBookId = last.faceBookId();
    me.facebookAccessToken = last.accessToken();
    if (!me.faceBookId.isEmpty() && !me.facebookAccessToken.isEmpty()) {
        client->ConnectedToServer(false, [] { WarpRequest::Login(LoginType::FACEBOOK); });
        return true;
    }
    return false;
}
