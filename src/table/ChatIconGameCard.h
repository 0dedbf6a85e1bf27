#pragma once
#include "Component.h"
#include "Lifetime.h"
#include "SingletonComponent.h"
#include "SocialRecords.h"

/// The card table's chat relay: it sends the player's emoticons, and puts the
/// others' emoticons and table texts on their seats while the table's chat
/// is switched on.
class ChatIconGameCard : public SingletonComponent, public SingletonInstance<ChatIconGameCard> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SingletonComponent::SingletonComponent;

    /// Sends emoticon `iconSend` to the table.
    Q_INVOKABLE void sendIcon(int iconSend);
    /// The chat's switch: off, nothing reaches the seats through the relay.
    void ToggleChat(bool toggle);
    void OnIconChatGameCardDone(const DataIcon* data);
    void OnTextChatGameCardDone(const RootChatData* data);

protected:
    void awake() override;
    void activated() override { AddListener(); }
    void deactivated() override { RemoveLister(); }

private:
    void AddListener();
    void RemoveLister();
    /// The two notices' subscriptions, ended by either switch.
    Lifetime m_listening;
};
