/*
 * Redraws the strip of past throws together with the totals of each face. FillData counts the
 * whole list, has the rows placed, collects their item views and writes the totals into two texts;
 * fillRow and fadeRow pass the work on a single row to its item.
 */
#include "BAUCUA_HistoryListView.h"

#include <array>

namespace {
QString filled(QString format, const std::array<qint64, 6>& counts, int from)
{
    // Replaces {0}, {1} and {2}; with `from` 3 these take the totals of faces 4, 5 and 6.
    for (int k = 0; k < 3; ++k)
        format.replace(QStringLiteral("{%1}").arg(k), QString::number(counts[static_cast<std::size_t>(from + k)]));
    return format;
}
}  // namespace

void BAUCUA_HistoryListView::FillData()
{
    // A throw with two dice on a face counts it twice.
    std::array<qint64, 6> counts{};
    for (const CasinoVi& vi : std::as_const(listData))
        for (const qint32 face : vi.faces)
            if (face >= 1 && face <= 6)
                ++counts[static_cast<std::size_t>(face - 1)];
    placeRows();
    listView = rowItems<BAUCUA_HistoryItemView>();
    if (HisChanTxt)
        HisChanTxt->setMarkup(filled(chanFormat, counts, 0));
    if (HisLeTxt)
        HisLeTxt->setMarkup(filled(leFormat, counts, 3));
    drawn();
}

bool BAUCUA_HistoryListView::fillRow(QQuickItem* row, CasinoVi& vi)
{
    return fillItemOn<BAUCUA_HistoryItemView>(row, vi);
}

void BAUCUA_HistoryListView::fadeRow(QQuickItem* row, bool older)
{
    if (auto* item = UIListView::GetUIView<BAUCUA_HistoryItemView>(row))
        item->fade(older);
}
