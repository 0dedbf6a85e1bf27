#include "PopulateIAPItems.h"

#include "Engine.h"
#include "IAPView_Item.h"
#include "ManageUIInteract.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace {
template <typename T>
T* named(QQuickItem* in, const char* name)
{
    return in ? in->findChild<T*>(QLatin1String(name)) : nullptr;
}
}  // namespace

void PopulateIAPItems::started()
{
    if (!itemTemplate || !parentItem())
        return;
    for (int i = 1; i <= numberToCreate; ++i) {
        QQuickItem* copy = engine().instantiate(*itemTemplate, parentItem());
        if (!copy)
            return;
        if (auto* item = qobject_cast<IAPView_Item*>(copy)) {
            item->number = i;
            emit item->numberChanged();
        }
        // Each pack's texts are looked up in its own copy, never in a pack made before it.
        if (auto* price = named<Label>(copy, "header_text"))
            price->setText(priceText(i));
        if (auto* xu = named<Label>(copy, "Text_XU"))
            xu->setText(xuText(i));
        if (auto* vouchers = named<Label>(copy, "Text_Voucher"))
            vouchers->setText(voucherText(i));
        if (auto* badge = named<Picture>(copy, "Voucher_Button"))
            badge->setSource(ManageUIInteract::builtInPicture(QStringLiteral("Payment/IAP_Voucher")));
    }
}

void PopulateIAPItems::Populate()
{
    if (!secondTemplate || !parentItem())
        return;
    for (int i = 0; i < numberToCreate; ++i)
        engine().instantiate(*secondTemplate, parentItem());
}
