/*
 * Forwards the channel's configuration calls to HttpRequest: the document is a static optional,
 * returned by reference, and the fetches run on its instance.
 */
#include "ConfigurationPort.h"

#include "HttpRequest.h"

const std::optional<InforServerConfig>& ConfigurationPort::inforServerConfig() const
{
    return HttpRequest::inforServerConfig;
}

Routine ConfigurationPort::GetServerConfig(std::function<void()> finish)
{
    return HttpRequest::Instance().GetServerConfig(std::move(finish));
}

Routine ConfigurationPort::IGetJsonBanner() { return HttpRequest::Instance().IGetJsonBanner(); }
