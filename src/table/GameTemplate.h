#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>

/// One game controller the card table can make: the game's name, as the
/// lobbies name it without their "_SOLO" or "_GA", and the template.
class GameTemplate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QQmlComponent* manager MEMBER manager)

public:
    using QObject::QObject;

    QString name;
    QPointer<QQmlComponent> manager;
};
