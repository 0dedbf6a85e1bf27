/*
 * Shows a smoothed frame time and the connection's state, refreshed in each frame callback, and
 * ties the two buttons to the connection.
 */
#include "FPSDisplayNew.h"

#include "Engine.h"
#include "OldWarpChannel.h"
#include "WarpClient.h"

FPSDisplayNew::FPSDisplayNew(QQuickItem* parent) : Component(parent) {}

QString FPSDisplayNew::statusText(double deltaTime, WarpConnectionState state)
{
    const double rate = deltaTime > 0 ? 1.0 / deltaTime : 0;
    return QStringLiteral("%1 ms (%2 fps) -  %3")
        .arg(deltaTime * 1000.0, 0, 'f', 1)
        .arg(rate, 0, 'f', 0)
        .arg(nameOf(state));
}

void FPSDisplayNew::activated()
{
    requestFrames();
    // The global pointer is read at each click, so a click while it is null does nothing.
    whileActive(connectButton->clicked, [] {
        if (WarpClient::wc)
            WarpClient::wc->ConnectedToServer(true);
    });
    whileActive(disconnectButton->clicked, [] {
        if (OldWarpChannel::Channel)
            OldWarpChannel::Channel->DisConnectServer();
    });
}

void FPSDisplayNew::frame()
{
    // Starting from 0, a first frame of 16 ms moves the reading to only 1.6 ms.
    deltaTime += (engine().clock().realDeltaTime() - deltaTime) * 0.1;
    const WarpConnectionState state = WarpClient::wc ? WarpClient::wc->currentState : WarpConnectionState::DISCONNECTED;
    status->setText(statusText(deltaTime, state));
}
