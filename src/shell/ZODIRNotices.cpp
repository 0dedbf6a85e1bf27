#include "GameBase.h"
#include "MailScreens.h"
#include "SampleWebView.h"
#include "ScreenHook.h"
#include "TilteText.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "lobby/LobbyViewListView.h"

using Popups::MainMenu::Model::TilteText;
using Code = WarpResponseResultCode;

// Notices the server sends at any time: general messages, a failed store
// top-up, the daily-login and reward configuration, the mail, the player's
// own profile, the event badge, the slot rooms' jackpots and two link records.

void ZODIR::subscribeNotices()
{
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    client->OnGeneralMessageNotificationDone.subscribe(
        life(), [](const std::shared_ptr<GeneralMessage>& data) { Wc_OnGeneralMessageNotificationDone(data); });
    client->OnIAPTopupDone.subscribe(life(), [](Code status) { Wc_OnIAPTopupDone(status); });
    client->OnGetPromotionConfigureDone.subscribe(
        life(), [](Code status, const std::shared_ptr<PromotionConfig>& data) { Wc_OnGetPromoConfigDone(status, data); });
    client->OnGetConfigDone.subscribe(
        life(), [](Code status, const std::shared_ptr<RootConfig>& data) { Wc_OnGetConfigDone(status, data); });
    client->OnGetMessagesDone.subscribe(
        life(), [](Code status, const QList<Message>& list) { Wc_OnGetMessagesDone(status, list); });
    client->OnGetSystemMessagesDone.subscribe(
        life(), [](Code status, const QList<Message>& list) { Wc_OnGetSystemMessagesDone(status, list); });
    client->OnGetUserInfoDone.subscribe(
        life(), [this](Code status, const std::shared_ptr<RootUserInfo>& data) { Wc_OnGetUserInfoDone(status, data); });
    client->OnActionsInLobbyDone.subscribe(life(),
                                           [](const std::shared_ptr<SlotJacpot>& data) { OnActionsInLobbyDone(data); });
    client->OnLoadWebView.subscribe(life(), [](const std::shared_ptr<UrlWebView>& data, const std::function<void()>& action) {
        Wc_LoadWEbViewDone(data, action);
    });
    client->OnLoadWebViewLostPass.subscribe(
        life(), [](const std::shared_ptr<UrlWebViewLostPass>& data) { Wc_LoadWebViewLostPassDone(data); });
}

void ZODIR::Wc_OnGeneralMessageNotificationDone(const std::shared_ptr<GeneralMessage>& data)
{
    if (!data)
        return;
    ShowMessage({.TitleText = data->title.isEmpty() ? QStringLiteral("Thông báo") : data->title,
                 .ContentText = data->message.isEmpty() ? QStringLiteral("Thông báo từ hệ thống!") : data->message});
}

void ZODIR::Wc_OnIAPTopupDone(Code status)
{
    if (status == Code::SUCCESS)
        return;
    ShowMessage({.TitleText = QString::fromUtf8(TilteText::kThongBao),
                 .ContentText = QStringLiteral("Có lỗi xảy ra trong quá trình nạp %1, vui lòng liên hệ %2 để được hỗ "
                                               "trợ. Chân thành xin lỗi.")
                                    .arg(GameBase::MONEY_CASH.name, GameBase::hotline)});
}

void ZODIR::Wc_OnGetPromoConfigDone(Code status, const std::shared_ptr<PromotionConfig>& data)
{
    if (status != Code::SUCCESS || !data)
        return;
    GameBase::consecutive_days_login = data->data.consecutive_days_login;
    GameBase::days_login = data->data.days_login;
}

void ZODIR::Wc_OnGetConfigDone(Code status, const std::shared_ptr<RootConfig>& data)
{
    if (status != Code::SUCCESS || !data)
        return;
    GameBase::likeReward = static_cast<qint32>(data->data.likeReward);
    GameBase::rateReward = static_cast<qint32>(data->data.rateReward);
}

