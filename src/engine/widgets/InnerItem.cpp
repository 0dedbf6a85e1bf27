/*
 * Makes an item from QML source inside its owner, keeping each compiled component as a named child
 * of the engine for the next call.
 */
#include "InnerItem.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {
QQmlComponent* componentFor(QQmlEngine& engine, const char* name, const char* source)
{
    const QString key = QStringLiteral("_halvexInner_") + QLatin1String(name);
    // The name alone is the key: another source given under a name already used gets the first
    // one's component.
    if (auto* existing = engine.findChild<QQmlComponent*>(key, Qt::FindDirectChildrenOnly))
        return existing;
    auto* component = new QQmlComponent(&engine, &engine);
    component->setObjectName(key);
    component->setData(source, QUrl(QStringLiteral("qrc:/halvex/%1.qml").arg(QLatin1String(name))));
    return component;
}
}  // namespace

QQuickItem* InnerItem::create(QQuickItem& owner, const char* name, const char* source)
{
    QQmlEngine* engine = qmlEngine(&owner);
    if (!engine)
        return nullptr;
    QQmlComponent* component = componentFor(*engine, name, source);
    QObject* object = component->beginCreate(qmlContext(&owner));
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qWarning().noquote() << name << "of" << owner.metaObject()->className() << component->errorString();
        delete object;
        return nullptr;
    }
    // Both parents are set before completeCreate(), so that bindings reading `parent` find the
    // owner when they are first evaluated.
    item->setParent(&owner);
    item->setParentItem(&owner);
    component->completeCreate();
    return item;
}
