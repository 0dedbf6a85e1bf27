#pragma once
#include "Component.h"
#include "widgets/Button.h"
#include "widgets/Picture.h"

#include <QColor>
#include <QPointer>

/// One icon of the radial mini-game menu. A game whose window is there takes
/// taps in white; one without shows its icon tinted and takes none. It looks
/// again each time the menu shows it.
class InfoIconMinigame : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Button* button MEMBER button REQUIRED)
    Q_PROPERTY(Picture* icon MEMBER icon REQUIRED)
    Q_PROPERTY(QColor color MEMBER color)
    /// The kind the icon starts (MiniGameWindows::Kind).
    Q_PROPERTY(int kind MEMBER kind REQUIRED)
    Q_PROPERTY(bool isOn READ isOn NOTIFY switched)

public:
    using Component::Component;

    Q_INVOKABLE void On();
    Q_INVOKABLE void Off();
    bool isOn() const { return m_on; }

    QPointer<Button> button;
    QPointer<Picture> icon;
    QColor color{0x6B, 0x5A, 0x4C};
    int kind = -1;

signals:
    void switched();

protected:
    void activated() override;

private:
    void set(bool on);
    bool m_on = false;
};

/// Stands beside the menu's icons; it has nothing to show.
class ControlIconMiniGame : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    Q_INVOKABLE void Stat() {}
};
