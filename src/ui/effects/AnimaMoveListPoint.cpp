/*
 * Slides the parent item towards `positionEnd`. The Run methods only choose that point and set
 * `isRun`; `frame` does the moving and clears `isRun` on arrival. `Run` leaves `moveReview` alone,
 * so `RunNext` and `RunLast` step from the selection, not from the last target.
 */
#include "AnimaMoveListPoint.h"

#include "Engine.h"

#include <QLineF>

QVariantList AnimaMoveListPoint::points() const
{
    QVariantList out;
    for (const QPointF& point : listPointMove)
        out.append(point);
    return out;
}

void AnimaMoveListPoint::setPoints(const QVariantList& points)
{
    listPointMove.clear();
    for (const QVariant& point : points)
        listPointMove.append(point.toPointF());
    emit settingsChanged();
}

void AnimaMoveListPoint::Run(int index)
{
    if (index < 0 || index >= listPointMove.size())
        return;
    positionEnd = listPointMove[index];
    isRun = true;
    emit movedChanged();
}

void AnimaMoveListPoint::RunNext()
{
    // Stops at the last point: with three points, 2 stays 2. An empty list gives 0, which `Run`
    // then rejects.
    moveReview = std::max(0, std::min(moveReview + 1, int(listPointMove.size()) - 1));
    RunSelect();
}

void AnimaMoveListPoint::RunLast()
{
    moveReview = std::max(moveReview - 1, 0);
    RunSelect();
}

void AnimaMoveListPoint::RunSelect()
{
    Run(moveReview);
}

void AnimaMoveListPoint::setPositionPoint()
{
    if (parentItem() && moveReview >= 0 && moveReview < listPointMove.size())
        parentItem()->setPosition(listPointMove[moveReview]);
}

void AnimaMoveListPoint::AddPoint()
{
    if (parentItem())
        listPointMove.append(parentItem()->position());
}

void AnimaMoveListPoint::activated()
{
    if (deloy <= 0)
        return;
    isRun = false;
    start(resumeLater());
}

Routine AnimaMoveListPoint::resumeLater()
{
    co_await wait(Seconds(deloy));
    // The selection is read after the wait, so a change made meanwhile counts.
    isRun = true;
    RunSelect();
}

void AnimaMoveListPoint::frame()
{
    QQuickItem* item = parentItem();
    if (!isRun || !item)
        return;
    const QPointF at = item->position();
    disMove = QLineF(at, positionEnd).length();
    if (disMove <= arrived) {
        item->setPosition(positionEnd);
        isRun = false;
    } else if (isSmooth) {
        // A share of 0.2 turns 100 units into 80, then 64; the `arrived` limit is what ends the
        // approach.
        item->setPosition(at + (positionEnd - at) * std::clamp(duradian, 0.0, 1.0));
    } else {
        const double reach = duradian * engine().clock().deltaTime();
        // Lands exactly on the target when the step would overshoot it.
        item->setPosition(reach >= disMove ? positionEnd : at + (positionEnd - at) * (reach / disMove));
    }
    emit movedChanged();
}
