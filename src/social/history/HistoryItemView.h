#pragma once
#include "Component.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QStringList>

/// One row of a history list: a cell label for each column and the bar
/// behind them, which the list leaves clear on every second row.
class HistoryItemView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Label> labels READ labelList)
    Q_PROPERTY(Picture* background MEMBER background)

public:
    using Component::Component;

    /// Writes text k into cell k. False when there is nothing to write or no
    /// cell to write it in, and false (logged) when some cell gets no text.
    bool FillData(const QStringList& texts);

    QList<Label*> labels;
    QPointer<Picture> background;
    /// The texts shown.
    QStringList data;

private:
    QQmlListProperty<Label> labelList() { return {this, &labels}; }
    /// The label of each direct child of the row that has one, in order.
    void takeCells();
};
