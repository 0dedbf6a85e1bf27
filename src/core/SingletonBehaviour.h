#pragma once
#include "SingletonComponent.h"

/// A singleton component and its instance slot in one base, for a class that
/// QML only creates and never lints, such as a test's. A scene type of a QML
/// module names SingletonComponent first instead: moc records this template
/// as the superclass, which the QML tools cannot find.
template <typename T>
class SingletonBehaviour : public SingletonComponent, public SingletonInstance<T> {
public:
    using SingletonComponent::SingletonComponent;
};
