#pragma once
#include "ResultStripView.h"
#include "XOCDIA_HistoryItemView.h"

/// The Xóc Đĩa result strip: an item a past result, the newest at the right
/// at full strength and the older ones faded, and how often Chẵn and Lẻ came up.
class XOCDIA_HistoryListView : public ResultStripView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ResultStripView::ResultStripView;

    static inline const QString chanFormat = QStringLiteral(" <color=#FFC800FF>CHẴN:</color> ");
    static inline const QString leFormat = QStringLiteral("  <color=#FFFFFF> LẺ:</color> ");
    /// The picture of an older result shows at this alpha.
    static constexpr double fadedAlpha = 0.5;

    void FillData() override;
    int count() const override { return static_cast<int>(listView.size()); }

    QList<QPointer<XOCDIA_HistoryItemView>> listView;

protected:
    void clearItems() override { listView.clear(); }
    bool fillRow(QQuickItem* row, CasinoVi& vi) override;
    void fadeRow(QQuickItem* row, bool older) override;
};
