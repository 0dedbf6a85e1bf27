/*
 * Gathers pictures, pages and sprites at each enable and then selects the stored index. A
 * selection has two halves joined by `last`: Close_Image_changeSprite restores the picture at
 * `last`, then ActiveSelect switches the pages, marks the new picture and moves `last`. Calling
 * them the other way round would restore the tab just chosen.
 */
#include "managerTab.h"

void managerTab::activated()
{
    createInfo();
    TabIndex(index);
}

void managerTab::createInfo()
{
    // Pictures come first, because the sprite step reads its sources from `listImage`.
    GetListImageTab();
    GetListTabs();
    GetListSpriteTabIndex();
}

void managerTab::GetListImageTab()
{
    if (!autoGetChildImageTab || !parentItem())
        return;
    // Taken afresh at each enable, so a bar shown again keeps one entry a tab.
    listImage.clear();
    for (QQuickItem* child : parentItem()->childItems())
        if (auto* picture = qobject_cast<Picture*>(child))
            listImage.append(picture);
}

void managerTab::GetListTabs()
{
    if (!autoGetChildTabList || !folderTabs)
        return;
    listTabs = folderTabs->childItems();
}

void managerTab::GetListSpriteTabIndex()
{
    // Only the first collection sees every tab in its own sprite; later ones would take a chosen sprite for one.
    if (listSpriteTabIndex.isEmpty() || !listSpriteData.isEmpty())
        return;
    for (Picture* picture : std::as_const(listImage))
        if (picture && !picture->source().isEmpty())
            listSpriteData.append(picture->source());
}

void managerTab::TabIndex(int i)
{
    index = i;
    if (!listImage.isEmpty())
        Close_Image_changeSprite();
    ActiveSelect(i);
}

void managerTab::TabSelect()
{
    Close_Image_changeSprite();
    ActiveSelect(index);
}

void managerTab::ActiveNext()
{
    if (listSpriteData.isEmpty())
        return;
    // The number of own sprites sets the limit: with three and `index` at 2, min(3, 2) stays at 2,
    // so the last tab is selected again and does not wrap.
    index = std::max(0, std::min(index + 1, int(listSpriteData.size()) - 1));
    Close_Image_changeSprite();
    ActiveSelect(index);
}

void managerTab::ActiveLast()
{
    index = std::max(index - 1, 0);
    Close_Image_changeSprite();
    ActiveSelect(index);
}

void managerTab::Close_Image_changeSprite()
{
    Picture* before = image(last);
    if (!before)
        return;
    before->setColor(Qt::white);
    // Without chosen sprites no own sprites are collected, and only the colour is put back.
    if (last < listSpriteData.size())
        before->setSource(listSpriteData[last]);
}

void managerTab::ActiveSelect(int i)
{
    ControlStatusOBJ(i);
    if (Picture* chosen = image(i)) {
        chosen->setVisible(true);
        chosen->setColor(color);
        if (i < listSpriteTabIndex.size())
            chosen->setSource(listSpriteTabIndex[i]);
    }
    // Moved only now, since ControlStatusOBJ needs the old value to hide the former page.
    last = i;
    emit tabsChanged();
}

void managerTab::ControlStatusOBJ(int i)
{
    if (listTabs.isEmpty())
        return;
    // Hiding comes before showing, so selecting the same tab again leaves its page visible.
    if (QQuickItem* before = page(last))
        before->setVisible(false);
    if (QQuickItem* chosen = page(i))
        chosen->setVisible(true);
}
