/*
 * Writes one record's texts into a row's labels, using the labels it was given or, without any,
 * those found among its parent's direct children.
 */
#include "HistoryItemView.h"

#include "UILogView.h"

void HistoryItemView::takeCells()
{
    QQuickItem* row = parentItem();
    if (!row)
        return;
    for (QQuickItem* child : row->childItems())
        if (auto* label = qobject_cast<Label*>(child))
            labels.append(label);
}

bool HistoryItemView::FillData(const QStringList& texts)
{
    if (labels.isEmpty())
        takeCells();
    if (texts.isEmpty() || labels.isEmpty())
        return false;
    data = texts;
    // Three texts for five cells fill the first three before the call fails; texts beyond the last
    // cell are ignored.
    for (qsizetype k = 0; k < labels.size(); ++k) {
        if (k >= texts.size()) {
            UILogView::Log(QStringLiteral("HistoryItemView: %1 texts for %2 cells").arg(texts.size()).arg(labels.size()),
                           true);
            return false;
        }
        if (labels[k])
            labels[k]->setText(texts[k]);
    }
    return true;
}
