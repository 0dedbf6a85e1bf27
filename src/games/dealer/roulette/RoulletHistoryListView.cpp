/*
 * Draws the strip by having the rows placed, then gathering their item views for count(), and dims
 * the discs of older rows to olderAlpha.
 */
#include "RoulletHistoryListView.h"

void RoulletHistoryListView::FillData()
{
    placeRows();
    listView = rowItems<RoulletItemHistoryView>();
    drawn();
}

bool RoulletHistoryListView::fillRow(QQuickItem* row, CasinoVi& vi)
{
    return fillItemOn<RoulletItemHistoryView>(row, vi);
}

void RoulletHistoryListView::fadeRow(QQuickItem* row, bool older)
{
    if (auto* item = UIListView::GetUIView<RoulletItemHistoryView>(row); item && item->image)
        item->image->setOpacity(older ? olderAlpha : 1);
}
