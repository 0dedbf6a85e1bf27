#pragma once
#include "Component.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSingleton)

/// A scene component of which one exists while its scene is loaded. The first
/// to be created registers itself; a second one destroys itself and reports
/// it, and the first keeps working. A destroyed instance reads as none, so the
/// same component of a scene loaded again registers.
///
/// Derived classes do their creation work in awake(), which only the registered
/// instance receives, in place of created(). Each class that derives from this
/// one directly is its own kind, with one slot shared by its subclasses; it
/// reaches its instance through SingletonInstance:
///
///     class PopupManager : public SingletonComponent, public SingletonInstance<PopupManager>
///
/// This class, not a template, comes first, so that moc and the QML tools see
/// a registered item type as the superclass.
class SingletonComponent : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    /// The registered, living instance of `kind`, or null.
    static SingletonComponent* registered(const QMetaObject& kind);
    static void setRegistered(const QMetaObject& kind, SingletonComponent* component);

protected:
    virtual void awake() {}

    void created() final;

private:
    /// The class of this component that derives from SingletonComponent directly.
    const QMetaObject& kind() const;
};

/// The instance slot of the singleton kind T, a class that derives from
/// SingletonComponent directly.
template <typename T>
class SingletonInstance {
public:
    static T* instance() { return static_cast<T*>(SingletonComponent::registered(T::staticMetaObject)); }
    static void setInstance(T* component) { SingletonComponent::setRegistered(T::staticMetaObject, component); }

protected:
    SingletonInstance() = default;
    ~SingletonInstance() = default;
};
