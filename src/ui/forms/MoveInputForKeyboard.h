#pragma once
#include "TestMove.h"
#include "widgets/InputField.h"

/// The keyboard lift of a form with an input box: the panel comes back down
/// when the box's edit ends.
class MoveInputForKeyboard : public TestMove {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* input MEMBER input NOTIFY partsChanged)
    Q_PROPERTY(bool isAddEvent READ addedEvent NOTIFY partsChanged)

public:
    using TestMove::TestMove;

    bool addedEvent() const { return isAddEvent; }

    QPointer<InputField> input;
    bool isAddEvent = false;

protected:
    void started() override
    {
        if (input && !isAddEvent) {
            input->endEdit.subscribe(life(), [this](const QString&) { RevertRectTranform(); });
            isAddEvent = true;
        } else {
            isAddEvent = false;
        }
    }
};
