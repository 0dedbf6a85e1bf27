/*
 * Shows one achievement or mission and handles its two buttons. FillData stores the item and sets
 * the parts. Claim records the item in the owning list's currentData and sends the request; the
 * reply handler compares that record with its own item and, once claimed, has the list drop it and
 * rebuild the rows. GoTo looks up the item's lobby and enters it through its tile, or directly
 * when no tile has it.
 */
#include "AchieItemView.h"

#include "AchieListView.h"
#include "LobbyView.h"
#include "LobbyViewListView.h"
#include "LongConverter.h"
#include "UIToast.h"
#include "SpriteRegistry.h"
#include "UiServices.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "requests/WarpRequest.h"
#include "widgets/Slider.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcAchieRow, "halvex.social.rewards")
/// The lobby whose games' items ask for a notice rather than a game.
constexpr qint32 comingSoonLobby = 31;
}  // namespace

// Zones 25 to 27 borrow another zone's sprite, so 25 draws icon_lobby_7, while 12 keeps its own
// number. Zone 0 passes through unchanged and FillData shows no icon for it.
int AchieItemView::iconZone(int zoneId)
{
    switch (zoneId) {
    case 25: return 7;
    case 26: return 9;
    case 27: return 16;
    default: return zoneId;
    }
}

QString AchieItemView::statusText(const QString& desc)
{
    QString text = desc;
    return text.replace(QStringLiteral("game"), QStringLiteral("trò chơi")).trimmed();
}

void AchieItemView::started()
{
    // The list's type is read at the click rather than here, because the list sets achieListView
    // only after it has created the row.
    if (buttonClaim)
        whileAlive(buttonClaim->clicked, [this] {
            Claim(achieListView && achieListView->type == AchieListView::ACHIEVEMENT);
        });
    if (buttonGo)
        whileAlive(buttonGo->clicked, [this] { GoTo(); });
}

void AchieItemView::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnClaimRewardDone,
                    [this](WarpResponseResultCode status, const auto&) { Wc_OnClaimRewardDone(status); });
}

bool AchieItemView::FillData(const AchieData& item)
{
    // Checked before anything is stored: a false result leaves the row untouched and keeps the
    // list from adding it to listView.
    if (!iconGame || !statusLabel || !statusSlider || !rewardLabel || !rewardImage || !buttonGo || !buttonClaim) {
        qCWarning(lcAchieRow) << "AchieItemView: FillData: the row lacks its parts";
        return false;
    }
    achie = item;
    const int zone = iconZone(item.zoneId);
    iconGame->setVisible(false);
    if (zone != 0)
        if (const SpriteRegistry* sprites = UiServices::get().sprites)
            if (const auto sprite = sprites->sprite(QStringLiteral("icon_lobby_%1").arg(zone))) {
                iconGame->setSource(*sprite);
                iconGame->setVisible(true);
            }
    statusLabel->setText(statusText(item.desc));
    if (Slider* slider = statusSlider->slider) {
        slider->setMaximum(item.target);
        slider->setValue(item.actual);
    }
    if (statusSlider->sliderValue)
        statusSlider->sliderValue->setText(QStringLiteral("%1/%2").arg(item.actual).arg(item.target));
    rewardLabel->setVisible(item.gold > 0);
    rewardImage->setVisible(item.gold > 0);
    if (item.gold > 0)
        rewardLabel->setText(LongConverter::ToFull(item.gold));
    buttonGo->setVisible(item.status == 0);
    buttonClaim->setVisible(item.status != 0);
    return true;
}

void AchieItemView::Claim(bool isAchie)
{
    if (!achieListView)
        return;
    // Must be set before the request goes out, as the reply handler knows its row by this item's
    // id.
    achieListView->currentData = achie;
    UIToast::ShowLoading(QString());
    if (isAchie)
        WarpRequest::ClaimAchievementBonus(achie.id);
    else
        WarpRequest::ClaimDailyQuestBonus(achie.id);
}

void AchieItemView::GoTo()
{
    const auto found = std::find_if(LobbyViewListView::listData.cbegin(), LobbyViewListView::listData.cend(),
                                    [this](const LobbyCatalog::Shared& lobby) { return lobby && lobby->id == achie.zoneId; });
    if (found == LobbyViewListView::listData.cend() || !ZODIR::instance())
        return;
    // Its own shared pointer keeps the lobby alive even if listData changes while the leaving
    // signal is handled.
    const LobbyCatalog::Shared lobby = *found;
    if (lobby->id == comingSoonLobby) {
        UIToast::ShowNotification(lobby->desc + QStringLiteral(" sẽ sớm phát hành trong thời gian gần nhất"));
        return;
    }
    if (achieListView)
        emit achieListView->leaving();
    // The lobby's own tile knows how its game is entered: a room list, a table at once or a mini game.
    for (const QPointer<LobbyView>& tile : LobbyViewListView::listView)
        if (tile && tile->lobbyData() && tile->lobbyData()->id == lobby->id) {
            tile->GoToRooms();
            return;
        }
    ZODIR::showLoadingLobby();
    // Reached only when no tile shows this lobby. The record is shared with listData, so the play
    // mode set here is seen there too.
    lobby->playmode = 0;
    ZODIR::SubLobby(lobby);
}

void AchieItemView::Wc_OnClaimRewardDone(WarpResponseResultCode status)
{
    // The pending id decides which row acts, as other active rows receive the same reply.
    if (!achieListView || !achieListView->currentData || achieListView->currentData->id != achie.id)
        return;
    using Code = WarpResponseResultCode;
    QPointer<AchieListView> list = achieListView;
    // The row goes once the item is claimed, by this reply or an earlier one; a refusal keeps it to try again.
    if (status != Code::SUCCESS && status != Code::ALREADY_CLAIMED) {
        // Ends the pending claim but leaves the item in listData, so its claim button can send it
        // again.
        list->currentData.reset();
        if (status == Code::INVALID_CLAIM_VALUE)
            UIToast::ShowNotification(QStringLiteral("Nhận thưởng thất bại...!"));
        return;  // any other refusal: the list has named it
    }
    buttonClaim->setVisible(false);
    // Rebuilding the rows destroys this one: nothing of it is touched afterwards.
    list->CheckMesToRemove();
    if (status == Code::ALREADY_CLAIMED) {
        UIToast::ShowNotification(QStringLiteral("Bạn đã nhận thưởng...!"));
        return;
    }
    if (ZODIR::me)
        WarpRequest::GetUserInfo(ZODIR::me->id);
    // Raised after CheckMesToRemove, because a rebuild there calls UIToast::Hide.
    UIToast::ShowNotification(QStringLiteral("Nhận thưởng thành công...!"));
}
