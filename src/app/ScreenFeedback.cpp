/*
 * Shows the connection's notices through the log panel and the toast.
 */
#include "ScreenFeedback.h"

#include "UILogView.h"
#include "UIToast.h"

void ScreenFeedback::log(const QString& text, bool isError) { UILogView::Log(text, isError); }

void ScreenFeedback::toast(const QString& text, ToastKind kind, Seconds shown)
{
    // The kind is converted by its number, so ToastKind and UIToast::ToastType must keep matching
    // values.
    UIToast::Show(text, static_cast<UIToast::ToastType>(kind), shown.count());
}

void ScreenFeedback::releaseInputBlock()
{
    // Does nothing when there is no toast or it has no blocking item.
    if (UIToast* toast = UIToast::instance(); toast && toast->deactvie)
        toast->deactvie->setVisible(false);
}
