/*
 * Keeps a strip's rows in step with its list of results. A strip's FillData calls placeRows, which
 * reuses rows through the strip's own fillRow and fadeRow, and then drawn, which announces the
 * change. The rows and the results they show are two parallel lists, so each removal or append
 * must touch both.
 */
#include "ResultStripView.h"

#include "GameManager.h"
#include "UIToast.h"

namespace {
bool sameResult(const CasinoVi& a, const CasinoVi& b)
{
    return a.face == b.face && a.faces == b.faces && a.mainPot == b.mainPot && a.smallPot == b.smallPot && a.point == b.point
           && a.results == b.results;
}
}  // namespace

void ResultStripView::Get_Data(bool reload)
{
    if (!reload)
        return;
    if (uiListView)
        uiListView->ClearList();
    listData.clear();
    m_rows.clear();
    m_rowResults.clear();
    clearItems();
    emit rowsChanged();
}

void ResultStripView::placeRows()
{
    // A row the list let go of shows nothing any more.
    for (qsizetype k = m_rows.size() - 1; k >= 0; --k)
        if (!m_rows[k]) {
            m_rows.removeAt(k);
            m_rowResults.removeAt(k);
        }
    if (!uiListView) {
        logNoItem();
        return;
    }
    const qsizetype first = firstShown();
    const qsizetype wanted = listData.size() - first;
    // The newest rows that show what the first results in view are: they stay.
    qsizetype kept = std::min(m_rowResults.size(), wanted);
    // Looks for the longest run of last rows that matches the first results in view. With rows 1,
    // 2, 3 and results 2, 3, 4 in view, three rows do not match but two do: 2 and 3 stay, and the
    // row of 1 is spare and will show 4.
    while (kept > 0 && !std::equal(m_rowResults.cend() - kept, m_rowResults.cend(), listData.cbegin() + first, sameResult))
        --kept;
    QList<QPointer<QQuickItem>> spare = m_rows.first(m_rows.size() - kept);
    m_rows.remove(0, spare.size());
    m_rowResults.remove(0, spare.size());
    for (qsizetype i = first + kept; i < listData.size(); ++i) {
        QQuickItem* row = nullptr;
        if (!spare.isEmpty()) {
            row = spare.takeFirst();
            // Rows are filled oldest result first, so moving each to the end keeps the list in
            // that order.
            uiListView->MoveToEnd(row);
        } else {
            row = uiListView->GetDetailView();
        }
        if (!row) {
            logNoItem();
            continue;
        }
        if (!fillRow(row, listData[i])) {
            uiListView->Remove(row);
            continue;
        }
        m_rows.append(row);
        m_rowResults.append(listData[i]);
    }
    for (const QPointer<QQuickItem>& row : std::as_const(spare))
        uiListView->Remove(row);
    // The last row is the newest result; a row that was newest before is faded here.
    for (qsizetype k = 0; k < m_rows.size(); ++k)
        fadeRow(m_rows[k], k + 1 < m_rows.size());
}

void ResultStripView::drawn()
{
    emit rowsChanged();
    UIToast::Hide();
}

void ResultStripView::logNoItem() { qCCritical(lcTable) << "FillData: the strip's template makes no item\n"; }
