#include "BangTrumVand.h"

#include "AvatarView.h"
#include "RankingRows.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

void BangTrumVand::created()
{
    if (!s_instance) {
        s_instance = this;
        RankingBoard::instance = this;
    }
}

void BangTrumVand::destroying()
{
    if (s_instance == this) {
        s_instance = nullptr;
        RankingBoard::instance = nullptr;
    }
}

void BangTrumVand::started()
{
    m_userIndex = -1;
    isLoadTrumVandDone = false;
    WarpRequest::ListBangTrumVand();
    if (m_scrollRect)
        connect(m_scrollRect, &ScrollView::positionChanged, this, &BangTrumVand::OnScroll);
}

void BangTrumVand::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnGetTopRankDone, [this](const std::shared_ptr<BaseTopRank>& reply, const std::function<void()>&) {
            if (reply)
                OnGetTrumVandDone(*reply);
        });
    // A reload the shell asked for while the board was hidden went unheard: the board asks again.
    if (hasStarted() && loading && loading->isVisible())
        WarpRequest::ListBangTrumVand();
}

void BangTrumVand::reloadBangTrumVand()
{
    if (loading)
        loading->setVisible(true);
    WarpRequest::ListBangTrumVand();
}

void BangTrumVand::Reset()
{
    if (ZODIR* shell = ZODIR::instance())
        shell->currentLobbyId = LobbyId::NONE;
}

double BangTrumVand::listY() const
{
    QQuickItem* flickable = m_scrollRect ? m_scrollRect->flickable() : nullptr;
    return flickable ? flickable->property("contentY").toDouble() : 0;
}

void BangTrumVand::OnGetTrumVandDone(const BaseTopRank& trumVand)
{
    if (!RankingRows::takes(trumVand, RankingRows::topPlayersKind))
        return;
    if (loading)
        loading->setVisible(false);
    m_trumVand = trumVand;
    if (uiListView)
        uiListView->ClearList();
    listItemView.clear();
    emit rowsChanged();
    m_userIndex = RankingRows::userIndexOf(m_trumVand.data.users, ZODIR::me ? ZODIR::me->id : 0);
    start(buildRows());
}

Routine BangTrumVand::buildRows()
{
    if (canvasGroup)
        canvasGroup->setOpacity(0);
    if (loading)
        loading->setVisible(true);
    const QList<BaseTopRankUsers> users = m_trumVand.data.users;
    const qsizetype rows = RankingRows::rowsToBuild(users.size(), maxItem);
    for (qsizetype i = 0; i < rows; ++i) {
        co_await nextFrame();
        QQuickItem* item = uiListView ? uiListView->GetDetailView() : nullptr;
        auto* row = item ? item->findChild<TopItemListView*>() : nullptr;
        if (!row && item)
            row = qobject_cast<TopItemListView*>(item);
        if (!row)
            break;
        const BaseTopRankUsers& user = users[i];
        row->tileName->setText(user.fullname);
        row->player = std::make_shared<UserData>();
        row->player->id = static_cast<qint32>(user.userId);
        row->player->displayName = user.fullname;
        row->player->avatar = user.avatar;
        row->amount->setText(RankingRows::boardAmount(user.totalGold));
        row->icon->setSource(AvatarView::avatarPicture(RankingRows::avatarOf(user.avatar)));
        listItemView.append(row);
        TopItemListView::SetRank(row, QString::number(static_cast<qint64>(user.position)));
        row->showParts();
        if (i < 3) {
            TopItemListView::SetIconTop(row, int(i));
            TopItemListView::SetBackgroundTop(row, int(i));
            TopItemListView::SetAvatarOffset(row, 3);
            row->rank->setVisible(false);
        }
        emit rowsChanged();
    }
    SetTrumVandMe(m_trumVand.data.userRank);
    if (canvasGroup)
        canvasGroup->setOpacity(1);
    if (uiListView)
        uiListView->ScrollVerticalToTop();
    if (loading)
        loading->setVisible(false);
    OnScroll();
    start(allowPullLater());
}

Routine BangTrumVand::allowPullLater()
{
    co_await wait(pullRest);
    isLoadTrumVandDone = true;
}

void BangTrumVand::SetTrumVandMe(double userRank)
{
    if (!TrumVandMe)
        return;
    TrumVandMe->setRowShown(true);
    TrumVandMe->showParts();
    const std::shared_ptr<UserData> me = ZODIR::me;
    TrumVandMe->icon->setSource(AvatarView::avatarPicture(me ? AvatarView::avatarNumber(me->avatar) : 0));
    TrumVandMe->tileName->setText(me ? me->displayName : QString());
    TrumVandMe->player = me;
    TrumVandMe->rank->setText(QString::number(static_cast<qint64>(userRank)));
}

void BangTrumVand::OnScroll()
{
    const double a = listY();
    if (a < RankingRows::pullToReload && isLoadTrumVandDone) {
        isLoadTrumVandDone = false;
        reloadBangTrumVand();
        return;
    }
    if (TrumVandMe)
        TrumVandMe->setRowShown(RankingRows::ownRowShown(
            m_userIndex, RankingRows::firstRowInView(a, m_itemHeight), DISPLAY_ITEM_COUNT));
}
