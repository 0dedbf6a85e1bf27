/*
 * Shows the player's ticket count in two labels and a badge, and registers itself as the shared
 * LuckyTicketCounter::instance from its creation until it goes. Adding the listener resets the
 * display to 0; a reply with data then writes the sum of free and paid tickets through
 * UpdateCountTickets.
 */
#include "CountTicketLucky.h"

#include "SocialRecords.h"
#include "WarpClient.h"

CountTicketLucky::~CountTicketLucky() { destroying(); }

void CountTicketLucky::destroying()
{
    // Clears the pointer only while it still names this badge, so one that goes late leaves a
    // newer badge registered, and the destructor's repeat call changes nothing.
    if (LuckyTicketCounter::instance == this)
        LuckyTicketCounter::instance = nullptr;
}

CountTicketLucky* CountTicketLucky::live() { return dynamic_cast<CountTicketLucky*>(LuckyTicketCounter::instance); }

void CountTicketLucky::created() { LuckyTicketCounter::instance = this; }

void CountTicketLucky::AddListener()
{
    if (WarpClient* client = WarpClient::wc) {
        m_listening.renew();
        client->OnCountTicketLuckyDone.subscribe(
            m_listening, [this](const std::shared_ptr<CountLuckyTicket>& data, const auto&) { OnCountTicketLuckyDone(data); });
    }
    UpdateCountTickets(0);
}

void CountTicketLucky::RemoveListener() { m_listening.renew(); }

void CountTicketLucky::UpdateCountTickets(int count)
{
    // A negative count writes 0 to the first label only; the badge's visibility and voucherCounter
    // stay as they were.
    if (count < 0) {
        if (InforCountTickets && !InforCountTickets->labels.isEmpty() && InforCountTickets->labels[0])
            InforCountTickets->labels[0]->setText(QStringLiteral("0"));
        return;
    }
    const QString text = QString::number(count);
    if (voucherCounter)
        voucherCounter->setText(text);
    if (!InforCountTickets)
        return;
    if (QQuickItem* badge = InforCountTickets->objs.value(0))
        badge->setVisible(true);
    if (Label* label = InforCountTickets->labels.value(0))
        label->setText(text);
}

void CountTicketLucky::OnCountTicketLuckyDone(const std::shared_ptr<CountLuckyTicket>& data)
{
    if (data)
        UpdateCountTickets(data->free_tickets + data->tickets);
}
