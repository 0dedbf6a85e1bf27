#pragma once
#include "Enums.h"

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>

/// One entry of the popup registry, written in the scene: which popup, the
/// template it is made from, and the drawing order of its canvas.
class PopupObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Enums::Popup name MEMBER Name)
    Q_PROPERTY(QQmlComponent* popupTemplate MEMBER Template)
    Q_PROPERTY(int sortingOrder MEMBER SortingOrder)

public:
    using QObject::QObject;

    Enums::Popup Name = Enums::Popup::Notification_Event;
    QPointer<QQmlComponent> Template;
    int SortingOrder = 0;
};
