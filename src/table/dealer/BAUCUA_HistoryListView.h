#pragma once
#include "BAUCUA_HistoryItemView.h"
#include "ResultStripView.h"

/// The Bầu Cua result strip: an item a past throw, the newest at the right at
/// full strength and the older ones faded, and how often each face was thrown.
class BAUCUA_HistoryListView : public ResultStripView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ResultStripView::ResultStripView;

    /// Faces 1 to 3 and 4 to 6, three lines each; {0} to {2} take their counts.
    static inline const QString chanFormat = QStringLiteral(
        " <color=#FFC800FF>HƯƠU:</color> {0} \n<color=#FFC800FF>BẦU:</color> {1} \n<color=#FFC800FF>GÀ:</color> {2}");
    static inline const QString leFormat = QStringLiteral(
        " <color=#FFC800FF>CÁ:</color> {0} \n<color=#FFC800FF>CUA:</color> {1} \n<color=#FFC800FF>TÔM:</color> {2}");

    void FillData() override;
    int count() const override { return static_cast<int>(listView.size()); }

    QList<QPointer<BAUCUA_HistoryItemView>> listView;

protected:
    void clearItems() override { listView.clear(); }
    bool fillRow(QQuickItem* row, CasinoVi& vi) override;
    void fadeRow(QQuickItem* row, bool older) override;
};
