/*
 * Puts a throw's faces on the dice pictures and sets their opacity by age.
 */
#include "BAUCUA_HistoryItemView.h"

#include "GameManager.h"

bool BAUCUA_HistoryItemView::FillData(const CasinoVi& vi)
{
    for (qsizetype j = 0; j < vi.faces.size(); ++j) {
        // Faces count from 1 and pictures from 0: face 6 takes spriteVis[5], and face 0 gives -1
        // and is refused.
        const qint32 face = vi.faces[j] - 1;
        if (j >= image.size() || !image[j] || face < 0 || face >= spriteVis.size()) {
            qCInfo(lcTable).noquote() << QString::number(image.size()) + QStringLiteral("   ")
                                             + QString::number(vi.faces.size());
            qCCritical(lcTable).noquote() << QStringLiteral("BAUCUA_HistoryItemView FillData: no picture for face %1 of die %2")
                                                 .arg(face + 1)
                                                 .arg(j + 1);
            // Dice before the failing one already show the new throw, so after false the row may
            // mix two throws.
            return false;
        }
        image[j]->setSource(spriteVis[face]);
    }
    return true;
}

void BAUCUA_HistoryItemView::fade(bool older)
{
    for (Picture* die : std::as_const(image))
        if (die)
            die->setOpacity(older ? fadedAlpha : 1);
}
