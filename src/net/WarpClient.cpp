#include "WarpClient.h"

#include "NetFeedback.h"
#include "Scheduler.h"
#include "WarpLink.h"
#include "dispatch/NotifyDispatcher.h"
#include "dispatch/ResponseDispatcher.h"

WarpClient::WarpClient(Scheduler& scheduler, WarpLink& channel, NetFeedback& feedback)
    : m_scheduler(scheduler), m_channel(channel), m_feedback(feedback)
{
    m_responses = std::make_unique<ResponseDispatcher>(*this);
    m_notifications = std::make_unique<NotifyDispatcher>(*this);
    wc = this;
    m_scheduler.start(m_life, hookUpTicketCounter());
}

WarpClient::~WarpClient()
{
    if (wc == this)
        wc = nullptr;
}

void WarpClient::OnResponse(WarpRequestTypeCode requestType, int resultCode, const QByteArray& payLoad)
{
    const auto code = static_cast<qint32>(requestType);
    if (code >= 0 && code < qint32(m_responseRoutes.size()) && m_responseRoutes[code])
        m_responseRoutes[code](resultCode, payLoad);
}

void WarpClient::OnNotify(WarpNotifyTypeCode notifyType, const QByteArray& payLoad)
{
    const auto code = static_cast<qint32>(notifyType);
    if (code >= 0 && code < qint32(m_notifyRoutes.size()) && m_notifyRoutes[code])
        m_notifyRoutes[code](payLoad);
}

// The routes read the payload in place: no copy between the received bytes and the record.
void WarpClient::response(quint8 requestCode, quint8 resultCode, QByteArrayView payload)
{
    OnResponse(fromNumber<WarpRequestTypeCode>(requestCode), resultCode,
               QByteArray::fromRawData(payload.data(), payload.size()));
}

void WarpClient::notification(quint8 notifyCode, QByteArrayView payload)
{
    OnNotify(fromNumber<WarpNotifyTypeCode>(notifyCode), QByteArray::fromRawData(payload.data(), payload.size()));
}
