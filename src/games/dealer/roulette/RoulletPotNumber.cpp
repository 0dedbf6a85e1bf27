#include "RoulletPotNumber.h"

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

QPointF RoulletPotNumber::chipSpot() const
{
    const QQuickItem* spot = PotNumber ? PotNumber.data() : parentItem();
    return spot ? spot->mapToScene(QPointF(spot->width() / 2, spot->height() / 2)) : QPointF();
}
