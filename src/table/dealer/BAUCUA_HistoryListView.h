#pragma once
#include "BAUCUA_HistoryItemView.h"
#include "Component.h"
#include "TableRecords.h"
#include "UIListView.h"
#include "widgets/Label.h"

#include <QPointer>

/// The Bầu Cua result strip: an item a past throw, the newest at the right at
/// full strength and the older ones faded, and how often each face was thrown.
class BAUCUA_HistoryListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(Label* hisChanTxt MEMBER HisChanTxt)
    Q_PROPERTY(Label* hisLeTxt MEMBER HisLeTxt)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    using Component::Component;

    /// Faces 1 to 3 and 4 to 6, three lines each; {0} to {2} take their counts.
    static inline const QString chanFormat = QStringLiteral(
        " <color=#FFC800FF>HƯƠU:</color> {0} \n<color=#FFC800FF>BẦU:</color> {1} \n<color=#FFC800FF>GÀ:</color> {2}");
    static inline const QString leFormat = QStringLiteral(
        " <color=#FFC800FF>CÁ:</color> {0} \n<color=#FFC800FF>CUA:</color> {1} \n<color=#FFC800FF>TÔM:</color> {2}");

    /// With `reload`, empties the strip and its lists; else nothing.
    void Get_Data(bool reload);
    /// Redraws the counters and the items from `listData`.
    void FillData();

    int count() const { return static_cast<int>(listView.size()); }

    QPointer<UIListView> uiListView;
    /// The throws to show, oldest first.
    QList<CasinoVi> listData;
    QList<QPointer<BAUCUA_HistoryItemView>> listView;
    QPointer<Label> HisChanTxt, HisLeTxt;

signals:
    void rowsChanged();
};
