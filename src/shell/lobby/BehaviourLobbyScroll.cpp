/*
 * Slides the lobby content by whole columns: next() and back() change a clamped index,
 * moveToIndex() turns it into a target position, and frame() eases towards that target. setup()
 * must run first, since both steps are ignored until it sets isActive. Frames are requested only
 * for the length of a slide.
 */
#include "BehaviourLobbyScroll.h"

#include "Clock.h"
#include "Engine.h"

#include <QLineF>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

void BehaviourLobbyScroll::started()
{
    if (trListView)
        poIdel = poEnd = trListView->position();
}

void BehaviourLobbyScroll::setup(int count)
{
    paddingLeft = static_cast<int>(gridPadding) / 2;
    widthListView = trListView ? trListView->width() : 0;
    countListView = count;
    disMove = widthListView + paddingLeft + rowSpacing;
    // The last index is two below the count: 5 columns allow 0 to 3, and 2 or fewer allow only 0.
    // The inner max keeps the upper bound from falling below the lower one.
    indexListView = std::clamp(indexListView, 0, std::max(0, countListView - 2));
    isActive = true;
    emit moved();
}

void BehaviourLobbyScroll::next()
{
    if (!isActive)
        return;
    indexListView = std::max(0, indexListView - 1);
    moveToIndex();
}

void BehaviourLobbyScroll::back()
{
    if (!isActive)
        return;
    indexListView = std::max(0, std::min(indexListView + 1, countListView - 2));
    moveToIndex();
}

void BehaviourLobbyScroll::toStart()
{
    indexListView = 0;
    isMove = false;
    requestFrames(false);
    poEnd = poCurrent = {0, trContent ? trContent->y() : 0};
    if (trContent)
        trContent->setPosition(poEnd);
    emit moved();
}

void BehaviourLobbyScroll::moveToIndex()
{
    if (!trContent)
        return;
    // During a slide poCurrent already holds the exact place; the item's own position is rounded
    // to pixels and would make the motion jump slightly.
    if (!isMove)
        poCurrent = trContent->position();
    // With moveX 0 and disMove 200, index 2 gives x = -400, so the content moves left as the index
    // grows.
    poEnd = {(moveX - disMove) * indexListView, trContent->y()};
    isMove = true;
    requestFrames(true);
    emit moved();
}

void BehaviourLobbyScroll::frame()
{
    if (!isMove || !trContent)
        return;
    // The cap makes a long frame land on the target instead of passing it. At speed 5, a frame of
    // 0.1 s covers half the remaining distance.
    const double fraction = std::min(1.0, engine().clock().deltaTime() * speed);
    poCurrent += (poEnd - poCurrent) * fraction;
    if (QLineF(poCurrent, poEnd).length() < closeEnough) {
        poCurrent = poEnd;
        isMove = false;
        requestFrames(false);
        trContent->setPosition(poEnd);
        return;
    }
    trContent->setPosition(onWholePixels(poCurrent));
}

QPointF BehaviourLobbyScroll::onWholePixels(QPointF position) const
{
    // The rows are drawn as copies only where each tile's edge falls on a pixel of the screen: off them,
    // every tile is filtered between pixels on each frame of the slide.
    const QQuickItem* parent = trContent->parentItem();
    const QPointF origin = parent ? parent->mapToScene({0, 0}) : QPointF();
    const double ratio = trContent->window() ? trContent->window()->effectiveDevicePixelRatio() : 1.0;
    // Rounding is done in screen pixels and then undone: with origin 10, x 5.2 and ratio 1.5, 22.8
    // becomes 23, which gives x of about 5.33.
    return {std::round((origin.x() + position.x()) * ratio) / ratio - origin.x(), position.y()};
}
