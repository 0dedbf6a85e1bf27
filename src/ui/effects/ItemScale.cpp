/*
 * Keeps a scale either in the item's own factor or in a named Scale transform attached to it.
 * get() multiplies the two, and set() keeps them from both applying.
 */
#include "ItemScale.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>

namespace {
constexpr auto transformName = "_halvexItemScale";

QObject* existingTransform(const QQuickItem* item)
{
    return item->findChild<QObject*>(QLatin1String(transformName), Qt::FindDirectChildrenOnly);
}

QObject* makeTransform(QQuickItem* item)
{
    QQmlEngine* engine = qmlEngine(item);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine);
    component.setData("import QtQuick\nScale {}", QUrl(QStringLiteral("qrc:/halvex/ItemScale.qml")));
    QObject* transform = component.create(qmlContext(item));
    if (!transform)
        return nullptr;
    transform->setObjectName(QLatin1String(transformName));
    // Parenting gives the item ownership and lets existingTransform() find the object again.
    transform->setParent(item);
    QQmlListReference(item, "transform").append(transform);
    return transform;
}
}  // namespace

QVector3D ItemScale::get(const QQuickItem* item)
{
    if (!item)
        return {1, 1, 1};
    const float own = float(item->scale());
    if (QObject* transform = existingTransform(item))
        return {own * transform->property("xScale").toFloat(), own * transform->property("yScale").toFloat(), 1};
    return {own, own, 1};
}

void ItemScale::set(QQuickItem* item, const QVector3D& scale)
{
    if (!item)
        return;
    QObject* transform = existingTransform(item);
    // Once a transform exists, equal factors go through it too; otherwise its old values would
    // still distort the item.
    if (!transform && scale.x() == scale.y()) {
        item->setScale(scale.x());
        return;
    }
    if (!transform)
        transform = makeTransform(item);
    // If no transform can be made, x serves for both axes.
    if (!transform) {
        item->setScale(scale.x());
        return;
    }
    // The own scale multiplies with the transform, so a leftover 2 would turn a factor of 1.5 into
    // 3.
    item->setScale(1);
    transform->setProperty("origin", QVector3D(float(item->width() / 2), float(item->height() / 2), 0));
    transform->setProperty("xScale", scale.x());
    transform->setProperty("yScale", scale.y());
}
