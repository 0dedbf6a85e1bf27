/*
 * Picks a result's picture by using the number of faces equal to 1 as the index: two of them take
 * spriteVis[2].
 */
#include "XOCDIA_HistoryItemView.h"

#include "GameManager.h"

bool XOCDIA_HistoryItemView::FillData(const CasinoVi& i)
{
    const qsizetype reds = i.face.count(1);
    // With five pictures a count of 5 has none; the old picture then stays.
    if (!image || reds >= spriteVis.size()) {
        qCCritical(lcTable).noquote() << QStringLiteral("XOCDIA_HistoryItemView FillData: no picture for %1 red coins")
                                             .arg(reds);
        return false;
    }
    image->setSource(spriteVis[reds]);
    return true;
}
