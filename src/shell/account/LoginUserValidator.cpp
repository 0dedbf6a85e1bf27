#include "LoginUserValidator.h"

#include "GameBase.h"
#include "HttpRequest.h"
#include "HttpRequestHelper.h"
#include "UILogView.h"
#include "ZODIR.h"

void LoginUserValidator::CheckLastLogin()
{
    const bool show = ZODIR::settings().noLastLogin();
    UILogView::Log(QStringLiteral("===>>>EnableCanvasLoadingAndGoToHome: ") + (show ? "true" : "false"), true);
    EnableCanvasLoadingAndGoToHome(show);
}

void LoginUserValidator::EnableCanvasLoadingAndGoToHome(bool isShowLoginCanvas)
{
    ZODIR::GotoHome(isShowLoginCanvas, [this] { EnableAlphaCanvasGroup(); });
}

void LoginUserValidator::GotoHome() { ZODIR::GotoHome(true); }

void LoginUserValidator::EnableAlphaCanvasGroup()
{
    if (fadeIn)
        fadeIn->setRunning(true);
}

void LoginUserValidator::checkUserNameInfor(std::function<void()> callback)
{
    const HttpRequestHelper<ModelData<InforUser>> helper;
    const FormFields form{{QStringLiteral("token"), HttpRequest::services().deviceCheckPhrase},
                          {QStringLiteral("device_uuid"), GameBase::device_uuid}};
    // A failed request changes nothing: the screen stays as it is.
    start(helper.IPostRequest(QUrl(HttpRequest::url_check_auth), form, {}, [this, helper] {
        const std::optional<ModelData<InforUser>> reply = helper.getValue();
        EnableCanvasLoadingAndGoToHome(!reply || reply->data.username.isEmpty());
    }));
    if (callback)
        callback();
}
