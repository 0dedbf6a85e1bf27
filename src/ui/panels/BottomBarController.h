#pragma once
#include "Component.h"

#include <QPointer>

/// Shows or hides a bar a second after its own object is enabled, or at once
/// when the scene asks.
class BottomBarController : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* obj MEMBER obj)
    Q_PROPERTY(bool isShow MEMBER isShow)

public:
    using Component::Component;

    static constexpr Seconds delay{1.0};

    Q_INVOKABLE void ShowBar(bool show);

    QPointer<QQuickItem> obj;
    bool isShow = false;

protected:
    void activated() override { start(showLater()); }

private:
    Routine showLater();
};
