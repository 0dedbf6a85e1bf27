#pragma once
#include "ResultStripView.h"
#include "RoulletItemHistoryView.h"

/// The roulette's strip of past numbers, the newest at the right at full strength.
class RoulletHistoryListView : public ResultStripView {
    Q_OBJECT
    QML_ELEMENT

public:
    using ResultStripView::ResultStripView;

    /// The strength of the older numbers' discs.
    static constexpr double olderAlpha = 0.8;

    void FillData() override;
    int count() const override { return static_cast<int>(listView.size()); }

    QList<QPointer<RoulletItemHistoryView>> listView;

protected:
    void clearItems() override { listView.clear(); }
    bool fillRow(QQuickItem* row, CasinoVi& vi) override;
    void fadeRow(QQuickItem* row, bool older) override;
};
