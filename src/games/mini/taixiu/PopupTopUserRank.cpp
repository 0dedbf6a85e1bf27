/*
 * Asks the server for the top players and turns one of its three lists into rows of text.
 * Activation first listens for the reply and then sends the request, if the popup is already
 * marked as shown. A reply with rows is kept whole, so FillDataToUI can change tabs from the
 * stored copy without asking again. Open and Close only flip the shown flag and signal it.
 */
#include "PopupTopUserRank.h"

#include "AppUtils.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

void PopupTopUserRank::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnListUserTopRankTaiXiu,
                    [this](const std::shared_ptr<ModelData<UserTopRankData>>& reply, const auto&) {
                        if (reply)
                            OnTopRank(*reply);
                    });
    if (m_shown)
        GetListUserTopRank();
}

void PopupTopUserRank::Open()
{
    m_shown = true;
    emit shownChanged();
}

void PopupTopUserRank::Close()
{
    m_shown = false;
    emit shownChanged();
}

void PopupTopUserRank::GetListUserTopRank() { WarpRequest::GetListTopUserRank(); }

void PopupTopUserRank::OnTopRank(const ModelData<UserTopRankData>& reply)
{
    const bool hasData = !reply.data.day.isEmpty() || !reply.data.week.isEmpty() || !reply.data.month.isEmpty();
    // A reply with three empty lists leaves the earlier rows standing; its message is shown only
    // when the request failed.
    if (!hasData) {
        if (!reply.success)
            ZODIR::ShowMessage({.TitleText = QStringLiteral("Thông Báo"), .ContentText = reply.message});
        return;
    }
    m_data = reply;
    // The tab last chosen stays chosen when new data comes.
    FillDataToUI(m_tab);
}

void PopupTopUserRank::FillDataToUI(int type)
{
    const QList<UserTopRankTX>* list = type == 0   ? &m_data.data.day
                                       : type == 1 ? &m_data.data.week
                                       : type == 2 ? &m_data.data.month
                                                   : nullptr;
    if (!list)
        return;
    m_tab = type;
    m_rows.clear();
    for (qsizetype i = 0; i < list->size(); ++i)
        m_rows.append(QStringList{QString::number(i + 1), list->at(i).displayName,
                                  AppUtils::FormatStringByComma(list->at(i).amount)});
    emit changed();
}
