/*
 * Sets the bowl and the faces under it for the game whose layout is showing. Activation scatters
 * the faces at once and puts the bowl in its stored place after a short delay. The other methods
 * store or restore, for each game, the bowl's place and scale and the first face's place.
 */
#include "ControlUIXocDiaAndBauCua.h"

int ControlUIXocDiaAndBauCua::CheckBanChoi() const
{
    for (qsizetype i = 0; i < targetBanChoi.size(); ++i)
        if (targetBanChoi[i] && targetBanChoi[i]->isVisible())
            return static_cast<int>(i);
    // With no layout shown the answer is the same as for the first, so activated() then takes the
    // game for Xóc Đĩa.
    return 0;
}

void ControlUIXocDiaAndBauCua::activated()
{
    const bool xocDia = CheckBanChoi() == 0;
    // The game is captured now, so a layout switched during the delay does not change which bowl
    // place is used.
    invoke(QStringLiteral("ControlUIXocDiaAndBauCuaLayout"), layoutDelay, [this, xocDia] {
        if (xocDia)
            callbakPropertiesSocDia();
        else
            callbakPropertiesBauCua();
    });
    // The first face's home is the game's stored place; the throw lands it near there.
    if (const QPointF stored = xocDia ? poXiNgauXocDia : poXiNgauBauCua; !stored.isNull())
        m_scatter.setHome(xiNgaus, 0, stored);
    // Thrown after setHome, since the throw scatters around the homes. A stored place of (0, 0)
    // counts as none and leaves the home as it was.
    CreateXiNgauRandom(xocDia ? coins : dice);
}

void ControlUIXocDiaAndBauCua::CreateXiNgauRandom(int n) { m_scatter.throwImages(xiNgaus, n, valueRandom, EulerRandom); }

void ControlUIXocDiaAndBauCua::putBowl(QPointF position, double scale)
{
    if (!batDia)
        return;
    batDia->setPosition(position);
    batDia->setScale(scale);
}

void ControlUIXocDiaAndBauCua::setPropertiesSocDia()
{
    if (batDia)
        anchoredPositionXocDia = batDia->position(), scaleXocDia = batDia->scale();
}

void ControlUIXocDiaAndBauCua::setPropertiesBauCua()
{
    if (batDia)
        anchoredPositionBauCua = batDia->position(), scaleBauCua = batDia->scale();
}

void ControlUIXocDiaAndBauCua::setPropertiesXingauSocDia()
{
    if (!xiNgaus.isEmpty() && xiNgaus[0])
        poXiNgauXocDia = xiNgaus[0]->position();
}

void ControlUIXocDiaAndBauCua::setPropertiesXingauBaucua()
{
    if (!xiNgaus.isEmpty() && xiNgaus[0])
        poXiNgauBauCua = xiNgaus[0]->position();
}

void ControlUIXocDiaAndBauCua::callbakPropertiesSocDia() { putBowl(anchoredPositionXocDia, scaleXocDia); }

void ControlUIXocDiaAndBauCua::callbakPropertiesBauCua() { putBowl(anchoredPositionBauCua, scaleBauCua); }

// Moves the item alone; its home in m_scatter stays, and the next throw starts from there.
void ControlUIXocDiaAndBauCua::callbakPropertiesxingauSocDia()
{
    if (!xiNgaus.isEmpty() && xiNgaus[0])
        xiNgaus[0]->setPosition(poXiNgauXocDia);
}

void ControlUIXocDiaAndBauCua::callbakPropertiesxingauBauCua()
{
    if (!xiNgaus.isEmpty() && xiNgaus[0])
        xiNgaus[0]->setPosition(poXiNgauBauCua);
}
