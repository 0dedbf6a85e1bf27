#include "ResultStripView.h"

#include "GameManager.h"
#include "UIToast.h"

void ResultStripView::Get_Data(bool reload)
{
    if (!reload)
        return;
    if (uiListView)
        uiListView->ClearList();
    listData.clear();
    clearItems();
    emit rowsChanged();
}

void ResultStripView::drawn()
{
    emit rowsChanged();
    UIToast::Hide();
}

void ResultStripView::logNoItem() { qCCritical(lcTable) << "FillData: the strip's template makes no item\n"; }
