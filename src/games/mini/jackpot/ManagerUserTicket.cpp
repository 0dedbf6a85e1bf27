/*
 * Keeps three ticket marks behind one live instance: a second instance deletes itself, and its end
 * leaves the first one's pointer alone.
 */
#include "ManagerUserTicket.h"

void ManagerUserTicket::created()
{
    if (s_instance)
        return deleteLater();
    s_instance = this;
}

void ManagerUserTicket::destroying()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void ManagerUserTicket::OpenTicketResult(int numberResult)
{
    if (numberResult < 0 || numberResult > 2)
        return;
    m_marks[numberResult] = true;
    emit markedChanged();
}

void ManagerUserTicket::deactivated()
{
    m_marks = {};
    emit markedChanged();
}
