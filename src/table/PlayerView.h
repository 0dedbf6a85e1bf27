#pragma once
#include "AvatarView.h"
#include "Component.h"
#include "Enums.h"
#include "PlayerChatView.h"
#include "PlayerMoneyView.h"
#include "cards/CardView.h"
#include "effects/SpriteAnimator.h"

#include <QPointF>
#include <QQmlListProperty>

#include <QPointer>
#include <memory>

/// One seat of a card table: the seated user's avatar with name and money,
/// the owner's mark, the chat's emoticons and speech bubble, and a
/// placeholder while nobody sits there.
class PlayerView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AvatarView* avatarView MEMBER avatarView REQUIRED)
    Q_PROPERTY(PlayerMoneyView* moneyView MEMBER moneyView REQUIRED)
    Q_PROPERTY(PlayerMoneyView* betMoneyView MEMBER betMoneyView)
    Q_PROPERTY(QQuickItem* seat MEMBER seat REQUIRED)
    Q_PROPERTY(QQuickItem* owner MEMBER owner REQUIRED)
    Q_PROPERTY(QQuickItem* iconDefault MEMBER iconDefault)
    Q_PROPERTY(bool isMe MEMBER isMe)
    Q_PROPERTY(CardView* cardView MEMBER cardView)
    /// The sides to which a shown hand's columns (x) and rows (y) grow.
    Q_PROPERTY(QPointF showCardDirection MEMBER showCardDirection)
    /// The emoticon's picture and the animator that plays it there.
    Q_PROPERTY(Picture* iconChat MEMBER iconChat)
    Q_PROPERTY(SpriteAnimator* iconChatAnimator MEMBER iconChatAnimator)
    /// The speech bubble of the seat's chat.
    Q_PROPERTY(PlayerChatView* textChat MEMBER textChat)
    /// Where the player's last action reads, apart from his name (its tag shows while it holds a text); without it the action takes the name's place.
    Q_PROPERTY(Label* statusText MEMBER statusText)
    /// Phỏm: where the seat's discards start their row, and its three meld spots (a scene names them in lower case).
    Q_PROPERTY(QQuickItem* phomRow MEMBER PHOM_submitCardsTransform)
    Q_PROPERTY(QQmlListProperty<QQuickItem> phomMeldSpots READ meldSpotList)
    /// Phỏm: the box the hand shown at the end fills.
    Q_PROPERTY(QQuickItem* phomShown MEMBER phomShownAt)

public:
    using Component::Component;

    /// Seats `user`; none empties the seat and shows its placeholder.
    void FillData(const std::shared_ptr<UserData>& user, bool isEndMatch);
    /// A new hand: the bet goes, the status shows the name again.
    void Reset();
    void SetStatus(const QString& status);
    void SetReady(bool isready);
    /// Whether the seat's user has the turn; the ring over `interval` of `maxInterval` seconds is the avatar's.
    void SetTurn(bool turn, float interval, float maxInterval);
    void SetOwner(bool isOwner);
    void SetBet(qint64 betValue);
    /// Plays emoticon `icon` (1 to 24) over the seat for a while; another number replays the last one given.
    void SetIconChat(int icon);
    static constexpr Seconds emoticonShown{2};
    /// Shows a chat line in the seat's bubble.
    void SetTextChat(const RootChatData& data);
    const std::shared_ptr<UserData>& userData() const { return m_userData; }
    /// The cards the seat's player holds, on its badge; the own seat shows none.
    void SetRemainCard(int value);
    void PlusRemainCard();
    /// Where the seat's plays start from: beside the seat, towards the table.
    QPointF Position() const;
    /// The badge's place on the table, where dealt cards fly.
    QPointF badgePosition() const;

    QPointer<CardView> cardView;
    QPointF showCardDirection{1, -1};
    QPointer<QQuickItem> PHOM_submitCardsTransform;
    QList<QQuickItem*> PHOM_suitesCardsTransform;
    QPointer<QQuickItem> phomShownAt;
    /// The meld spot, 0 to 2, that the seat's next laid meld takes.
    int suiteCount = 0;

    QPointer<AvatarView> avatarView;
    QPointer<PlayerMoneyView> moneyView;
    QPointer<PlayerMoneyView> betMoneyView;
    /// The seat's own object, hidden while it is empty.
    QPointer<QQuickItem> seat;
    QPointer<QQuickItem> owner;
    QPointer<QQuickItem> iconDefault;
    bool isMe = false;
    /// The last turn flag given.
    bool isTurn = false;
    LobbyId playing = LobbyId::NONE;
    QPointer<Picture> iconChat;
    QPointer<SpriteAnimator> iconChatAnimator;
    QPointer<PlayerChatView> textChat;
    QPointer<Label> statusText;

protected:
    /// An emoticon's showing ends with the seat's.
    void deactivated() override;

private:
    Routine showEmoticon();
    QQmlListProperty<QQuickItem> meldSpotList() { return {this, &PHOM_suitesCardsTransform}; }
    std::shared_ptr<UserData> m_userData = std::make_shared<UserData>();
};
