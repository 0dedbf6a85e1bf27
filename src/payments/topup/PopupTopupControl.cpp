#include "PopupTopupControl.h"

#include "GameBase.h"

void PopupTopupControl::created()
{
    if (!Instance)
        Instance = this;
    const QList<Toggle*> all = tabs();
    for (Toggle* tab : all)
        whileAlive(tab->valueChanged, [this](bool, bool) { followTabs(); });
    followTabs();
}

QList<Toggle*> PopupTopupControl::tabs() const
{
    return uiTabs && uiTabs->uiToggleGroup ? uiTabs->uiToggleGroup->GetToggles() : QList<Toggle*>();
}

void PopupTopupControl::hidePages()
{
    if (managerTabs)
        for (QQuickItem* page : managerTabs->childItems())
            page->setVisible(false);
}

void PopupTopupControl::followTabs()
{
    if (!managerTabs)
        return;
    const QList<Toggle*> all = tabs();
    const QList<QQuickItem*> pages = managerTabs->childItems();
    for (qsizetype i = 0; i < pages.size(); ++i)
        pages[i]->setVisible(i < all.size() && all[i]->isOn());
}

void PopupTopupControl::TurnOnByUnderByBram()
{
    if (GameBase::underRev || !uiTabs || !uiTabs->uiToggleGroup)
        return;
    hidePages();
    uiTabs->HideOnly(1);
    uiTabs->uiToggleGroup->SetCurrentTab(0);
    followTabs();
}

void PopupTopupControl::TurnOffByUnderByBram()
{
    if (!GameBase::underRev || !uiTabs || !uiTabs->uiToggleGroup)
        return;
    hidePages();
    uiTabs->ShowOnly(1);
    uiTabs->uiToggleGroup->SetCurrentTab(1);
    followTabs();
}