QList<Message> ZODIR::liteMail(const QList<Message>& list)
{
    QList<Message> kept;
    for (const Message& mail : list)
        if (!(mail.type == 1 && mail.content.toLower().contains(QLatin1String("xu"))))
            kept.append(mail);
    return kept;
}

void ZODIR::Wc_OnGetMessagesDone(Code status, const QList<Message>& list)
{
    MailScreens* screens = MailScreens::live("the mail list");
    if (!screens)
        return;
    // The notice manager keeps every mail; the mailbox popup of the lite version counts no coin mail.
    screens->takeMail(list);
    screens->countMail(static_cast<qint32>(status), GameBase::isLiteVersion ? liteMail(list) : list);
}

void ZODIR::Wc_OnGetSystemMessagesDone(Code status, const QList<Message>& list)
{
    // The system's mail is shown by the mailbox itself when it asks.
    Q_UNUSED(status);
    Q_UNUSED(list);
}

void ZODIR::Wc_OnGetUserInfoDone(Code status, const std::shared_ptr<RootUserInfo>& data)
{
    // Profiles of other players go to the screens that asked for them.
    if (status != Code::SUCCESS || !data || !me || data->user.id != me->id || !meView)
        return;
    meView->FillData(std::make_shared<UserData>(data->user));
}

void ZODIR::showEventBadget(const EventBannerBadget& badge)
{
    MailScreens* screens = MailScreens::live("the event badge");
    if (!screens)
        return;
    if (!badge.current_event.active) {
        screens->hideEventBadget();
        return;
    }
    screens->openEventBanner(badge);
    screens->showEventBannerBadget(1);
}

void ZODIR::OnActionsInLobbyDone(const std::shared_ptr<SlotJacpot>& data)
{
    if (!data)
        return;
    const auto sameRoom = [&data](const RoomSlot& room) { return room.id == data->roomId; };
    auto room = std::find_if(listRoomSlot.begin(), listRoomSlot.end(), sameRoom);
    if (room == listRoomSlot.end()) {
        RoomSlot added;
        added.id = data->roomId;
        listRoomSlot.append(added);
        room = std::prev(listRoomSlot.end());
    }
    room->funds = data->jackpot;
    // The slot lobby's tile shows the largest jackpot of its rooms in place of a table count.
    const auto largest = std::max_element(listRoomSlot.cbegin(), listRoomSlot.cend(), [](const RoomSlot& a, const RoomSlot& b) {
        return a.funds < b.funds;
    });
    for (const QPointer<LobbyView>& tile : std::as_const(LobbyViewListView::listView)) {
        if (!tile || tile->lobbyId() != qint32(LobbyId::SLOT) || !tile->lobbyData())
            continue;
        tile->lobbyData()->tables = largest->funds;
        tile->UpdateStatus();
        break;
    }
}

void ZODIR::Wc_LoadWEbViewDone(const std::shared_ptr<UrlWebView>& data, const std::function<void()>& action)
{
    if (!data)
        return;
    dataWebView = data;
    nCallback = 0;
    if (action)
        action();
}

void ZODIR::Wc_LoadWebViewLostPassDone(const std::shared_ptr<UrlWebViewLostPass>& data)
{
    if (data)
        dataWebViewLostPass = data;
}

void ZODIR::LoadWebViewEvent()
{
    // A banner's link is the server's: only a web page opens, never another scheme.
    if (SampleWebView::webAddress(UrlEvent).isEmpty()) {
        qCWarning(lcShell) << "an event's link that is not a web address is not opened";
        return;
    }
    // The page's frame is made at its first page.
    if (!SampleWebView::instance())
        ScreenMakers::make(QStringLiteral("event_page"));
    SampleWebView* page = SampleWebView::instance();
    if (!page) {
        qCWarning(lcShell) << "no in-app page to open an event in";
        return;
    }
    page->setUrl(UrlEvent);
    page->loadWebiew();
}
