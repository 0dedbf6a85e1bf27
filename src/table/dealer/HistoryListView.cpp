/*
 * Empties the strip and its data on a reload, and announces row changes; without a reload Get_Data
 * leaves everything in place.
 */
#include "HistoryListView.h"

#include "GameManager.h"
#include "UIToast.h"

void HistoryListView::Get_Data(bool reload)
{
    if (!reload)
        return;
    if (uiListView)
        uiListView->ClearList();
    listData.clear();
    clearItems();
    emit rowsChanged();
}

void HistoryListView::drawn()
{
    emit rowsChanged();
    UIToast::Hide();
}

void HistoryListView::logNoItem() { qCCritical(lcTable) << "FillData: the strip's template makes no item\n"; }
