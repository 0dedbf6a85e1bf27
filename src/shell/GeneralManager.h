#pragma once
#include "SingletonComponent.h"

/// The one object of the game's that outlives every scene: the first made
/// stays for the run, and one that a later scene brings goes at once.
class GeneralManager : public SingletonComponent, public SingletonInstance<GeneralManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SingletonComponent::SingletonComponent;

protected:
    void awake() override;
};
