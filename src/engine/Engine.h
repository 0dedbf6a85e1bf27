#pragma once
#include "Clock.h"
#include "Covers.h"
#include "Lifetime.h"
#include "Scheduler.h"
#include "Tween.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Component;
class QQmlComponent;
class QQmlContext;
class QQmlEngine;
class QQmlIncubationController;
class QQuickItem;

/// The engine behind every scene: one clock, the routines and delayed calls,
/// the tweens, and the life cycle of components. A frame driver calls tick().
class Engine : public QObject {
    Q_OBJECT

public:
    explicit Engine(QQmlEngine& qml, QObject* parent = nullptr);
    ~Engine() override;

    /// The engine of the QML engine that created `object`, or null.
    static Engine* of(const QObject* object);

    QQmlEngine& qml() const { return m_qml; }
    Clock& clock() { return m_clock; }
    const Clock& clock() const { return m_clock; }
    /// The panels covering the screens, and the scenery's time under them.
    Covers& covers() { return m_covers; }
    Scheduler& scheduler() { return m_scheduler; }
    Tweener& tweener() { return m_tweener; }
    /// Work owned by the engine itself, such as services that outlive scenes.
    const Lifetime& life() const { return m_life; }

    /// One frame that lasted `real` seconds.
    void tick(Seconds real);

    /// Gives created() to every component completed since the last flush, then
    /// activates those that are active; started() follows before their first frame.
    void flush();

    /// Where a document's scripts run: in the context of the item it is made
    /// under, or in a context of its own beneath that one, so that they can all
    /// be stopped at once before its objects go (stop(), a scene's).
    enum class Scripts { InParents, OwnContext };

    /// Creates `component` under `parent` with the given initial properties and
    /// brings its components to life at once. Null (with a logged reason) on failure.
    QQuickItem* instantiate(QQmlComponent& component, QQuickItem* parent, const QVariantMap& properties = {},
                            Scripts scripts = Scripts::InParents);

    /// Objects of a document made ahead of their time: created and bound, in
    /// no window, their components waiting for life. Dropped unborn, the
    /// objects are deleted and their components never hear of it.
    class Prepared {
    public:
        Prepared() = default;
        ~Prepared();
        Prepared(Prepared&& other) noexcept;
        Prepared& operator=(Prepared&& other) noexcept;
        Prepared(const Prepared&) = delete;
        Prepared& operator=(const Prepared&) = delete;
        QQuickItem* item() const { return m_item; }

    private:
        friend class Engine;
        QPointer<QQuickItem> m_item;
        std::vector<QPointer<Component>> m_components;
    };
    /// Creates `component` in the context of `parent` as instantiate() does,
    /// but leaves it out of every item tree, its components without life: the
    /// work of a scene done while another is still on screen. Empty on failure.
    Prepared prepare(QQmlComponent& component, QQuickItem* parent, Scripts scripts = Scripts::InParents);
    /// A document being made ahead a part at a time, between frames, so that no
    /// frame waits for all of it: each advance() makes what fits in its time, and
    /// once done() take() hands over what prepare() would have made. Dropped
    /// before that, what it made goes, its components told nothing. One is made
    /// at a time: a second started finishes the first at once.
    class Preparing {
    public:
        ~Preparing();
        Preparing(const Preparing&) = delete;
        Preparing& operator=(const Preparing&) = delete;
        bool done() const;
        /// Makes what it can in slices of a millisecond until `spent` holds: a part sized by the caller's
        /// clock, which checks it between slices, not only by Qt's own between its steps.
        void advance(const std::function<bool()>& spent);
        /// Makes the rest now.
        void finish();
        /// What was made, once done(); empty on failure or while not done.
        Prepared take();

    private:
        friend class Engine;
        class Incubator;
        explicit Preparing(Engine& engine);
        /// Runs `make` with what completes meanwhile set aside as this document's.
        template <class Make>
        void making(Make make);
        Engine& m_engine;
        QPointer<QQmlContext> m_context;  // its own, until its root holds it
        std::unique_ptr<Incubator> m_incubator;
        std::vector<QPointer<Component>> m_made;
        bool m_taken = false;
    };
    /// Begins to make `component` in the context of `parent` as prepare() does,
    /// in parts; null if it cannot begin.
    std::unique_ptr<Preparing> prepareInParts(QQmlComponent& component, QQuickItem* parent,
                                              Scripts scripts = Scripts::InParents);

