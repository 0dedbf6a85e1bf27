#pragma once
#include "Component.h"
#include "codes/WarpCodes.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

#include <QPointer>

/// The tester's overlay: the smoothed frame time and rate with the state of
/// the game-server connection, and two buttons that connect and drop it by
/// hand. The app shows it only when the settings file names a tester.
class FPSDisplayNew : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* status MEMBER status REQUIRED)
    Q_PROPERTY(Button* connectButton MEMBER connectButton REQUIRED)
    Q_PROPERTY(Button* disconnectButton MEMBER disconnectButton REQUIRED)

public:
    explicit FPSDisplayNew(QQuickItem* parent = nullptr);

    /// "16.7 ms (60 fps) -  CONNECTED".
    static QString statusText(double deltaTime, WarpConnectionState state);

    /// Seconds: each frame's real length, smoothed by a tenth a frame.
    double deltaTime = 0;
    QPointer<Label> status;
    QPointer<Button> connectButton;
    QPointer<Button> disconnectButton;

protected:
    void activated() override;
    void frame() override;
};
