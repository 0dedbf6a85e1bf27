/*
 * Fills a ranking list row by row and decides on scrolling whether the player's own row is shown.
 * Reload only sends a request; Init stores a ranking and calls Display, which clears the list and
 * starts the buildRows routine. Scroll handling stays off until that routine has finished once,
 * and m_isDragEnd, set by an ended drag and consumed in OnScroll, lets a pull ask for a reload.
 */
#include "TopTuanListView.h"

#include "AvatarView.h"
#include "RankingRows.h"
#include "WarpRequest.h"
#include "ZODIR.h"

void TopTuanListView::started()
{
    if (!scrollView)
        return;
    connect(scrollView, &ScrollView::positionChanged, this, &TopTuanListView::OnScroll);
    // The engine's end of a drag: the flickable's own notice.
    if (QQuickItem* flickable = scrollView->flickable())
        connect(flickable, SIGNAL(dragEnded()), this, SLOT(onDragEnded()));
}

void TopTuanListView::activated()
{
    // A list that comes into view loads again; one taken out of its window as the scene goes does not.
    if (window())
        Reload();
}

double TopTuanListView::listY() const
{
    QQuickItem* flickable = scrollView ? scrollView->flickable() : nullptr;
    return flickable ? flickable->property("contentY").toDouble() : 0;
}

void TopTuanListView::setListY(double y)
{
    if (QQuickItem* flickable = scrollView ? scrollView->flickable() : nullptr)
        flickable->setProperty("contentY", y);
}

void TopTuanListView::Reload()
{
    setListY(0);
    WarpRequest::ListTopTuan();
}

void TopTuanDSTuanTruocListView::Reload() { WarpRequest::ListDSTopTuanTruoc(); }

void TopTuanListView::Clear()
{
    if (uiListView)
        uiListView->ClearList();
    m_rows = 0;
    emit rowsChanged();
}

void TopTuanListView::Init(const BaseTopRank& topTuan, int userIndex)
{
    m_topTuan = topTuan;
    m_hasRanking = true;
    m_userIndex = userIndex;
    Display();
}

void TopTuanListView::Display()
{
    Clear();
    if (!m_hasRanking)
        return;
    if (loading)
        loading->setVisible(true);
    start(buildRows());
}

Routine TopTuanListView::buildRows()
{
    if (canvasGroup)
        canvasGroup->setOpacity(0);
    // The routine is suspended between rows and Init can assign m_topTuan in the meantime, so the
    // loop walks its own copy of the users.
    const QList<BaseTopRankUsers> users = m_topTuan.data.users;
    for (const BaseTopRankUsers& user : users) {
        co_await nextFrame();
        QQuickItem* item = uiListView ? uiListView->GetDetailView() : nullptr;
        auto* row = item ? item->findChild<TopTuanRowView*>() : nullptr;
        // Without a row the loop ends early, yet the steps after it still run, so the group
        // becomes opaque again and the loading item goes away.
        if (!row)
            break;
        row->Init({.STT = user.position, .FullName = user.fullname, .Avatar = user.avatar, .SoXuThang = user.totalGold});
        ++m_rows;
        emit rowsChanged();
    }
    SetTopTuanMe(m_topTuan.data.userRank, m_topTuan.data.userGold);
    if (canvasGroup)
        canvasGroup->setOpacity(1);
    if (loading)
        loading->setVisible(false);
    // Lets OnScroll through from now on; the call below then corrects the own row, which
    // SetTopTuanMe may just have made visible, without waiting for a move of the list.
    m_isLoadOnce = true;
    OnScroll();
}

void TopTuanListView::SetTopTuanMe(double userRank, qint64 userGold)
{
    if (!m_topTuanMe)
        return;
    const std::shared_ptr<UserData> me = ZODIR::me;
    m_topTuanMe->Init({.STT = userRank,
                       .FullName = me ? me->displayName : QString(),
                       .Avatar = me ? me->avatar : QString(),
                       .SoXuThang = static_cast<double>(userGold)});
    if (QQuickItem* own = ownItem())
        own->setVisible(true);
}

bool TopTuanListView::ownRowShown() const
{
    const QQuickItem* own = ownItem();
    return own && own->isVisible();
}

void TopTuanListView::OnScroll()
{
    if (!m_isLoadOnce)
        return;
    const double a = listY();
    const int b = RankingRows::firstRowInView(a, m_itemHeight);
    if (a < RankingRows::pullToReload && m_isDragEnd) {
        // Cleared before Reload so that one ended drag asks for one load, however many moves the
        // pull reports below the threshold.
        m_isDragEnd = false;
        Reload();
    }
    if (QQuickItem* own = ownItem())
        own->setVisible(RankingRows::ownRowShown(m_userIndex, b, DISPLAY_ITEM_COUNT));
}
