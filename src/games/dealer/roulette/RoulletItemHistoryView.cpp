/*
 * Paints one past number, refusing a result whose point has no colour in spriteVis.
 */
#include "RoulletItemHistoryView.h"

#include "GameManager.h"

bool RoulletItemHistoryView::FillData(CasinoVi& vi)
{
    // The point is changed in the caller's own record, so a zero keeps 2 after the call.
    if (vi.mainPot == 0)
        vi.point = 2;
    if (!image || !txtNumber || vi.point < 0 || vi.point >= spriteVis.size()) {
        qCCritical(lcTable).noquote() << QStringLiteral("RoulletItemHistoryView FillData: no colour for point %1 ")
                                             .arg(vi.point);
        return false;
    }
    image->setProperty("color", spriteVis[vi.point]);
    txtNumber->setText(QString::number(vi.mainPot));
    return true;
}
