/*
 * Chooses whether the login canvas shows on the way home, either from the stored login or from a
 * device check on the server. Both paths meet in EnableCanvasLoadingAndGoToHome, which hands the
 * shell a callback that starts the home screen's fade. The device check also keeps the password
 * that came with its reply.
 */
#include "LoginUserValidator.h"

#include "AccountRecords.h"
#include "CredentialStore.h"
#include "GameBase.h"
#include "HttpRequest.h"
#include "HttpRequestHelper.h"
#include "LastLogin.h"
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
        // The password is handled before the move home, so the remembered login is already updated
        // when the home state is set up.
        const std::optional<ModelData<InforUser>> reply = helper.getValue();
        if (reply)
            keepIssuedPassword(reply->data);
        // A missing reply value counts like an empty username: both show the login canvas.
        EnableCanvasLoadingAndGoToHome(!reply || reply->data.username.isEmpty());
    }));
    if (callback)
        callback();
}

void LoginUserValidator::keepIssuedPassword(const InforUser& account)
{
    // The server issues a fresh password with each device check; the one before no longer opens the account.
    if (account.username.isEmpty() || account.password.isEmpty())
        return;
    if (CredentialStore* credentials = ZODIR::services().credentials)
        (void)credentials->write(life(), HttpRequest::devicePasswordKey, account.password);
    LastLogin* last = ZODIR::services().lastLogin;
    // The remembered login is rewritten only if it is loaded and belongs to the same username;
    // another account's record stays untouched.
    if (!last || !last->isLoaded() || last->username() != account.username)
        return;
    UserData kept;
    kept.username = account.username;
    kept.password = account.password;
    // Carried over from the old record, since the new UserData would otherwise reach remember
    // without them.
    kept.faceBookId = last->faceBookId();
    kept.facebookAccessToken = last->accessToken();
    last->remember(kept);
}
