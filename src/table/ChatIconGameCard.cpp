/*
 * Relays chat between the server and the seats of the card table. Notices reach the seats through
 * subscriptions that share one lifetime, so renewing it silences both emoticons and texts. Sending
 * an emoticon doesn't depend on that switch.
 */
#include "ChatIconGameCard.h"

#include "EventManager.h"
#include "IGUIM.h"
#include "SettingsStore.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

namespace {
constexpr auto chatShownKey = "chatState";

PlayerView* seatIfLoaded(qint32 userId)
{
    // Gives null when no table is up, when it has no seats, or when the user holds none, and the
    // notice is then dropped.
    const QHash<qint32, PlayerView*>* seats = IGUIM::instance() ? IGUIM::GetPlayersOnBoard() : nullptr;
    return seats ? seats->value(userId) : nullptr;
}
}  // namespace

void ChatIconGameCard::awake()
{
    EventManager::Instance().OnToggleChat.subscribe(life(), [this](bool toggle) { ToggleChat(toggle); });
    // The table opens with the chat as the player last switched it.
    const SettingsStore* store = ZODIR::services().settings;
    // With nothing saved the default of 1 applies, so the chat stays on.
    if (store && store->getInt(QLatin1String(chatShownKey), 1) != 1)
        ToggleChat(false);
}

void ChatIconGameCard::sendIcon(int iconSend) { WarpRequest::SendIconChat(iconSend); }

void ChatIconGameCard::ToggleChat(bool toggle)
{
    RemoveLister();
    if (toggle)
        AddListener();
}

void ChatIconGameCard::AddListener()
{
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    // activated() comes here without RemoveLister(), so the renewal keeps a repeated call from
    // showing each notice twice.
    m_listening.renew();
    client->OnIconChatGameCardDone.subscribe(m_listening, [this](const std::shared_ptr<DataIcon>& data, const WarpClient::Action&) {
        OnIconChatGameCardDone(data.get());
    });
    client->OnChatTextRoom.subscribe(m_listening,
                                     [this](const std::shared_ptr<RootChatData>& data) { OnTextChatGameCardDone(data.get()); });
}

void ChatIconGameCard::RemoveLister() { m_listening.renew(); }

void ChatIconGameCard::OnIconChatGameCardDone(const DataIcon* data)
{
    if (PlayerView* seat = data ? seatIfLoaded(data->from_user) : nullptr)
        seat->SetIconChat(data->icon);
}

void ChatIconGameCard::OnTextChatGameCardDone(const RootChatData* data)
{
    if (PlayerView* seat = data ? seatIfLoaded(data->userId) : nullptr)
        seat->SetTextChat(*data);
}
