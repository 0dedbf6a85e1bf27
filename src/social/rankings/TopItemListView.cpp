/*
 * Controls which parts of a ranking row are visible and what they show. created hides the optional
 * parts, and the board then reveals them through showParts or the static setters. Those setters do
 * nothing for a null row, a missing part or an index outside the pictures given. A tap reaches
 * ShowPlayer, which needs player to be set.
 */
#include "TopItemListView.h"

#include "PopupManager.h"
#include "menu/PopupUserProfile.h"

void TopItemListView::created()
{
    for (QQuickItem* part : {avatar.data(), static_cast<QQuickItem*>(tileName.data()), static_cast<QQuickItem*>(rank.data())})
        if (part)
            part->setVisible(false);
    if (iconTop)
        iconTop->setVisible(false);
}

void TopItemListView::showParts()
{
    // iconTop is left out: its medal appears through SetIconTop, so a row without one stays plain.
    for (QQuickItem* part : {avatar.data(), static_cast<QQuickItem*>(tileName.data()), static_cast<QQuickItem*>(rank.data())})
        if (part)
            part->setVisible(true);
}

void TopItemListView::SetRank(TopItemListView* row, const QString& text)
{
    if (!row || !row->rank)
        return;
    row->rank->setText(text);
    row->rank->setVisible(true);
}

void TopItemListView::SetIconTop(TopItemListView* row, int i)
{
    if (!row || !row->iconTop || i < 0 || i >= row->sprites.size())
        return;
    row->iconTop->setSource(row->sprites[i]);
    row->iconTop->setVisible(true);
}

void TopItemListView::SetBackgroundTop(TopItemListView* row, int i)
{
    if (!row || !row->background || i < 0 || i >= row->bgSprites.size())
        return;
    row->background->setSource(row->bgSprites[i]);
    row->background->setVisible(true);
}

void TopItemListView::SetAvatarOffset(TopItemListView* row, double offset)
{
    // The offset is added to the present position, so two calls with 10 move the avatar by 20.
    if (row && row->avatar)
        row->avatar->setY(row->avatar->y() + offset);
}

void TopItemListView::setRowShown(bool shown)
{
    // The parent is the whole row; the widget itself stands in when it has none.
    QQuickItem* row = parentItem() ? parentItem() : this;
    row->setVisible(shown);
}

bool TopItemListView::rowShown() const
{
    const QQuickItem* row = parentItem() ? parentItem() : this;
    // Qt reports effective visibility here: a shown row still reads false while an ancestor is
    // hidden.
    return row->isVisible();
}

void TopItemListView::ShowPlayer()
{
    Popups::PopupManager* popups = Popups::PopupManager::instance();
    auto* popup = popups && player ? qobject_cast<Popups::MainMenu::PopupUserProfile*>(
                                         popups->GetPopupByName(Enums::Popup::UserProfile))
                                   : nullptr;
    if (!popup)
        return;
    popup->Setup({.UserData = player});
    popups->Display(popup);
}
