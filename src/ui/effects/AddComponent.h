#pragma once
#include "Engine.h"
#include "widgets/InnerItem.h"

#include <QByteArray>
#include <QQuickItem>
#include <functional>

/// Puts a new component of this module into `object` while the game runs, as
/// the list builder gives each row its appear effect. `setUp` fills its fields
/// before the engine brings it to life. Null when the object has no QML engine.
template <typename T>
T* addComponent(QQuickItem& object, const char* qmlType, const std::function<void(T&)>& setUp = {})
{
    const QByteArray source = QByteArray("import Halvex.Ui\n") + qmlType + " {}\n";
    QQuickItem* item = InnerItem::create(object, qmlType, source.constData());
    T* component = qobject_cast<T*>(item);
    if (!component) {
        delete item;
        return nullptr;
    }
    if (setUp)
        setUp(*component);
    if (Engine* engine = Engine::of(component))
        engine->flush();
    return component;
}
