/*
 * Forwards the HTTP client's calls to OldWarpChannel: the address and update flag are static and
 * need no channel, while the two fetches do nothing until one exists.
 */
#include "ChannelPort.h"

#include "OldWarpChannel.h"

QString ChannelPort::httpRequest() const { return OldWarpChannel::httpRequest; }

void ChannelPort::ConnectServer()
{
    if (OldWarpChannel::Channel)
        OldWarpChannel::Channel->ConnectServer();
}

void ChannelPort::GetListEvent()
{
    if (OldWarpChannel::Channel)
        OldWarpChannel::Channel->GetListEvent();
}

void ChannelPort::setIsUpdate(bool isUpdate) { OldWarpChannel::isUpdate = isUpdate; }
