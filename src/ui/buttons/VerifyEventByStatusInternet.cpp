/*
 * Puts a ping check between a click and its real action. The result leads to pass or fail, which
 * each raise a C++ event and then the matching signal; RemoveEvent and RevertEvent move handlers
 * between the button and buttonClickEvent.
 */
#include "VerifyEventByStatusInternet.h"

#include "AppUtils.h"
#include "ConnectionCheck.h"
#include "UIManager.h"
#include "UiServices.h"

void VerifyEventByStatusInternet::CheckStatusInternet()
{
    ConnectionCheck* connection = UiServices::get().connection;
    if (!connection) {
        qCWarning(lcUi) << "no connection check is wired; the button counts the connection as lost";
        fail();
        return;
    }
    // Overwrites any maxPing the scene has set, on every check that gets this far.
    maxPing = connection->limitCheckInternet();
    AppUtils::CheckStatusInternet(this, minPing, maxPing, connection->host(), connection->port(),
                                  [this](int) { pass(); }, [this](int) { fail(); });
}

void VerifyEventByStatusInternet::PlayEvent() { pass(); }

void VerifyEventByStatusInternet::RemoveEvent(Action action)
{
    if (!button)
        return;
    // A move leaves the button's event empty with its ids still counting up.
    buttonClickEvent = std::move(button->clicked);
    // Without an action the button is left with no handler from here.
    if (action)
        whileAlive(button->clicked, std::move(action));
}

void VerifyEventByStatusInternet::RevertEvent()
{
    if (button)
        button->clicked = std::move(buttonClickEvent);
}

void VerifyEventByStatusInternet::pass()
{
    // A handler may destroy this object, so it is tested again before the signal is emitted.
    QPointer<VerifyEventByStatusInternet> self(this);
    buttonClickEvent.raise();
    if (self)
        emit passed();
}

void VerifyEventByStatusInternet::fail()
{
    if (ConnectionCheck* connection = UiServices::get().connection)
        connection->SendKeepAlive();
    QPointer<VerifyEventByStatusInternet> self(this);
    eventDis.raise();
    if (self)
        emit failed();
}
