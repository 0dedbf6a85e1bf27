#pragma once
#include "Component.h"

/// Put on a full-screen panel: while the panel is open the background music
/// fades out and the main menu hides; when it closes the menu comes back and
/// the next background track starts.
class MuteSoundBackground : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void activated() override;
    void deactivated() override;
    void destroying() override;

private:
    static void lockMainMenu(bool lock);
    static void playMusic();
};
