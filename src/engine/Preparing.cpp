// A document made ahead a part at a time: Qt's asynchronous incubation, driven
// by the engine alone between frames, with the components it completes set
// aside for the document until it comes to life.
#include "Component.h"
#include "Engine.h"

#include <QHash>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

#include <algorithm>
#include <limits>

Q_DECLARE_LOGGING_CATEGORY(lcEngine)

namespace {
/// Documents are made only when the engine asks.
class EngineIncubation : public QQmlIncubationController {};
/// Above 0 while the engine itself advances a document made in parts.
int advancing = 0;

/// What `object` holds, in the order it stands in the document: its children, and among them the items
/// placed under it but held elsewhere (a repeater's delegates) where they stand among its child items.
QObjectList inPlace(QObject* object)
{
    QObjectList order = object->children();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        return order;
    const QList<QQuickItem*> items = item->childItems();
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        if (order.contains(items[i]))
            continue;
        qsizetype before = order.size();
        for (qsizetype next = i + 1; next < items.size(); ++next)
            if (const qsizetype at = order.indexOf(items[next]); at >= 0) {
                before = at;
                break;
            }
        order.insert(before, items[i]);
    }
    return order;
}

/// Numbers `object` and what it holds in the order they stand in the document.
void numberInPlace(QObject* object, QHash<const QObject*, int>& places)
{
    if (places.contains(object))
        return;
    places.insert(object, static_cast<int>(places.size()));
    for (QObject* held : inPlace(object))
        numberInPlace(held, places);
}

/// Orders the components of a document made in parts as they stand in it, whichever part made them:
/// a nested part (a loader's, a repeater's) is made after the document's own objects, in steps of its
/// own, and its components complete last. Last first, as QML completes a document made at once.
void inDocumentOrder(QObject* root, std::vector<QPointer<Component>>& components)
{
    QHash<const QObject*, int> places;
    numberInPlace(root, places);
    std::stable_sort(components.begin(), components.end(), [&](const QPointer<Component>& a, const QPointer<Component>& b) {
        constexpr int nowhere = std::numeric_limits<int>::max();
        return places.value(a.data(), nowhere) > places.value(b.data(), nowhere);
    });
}
}  // namespace

class Engine::Preparing::Incubator : public QQmlIncubator {
public:
    explicit Incubator(QQuickItem* canvas) : QQmlIncubator(Asynchronous), m_canvas(canvas) {}
    /// Every object is made: what is left is completing them.
    bool completing() const { return m_completing; }
    /// Whether `item` is of this document: only once every object is made, when its components complete.
    /// Its own objects and those its nested parts make: held by its root as items, or only as objects (a
    /// part whose parent item is bound to null for now stands in no item's place), or both in turn (a
    /// delegate, held by no object, placed under such a part).
    bool holds(const QQuickItem* item) const
    {
        if (!m_root)
            return false;
        for (const QObject* owner = item; owner;) {
            const auto* placed = qobject_cast<const QQuickItem*>(owner);
            if (owner == m_root || (placed && m_root->isAncestorOf(placed)))
                return true;
            owner = owner->parent() ? owner->parent() : placed ? placed->parentItem() : nullptr;
        }
        return false;
    }

protected:
    void setInitialState(QObject* object) override
    {
        m_completing = true;
        m_root = qobject_cast<QQuickItem*>(object);
        // Sized before its bindings run, so that its pictures ask for their art at the size they are shown.
        auto* root = qobject_cast<QQuickItem*>(object);
        if (root && m_canvas && root->width() <= 0 && root->height() <= 0)
            root->setSize(m_canvas->size());
    }

private:
    QPointer<QQuickItem> m_canvas;
    QPointer<QQuickItem> m_root;
    bool m_completing = false;
};

void Engine::enlist(Component* component)
{
    // A component of the document being made in parts waits with it, whenever its incubation completes it;
    // so does one its objects make at once while the engine advances it.
    const Preparing::Incubator* making = m_inParts ? m_inParts->m_incubator.get() : nullptr;
    if (making && (making->holds(component) || (advancing > 0 && !making->completing()))) {
        m_inParts->m_made.emplace_back(component);
        return;
    }
    m_incoming.emplace_back(component);
}

Engine::Preparing::Preparing(Engine& engine) : m_engine(engine) {}

Engine::Preparing::~Preparing()
{
    // Objects still being made go with the incubation; once all are made, only a completed tree can go
    // (Qt leaves a half-completed one standing), as a preparation dropped unborn does.
    if (m_incubator && m_incubator->isLoading() && !m_incubator->completing()) {
        making([this] { m_incubator->clear(); });
    } else if (m_incubator) {
        finish();
        if (!m_taken)
            take();
    }
    if (m_engine.m_inParts == this)
        m_engine.m_inParts = nullptr;
    // Given up before its root was taken, the context made for it goes with what it made.
    if (!m_taken)
        delete m_context.data();
}

bool Engine::Preparing::done() const { return !m_incubator || !m_incubator->isLoading(); }

template <class Make>
void Engine::Preparing::making(Make make)
{
    // A flush meanwhile waits: whatever completes now is set aside by enlist() or comes to life after.
    ++m_engine.m_preparing;
    ++advancing;
    make();
    --advancing;
    --m_engine.m_preparing;
}

void Engine::Preparing::advance(const std::function<bool()>& spent)
{
    QQmlIncubationController* controller = m_engine.m_qml.incubationController();
    if (!controller || done())
        return;
    making([&] {
        do
            controller->incubateFor(1);
        while (!done() && !spent());
    });
}

void Engine::Preparing::finish()
{
    if (!done())
        making([this] { m_incubator->forceCompletion(); });
}

Engine::Prepared Engine::Preparing::take()
{
    if (!m_incubator || !m_incubator->isReady() || m_taken)
        return {};
    m_taken = true;
    if (m_engine.m_inParts == this)
        m_engine.m_inParts = nullptr;
    inDocumentOrder(m_incubator->object(), m_made);
    return held(m_incubator->object(), std::move(m_made),
                QStringLiteral("a document made in parts has no item at its root"), m_context);
}

std::unique_ptr<Engine::Preparing> Engine::prepareInParts(QQmlComponent& component, QQuickItem* parent, Scripts scripts)
{
    if (!component.isReady()) {
        qCWarning(lcEngine) << "component not ready to make in parts:" << component.url();
        return nullptr;
    }
    // In place of a window's own controller, which would go on making the document on its timer between the
    // engine's parts, in bursts of 10 ms back to back, so that the screen waited 50 to 100 ms for a frame.
    if (!m_incubation)
        m_incubation = std::make_unique<EngineIncubation>();
    if (m_qml.incubationController() != m_incubation.get())
        m_qml.setIncubationController(m_incubation.get());
    // What completes belongs to the one being made: the one before is finished first.
    if (m_inParts)
        m_inParts->finish();
    std::unique_ptr<Preparing> preparing(new Preparing(*this));
    preparing->m_incubator = std::make_unique<Preparing::Incubator>(parent);
    m_inParts = preparing.get();
    preparing->m_context = contextFor(parent, scripts);
    QQmlContext* context = preparing->m_context ? preparing->m_context.data() : parent ? qmlContext(parent) : nullptr;
    preparing->making([&] { component.create(*preparing->m_incubator, context); });
    if (preparing->m_incubator->isError()) {
        qCWarning(lcEngine).noquote() << "cannot create" << component.url().toString() << component.errorString();
        return nullptr;  // and with it the engine's pointer to it
    }
    return preparing;
}
