#include "HttpRequestHelper.h"

#include "HttpCall.h"
#include "HttpRequest.h"

Routine HttpRequestHelperBase::IPostRequest(QUrl url, FormFields dicForm, Action callbackFail, Action callbackFinish,
                                            Secrecy secrecy) const
{
    return exchange(m_state, std::move(url), std::move(dicForm), secrecy, std::move(callbackFail),
                    std::move(callbackFinish));
}

Routine HttpRequestHelperBase::IGetRequest(QUrl url, Action callbackFail, Action callbackFinish, Secrecy secrecy) const
{
    return exchange(m_state, std::move(url), std::nullopt, secrecy, std::move(callbackFail), std::move(callbackFinish));
}

Routine HttpRequestHelperBase::exchange(std::shared_ptr<State> state, QUrl url, std::optional<FormFields> form,
                                        Secrecy secrecy, Action callbackFail, Action callbackFinish)
{
    HttpTransport* http = HttpRequest::services().http;
    if (!http) {
        qCWarning(lcWeb).noquote() << "no HTTP transport is wired; failing" << HttpCall::safeAddress(url);
        if (callbackFail)
            callbackFail();
        co_return;
    }
    const Lifetime request;  // the request ends with this routine
    const Completion<HttpReply> pending = form ? http->postForm(request, url, *form, secrecy) : http->get(request, url, secrecy);
    const HttpReply reply = co_await pending;
    if (HttpCall::failed(reply)) {
        qCWarning(lcWeb).noquote() << HttpCall::failure(reply, url);
        if (callbackFail)
            callbackFail();
        co_return;
    }
    state->data = QString::fromUtf8(reply.body);
    if (callbackFinish)
        callbackFinish();
}
