/*
 * Counts the two outcomes and redraws the strip through the base class's placeRows, which calls
 * back into fillRow and fadeRow here.
 */
#include "XOCDIA_HistoryListView.h"

void XOCDIA_HistoryListView::FillData()
{
    // An odd mainPot counts for Chẵn, an even one for Lẻ: 1, 2, 1 give 2 and 1. Results too old to
    // get a row count too.
    const auto chan = std::count_if(listData.begin(), listData.end(), [](const CasinoVi& vi) { return vi.mainPot % 2 != 0; });
    const auto le = std::count_if(listData.begin(), listData.end(), [](const CasinoVi& vi) { return vi.mainPot % 2 == 0; });
    if (HisChanTxt)
        HisChanTxt->setMarkup(chanFormat + QString::number(chan));
    if (HisLeTxt)
        HisLeTxt->setMarkup(leFormat + QString::number(le));
    placeRows();
    // Must come after placeRows and before drawn, whose signal makes bindings read count() from
    // this list.
    listView = rowItems<XOCDIA_HistoryItemView>();
    drawn();
}

bool XOCDIA_HistoryListView::fillRow(QQuickItem* row, CasinoVi& vi)
{
    return fillItemOn<XOCDIA_HistoryItemView>(row, vi);
}

void XOCDIA_HistoryListView::fadeRow(QQuickItem* row, bool older)
{
    if (auto* item = UIListView::GetUIView<XOCDIA_HistoryItemView>(row); item && item->image)
        item->image->setOpacity(older ? fadedAlpha : 1);
}
