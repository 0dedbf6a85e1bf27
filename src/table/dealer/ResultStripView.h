#pragma once
#include "Component.h"
#include "TableRecords.h"
#include "UIListView.h"
#include "widgets/Label.h"

#include <QPointer>

/// What the result strips hold: the list that makes their items, the
/// results to show (oldest first) and the two counter texts. Each strip
/// draws its own items and counts. A strip keeps its rows from one result to
/// the next: the rows that still show a result in view stay as they are, and
/// the rows of results gone from view move to the right for the new ones, so
/// a new result makes no row once the strip is full.
class ResultStripView : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ResultStripView is the base of the result strips")
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(Label* hisChanTxt MEMBER HisChanTxt)
    Q_PROPERTY(Label* hisLeTxt MEMBER HisLeTxt)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    /// How many of the newest results get an item, 0 for all; the counters count them all.
    Q_PROPERTY(int shownItems MEMBER shownItems)

public:
    using Component::Component;

    /// With `reload`, empties the strip and its lists; else nothing.
    void Get_Data(bool reload);
    /// Brings the counters and the items in line with `listData`.
    virtual void FillData() = 0;

    virtual int count() const = 0;

    QPointer<UIListView> uiListView;
    /// The results to show, oldest first.
    QList<CasinoVi> listData;
    QPointer<Label> HisChanTxt, HisLeTxt;
    int shownItems = 0;

signals:
    void rowsChanged();

protected:
    /// Empties the strip's own item list.
    virtual void clearItems() = 0;
    /// Shows a result on one of the strip's rows; false (logged) when the row cannot show it.
    virtual bool fillRow(QQuickItem* row, CasinoVi& vi) = 0;
    /// Fades the row of an older result, or brings the newest to full strength.
    virtual void fadeRow(QQuickItem* row, bool older) = 0;
    /// A row for each result that gets one, oldest first: the rows kept where
    /// they still show their results, the others filled anew, and a row made
    /// only where none is left over. A result a row cannot show gets none.
    void placeRows();
    /// Shows a result on the strip's item of a row; false (logged) when the row has none or it cannot show it.
    template <typename Item>
    static bool fillItemOn(QQuickItem* row, CasinoVi& vi)
    {
        auto* item = UIListView::GetUIView<Item>(row);
        if (!item)
            logNoItem();
        return item && item->FillData(vi);
    }
    /// The strip's items on its rows, in order.
    template <typename Item>
    QList<QPointer<Item>> rowItems() const
    {
        QList<QPointer<Item>> items;
        for (const QPointer<QQuickItem>& row : m_rows)
            if (auto* item = UIListView::GetUIView<Item>(row))
                items.append(item);
        return items;
    }
    /// The first result that gets an item.
    qsizetype firstShown() const
    {
        return shownItems > 0 ? std::max<qsizetype>(0, listData.size() - shownItems) : 0;
    }
    /// The end of a redraw: the strip's rows told, the shell's toast put away.
    void drawn();

private:
    static void logNoItem();

    /// The rows, oldest first, and the result each shows.
    QList<QPointer<QQuickItem>> m_rows;
    QList<CasinoVi> m_rowResults;
};
