#include "BAUCUA_HistoryListView.h"

#include "GameManager.h"
#include "UIToast.h"

#include <array>

namespace {
QString filled(QString format, const std::array<qint64, 6>& counts, int from)
{
    for (int k = 0; k < 3; ++k)
        format.replace(QStringLiteral("{%1}").arg(k), QString::number(counts[static_cast<std::size_t>(from + k)]));
    return format;
}
}  // namespace

void BAUCUA_HistoryListView::Get_Data(bool reload)
{
    if (!reload)
        return;
    if (uiListView)
        uiListView->ClearList();
    listData.clear();
    listView.clear();
    emit rowsChanged();
}

void BAUCUA_HistoryListView::FillData()
{
    // A throw with two dice on a face counts it twice.
    std::array<qint64, 6> counts{};
    for (const CasinoVi& vi : std::as_const(listData))
        for (const qint32 face : vi.faces)
            if (face >= 1 && face <= 6)
                ++counts[static_cast<std::size_t>(face - 1)];
    for (qsizetype i = 0; i < listData.size() && uiListView; ++i) {
        auto* item = UIListView::GetUIView<BAUCUA_HistoryItemView>(uiListView->GetDetailView());
        if (!item) {
            qCCritical(lcTable) << "FillData: the strip's template makes no item\n";
            continue;
        }
        if (item->FillData(listData[i], i + 1 < listData.size()))
            listView.append(item);
    }
    if (HisChanTxt)
        HisChanTxt->setMarkup(filled(chanFormat, counts, 0));
    if (HisLeTxt)
        HisLeTxt->setMarkup(filled(leFormat, counts, 3));
    emit rowsChanged();
    UIToast::Hide();
}
