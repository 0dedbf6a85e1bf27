/*
 * Forwards tab calls to the toggle group and opening and closing to the animation, and works with
 * either part unset.
 */
#include "UIPopupTabs.h"

void UIPopupTabs::Show(int _tab)
{
    if (uiToggleGroup)
        uiToggleGroup->IsOn(_tab);
    if (anim)
        anim->Show();
}

void UIPopupTabs::Hide(const std::function<void()>& action)
{
    if (uiToggleGroup)
        uiToggleGroup->isShowAll();
    // Without an animation there is nothing to wait for, so the action runs at once.
    if (anim)
        anim->Hide(action);
    else if (action)
        action();
}

void UIPopupTabs::ShowOnly(int _tab)
{
    if (uiToggleGroup)
        uiToggleGroup->isShowOnly(_tab);
}

void UIPopupTabs::HideOnly(int _tab)
{
    if (uiToggleGroup)
        uiToggleGroup->isHideOnly(_tab);
}

void UIPopupTabs::ShowAll()
{
    if (uiToggleGroup)
        uiToggleGroup->isShowAll();
}
