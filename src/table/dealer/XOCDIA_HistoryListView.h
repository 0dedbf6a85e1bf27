#pragma once
#include "Component.h"
#include "TableRecords.h"
#include "UIListView.h"
#include "XOCDIA_HistoryItemView.h"
#include "widgets/Label.h"

#include <QPointer>

/// The Xóc Đĩa result strip: an item a past result, the newest at the right
/// at full strength and the older ones faded, and how often Chẵn and Lẻ came up.
class XOCDIA_HistoryListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UIListView* uiListView MEMBER uiListView REQUIRED)
    Q_PROPERTY(Label* hisChanTxt MEMBER HisChanTxt)
    Q_PROPERTY(Label* hisLeTxt MEMBER HisLeTxt)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    using Component::Component;

    static inline const QString chanFormat = QStringLiteral(" <color=#FFC800FF>CHẴN:</color> ");
    static inline const QString leFormat = QStringLiteral("  <color=#FFFFFF> LẺ:</color> ");
    /// The picture of an older result shows at this alpha.
    static constexpr double fadedAlpha = 0.5;

    /// With `reload`, empties the strip and its lists; else nothing.
    void Get_Data(bool reload);
    /// Redraws the counters and the items from `listData`.
    void FillData();

    int count() const { return static_cast<int>(listView.size()); }

    QPointer<UIListView> uiListView;
    /// The results to show, oldest first.
    QList<CasinoVi> listData;
    QList<QPointer<XOCDIA_HistoryItemView>> listView;
    QPointer<Label> HisChanTxt, HisLeTxt;

signals:
    void rowsChanged();
};
