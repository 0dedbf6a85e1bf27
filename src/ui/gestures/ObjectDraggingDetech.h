#pragma once
#include "Component.h"

#include <QPointer>
#include <QVector3D>

/// Lets the player drag the object it sits in, such as a floating button,
/// within limits of the table's world: x within [2 − maxX, maxX] and y within
/// [−maxY, maxY], in world units. A drag begins when the first finger (or the
/// mouse) goes down on the object, wherever other items lie over it, and ends
/// when it lifts; the presses still reach the items as they would without it.
class ObjectDraggingDetech : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double maxY MEMBER maxY)
    Q_PROPERTY(double maxX MEMBER maxX)
    Q_PROPERTY(QQuickItem* camera MEMBER camera REQUIRED)
    Q_PROPERTY(bool isTouch READ isTouch)

public:
    using Component::Component;

    /// The object's centre in world units.
    QPointF worldPosition() const;
    bool isTouch() const { return m_isTouch; }

    double maxY = 0;
    /// 0: the object's x at the first drag becomes the limit.
    double maxX = 0;
    /// The item whose coordinates are the design canvas that world units are drawn on.
    QPointer<QQuickItem> camera;
    QVector3D mouseBegin;
    QVector3D originPos;

protected:
    void activated() override;
    void deactivated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QPointF> toWorld(QPointF scenePosition) const;
    bool hits(QPointF scenePosition) const;
    void touchDown(QPointF scenePosition);
    void touchHeld(QPointF scenePosition);
    void placeAt(QPointF world);

    QPointer<QQuickWindow> m_watched;
    bool m_isTouch = false;
    int m_touchId = -1;
};
