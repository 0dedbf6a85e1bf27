#include "HomeController.h"

#include "GameBase.h"
#include "HttpRequest.h"

void HomeController::started()
{
    // Review mode starts on, and only a version configuration can end it. The
    // first home screen of a run starts before one is read, and the reply
    // judges for it; a home screen made again after a game judges at once.
    if (HttpRequest::versionConfigured)
        hideQuickPlayUnderReview();
}

void HomeController::hideQuickPlayUnderReview()
{
    if (GameBase::underRev && quickPlayBtn && quickPlayBtn->isVisible())
        quickPlayBtn->setVisible(false);
}
