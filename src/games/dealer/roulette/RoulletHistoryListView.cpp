#include "RoulletHistoryListView.h"

void RoulletHistoryListView::FillData()
{
    for (qsizetype i = firstShown(); i < listData.size(); ++i) {
        auto* item = newItem<RoulletItemHistoryView>();
        if (!item)
            continue;
        if (item->image && i + 1 < listData.size())
            item->image->setOpacity(olderAlpha);
        if (item->FillData(listData[i]))
            listView.append(item);
    }
    drawn();
}
