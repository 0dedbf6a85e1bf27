#pragma once
#include "FrameParser.h"
#include "Lifetime.h"
#include "RequestCode.h"
#include "Routine.h"
#include "TimeOutHelper.h"
#include "WarpClientEvents.h"
#include "codes/WarpCodes.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class NetFeedback;
class NotifyDispatcher;
class ResponseDispatcher;
class Scheduler;
class WarpLink;

/// The client side of the game-server protocol, on the main thread: it sends
/// every request with its pending key and time-out, writes request frames
/// through the channel, cuts received bytes into frames and hands each one to
/// the handler routed for its code, and tells the rest of the app through its
/// events. Its time-outs and its receive buffer are its own and end with it.
class WarpClient : public WarpClientEvents {
public:
    using TimeOutAction = std::function<void()>;
    /// A handler's payload lies over the received bytes and holds them only
    /// while it runs: what keeps it takes `kept(payLoad)`.
    using ResponseHandler = std::function<void(int resultCode, const QByteArray& payLoad)>;
    using NotifyHandler = std::function<void(const QByteArray& payLoad)>;

    /// A duration that stands for the channel's default time-out, read at the moment of sending.
    static constexpr Seconds channelTimeOut{-1};
    /// A repeat of the web-view request while it is pending goes out again this much later,
    /// at most `webViewResendCap` times while one request waits.
    static constexpr Seconds webViewResendDelay{2};
    static constexpr int webViewResendCap = 10;

    WarpClient(Scheduler& scheduler, WarpLink& channel, NetFeedback& feedback);
    ~WarpClient();
    WarpClient(const WarpClient&) = delete;
    WarpClient& operator=(const WarpClient&) = delete;

    /// The time-outs and re-sends wait under it.
    const Lifetime& life() const { return m_life; }
    /// Where the client's routines run.
    Scheduler& scheduler() const { return m_scheduler; }
    NetFeedback& feedback() const { return m_feedback; }

    /// The client of the main scene; none while there is none.
    static inline WarpClient* wc = nullptr;

    WarpConnectionState currentState = WarpConnectionState::DISCONNECTED;
    /// Written into every request frame: 0 until a login sets it.
    qint32 sessionId = 0;

    // Sending, pending keys and time-outs

    /// Sends a request named by `code`. While a time-out is registered under
    /// its key a repeat is dropped; with an action, the request registers one
    /// that runs the action when nothing answers within `duration`, on
    /// real time (a pause does not hold it back, nor a pace hasten it).
    void Send(const RequestCode& code, std::optional<QByteArray> payLoad = std::nullopt, TimeOutAction onTimeOut = {},
              Seconds duration = channelTimeOut);
    /// A request that a notification answers: the notify code gives the
    /// pending key, the request code the byte on the wire.
    void Send(const WireCode& requestCode, const WireCode& notifyCode, std::optional<QByteArray> payLoad,
              TimeOutAction onTimeOut = {}, Seconds duration = channelTimeOut);
    /// Ends the wait for an answer named by `code`: the input block is released
    /// in any case, and the time-out under its key, if any, is stopped and forgotten.
    void StopTimeOut(const RequestCode& code);
    /// Waits `duration` of real time, then runs `action`.
    static Routine CreateTimeOut(Seconds duration, TimeOutAction action);
    const TimeOutHelper& timeOuts() const { return m_timeOuts; }
    /// A lost connection: every request in flight gets its time-out's answer now, once; those
    /// under `silent` keys are forgotten without one.
    void failPending(const QStringList& silent);
    /// Re-sends of the web-view request scheduled while the current one waits.
    int nCallback() const { return m_nCallback; }
    /// The web view's links arrived: its repeats may be re-sent again.
    void resetWebViewResends() { m_nCallback = 0; }

    // Frames

    /// A request frame with the client's session id and a MessagePack payload;
    /// none stands for the empty object "{}".
    void SendRequest(qint32 requestCode, std::optional<QByteArray> payLoad);
    void SendRequest(WarpMessageTypeCode kind, qint32 requestCode, qint32 requestId, qint32 session, quint8 reserved,
                     WarpContentTypeCode payloadType, const QByteArray& payLoad);
    /// Appends what one receive poll took (none or empty adds nothing) and
    /// handles the complete frames at the front of the buffer.
    void ResponseData(const std::optional<QByteArray>& chunk);
    /// The chunks of one poll in order; with none, a feed of nothing, which lets a waiting tail through.
    void ResponseData(const QList<QByteArray>& chunks);
    /// Forgets every received byte and ends a pass in progress: for a new
    /// socket, and for the end of a recovery.
    void ResetReceiveState() { m_frames.reset(); }
    FrameParser<WarpClient>& frames() { return m_frames; }

    // Life cycle

    /// Connects through the channel, then runs `onConnected`; asked while
    /// connected it runs `onConnected` at once. `reconnect` changes nothing.
    void ConnectedToServer(bool reconnect, std::function<void()> onConnected = {});
    /// Answers the lobby-information request that got no reply: a refusal with no lobbies.
    void FakeGetLobbyInfo();
    /// A lucky-ticket count that arrived before the counter existed; run once it does.
    std::function<void()> actionCountTicket;
    /// The agency icon is hidden, as the server last reported.
    bool statusHideBtUIAgent = false;
    /// Waits a second, then goes one screen back: leaving the table once its match has ended.
    Routine DelayGoback();

    // Dispatch

    /// The handlers of responses by code, which later families extend.
    ResponseDispatcher& responses() { return *m_responses; }
    NotifyDispatcher& notifications() { return *m_notifications; }

    /// One received response; a code without a route is ignored.
    void OnResponse(WarpRequestTypeCode requestType, int resultCode, const QByteArray& payLoad);
    /// One received notification; a code without a route is ignored.
    void OnNotify(WarpNotifyTypeCode notifyType, const QByteArray& payLoad);
    /// Who handles the responses and notifications of a code byte; one route a code.
    void routeResponse(quint8 code, ResponseHandler handler) { m_responseRoutes[code] = std::move(handler); }
    void routeNotify(quint8 code, NotifyHandler handler) { m_notifyRoutes[code] = std::move(handler); }
    /// A payload's bytes of its own, to keep past its handler.
    static QByteArray kept(const QByteArray& payLoad) { return QByteArray(payLoad.constData(), payLoad.size()); }

private:
    struct Repeat {
        RequestCode code;
        std::optional<QByteArray> payLoad;
        TimeOutAction onTimeOut;
        Seconds duration;
    };

    friend class FrameParser<WarpClient>;
    void response(quint8 requestCode, quint8 resultCode, QByteArrayView payload);
    void notification(quint8 notifyCode, QByteArrayView payload);
    void startTimeOut(const QString& key, TimeOutAction action, Seconds duration);
    void stopTimeOut(const QString& key);
    Routine IAgainSendMessage(Seconds delay, Repeat request);
    Routine hookUpTicketCounter();

    Scheduler& m_scheduler;
    WarpLink& m_channel;
    NetFeedback& m_feedback;
    FrameParser<WarpClient> m_frames{*this};
    TimeOutHelper m_timeOuts;
    /// What each running time-out does when it expires, by key.
    QHash<QString, TimeOutAction> m_expiries;
    int m_nCallback = 0;
    std::array<ResponseHandler, 256> m_responseRoutes;
    std::array<NotifyHandler, 256> m_notifyRoutes;
    std::unique_ptr<ResponseDispatcher> m_responses;
    std::unique_ptr<NotifyDispatcher> m_notifications;
    Lifetime m_life;  // last, so it ends first
};
