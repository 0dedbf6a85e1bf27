#include "KivoDictionary.h"
#include "WarpClient.h"
#include "WarpFrames.h"
#include "WarpLink.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcRequests, "halvex.requests")
}  // namespace

void WarpClient::SendRequest(qint32 requestCode, std::optional<QByteArray> payLoad)
{
    SendRequest(WarpMessageTypeCode::REQUEST, requestCode, 0, sessionId, 0, WarpContentTypeCode::MESSAGE_PACK,
                payLoad ? *payLoad : KivoDictionary().ToStream());
}

void WarpClient::SendRequest(WarpMessageTypeCode kind, qint32 requestCode, qint32 requestId, qint32 session,
                             quint8 reserved, WarpContentTypeCode payloadType, const QByteArray& payLoad)
{
    if (!m_channel.hasSocket())
        return;
    if (!m_channel.isSocketConnected()) {
        // Nothing is queued for later: the request's time-out answers it, and the channel notices the link.
        qCInfo(lcRequests).noquote() << "Socket write failed with error:  " + nameOf(currentState);
        return;
    }
    m_channel.socket_send(WarpFrames::request(kind, requestCode, requestId, session, reserved, payloadType, payLoad));
}

void WarpClient::ResponseData(const std::optional<QByteArray>& chunk)
{
    m_frames.feed(chunk ? QByteArrayView(*chunk) : QByteArrayView());
}

void WarpClient::ResponseData(const QList<QByteArray>& chunks)
{
    if (chunks.isEmpty())
        m_frames.feed({});
    // A reset drops the rest of the poll too, as it drops the rest of a chunk.
    const quint64 resets = m_frames.resets();
    for (const QByteArray& chunk : chunks)
        if (m_frames.resets() == resets)
            m_frames.feed(chunk);
}
