#pragma once
#include "Component.h"
#include "widgets/Label.h"

#include <QPointer>

/// Opens the how-to window of the game whose name `gameName` shows.
class ButtonHowTo : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* gameName MEMBER gameName REQUIRED)

public:
    using Component::Component;

    /// Only the first six games of the how-to list have a window.
    static constexpr int windows = 6;

    /// Shows the window of the first of those six names equal to the label's text.
    Q_INVOKABLE void PressHowTo();

    QPointer<Label> gameName;
};
