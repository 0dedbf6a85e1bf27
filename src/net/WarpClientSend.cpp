/*
 * Requests are told apart by key: while a time-out runs under a key, a repeat is not written. A
 * send with an action registers its time-out first and writes the frame after. The running routine
 * is kept in m_timeOuts and its expiry in m_expiries; stopTimeOut clears both, and StopTimeOut, an
 * expiry and a silent key in failPending all go through it.
 */
#include "NetFeedback.h"
#include "Scheduler.h"
#include "WarpClient.h"
#include "WarpLink.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPending, "halvex.pending")

constexpr qint32 webViewCode = qint32(WarpRequestTypeCode::URL_WEBVIEW);
}  // namespace

void WarpClient::Send(const RequestCode& code, std::optional<QByteArray> payLoad, TimeOutAction onTimeOut,
                      Seconds duration)
{
    if (m_timeOuts.IsWorking(code.key())) {
        // The web view waits for its link: a repeat comes back once the first has had time to answer.
        if (code.wire() == webViewCode && m_nCallback < webViewResendCap) {
            // A re-send that still finds the key pending is counted and put off again, so with the
            // count at 10 the next one is dropped.
            ++m_nCallback;
            m_scheduler.start(m_life, IAgainSendMessage(webViewResendDelay,
                                                        {code, std::move(payLoad), std::move(onTimeOut), duration}));
        }
        return;
    }
    if (code.wire() == webViewCode)
        m_nCallback = 0;
    if (onTimeOut)
        startTimeOut(code.key(), std::move(onTimeOut), duration);
    qCDebug(lcPending).noquote() << "requestTypeCode:  " + code.key();
    SendRequest(code.wire(), std::move(payLoad));
}

void WarpClient::Send(const WireCode& requestCode, const WireCode& notifyCode, std::optional<QByteArray> payLoad,
                      TimeOutAction onTimeOut, Seconds duration)
{
    // The key tested is the notification's, so a different request waiting for the same
    // notification holds this one back too.
    if (m_timeOuts.IsWorking(notifyCode.key())) {
        m_feedback.log(notifyCode.key() + QLatin1String(" is requesting.."), true);
        return;
    }
    if (onTimeOut)
        startTimeOut(notifyCode.key(), std::move(onTimeOut), duration);
    const bool hasPayLoad = payLoad.has_value();
    SendRequest(requestCode.value(), std::move(payLoad));
    m_feedback.log(QStringLiteral("Send Request %1  data: %2").arg(requestCode.key(), hasPayLoad ? "True" : "False"), false);
}

void WarpClient::StopTimeOut(const RequestCode& code)
{
    m_feedback.releaseInputBlock();
    stopTimeOut(code.key());
}

Routine WarpClient::CreateTimeOut(Seconds duration, TimeOutAction action)
{
    co_await waitReal(duration);
    action();
}

void WarpClient::startTimeOut(const QString& key, TimeOutAction action, Seconds duration)
{
    // A negative duration, such as channelTimeOut at -1, takes the channel's value; zero stays
    // zero.
    if (duration < Seconds::zero())
        duration = m_channel.recieveTimeOut();
    // The key goes first, so an action that asks again is not taken for a repeat.
    TimeOutAction expire = [this, key, action = std::move(action)] {
        StopTimeOut(key);
        action();
    };
    // This copy lets failPending run the expiry early; it must be made before the move below.
    m_expiries.insert(key, expire);
    m_timeOuts.Start(key, m_scheduler.start(m_life, CreateTimeOut(duration, std::move(expire))));
}

void WarpClient::failPending(const QStringList& silent)
{
    // The keys are taken beforehand because stopping and expiring both change m_expiries. A
    // request that an action sends again under its own key is left waiting, not failed in the same
    // pass.
    const QStringList keys = m_expiries.keys();
    for (const QString& key : keys) {
        if (!m_timeOuts.IsWorking(key)) {
            m_expiries.remove(key);
            continue;
        }
        if (silent.contains(key)) {
            stopTimeOut(key);
            continue;
        }
        // A copy: the expiry forgets its own entry before the action runs.
        const TimeOutAction expire = m_expiries.value(key);
        expire();
    }
}

void WarpClient::stopTimeOut(const QString& key)
{
    if (const std::optional<RoutineHandle> running = m_timeOuts.TryGetValue(key)) {
        RoutineHandle handle = *running;
        handle.stop();
    }
    m_timeOuts.Remove(key);
    m_expiries.remove(key);
}

Routine WarpClient::IAgainSendMessage(Seconds delay, Repeat request)
{
    co_await waitReal(delay);
    // Going back through Send tests the key anew, so nothing is written while the earlier request
    // still waits.
    Send(request.code, std::move(request.payLoad), std::move(request.onTimeOut), request.duration);
}
