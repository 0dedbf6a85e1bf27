/*
 * Switches between the three weekly tabs and routes each weekly reply to the list in front. The
 * toggles set m_currentTabIndex and lay out the tab; OnGetTopTuan later reads that index to choose
 * the list. The last weekly reply stays in m_topTuan, where GetUserIndex looks for the player.
 */
#include "TopTuanHeader.h"

#include "RankingRows.h"
#include "WarpClient.h"
#include "ZODIR.h"

void TopTuanHeader::created()
{
    whileAlive(m_toggleTopTuan->valueChanged, [this](bool on, bool) {
        // A toggle also reports being switched off; only the one switched on may change the tab.
        if (!on)
            return;
        m_currentTabIndex = TabIndex::TopTuan;
        m_topTuanListView->Clear();
        EnableTopTuan();
    });
    whileAlive(m_toggleTheLe->valueChanged, [this](bool on, bool) {
        if (!on)
            return;
        m_currentTabIndex = TabIndex::TheLe;
        EnableTheLe();
    });
    whileAlive(m_toggleDSTuanTruoc->valueChanged, [this](bool on, bool) {
        if (!on)
            return;
        m_currentTabIndex = TabIndex::DSTuanTruoc;
        m_topTuanListView->Clear();
        EnableDSTuanTruoc();
    });
    if (WarpClient* client = WarpClient::wc)
        whileAlive(client->OnGetTopRankDone, [this](const std::shared_ptr<BaseTopRank>& reply, const std::function<void()>&) {
            if (reply)
                OnGetTopTuan(*reply);
        });
    // The toggles report changes only, so the opening tab is laid out here, matching the initial
    // m_currentTabIndex.
    EnableTopTuan();
}

void TopTuanHeader::layout(bool thisWeek, bool rules, bool lastWeek)
{
    m_topTuanScrollView->setVisible(thisWeek);
    m_topTuanDSTuanTruocScrollView->setVisible(lastWeek);
    m_topTuanTheLe->setVisible(rules);
    // The own row is hidden on every tab change, so it does not linger from the tab before.
    m_topTuanMe->setVisible(false);
    m_titleHeader->setVisible(!rules);
}

void TopTuanHeader::EnableTopTuan() { layout(true, false, false); }
void TopTuanHeader::EnableTheLe() { layout(false, true, false); }
void TopTuanHeader::EnableDSTuanTruoc() { layout(false, false, true); }

int TopTuanHeader::GetUserIndex() const
{
    return RankingRows::userIndexOf(m_topTuan.data.users, ZODIR::me ? ZODIR::me->id : 0);
}

void TopTuanHeader::OnGetTopTuan(const BaseTopRank& topTuan)
{
    // The top players' board's replies and the error record are not the weekly top's.
    if (!RankingRows::takes(topTuan, RankingRows::weeklyKind))
        return;
    // Stored first, because GetUserIndex searches m_topTuan and would otherwise give the place in
    // the previous ranking. With the rules in front the reply is kept but goes to no list.
    m_topTuan = topTuan;
    if (m_currentTabIndex == TabIndex::TopTuan)
        m_topTuanListView->Init(m_topTuan, GetUserIndex());
    else if (m_currentTabIndex == TabIndex::DSTuanTruoc)
        m_topTuanDSTuanTruocListView->Init(m_topTuan, GetUserIndex());
}
