#include "Engine.h"

#include "Component.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <cstring>

Q_LOGGING_CATEGORY(lcEngine, "halvex.engine")

namespace {
constexpr auto enginePropertyName = "_halvexEngine";
/// Marks the root of a document the engine made, which can be deleted apart from what holds it.
constexpr auto ownDocument = "_halvexDocument";
/// Marks the root of a document whose scripts are stopped, whose items can go in any order.
constexpr auto scriptsStopped = "_halvexStopped";

void collectComponents(QQuickItem* item, std::vector<Component*>& out)
{
    if (auto* component = qobject_cast<Component*>(item))
        out.push_back(component);
    for (QQuickItem* child : item->childItems())
        collectComponents(child, out);
}

void killTweens(Tweener& tweener, QQuickItem* item)
{
    tweener.kill(item);
    for (QQuickItem* child : item->childItems())
        killTweens(tweener, child);
}
}  // namespace

Engine::Engine(QQmlEngine& qml, QObject* parent) : QObject(parent), m_qml(qml)
{
    m_qml.setProperty(enginePropertyName, QVariant::fromValue<QObject*>(this));
}

Engine::~Engine()
{
    if (m_qml.incubationController() == m_incubation.get())
        m_qml.setIncubationController(nullptr);
    m_qml.setProperty(enginePropertyName, {});
    m_life.end();
    // A scene torn down after its engine (a window's leftovers at a restart) finds it gone.
    for (const auto* list : {&m_incoming, &m_living})
        for (const QPointer<Component>& component : *list)
            if (component)
                component->m_engine = nullptr;
}

Engine* Engine::of(const QObject* object)
{
    QQmlEngine* qml = object ? qmlEngine(object) : nullptr;
    if (!qml)
        return nullptr;
    return qobject_cast<Engine*>(qml->property(enginePropertyName).value<QObject*>());
}

// Engine::enlist() is beside the documents made in parts (Preparing.cpp), whose components it sets aside.

void Engine::forget(Component* component)
{
    std::erase(m_incoming, component);
    // Its place stays, emptied, so that a frame under way keeps its count; the frame's end closes it.
    const auto place = std::find(m_living.begin(), m_living.end(), component);
    if (place != m_living.end()) {
        place->clear();
        m_holes = true;
        m_gathered = false;
    }
}

void Engine::flush()
{
    if (m_preparing > 0)
        return;
    // A created() may complete further components; they join this same flush.
    while (!m_incoming.empty()) {
        auto batch = std::exchange(m_incoming, {});
        // QML completes a document's objects last to first; give them life in document order.
        std::reverse(batch.begin(), batch.end());
        for (auto& component : batch)
            if (component)
                component->engineCreate();
        for (auto& component : batch)
            if (component) {
                m_living.push_back(component);
                m_gathered = false;
                component->updateActive();
            }
    }
}

void Engine::gather()
{
    m_taking.clear();
    for (std::uint32_t place = 0; place < m_living.size(); ++place) {
        const Component* component = m_living[place];
        if (!component)
            m_holes = true;
        else if (component->m_active &&
                 (!component->m_started || component->m_wantsFrames || component->m_wantsFixedSteps))
            m_taking.push_back(place);
    }
    m_gathered = true;
}

template <class Call>
void Engine::eachTaking(Call call)
{
    if (!m_gathered)
        gather();
    // Those that come to life during the frame wait for the next one.
    const std::size_t living = m_living.size();
    for (std::size_t next = 0; next < m_taking.size(); ++next) {
        const std::uint32_t place = m_taking[next];
        if (place >= living)
            break;
        Component* component = m_living[place];
        if (!component) {
            m_holes = true;
            continue;
        }
        call(component);
        if (!m_gathered) {
            gather();
            next = std::upper_bound(m_taking.begin(), m_taking.end(), place) - m_taking.begin() - 1;
        }
    }
}

void Engine::startDue()
{
    bool startedAny = false;
    eachTaking([&](Component* component) {
        if (component->m_active && !component->m_started) {
            component->m_started = true;
            startedAny = true;
            component->started();
        }
    });
    // One started that asks for nothing more leaves the frames.
    if (startedAny)
        m_gathered = false;
}

