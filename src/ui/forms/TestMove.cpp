/*
 * Moves a panel by first placing a marker item and then gliding the panel's middle to the marker's
 * height. The lift and the return share that one path and differ only in where the marker is put.
 * Positions are compared in scene coordinates and turned into the panel's parent coordinates just
 * before the move.
 */
#include "TestMove.h"

#include <QQuickWindow>

namespace {
QPointF middleInScene(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// Searches depth first and returns the first match; the root's own name is not tested.
QQuickItem* findNamed(QQuickItem* root, const QString& name)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findNamed(child, name))
            return found;
    }
    return nullptr;
}
}  // namespace

void TestMove::created()
{
    if (!rect)
        rect = parentItem();
}

// Fills in missing parts on each call, because the window may not exist yet when the item is
// created. Until all are found, the moves do nothing.
bool TestMove::ready()
{
    if (!rect)
        rect = parentItem();
    if (!rectCanvasMain && window())
        rectCanvasMain = window()->contentItem();
    if (!point && window())
        point = findNamed(window()->contentItem(), markerName);
    return rect && point && rectCanvasMain && hasEngine();
}

void TestMove::MoveToPoint()
{
    if (!ready())
        return;
    // Must come before the move, or the return would aim at the lifted place.
    SaveAnchorPoint();
    const QPointF bottom = rectCanvasMain->mapToScene(QPointF(0, rectCanvasMain->height()));
    // Scene y grows downwards: for an unscaled canvas 1000 high with its bottom at 1000, a ratio
    // of 0.6 puts the marker at 400.
    placeMarker({middleInScene(point).x(), bottom.y() - RadianHieght * rectCanvasMain->height()});
    ActiveMove();
}

void TestMove::SaveAnchorPoint()
{
    if (!rect)
        return;
    const QPointF at = middleInScene(rect);
    pointRevertData = QVector3D(float(at.x()), float(at.y()), 0);
}

void TestMove::placeMarker(QPointF scene)
{
    QQuickItem* holder = point->parentItem();
    const QPointF local = holder ? holder->mapFromScene(scene) : scene;
    point->setPosition(local - QPointF(point->width() / 2, point->height() / 2));
}

void TestMove::ActiveMove()
{
    if (!ready())
        return;
    const double rise = middleInScene(point).y() - middleInScene(rect).y();
    // A lift and a return that overlap would pull the panel both ways.
    if (m_move)
        m_move->kill();
    // Subtracting the mapped origin leaves only the parent's scale. A rise of -300 becomes -150 in
    // a parent drawn at double size.
    const QPointF step = rect->parentItem() ? rect->parentItem()->mapFromScene(QPointF(0, rise))
                                                  - rect->parentItem()->mapFromScene(QPointF(0, 0))
                                            : QPointF(0, rise);
    m_move = tween(rect).moveY(rect->y() + step.y(), Seconds(duration));
}

void TestMove::RevertRectTranform()
{
    if (!ready())
        return;
    // Needs an earlier SaveAnchorPoint, since the remembered point starts at zero.
    placeMarker({pointRevertData.x(), pointRevertData.y()});
    ActiveMove();
}
