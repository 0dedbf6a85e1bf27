#include "PopulateMenhGiaTheCao.h"

#include "Engine.h"
#include "widgets/Label.h"

void PopulateMenhGiaTheCao::started()
{
    if (!rowTemplate || !parentItem())
        return;
    for (int i = 1; i <= numberToCreate; ++i) {
        QQuickItem* row = engine().instantiate(*rowTemplate, parentItem());
        if (!row)
            return;
        row->setPosition(position());
        // Row i shows i00.000 VND for i.000.000 Xu, as the store's packs do.
        if (auto* amount = row->findChild<Label*>(QStringLiteral("Menhgia")))
            amount->setText(QString::number(i) + QStringLiteral("00.000 VND"));
        if (auto* xu = row->findChild<Label*>(QStringLiteral("SoXu")))
            xu->setText(QString::number(i) + QStringLiteral(".000.000 Xu"));
    }
}