void Engine::tick(Seconds real)
{
    flush();
    const int fixedSteps = m_clock.beginFrame(real);
    startDue();
    for (int i = 0; i < fixedSteps; ++i)
        eachTaking([](Component* component) {
            if (component->m_active && component->m_started && component->m_wantsFixedSteps)
                component->fixedStep();
        });
    eachTaking([](Component* component) {
        if (component->m_active && component->m_started && component->m_wantsFrames)
            component->frame();
    });
    m_scheduler.update();
    m_tweener.update();
    if (m_holes) {
        std::erase_if(m_living, [](const auto& component) { return !component; });
        m_holes = false;
        m_gathered = false;
    }
    emit framed();
}

QQmlContext* Engine::contextFor(QQuickItem* parent, Scripts scripts)
{
    if (scripts == Scripts::InParents)
        return nullptr;
    // Held by the engine till the root holds it, so that nothing is left behind should the making fail.
    return new QQmlContext(parent && qmlContext(parent) ? qmlContext(parent) : m_qml.rootContext(), this);
}

void Engine::handOver(QQmlContext* context, QQuickItem* root)
{
    if (context && root)
        context->setParent(root);
    else
        delete context;
}

QQuickItem* Engine::instantiate(QQmlComponent& component, QQuickItem* parent, const QVariantMap& properties,
                                Scripts scripts)
{
    if (component.isLoading()) {
        qCWarning(lcEngine) << "component still loading:" << component.url();
        return nullptr;
    }
    QQmlContext* context = contextFor(parent, scripts);
    QObject* object = component.createWithInitialProperties(properties, context ? context : parent ? qmlContext(parent) : nullptr);
    auto* item = qobject_cast<QQuickItem*>(object);
    handOver(context, item);
    if (!item) {
        qCWarning(lcEngine).noquote() << "cannot create" << component.url().toString() << component.errorString();
        delete object;
        return nullptr;
    }
    item->setProperty(ownDocument, true);
    item->setParentItem(parent);
    if (parent)
        item->setParent(parent);
    flush();
    return item;
}

namespace {
/// Deletes what was made ahead and never shown. Hidden first: as its objects go one by one, a
/// binding that hid a part by one of them shows it again, and a part shown asks for its art.
void dropUnborn(QQuickItem* item)
{
    if (!item)
        return;
    item->setVisible(false);
    item->deleteLater();
}
}  // namespace

Engine::Prepared::~Prepared() { dropUnborn(m_item); }

Engine::Prepared::Prepared(Prepared&& other) noexcept
    : m_item(other.m_item), m_components(std::move(other.m_components))
{
    other.m_item.clear();
}

Engine::Prepared& Engine::Prepared::operator=(Prepared&& other) noexcept
{
    if (this != &other) {
        dropUnborn(m_item);
        m_item = other.m_item;
        m_components = std::move(other.m_components);
        other.m_item.clear();
    }
    return *this;
}

Engine::Prepared Engine::prepare(QQmlComponent& component, QQuickItem* parent, Scripts scripts)
{
    Prepared prepared;
    if (component.isLoading()) {
        qCWarning(lcEngine) << "component still loading:" << component.url();
        return prepared;
    }
    // What completes during the creation is this document's, whatever else waits for life.
    std::vector<QPointer<Component>> waiting = std::exchange(m_incoming, {});
    QQmlContext* context = contextFor(parent, scripts);
    ++m_preparing;
    QObject* object = component.create(context ? context : parent ? qmlContext(parent) : nullptr);
    --m_preparing;
    std::vector<QPointer<Component>> made = std::exchange(m_incoming, std::move(waiting));
    return held(object, std::move(made),
                QStringLiteral("cannot create %1 %2").arg(component.url().toString(), component.errorString()), context);
}

Engine::Prepared Engine::held(QObject* made, std::vector<QPointer<Component>> components, const QString& refusal,
                              QQmlContext* context)
{
    Prepared prepared;
    auto* item = qobject_cast<QQuickItem*>(made);
    handOver(context, item);
    if (!item) {
        qCWarning(lcEngine).noquote() << refusal;
        delete made;
        return prepared;
    }
    // Held by the preparation alone until it is put in a tree: no collection takes it meanwhile.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setProperty(ownDocument, true);
    prepared.m_item = item;
    prepared.m_components = std::move(components);
    return prepared;
}

QQuickItem* Engine::bringToLife(Prepared& prepared, QQuickItem* parent)
{
    QQuickItem* item = prepared.m_item;
    prepared.m_item.clear();
    if (!item)
        return nullptr;
    item->setParentItem(parent);
    if (parent)
        item->setParent(parent);
    flush();
    m_incoming = std::move(prepared.m_components);
    flush();
    return item;
}

