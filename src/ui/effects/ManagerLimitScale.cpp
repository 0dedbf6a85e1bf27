/*
 * Turns pairs of marker items into scene points and logs the distance within each pair, on request
 * only.
 */
#include "ManagerLimitScale.h"

#include "UIManager.h"

double ManagerLimitScale::DisPoint(QVector3D pointLimit, QVector3D pointFoward) { return pointLimit.distanceToPoint(pointFoward); }

QVector3D ManagerLimitScale::worldPoint(int index) const
{
    const QQuickItem* marker = trPoint.at(index);
    return QVector3D(marker->mapToScene(QPointF(marker->width() / 2, marker->height() / 2)));
}

void ManagerLimitScale::CheckDisPointAll()
{
    // worldPoint() dereferences its marker unchecked, so a short list or a null entry has to stop
    // the probe here.
    if (trPoint.size() < markers || std::count(trPoint.begin(), trPoint.end(), nullptr) > 0) {
        qCWarning(lcUi) << "the limit probe needs" << markers << "markers, it has" << trPoint.size();
        return;
    }
    const char* sides[] = {"Top: ", "Right: ", "Bot: ", "Left: "};
    // Each side owns two neighbouring entries: side 1, "Right: ", measures marker 2 against marker
    // 3.
    for (int side = 0; side < 4; ++side)
        qCInfo(lcUi).noquote() << QLatin1String(sides[side]) + QString::number(DisPoint(worldPoint(2 * side), worldPoint(2 * side + 1)));
}
