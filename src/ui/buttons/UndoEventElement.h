#pragma once
#include "Component.h"
#include "widgets/Button.h"

#include <QPointer>

/// A panel's answer to the device's back key: while it is enabled, a press
/// clicks `btnUndo`, usually the panel's close button. An ordinary element
/// joins the undo stack, where only the most recently enabled one answers; a
/// priority element answers each press by itself, whatever the stack holds.
class UndoEventElement : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* btnUndo MEMBER btnUndo)
    Q_PROPERTY(bool isPriority MEMBER isPriority)

public:
    using Component::Component;

    /// Runs every click handler of `btnUndo` as a tap would. Without a button
    /// it fails, logged as "Button not found".
    Q_INVOKABLE bool executeEventClick();

    QPointer<Button> btnUndo;
    bool isPriority = false;

protected:
    void activated() override;
    void deactivated() override;
    void destroying() override;

private:
    void leave();
};
