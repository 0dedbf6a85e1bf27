#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QPointer>

/// The buttons into and out of the ranking panel: the lobby bar's opens it
/// over the lobby, the panel's own back button returns to the screen before.
class LeaderOpener : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* button MEMBER button REQUIRED)
    Q_PROPERTY(Button* back MEMBER back)

public:
    using Component::Component;

    QPointer<Button> button;
    QPointer<Button> back;

protected:
    void created() override;
};
