/*
 * Loads one of three kinds of reward list and keeps track of its pending claim. Get_Data empties
 * the list and sends the request for its type; the reply handler copies the items into listData
 * and FillData builds rows from them, while the calendar has a reply handler of its own. A row's
 * claim is marked by currentData and a chest's by currLValue, and the reply to the claim clears
 * the mark.
 */
#include "AchieListView.h"

#include "AchieItemView.h"
#include "DailyItemView.h"
#include "LobbyViewListView.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "requests/WarpRequest.h"

#include <QLoggingCategory>
#include <QMetaEnum>

namespace {
Q_LOGGING_CATEGORY(lcAchieList, "halvex.social.rewards")

bool inSoloLobby(const AchieData& item)
{
    return std::any_of(LobbyViewListView::listSoloData.cbegin(), LobbyViewListView::listSoloData.cend(),
                       [&item](const LobbyCatalog::Shared& lobby) { return lobby && lobby->id == item.zoneId; });
}
}  // namespace

void AchieListView::activated()
{
    // The list subscribes before its rows do, so a row's word on a claim replaces the list's.
    if (WarpClient* client = WarpClient::wc) {
        whileActive(client->OnGetUserAchievementDone,
                    [this](WarpResponseResultCode status, const QList<AchieData>& data) {
                        Wc_OnGetUserAchievementDone(status, data);
                    });
        whileActive(client->OnGetCurrentDailyLoginDone, [this](WarpResponseResultCode status, const QJsonValue& data) {
            Wc_OnGetCurrentDailyLoginDone(status, data);
        });
        whileActive(client->OnClaimRewardDone,
                    [this](WarpResponseResultCode status, const auto&) { Wc_OnClaimRewardDone(status); });
    }
    // Sent after the subscriptions above, so the handlers are in place when the reply comes.
    Get_Data(false);
}

void AchieListView::clearRows()
{
    if (uiListView)
        uiListView->ClearList();
    // Emptied before the signal, because count reads these lists and must give 0 when rowsChanged
    // is heard.
    listView.clear();
    listDailyView.clear();
    emit rowsChanged();
}

void AchieListView::Get_Data(bool reload)
{
    // Only achievement and mission rows sit in listView, so a DAILY list loads again on each
    // activation.
    if (!listView.isEmpty() && !reload)
        return;
    UIToast::ShowLoading(QString());
    clearRows();
    listData.clear();
    switch (type) {
    case ACHIEVEMENT: WarpRequest::GetUserAchievement(); break;
    case MISSION: WarpRequest::GetDailyMission(); break;
    case DAILY: WarpRequest::GetCurrentDailyLogin(); break;
    }
}

void AchieListView::Wc_OnGetUserAchievementDone(WarpResponseResultCode status, const QList<AchieData>& data)
{
    if (type == DAILY)
        return;
    if (status != WarpResponseResultCode::SUCCESS) {
        UIToast::Hide();
        return;
    }
    listData.clear();
    for (AchieData item : data) {
        item.achieType = type;
        // Items of solo lobbies are left out, so listData can end up empty even though the reply
        // held items.
        if (!inSoloLobby(item))
            listData.append(item);
    }
    FillData(false);
}

void AchieListView::FillData(bool refill)
{
    if (refill)
        clearRows();
    if (listData.isEmpty()) {
        UIToast::ShowNotification(QStringLiteral("Không có dữ liệu, vui lòng thử lại!"));
        return;
    }
    if (!uiListView)
        return;
    for (qsizetype n = 0; n < listData.size(); ++n) {
        QQuickItem* row = uiListView->GetDetailView();
        auto* view = UIListView::GetUIView<AchieItemView>(row);
        if (!view) {
            qCWarning(lcAchieList) << "FillData: the row has no item view";
            continue;
        }
        // Marks every second row, counted from 0: rows 1, 3 and 5 get the property.
        if (n % 2 == 1)
            row->setProperty("clearBar", true);
        view->achieListView = this;
        if (view->FillData(listData[n]))
            listView.append(view);
    }
    emit rowsChanged();
    UIToast::Hide();
}

void AchieListView::CheckMesToRemove()
{
    if (!currentData)
        return;
    const qint32 id = currentData->id;
    const auto before = listData.size();
    listData.removeIf([id](const AchieData& item) { return item.id == id; });
    currentData.reset();
    // An unchanged size means the item was not in the list, and the rows stay as they are.
    if (listData.size() == before)
        return;
    if (listData.isEmpty()) {
        // The last item claimed: the list is simply empty, no retry asked of the player.
        clearRows();
        UIToast::Hide();
        return;
    }
    // Drops the current rows, the claiming one among them, and builds the rest anew, so the
    // marking of every second row follows the new positions.
    FillData(true);
}

void AchieListView::Wc_OnClaimRewardDone(WarpResponseResultCode status)
{
    using Code = WarpResponseResultCode;
    switch (status) {
    case Code::SUCCESS: break;
    case Code::ALREADY_CLAIMED: UIToast::ShowNotification(QStringLiteral("Bạn đã nhận thưởng")); break;
    case Code::INVALID_CLAIM_VALUE: UIToast::ShowNotification(QStringLiteral("Nhận thưởng thất bại")); break;
    default:
        // Shows the code's name; for a value the enum does not know, valueToKey returns null and
        // the brackets stay empty.
        UIToast::ShowNotification(QStringLiteral("Nhận thưởng thất bại (%1)")
                                      .arg(QString::fromLatin1(
                                          QMetaEnum::fromType<Code>().valueToKey(static_cast<int>(status)))));
        break;
    }
    // Only a pending chest goes further; a claimed achievement or mission is completed by its row.
    if (type != DAILY || !currLValue)
        return;
    // The chest's reply ends its claim: a later success of another kind shows it no more.
    if (status == Code::SUCCESS)
        chestClaimed();
    currLValue.reset();
    currShow.clear();
    currHide.clear();
}
