/*
 * Writes the chi names on their labels, hiding and showing each label through its parent plate, or
 * by itself when it has no parent.
 */
#include "CardGameUI.h"

namespace {
void showPlate(Label* label, bool shown)
{
    if (QQuickItem* plate = label->parentItem())
        plate->setVisible(shown);
    else
        label->setVisible(shown);
}
}  // namespace

void CardGameUI::SetChiInfo(const QStringList& chis)
{
    const bool named = chis.size() > 2;
    for (qsizetype i = 0; i < chiInfoTxts.size(); ++i) {
        Label* label = chiInfoTxts[i];
        if (!label)
            continue;
        if (!named) {
            showPlate(label, false);
            label->setText(QString());
            continue;
        }
        // More labels than names: the surplus ones stay as they are.
        if (i >= chis.size())
            continue;
        showPlate(label, !chis[i].isEmpty());
        label->setText(chis[i]);
        label->setColor(GetColorOfChi(chis[i]));
    }
}
