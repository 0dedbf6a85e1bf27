#include "XOCDIA_HistoryListView.h"

#include "GameManager.h"
#include "UIToast.h"

void XOCDIA_HistoryListView::Get_Data(bool reload)
{
    if (!reload)
        return;
    if (uiListView)
        uiListView->ClearList();
    listData.clear();
    listView.clear();
    emit rowsChanged();
}

void XOCDIA_HistoryListView::FillData()
{
    const auto chan = std::count_if(listData.begin(), listData.end(), [](const CasinoVi& vi) { return vi.mainPot % 2 != 0; });
    const auto le = std::count_if(listData.begin(), listData.end(), [](const CasinoVi& vi) { return vi.mainPot % 2 == 0; });
    if (HisChanTxt)
        HisChanTxt->setMarkup(chanFormat + QString::number(chan));
    if (HisLeTxt)
        HisLeTxt->setMarkup(leFormat + QString::number(le));
    for (qsizetype i = 0; i < listData.size() && uiListView; ++i) {
        QQuickItem* row = uiListView->GetDetailView();
        auto* item = UIListView::GetUIView<XOCDIA_HistoryItemView>(row);
        if (!item) {
            qCCritical(lcTable) << "FillData: the strip's template makes no item\n";
            continue;
        }
        if (item->image)
            item->image->setOpacity(i + 1 < listData.size() ? fadedAlpha : 1);
        if (item->FillData(listData[i]))
            listView.append(item);
    }
    emit rowsChanged();
    UIToast::Hide();
}
