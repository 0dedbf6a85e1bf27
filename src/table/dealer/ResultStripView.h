#pragma once
#include "Component.h"
#include "TableRecords.h"
#include "UIListView.h"
#include "widgets/Label.h"

#include <QPointer>

/// What both result strips hold: the list that makes their items, the
/// results to show (oldest first) and the two counter texts. Each strip
/// draws its own items and counts.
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
    /// Redraws the counters and the items from `listData`.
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
    /// A new item of the strip's kind, or null (logged) when the template makes none.
    template <typename Item>
    Item* newItem() const
    {
        auto* item = uiListView ? UIListView::GetUIView<Item>(uiListView->GetDetailView()) : nullptr;
        if (!item)
            logNoItem();
        return item;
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
};
