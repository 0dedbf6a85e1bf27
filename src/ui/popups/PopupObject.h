#pragma once
#include "Enums.h"

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>

/// One entry of the popup registry, written in the scene: which popup, the
/// template it is made from, and the drawing order of its canvas. Scenes give
/// the identifier as its number: `PopupObject { name: 1 /* Messenger */ }`.
class PopupObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int name READ nameNumber WRITE setNameNumber)
    Q_PROPERTY(QQmlComponent* popupTemplate MEMBER Template)
    Q_PROPERTY(int sortingOrder MEMBER SortingOrder)

public:
    using QObject::QObject;

    Enums::Popup Name = Enums::Popup::Notification_Event;

    /// Scenes give the identifier as its number.
    int nameNumber() const { return static_cast<int>(Name); }
    void setNameNumber(int number) { Name = static_cast<Enums::Popup>(number); }
    QPointer<QQmlComponent> Template;
    int SortingOrder = 0;
};
