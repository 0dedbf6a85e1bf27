// A document made ahead a part at a time: Qt's asynchronous incubation, driven
// by the engine alone between frames, with the components it completes set
// aside for the document until it comes to life.
#include "Component.h"
#include "Engine.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

Q_DECLARE_LOGGING_CATEGORY(lcEngine)

namespace {
/// Incubates only when the engine asks: no window's idle time runs a document.
class EngineIncubation : public QQmlIncubationController {};
}  // namespace

class Engine::Preparing::Incubator : public QQmlIncubator {
public:
    explicit Incubator(QQuickItem* canvas) : QQmlIncubator(Asynchronous), m_canvas(canvas) {}
    /// Every object is made: what is left is completing them.
    bool completing() const { return m_completing; }

protected:
    void setInitialState(QObject* object) override
    {
        m_completing = true;
        // Sized before its bindings run, so that its pictures ask for their art at the size they are shown.
        auto* root = qobject_cast<QQuickItem*>(object);
        if (root && m_canvas && root->width() <= 0 && root->height() <= 0)
            root->setSize(m_canvas->size());
    }

private:
    QPointer<QQuickItem> m_canvas;
    bool m_completing = false;
};

Engine::Preparing::Preparing(Engine& engine) : m_engine(engine) {}

Engine::Preparing::~Preparing()
{
    if (m_engine.m_inParts == this)
        m_engine.m_inParts = nullptr;
    if (!m_incubator)
        return;
    // Objects still being made go with the incubation; once all are made, only a completed tree can go
    // (Qt leaves a half-completed one standing), as a preparation dropped unborn does.
    if (m_incubator->isLoading() && !m_incubator->completing()) {
        making([this] { m_incubator->clear(); });
        return;
    }
    finish();
    if (!m_taken)
        take();
}

bool Engine::Preparing::done() const { return !m_incubator || !m_incubator->isLoading(); }

template <class Make>
void Engine::Preparing::making(Make make)
{
    std::vector<QPointer<Component>> waiting = std::exchange(m_engine.m_incoming, {});
    ++m_engine.m_preparing;
    make();
    --m_engine.m_preparing;
    for (QPointer<Component>& component : std::exchange(m_engine.m_incoming, std::move(waiting)))
        if (component)
            m_made.push_back(component);
}

void Engine::Preparing::advance(std::chrono::milliseconds budget)
{
    if (done() || !m_engine.m_incubation)
        return;
    making([&] { m_engine.m_incubation->incubateFor(static_cast<int>(budget.count())); });
}

void Engine::Preparing::finish()
{
    if (!done())
        making([this] { m_incubator->forceCompletion(); });
}

Engine::Prepared Engine::Preparing::take()
{
    Prepared prepared;
    if (!m_incubator || !m_incubator->isReady() || m_taken)
        return prepared;
    m_taken = true;
    QObject* object = m_incubator->object();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qCWarning(lcEngine) << "a document made in parts has no item at its root";
        delete object;
        return prepared;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    prepared.m_item = item;
    prepared.m_components = std::move(m_made);
    return prepared;
}

std::unique_ptr<Engine::Preparing> Engine::prepareInParts(QQmlComponent& component, QQuickItem* parent)
{
    if (!component.isReady()) {
        qCWarning(lcEngine) << "component not ready to make in parts:" << component.url();
        return nullptr;
    }
    if (!m_incubation) {
        if (m_qml.incubationController()) {
            qCWarning(lcEngine) << "the QML engine's documents incubate elsewhere: made at once";
            return nullptr;
        }
        m_incubation = std::make_unique<EngineIncubation>();
        m_qml.setIncubationController(m_incubation.get());
    }
    // What completes belongs to the one being made: the one before is finished first.
    if (m_inParts)
        m_inParts->finish();
    std::unique_ptr<Preparing> preparing(new Preparing(*this));
    preparing->m_incubator = std::make_unique<Preparing::Incubator>(parent);
    preparing->making([&] { component.create(*preparing->m_incubator, parent ? qmlContext(parent) : nullptr); });
    if (preparing->m_incubator->isError()) {
        qCWarning(lcEngine).noquote() << "cannot create" << component.url().toString() << component.errorString();
        return nullptr;
    }
    if (!preparing->done())
        m_inParts = preparing.get();
    return preparing;
}
