#pragma once
#include "Component.h"
#include "effects/SpriteAnimator.h"

#include <QList>
#include <QPointer>

/// The emoticon picker: each of its buttons plays its emoticon, button i the
/// i-th of the picture registry, while the picker shows.
class EmoChatView : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The item whose children are the buttons, in picker order; each holds its animator.
    Q_PROPERTY(QQuickItem* buttons MEMBER buttons REQUIRED)

public:
    using Component::Component;

    QPointer<QQuickItem> buttons;
    QList<QPointer<SpriteAnimator>> m_list;

protected:
    void activated() override;
    void deactivated() override;
};
