/*
 * Moves the agency window's tab marker and forwards its two history requests to WarpRequest.
 */
#include "ManagerUIViewButton.h"

#include "WarpRequest.h"

namespace {
/// The gift's place on the agency window's tab bar.
constexpr int givingTab = 4;
}  // namespace

void ManagerUIViewButton::OpenTabGiving(AnimaMoveListPoint* animaMoveListPoint)
{
    if (!animaMoveListPoint)
        return;
    // RunSelect takes no argument, so the target tab is stored before it runs.
    animaMoveListPoint->moveReview = givingTab;
    animaMoveListPoint->RunSelect();
}

void ManagerUIViewButton::GetHistoryCashInAgent() { WarpRequest::GetHistoryCashInAgent(); }

void ManagerUIViewButton::GetHistoryCashOutAgent() { WarpRequest::GetHistoryCashOutAgent(); }
