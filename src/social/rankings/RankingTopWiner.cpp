/*
 * Lists the winners anew each time the panel is shown, using two coroutines. activated connects to
 * the reply and starts askLater, which waits timeOpenList seconds before the request goes out. The
 * first usable reply starts buildRows, and deactivated empties the list so that the next showing
 * can load again.
 */
#include "RankingTopWiner.h"

#include "AppUtils.h"
#include "ManagerUIViewButton.h"
#include "RankingRows.h"
#include "WarpClient.h"
#include "WarpRequest.h"

void RankingTopWiner::activated()
{
    if (loading)
        loading->setVisible(true);
    // Connected before the request is started, so that the reply finds a listener.
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnGetTopWinerDone,
                    [this](const std::shared_ptr<TopWiner>& reply, const std::function<void()>&) {
                        OnGetTopWinerDone(reply);
                    });
    start(askLater());
}

void RankingTopWiner::deactivated()
{
    if (uiListView)
        uiListView->ClearList();
    listItemView.clear();
    m_building = false;
    if (loading)
        loading->setVisible(true);
    emit rowsChanged();
}

Routine RankingTopWiner::askLater()
{
    co_await wait(Seconds(timeOpenList));
    if (ManagerUIViewButton* buttons = ManagerUIViewButton::instance())
        buttons->OpenTopWiner();
    else
        WarpRequest::GetTopWiner();
}

void RankingTopWiner::OnGetTopWinerDone(const std::shared_ptr<TopWiner>& topWiner)
{
    // A list is shown once a showing: a later reply would only repeat it.
    if (!topWiner || m_building || !listItemView.isEmpty())
        return;
    // Rows arrive only on later frames, so listItemView is still empty at first; this flag keeps a
    // second reply from starting another build meanwhile.
    m_building = true;
    start(buildRows(topWiner->data));
    if (loading)
        loading->setVisible(false);
}

// The list is taken by value because the coroutine outlives the call: it needs its own copy across
// the frames.
Routine RankingTopWiner::buildRows(QList<InfoWiner> winners)
{
    const qsizetype rows = RankingRows::rowsToBuild(winners.size(), maxItem);
    for (qsizetype i = 0; i < rows; ++i) {
        co_await nextFrame();
        // Looked up again after each wait, as the list view may be destroyed between frames and
        // the QPointer then reads null.
        QQuickItem* item = uiListView ? uiListView->GetDetailView() : nullptr;
        auto* row = item ? item->findChild<TopItemListView*>() : nullptr;
        if (!row)
            break;
        row->tileName->setText(winners[i].user_name);
        // The row starts with its name hidden; a winner's list shows whose gains they are.
        row->tileName->setVisible(true);
        row->amount->setText(AppUtils::FormatStringByComma(winners[i].total_gold));
        listItemView.append(row);
        emit rowsChanged();
    }
    m_building = false;
}
