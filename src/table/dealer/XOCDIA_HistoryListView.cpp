#include "XOCDIA_HistoryListView.h"

void XOCDIA_HistoryListView::FillData()
{
    const auto chan = std::count_if(listData.begin(), listData.end(), [](const CasinoVi& vi) { return vi.mainPot % 2 != 0; });
    const auto le = std::count_if(listData.begin(), listData.end(), [](const CasinoVi& vi) { return vi.mainPot % 2 == 0; });
    if (HisChanTxt)
        HisChanTxt->setMarkup(chanFormat + QString::number(chan));
    if (HisLeTxt)
        HisLeTxt->setMarkup(leFormat + QString::number(le));
    for (qsizetype i = firstShown(); i < listData.size(); ++i) {
        auto* item = newItem<XOCDIA_HistoryItemView>();
        if (!item)
            continue;
        if (item->image)
            item->image->setOpacity(i + 1 < listData.size() ? fadedAlpha : 1);
        if (item->FillData(listData[i]))
            listView.append(item);
    }
    drawn();
}
