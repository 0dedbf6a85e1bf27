#pragma once
#include "Component.h"
#include "TrendBoard.h"

#include <QVariantList>

/// Mini Tài Xỉu's trend board: a column for each run of matches that fell on
/// one side, a cell for each match's point, and below them a strip of dots in
/// rows of 25, filled from the bottom row up, with both sides' counts. There
/// is one: a second one stays out of the way.
class ManagerHistorySoiCau : public Component, public TrendBoard {
    Q_OBJECT
    QML_ELEMENT
    /// The columns, oldest first, each a list of points.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY changed)
    /// The strip's rows in screen order, each a list of points.
    Q_PROPERTY(QVariantList dotRows READ dotRows NOTIFY changed)
    Q_PROPERTY(QStringList textLength READ textLength NOTIFY changed)
    /// How many rows the strip has.
    Q_PROPERTY(int rowCount MEMBER rowCount)

public:
    using Component::Component;
    ~ManagerHistorySoiCau() override;

    static inline ManagerHistorySoiCau* instance = nullptr;
    static constexpr qsizetype columnsShown = 32, dotsPerRow = 25;

    void FillDataNumber(const QList<ValueTaiXiu>& list, qint32 countTai, qint32 countXiu,
                        std::function<void()> callback) override;

    QVariantList columns() const { return m_columns; }
    QVariantList dotRows() const { return m_dotRows; }
    QStringList textLength() const { return m_textLength; }
    const QList<ValueTaiXiu>& listData() const { return m_list; }

    int rowCount = 4;

signals:
    void changed();

protected:
    void created() override;
    void deactivated() override;

private:
    void clear();

    QList<ValueTaiXiu> m_list;
    QVariantList m_columns, m_dotRows;
    QStringList m_textLength{QStringLiteral(": 0"), QStringLiteral(": 0"), QStringLiteral(": 0"),
                             QStringLiteral(": 0")};
    std::function<void()> m_action;
};
