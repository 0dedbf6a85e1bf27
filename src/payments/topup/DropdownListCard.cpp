/*
 * Copies the owner's strListCard into the drop-down and keeps amountIndex equal to the entry
 * picked. Edits to strListCard reach the list at the next AddListCard().
 */
#include "DropdownListCard.h"

void DropdownListCard::created()
{
    whileAlive(dropdown->changed, [this](int) { OnChangeValue(); });
    // The tap is raised before the list opens, so the layer is set after raiseDelay, 200 ms.
    whileAlive(dropdown->tapped, [this] { invoke(QStringLiteral("CanvasDropdown"), raiseDelay, [this] { CanvasDropdown(); }); });
}

void DropdownListCard::AddListCard()
{
    if (!dropdown)
        return;
    dropdown->clearOptions();
    dropdown->addOptions(strListCard);
    dropdown->refreshShownValue();
    // An empty list selects nothing: the entry of an earlier list must not stand for it.
    const int at = dropdown->value();
    amountIndex = at >= 0 && at < strListCard.size() ? strListCard[at] : QString();
}

void DropdownListCard::OnChangeValue()
{
    const int at = dropdown ? dropdown->value() : -1;
    // With two entries, index 1 gives the second and index 2 gives an empty string.
    amountIndex = at >= 0 && at < strListCard.size() ? strListCard[at] : QString();
    if (actionOnChange)
        actionOnChange();
}

double DropdownListCard::layerOrder(const QString& layer)
{
    return layer == QLatin1String("UI Popup") ? 100 : 0;
}

void DropdownListCard::CanvasDropdown()
{
    if (dropdown && dropdown->list())
        dropdown->list()->setZ(layerOrder(sortingpLayer));
}
