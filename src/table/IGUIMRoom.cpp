// What the card table's view keeps of its room: the seats as a board, the
// chat box and its switch, the rules of the game and the table's end.
#include "BuildWarpHelper.h"
#include "CardGameManager.h"
#include "EventManager.h"
#include "GameRules.h"
#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "PopupManager.h"
#include "RequestRecords.h"
#include "SettingsStore.h"
#include "ZODIR.h"
#include "menu/PopupTermOfUse.h"

namespace {
constexpr auto chatStateKey = "chatState";
}  // namespace

void IGUIM::ResetBoard()
{
    for (PlayerView* seat : std::as_const(playersOnBoard))
        if (seat)
            seat->Reset();
}

void IGUIM::ClearBoard(const QList<int>& listPlayer)
{
    for (const int index : listPlayer) {
        PlayerView* seat = players.value(index);
        if (!seat)
            continue;
        if (const qint32 id = seat->userData()->id; id > 0)
            playersOnBoard.remove(id);
        seat->FillData(nullptr, false);
    }
}

// The chat box

void IGUIM::followChatSwitch()
{
    // The box's line goes out when the player ends his edit.
    if (m_inputTextChat)
        m_inputTextChat->endEdit.subscribe(life(), [this](const QString& text) { SendTextChat(text); });
    EventManager::Instance().OnToggleChat.subscribe(life(), [this](bool toggle) { ToggleChat(toggle); });
    const SettingsStore* store = ZODIR::services().settings;
    ToggleChat(!store || store->getInt(QLatin1String(chatStateKey), 1) == 1);
}

void IGUIM::ToggleChat(bool toggle)
{
    if (!m_btnChatText && !m_btnChatEmo)
        return;
    if (m_inputTextChat)
        m_inputTextChat->setInteractable(toggle);
    for (Button* button : {m_btnChatText.data(), m_btnChatEmo.data()})
        if (button)
            button->setInteractable(toggle);
}

void IGUIM::SendTextChat(const QString& message)
{
    if (message.isEmpty())
        return;
    if (m_inputTextChat)
        m_inputTextChat->setText(QString());
    if (m_chatText)
        m_chatText->setVisible(true);
    const qint32 roomId = PlaceState::currentRoom ? PlaceState::currentRoom->room.id : 0;
    // Once for the table's chat, once for the bubble over the own seat.
    BuildWarpHelper::SendChat(roomId, message, 1, QString(), {});
    if (WarpClient* client = WarpClient::wc)
        client->Send(WarpRequestTypeCode::EMOTION, WarpNotifyTypeCode::CHAT_NOTIFICATION,
                     KivoMessagePack::SerializeObject(roomRequest{.type = 1, .roomId = roomId, .message = message}));
}

// The rules and the end

bool IGUIM::hasGameRules() const { return GameRules::of(PlaceState::lobbyId()).has_value(); }

void IGUIM::showGameRules()
{
    const std::optional<QString> rules = GameRules::of(PlaceState::lobbyId());
    Popups::PopupManager* popups = Popups::PopupManager::instance();
    auto* popup = rules && popups ? qobject_cast<Popups::MainMenu::PopupTermOfUse*>(
                                        popups->GetPopupByName(Enums::Popup::TermOfUse))
                                  : nullptr;
    if (!popup)
        return;
    Popups::MainMenu::ViewModel::PopupTermOfUseViewModel vm;
    vm.Title = QStringLiteral("Luật Chơi");
    vm.FirstBumpTerm = *rules;
    vm.SecondBumpTerm.clear();
    popup->Setup(std::move(vm));
    popups->Display(popup);
}

void IGUIM::OnHideCompleted()
{
    if (gameManager)
        gameManager->deleteLater();
}
