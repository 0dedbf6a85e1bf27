#pragma once
#include "Component.h"
#include "widgets/Button.h"
#include "widgets/Picture.h"

#include <QPointer>

/// A button that opens the chat panel, wherever it stands (the lobby's bar,
/// a table's corner); its icon lights up with the panel's at each line.
class ChatOpener : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* button MEMBER button REQUIRED)
    Q_PROPERTY(Picture* icon MEMBER icon)

public:
    using Component::Component;

    /// The name the chat panel's holder serves.
    static inline const QString panel = QStringLiteral("chat");

    QPointer<Button> button;
    QPointer<Picture> icon;

protected:
    void created() override;
    void activated() override;
    void deactivated() override;
};