    /// Puts what was prepared under `parent` and brings its components to life,
    /// as instantiate() would have; null if it is gone.
    QQuickItem* bringToLife(Prepared& prepared, QQuickItem* parent);

    /// Deactivates and destroys every component in `item`'s tree, then deletes it later.
    void destroy(QQuickItem* item);
    /// Ends every component in `item`'s tree as destroy() does and takes it out of
    /// its window now, but leaves the deleting to the caller, a few at a time: the
    /// order to delete in, the documents made inside it first (each its own QML
    /// document, so it goes cleanly before what surrounds it), the deepest of them
    /// first, and `item` itself last.
    std::vector<QPointer<QObject>> takeDown(QQuickItem* item);
    /// The order takeDown() gives, for a tree that is left as it stands (one
    /// made ahead that never came to life, whose components hear nothing); for
    /// a stopped one, each of its items before the item that holds it.
    static std::vector<QPointer<QObject>> deletionOrder(QQuickItem* item);
    /// Stops every binding, signal handler and script of a document made with
    /// a context of its own, and of the documents made inside it, for good:
    /// whatever changes from now on runs none of them, so that its items can be
    /// deleted a few at a time, in any order, with nothing left to notice what
    /// went (deleted whole, a document first stops its scripts the same way).
    /// False, and nothing changes, for a document made in its parent's context.
    /// Not to be called from a script of the document itself.
    static bool stop(QQuickItem* item);
    /// Whether `item`'s document has had its scripts stopped.
    static bool stopped(const QQuickItem* item);

    /// Ends every component in `item`'s tree as destroy() does and deletes its
    /// child items, but leaves `item` itself standing, hidden and detached: a
    /// scene root whose QML context objects kept from the scene still use.
    void retire(QQuickItem* item);

    /// Ends the pending work in `item`'s tree as it goes back to a pool: each
    /// component is deactivated and its routines, delayed calls and tweens end,
    /// and so do tweens of any owner that move the tree's items.
    void recycle(QQuickItem* item);

signals:
    /// After each frame, once routines and tweens have run.
    void framed();

private:
    /// Ends every component in `item`'s tree, children first, and takes it out of its window.
    void endAndDetach(QQuickItem* item);
    friend class Component;
    /// Holds a document's made root as a preparation with the components that completed in it;
    /// a root that is no item is deleted with `refusal` logged, and the preparation is empty.
    static Prepared held(QObject* made, std::vector<QPointer<Component>> components, const QString& refusal,
                         QQmlContext* context);
    /// A context of its own for a document made under `parent`, or null for `parent`'s own.
    QQmlContext* contextFor(QQuickItem* parent, Scripts scripts);
    /// The context made for a document is its root's from here on, and goes with it; without a root, it goes now.
    static void handOver(QQmlContext* context, QQuickItem* root);
    void enlist(Component* component);
    void forget(Component* component);
    void startDue();
    /// Looks again at which living components may take part in a frame.
    void gather();
    /// Calls `call` with each component that may take part in this frame, in the order they came
    /// to life; one that changes mid-frame is looked at again from where the frame has got to.
    template <class Call>
    void eachTaking(Call call);

    QQmlEngine& m_qml;
    Clock m_clock;
    Covers m_covers;
    Scheduler m_scheduler{m_clock};
    Tweener m_tweener{m_clock};
    Lifetime m_life;
    std::vector<QPointer<Component>> m_incoming;
    std::unique_ptr<QQmlIncubationController> m_incubation;  // drives the documents made in parts
    Preparing* m_inParts = nullptr;                           // the one being made in parts
    int m_preparing = 0;  // while above 0 a flush waits: what completes belongs to a prepared document
    // In the order they came to life; one gone leaves an empty place until the frame ends.
    std::vector<QPointer<Component>> m_living;
    // Places in m_living of the active components due to start or asking for frames or fixed steps.
    std::vector<std::uint32_t> m_taking;
    bool m_gathered = false;  // m_taking is true of m_living as it stands
    bool m_holes = false;     // m_living holds the place of a component gone
};
