#include "BAUCUA_HistoryItemView.h"

#include "GameManager.h"

bool BAUCUA_HistoryItemView::FillData(const CasinoVi& vi, bool isFade)
{
    for (qsizetype j = 0; j < vi.faces.size(); ++j) {
        const qint32 face = vi.faces[j] - 1;
        if (j >= image.size() || !image[j] || face < 0 || face >= spriteVis.size()) {
            qCInfo(lcTable).noquote() << QString::number(image.size()) + QStringLiteral("   ")
                                             + QString::number(vi.faces.size());
            qCCritical(lcTable).noquote() << QStringLiteral("BAUCUA_HistoryItemView FillData: no picture for face %1 of die %2")
                                                 .arg(face + 1)
                                                 .arg(j + 1);
            return false;
        }
        image[j]->setSource(spriteVis[face]);
        image[j]->setOpacity(isFade ? fadedAlpha : 1);
    }
    return true;
}
