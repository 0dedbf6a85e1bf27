/*
 * Keeps one slot per singleton kind, keyed by its meta-object, and decides at creation whether a
 * component takes the slot or is destroyed.
 */
#include "SingletonComponent.h"

#include "Engine.h"

#include <QHash>
#include <QPointer>

Q_LOGGING_CATEGORY(lcSingleton, "halvex.singleton")

namespace {
// A QPointer turns null when its component is deleted, so a stale entry reads as none.
QHash<const QMetaObject*, QPointer<SingletonComponent>>& registry()
{
    static QHash<const QMetaObject*, QPointer<SingletonComponent>> kinds;
    return kinds;
}
}  // namespace

SingletonComponent* SingletonComponent::registered(const QMetaObject& kind)
{
    SingletonComponent* component = registry().value(&kind).data();
    return component && component->life().alive() ? component : nullptr;
}

void SingletonComponent::setRegistered(const QMetaObject& kind, SingletonComponent* component)
{
    registry().insert(&kind, component);
}

const QMetaObject& SingletonComponent::kind() const
{
    const QMetaObject* kind = metaObject();
    // If B derives from A and A from SingletonComponent, both stop at A and share its slot.
    while (kind->superClass() != &staticMetaObject)
        kind = kind->superClass();
    return *kind;
}

void SingletonComponent::created()
{
    const QMetaObject& mine = kind();
    SingletonComponent* first = registered(mine);
    if (first && first != this) {
        qCCritical(lcSingleton).noquote()
            << "An instance of this singleton already exists." << metaObject()->className();
        engine().destroy(this);
        return;
    }
    // Registered before awake(), so code run there already finds this instance.
    setRegistered(mine, this);
    awake();
}
