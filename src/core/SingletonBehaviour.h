#pragma once
#include "Component.h"
#include "Engine.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcSingleton)

/// A scene component of which one exists while its scene is loaded, reached
/// through instance(). The first to be created registers itself; a second one
/// destroys itself and reports it, and the first keeps working. A destroyed
/// instance reads as none, so the same component of a scene loaded again registers.
///
/// Derived classes do their creation work in awake(), which only the registered
/// instance receives, in place of created().
template <typename T>
class SingletonBehaviour : public Component {
public:
    using Component::Component;

    static T* instance()
    {
        T* registered = s_instance.data();
        return registered && registered->life().alive() ? registered : nullptr;
    }
    static void setInstance(T* component) { s_instance = component; }

protected:
    virtual void awake() {}

    void created() final
    {
        T* registered = instance();
        if (registered && registered != this) {
            qCCritical(lcSingleton).noquote()
                << "An instance of this singleton already exists." << metaObject()->className();
            engine().destroy(this);
            return;
        }
        s_instance = static_cast<T*>(this);
        awake();
    }

private:
    static inline QPointer<T> s_instance;
};
