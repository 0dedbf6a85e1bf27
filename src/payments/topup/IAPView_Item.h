#pragma once
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// One pack of the store page as its filler made it: its texts, its picture
/// and its place in the list, counted from 1.
class IAPView_Item : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* description MEMBER Description)
    Q_PROPERTY(Label* buyButonContent MEMBER BuyButonContent)
    Q_PROPERTY(Picture* image MEMBER image)
    Q_PROPERTY(int number MEMBER number NOTIFY numberChanged)

public:
    using QQuickItem::QQuickItem;

    QPointer<Label> Description, BuyButonContent;
    QPointer<Picture> image;
    int number = 0;

signals:
    void numberChanged();
};
