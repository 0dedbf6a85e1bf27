#pragma once
#include "Component.h"

#include <QPointer>
#include <optional>

/// Shows a layer as a toggle says: on, it takes taps and fades in over 0.5 s;
/// off, it lets taps through and fades out over 0.3 s. The layer is `cg`, or
/// the item it sits in.
class CanvasGroupAnim : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cg MEMBER cg NOTIFY cgChanged)

public:
    using Component::Component;

    static constexpr Seconds fadeInTime{0.5};
    static constexpr Seconds fadeOutTime{0.3};

    Q_INVOKABLE void UpdateCanvasAsToggle(bool isOn);
    Q_INVOKABLE void UpdateCanvasAsToggleReverse(bool isOn) { UpdateCanvasAsToggle(!isOn); }

    QPointer<QQuickItem> cg;

signals:
    void cgChanged();

private:
    std::optional<Tween> m_fade;
};