void Engine::destroy(QQuickItem* item)
{
    if (!item)
        return;
    endAndDetach(item);
    item->deleteLater();
}

void Engine::endAndDetach(QQuickItem* item)
{
    std::vector<Component*> components;
    collectComponents(item, components);
    // Children go first, as they were made last.
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        (*it)->engineDestroy();
    item->setVisible(false);
    item->setParentItem(nullptr);
}

std::vector<QPointer<QObject>> Engine::takeDown(QQuickItem* item)
{
    if (!item)
        return {};
    endAndDetach(item);
    return deletionOrder(item);
}

namespace {
/// A plain item, as a QML document's `Item` is: it keeps nothing of its children but the list Qt keeps, so
/// each can go before it. A Loader, a Flickable or a widget of ours holds on to what it made or was given.
bool plainItem(const QObject* object)
{
    // The first type that is not QML's own extension of a type: a document's types add no members of C++.
    const QMetaObject* type = object->metaObject();
    while (type && std::strstr(type->className(), "_QML"))
        type = type->superClass();
    return type == &QQuickItem::staticMetaObject;
}

/// Lists what may go before `object`, each before what holds it: the documents the engine made anywhere
/// beneath it, and, in a tree whose scripts are stopped, each item whose parent is a plain item. A
/// document the engine made is not that tree's, whose scripts may still run (a pool's, made in the
/// engine's root context): it goes whole.
void listBefore(QObject* object, bool stopped, std::vector<QPointer<QObject>>& order)
{
    const bool childrenFree = stopped && plainItem(object);
    const QObjectList children = object->children();
    // A repeater's delegates stand under the item that holds the repeater, held by no object, and the
    // repeater deletes them with it, whole: what each holds goes before, at the repeater's turn, as in any
    // plain item, whatever holds the repeater; the delegate itself is the repeater's to delete.
    auto* holder = qobject_cast<QQuickItem*>(object);
    bool delegatesListed = false;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (stopped && holder && !delegatesListed && (*it)->inherits("QQuickRepeater")) {
            delegatesListed = true;
            for (QQuickItem* placed : holder->childItems())
                if (!placed->parent() && plainItem(placed) && !placed->property(ownDocument).toBool())
                    listBefore(placed, true, order);
        }
        auto* item = qobject_cast<QQuickItem*>(*it);
        const bool document = item && item->property(ownDocument).toBool();
        listBefore(*it, stopped && !document, order);
        if (item && (childrenFree || document))
            order.emplace_back(item);
    }
}
}  // namespace

std::vector<QPointer<QObject>> Engine::deletionOrder(QQuickItem* item)
{
    if (!item)
        return {};
    // Until its scripts are stopped, a document is deleted whole, or a binding of its own would see a part go.
    std::vector<QPointer<QObject>> order;
    listBefore(item, stopped(item), order);
    order.emplace_back(item);
    return order;
}

bool Engine::stop(QQuickItem* item)
{
    if (!item)
        return false;
    if (stopped(item))
        return true;
    // The context made for the document, which its root holds; the document's own context and those of the
    // documents made inside it lie beneath it.
    auto* own = item->findChild<QQmlContext*>(QString(), Qt::FindDirectChildrenOnly);
    bool beneath = false;
    for (QQmlContext* context = qmlContext(item); own && context && !beneath; context = context->parentContext())
        beneath = context == own;
    if (!beneath)
        return false;
    // Gone, it takes every context beneath it with it: no binding, handler or script of theirs runs again.
    delete own;
    const QQmlContext* left = qmlContext(item);
    if (left && left->isValid()) {
        qCWarning(lcEngine) << "the scripts of" << item << "still run: it is deleted whole";
        return false;
    }
    item->setProperty(scriptsStopped, true);
    return true;
}

bool Engine::stopped(const QQuickItem* item) { return item && item->property(scriptsStopped).toBool(); }

void Engine::retire(QQuickItem* item)
{
    if (!item)
        return;
    for (QQuickItem* child : item->childItems())
        destroy(child);
    if (auto* component = qobject_cast<Component*>(item))
        component->engineDestroy();
    item->setVisible(false);
    item->setParentItem(nullptr);
}

void Engine::recycle(QQuickItem* item)
{
    if (!item)
        return;
    std::vector<Component*> components;
    collectComponents(item, components);
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        (*it)->recycle();
    killTweens(m_tweener, item);
}
