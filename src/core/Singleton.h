#pragma once
#include <memory>

/// A plain object with one instance for the process, made on first use by
/// T's parameterless constructor and kept until the process ends:
///
///     class CachingPlayerPrefs : public Singleton<CachingPlayerPrefs> { ... };
///
/// A T made directly with its constructor is an ordinary object, not the instance.
/// Main thread only: the first use is not guarded against a race.
template <typename T>
class Singleton {
public:
    static T& getInstance()
    {
        if (!instance)
            instance.reset(new T());
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> instance;
};
