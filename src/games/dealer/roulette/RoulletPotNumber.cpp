#include "RoulletPotNumber.h"

#include <algorithm>

void RoulletPotNumber::FindObj()
{
    if (!PotNumber)
        PotNumber = parentItem();
    if (!ObjFx && parentItem())
        ObjFx = parentItem()->findChild<QQuickItem*>(QStringLiteral("Win efx"));
}

void RoulletPotNumber::ShowFxWin()
{
    FindObj();
    if (ObjFx)
        ObjFx->setVisible(true);
}

void RoulletPotNumber::HideFxWin()
{
    FindObj();
    if (ObjFx)
        ObjFx->setVisible(false);
}

bool RoulletPotNumber::onLine() const
{
    const QQuickItem* spot = PotNumber ? PotNumber.data() : parentItem();
    return spot && std::min(spot->width(), spot->height()) < lineWidth;
}

QPointF RoulletPotNumber::chipSpot() const
{
    const QQuickItem* spot = PotNumber ? PotNumber.data() : parentItem();
    return spot ? spot->mapToScene(QPointF(spot->width() / 2, spot->height() / 2)) : QPointF();
}
