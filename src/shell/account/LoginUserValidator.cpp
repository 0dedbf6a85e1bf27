#include "LoginUserValidator.h"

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
