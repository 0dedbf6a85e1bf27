#pragma once
#include "Component.h"
#include "widgets/Picture.h"

#include <QPointer>

/// A cool-down: the fill of `leftImage` (radial, as the scene sets it) runs
/// down from full to empty over 30 s, at an even pace so it shows the time left.
class CooldownScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* leftImage MEMBER leftImage REQUIRED)

public:
    using Component::Component;

    static constexpr Seconds span{30.0};

    QPointer<Picture> leftImage;

protected:
    void started() override;
};
