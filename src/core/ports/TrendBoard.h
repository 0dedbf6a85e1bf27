#pragma once
#include "MiniGameRecords.h"

#include <QList>
#include <functional>

/// Mini Tài Xỉu's trend board, which the history list fills with the runs the
/// server sends; the board sets it while it exists.
class TrendBoard {
public:
    virtual ~TrendBoard() = default;

    /// The one trend board; none until it is built.
    static inline TrendBoard* instance = nullptr;

    /// Rebuilds the board from `list`, oldest run first, and the two counts; `callback` is kept, not run.
    virtual void FillDataNumber(const QList<ValueTaiXiu>& list, qint32 countTai, qint32 countXiu,
                                std::function<void()> callback) = 0;
};
