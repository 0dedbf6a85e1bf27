/*
 * Sets a graphic's alpha, for a label by rewriting its colour with the value clamped to 0 to 1; a
 * null label is ignored.
 */
#include "CanvaxUIExtension.h"

#include "KivoExtension.h"
#include "widgets/Label.h"

void CanvaxUIExtension::SetAlpha(Picture* graphic, float alpha) { KivoExtension::SetAlpha(graphic, alpha); }

void CanvaxUIExtension::SetAlpha(Label* graphic, float alpha)
{
    if (!graphic)
        return;
    QColor color = graphic->color();
    color.setAlphaF(std::clamp(alpha, 0.0F, 1.0F));
    graphic->setColor(color);
}
