/*
 * Keeps one board registered as the instance and turns a list of runs into two views: a column per
 * run, and a strip of dots cut from the same runs laid end to end. created() claims both instance
 * pointers and the destructor gives them back. A fill rebuilds both views whole; deactivation
 * empties them.
 */
#include "ManagerHistorySoiCau.h"

#include <algorithm>

ManagerHistorySoiCau::~ManagerHistorySoiCau()
{
    // A second board never became the instance, so its end must leave the first one's pointers
    // alone.
    if (instance == this) {
        instance = nullptr;
        TrendBoard::instance = nullptr;
    }
}

void ManagerHistorySoiCau::created()
{
    if (instance) {
        setRunning(false);
        return;
    }
    instance = this;
    TrendBoard::instance = this;
}

void ManagerHistorySoiCau::deactivated() { clear(); }

void ManagerHistorySoiCau::clear()
{
    m_columns.clear();
    m_dotRows.clear();
    emit changed();
}

void ManagerHistorySoiCau::FillDataNumber(const QList<ValueTaiXiu>& list, qint32 countTai, qint32 countXiu,
                                          std::function<void()> callback)
{
    m_list = list;
    m_textLength = {QStringLiteral(": ") + QString::number(countTai), QStringLiteral(": ") + QString::number(countTai),
                    QStringLiteral(": ") + QString::number(countXiu), QStringLiteral(": ") + QString::number(countXiu)};
    // The newest runs that fit: a hundred matches make more runs than there are columns.
    m_columns.clear();
    QList<qint32> points;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QList<qint32>& run = list[i].Tai.isEmpty() ? list[i].Xiu : list[i].Tai;
        points.append(run);
        // With fewer than 32 runs the signed difference is negative and every run gets a column;
        // with 40, indexes 8 to 39 do.
        if (i >= list.size() - columnsShown) {
            QVariantList cells;
            for (const qint32 point : run)
                cells.append(point);
            m_columns.append(QVariant(cells));
        }
    }
    // The strip: the newest points that fit, the first 25 in the bottom row, the next above it.
    const qsizetype rows = std::max(0, rowCount);
    const qsizetype kept = std::min<qsizetype>(points.size(), rows * dotsPerRow);
    QList<QVariantList> byRow(rows);
    // With 4 rows and 110 points, 100 are kept: points 10 to 34 fill row 3, the bottom, and 85 to
    // 109 row 0.
    for (qsizetype i = 0; i < kept; ++i)
        byRow[rows - 1 - i / dotsPerRow].append(points[points.size() - kept + i]);
    m_dotRows.clear();
    for (const QVariantList& row : std::as_const(byRow))
        m_dotRows.append(QVariant(row));
    if (callback)
        m_action = std::move(callback);
    emit changed();
}
