#include "PlayerView.h"

#include "CardGameManager.h"
#include "IGUIM.h"
#include "ImageSheet.h"
#include "TableSpace.h"
#include "ZODIR.h"

namespace {
/// Poker shows no owner while its table is loaded.
bool ownerShown(bool isOwner) { return isOwner && !(PlaceState::lobbyId() == LobbyId::POKER && IGUIM::instance()); }

/// The lobbies whose seats count the others' cards on a badge.
bool countsCardsHere()
{
    const LobbyId lobby = PlaceState::lobbyId();
    return lobby == LobbyId::TLMNDL || lobby == LobbyId::SAM || lobby == LobbyId::TLMNDL_SOLO;
}

/// What a new record lacks the seat's previous one gives: the name, the picture, the social id, the phone.
void copyDataIfEmpty(UserData& record, const UserData& previous)
{
    if (record.id != previous.id)
        return;
    if (record.displayName.isEmpty())
        record.displayName = previous.displayName;
    if (record.avatar.isEmpty())
        record.avatar = previous.avatar;
    if (record.faceBookId.isEmpty())
        record.faceBookId = previous.faceBookId;
    if (record.mobile.isEmpty())
        record.mobile = previous.mobile;
}
}  // namespace

void PlayerView::FillData(const std::shared_ptr<UserData>& user, bool isEndMatch)
{
    // Who sat here before, gone or replaced, takes what the table showed of him.
    if (const qint32 before = m_userData->id; before != 0 && (!user || user->id != before)) {
        if (IGUIM* table = IGUIM::instance(); table && table->gameManager)
            table->gameManager->clearSeat(before);
        if (statusText)
            SetStatus(QString());
    }
    if (!user) {
        seat->setVisible(false);
        if (iconDefault)
            std::exchange(iconDefault, nullptr)->setVisible(true);
        return;
    }
    copyDataIfEmpty(*user, *m_userData);
    const bool own = ZODIR::me && user->id == ZODIR::me->id;
    seat->setVisible(true);
    if (const ZODIR* shell = ZODIR::instance())
        playing = shell->currentLobbyId;
    if (user != m_userData) {
        avatarView->FillData(user);
        moneyView->FillDataPlayer(user, isEndMatch);
    }
    // Filled, the record holds the balance its seat shows: the shell's is the same.
    if (ZODIR* shell = ZODIR::instance(); own && shell && shell->meView)
        shell->meView->FillMoney(*user);
    m_userData = user;
    owner->setVisible(ownerShown(user->owner));
    if (iconDefault)
        iconDefault->setVisible(false);
    if (!cardView)
        return;
    const bool started = PlaceState::currentRoom && PlaceState::currentRoom->room.started;
    if (!isMe && countsCardsHere() && user->isPlayer && started)
        cardView->UpdateView(cardView->remainCardCount);
    else
        cardView->setVisible(false);
}

void PlayerView::Reset()
{
    if (playing != LobbyId::BACAY)
        SetBet(0);
    SetStatus(QString());
}

void PlayerView::SetStatus(const QString& status)
{
    if (statusText) {
        // The name stays on the plate; the action reads beside it, and none hides its place.
        statusText->setText(status);
        return;
    }
    if (!avatarView->displayName)
        return;
    if (status.isEmpty())
        avatarView->FillDisplayName(*m_userData);
    else
        avatarView->displayName->setText(status);
}

void PlayerView::SetReady(bool) { avatarView->SetReady(true); }

void PlayerView::SetTurn(bool turn, float interval, float maxInterval)
{
    isTurn = turn;
    avatarView->SetTurn(turn, interval, maxInterval);
}

void PlayerView::SetOwner(bool isOwner) { owner->setVisible(ownerShown(isOwner)); }

void PlayerView::SetBet(qint64 betValue)
{
    if (betMoneyView)
        betMoneyView->UpdateBet(betValue);
}

void PlayerView::SetIconChat(int icon)
{
    const ImageSheet* sheet = ImageSheet::Instance();
    if (SpriteClip* clip = sheet ? sheet->emoticon(icon) : nullptr; clip && iconChatAnimator)
        iconChatAnimator->Play(clip);
    start(showEmoticon());
}

// Each emoticon hides two seconds after it showed, also when a newer one shows meanwhile.
Routine PlayerView::showEmoticon()
{
    co_await nextFrame();
    if (iconChat)
        iconChat->setVisible(true);
    co_await wait(emoticonShown);
    if (iconChatAnimator)
        iconChatAnimator->Clear();
    if (iconChat)
        iconChat->setVisible(false);
}

void PlayerView::deactivated()
{
    if (iconChatAnimator)
        iconChatAnimator->Clear();
    if (iconChat)
        iconChat->setVisible(false);
}

void PlayerView::SetTextChat(const RootChatData& data)
{
    if (textChat)
        textChat->FillData(&data);
}

void PlayerView::SetRemainCard(int value)
{
    if (!cardView)
        return;
    cardView->UpdateView(isMe ? 0 : value);
    // Only the games that count cards show the count.
    if (!countsCardsHere())
        cardView->setVisible(false);
}

void PlayerView::PlusRemainCard() { SetRemainCard(cardView ? cardView->remainCardCount + 1 : 0); }

QPointF PlayerView::Position() const
{
    const QPointF at = TableSpace::worldOf(seat ? seat.data() : parentItem());
    const QString name = parentItem() ? parentItem()->objectName() : QString();
    // Towards the table's middle, as the seat's name places it.
    if (name.contains(QLatin1String("left"), Qt::CaseInsensitive))
        return at + QPointF(2, 0);
    if (name.contains(QLatin1String("right"), Qt::CaseInsensitive))
        return at - QPointF(2, 0);
    if (name.contains(QLatin1String("top"), Qt::CaseInsensitive) || name.contains(QLatin1String("across")))
        return at - QPointF(0, 2);
    return at;
}

QPointF PlayerView::badgePosition() const { return TableSpace::worldOf(cardView ? cardView.data() : seat.data()); }
