// A match at a card table: its start and deal, each turn, a pass, the plays
// laid on the board, and what every end of a match shares.
#include "CardGameManager.h"

#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "PlayerView.h"
#include "UILogView.h"
#include "UIManager.h"
#include "UIToast.h"
#include "ZODIR.h"

#include "Looks.h"

namespace {
// Hidden together when a match opens. The matching list of flags is sized from this one, so a name
// added here needs no second edit.
const QStringList beforeTheMatch{QStringLiteral("ready_btn"), QStringLiteral("unready_btn"),
                                 QStringLiteral("start_btn"), QStringLiteral("invite_btn")};
constexpr double playFlight = 0.5;
// Used both to measure a play's width and to step from card to card. The two must agree, or the
// play drifts off centre.
constexpr double playSpacing = 0.5;
/// The full length of a turn's ring.
constexpr float turnRing = 30;

}  // namespace

// The buttons are touched only when the payload could be read and the table is poker;
// finishOnStartMatch() runs in either case.
void CardGameManager::Instance_OnStartMatch(const QByteArray& payLoadBytes)
{
    if (openMatch(payLoadBytes, true) && PlaceState::lobbyId() == LobbyId::POKER)
        IGUIM::SetAllButtons(false, {});
    IGUIM::finishOnStartMatch();
}

// Gives nullopt when there is no client or the payload can't be decoded. The countdown, sound,
// buttons and room flag come before the decoding, so they are done even then; the deal is not.
// `marksStarted` governs only PlaceState's flag, not the room's own.
std::optional<TurnData> CardGameManager::openMatch(const QByteArray& payLoadBytes, bool marksStarted)
{
    IGUIM::hideCountdownStartMatch();
    if (marksStarted)
        PlaceState::isGameStarted = true;
    UIManager::PlaySound(QStringLiteral("deal_13"));
    IGUIM::SetButtonsActive(beforeTheMatch, QList<bool>(beforeTheMatch.size(), false));
    if (const std::shared_ptr<RoomInfo> room = IGUIM::GetRoomData())
        room->started = true;
    // Instance_OnEndMatch reads this flag, so a wish to leave from before this match must not
    // carry over to its end.
    PlaceState::autoLeaveRoom = false;
    WarpClient* client = WarpClient::wc;
    const std::optional<TurnData> data =
        client ? KivoMessagePack::DeserializeObject<TurnData>(payLoadBytes, WarpContentTypeCode::MESSAGE_PACK,
                                                              client->feedback())
               : std::nullopt;
    if (!data)
        return std::nullopt;
    IGUIM::UpdateRoomState(CardRoomState::PLAY, 3);
    // The last match's actions are over before its first card.
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (PlayerView* seat : *seats)
            if (seat)
                seat->SetStatus(QString());
    StartMatch(data->cards, false);
    // A user id of 0 counts as no user record, and the properties are then taken from the turn
    // data itself.
    if (ZODIR::me)
        ZODIR::me->properties = data->user.id != 0 ? data->user.properties : data->properties;
    return data;
}

void CardGameManager::Instance_OnSetTurn(const TurnData& data)
{
    UILogView::Log(QStringLiteral("set turn - userId: ") + QString::number(data.userId));
    // The cards are handed back before the list is cleared, since the list is what finds them
    // here.
    if (data.newTurn) {
        for (Card* card : std::as_const(cardsOnBoard))
            giveBack(card);
        cardsOnBoard.clear();
        lastSubmitCards.clear();
    }
    // A new series clears the passes; the ring moves to the mover.
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
            if (!seat.value())
                continue;
            if (data.newTurn)
                seat.value()->SetStatus(QString());
            // Called for each seat, not just the mover's, so that the previous mover is told its
            // turn is over.
            seat.value()->SetTurn(seat.key() == data.userId, interval, turnRing);
        }
    const bool mine = ZODIR::me && data.userId == ZODIR::me->id;
    QStringList shown;
    if (mine)
        shown.append(QStringLiteral("submit_btn"));
    // Whoever opens a series must play, so pass is offered only when following. On the player's
    // own turn a new series shows submit alone, a running one submit and pass; on another's turn
    // neither shows.
    if (mine && !data.newTurn)
        shown.append(QStringLiteral("pass_btn"));
    IGUIM::SetAllButtons(false, shown);
}

void CardGameManager::Instance_OnPassTurn(const TurnData& data)
{
    UIManager::PlaySound(QStringLiteral("pass"));
    UILogView::Log(QStringLiteral("pass turn - userId: ") + QString::number(data.userId));
    // Only the player's own pass lowers the cards they had picked; another's pass leaves the
    // selection as it is.
    if (ZODIR::me && data.userId == ZODIR::me->id)
        for (Card* card : std::as_const(cardsOnHand)) {
            if (tester)
                UILogView::Log(QStringLiteral("cardsOnHand.Keys: ") + card->cardData.ToString(), true);
            card->SetSelected(false);
        }
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    // At the XIDACH table a pass means standing on the hand, so the seat shows other words there.
    if (PlayerView* seat = seats ? seats->value(data.userId) : nullptr)
        seat->SetStatus(PlaceState::lobbyId() == LobbyId::XIDACH ? QStringLiteral("Dằn bài") : QStringLiteral("Bỏ lượt"));
}

// Lays one play in a slightly random row. A card found in the player's hand moves from there;
// otherwise it is taken at the mover's seat, and with no seat either it is skipped.
void CardGameManager::Instance_OnSubmitTurn(const TurnData& data)
{
    const PlayRow row = playRow();
    const double y = row.middle + Looks::uniform(-row.scatter, row.scatter);
    const double d = Looks::uniform(-0.5, 0.5);
    const qsizetype n = data.cards.size();
    const double a = CalculateSizeOfCards(static_cast<int>(n), playSpacing, {0, -1}, cardOnBoardScale).width();
    // A sorted copy, because the notice is const and the cards are placed from left to right in
    // this order.
    QList<CardData> play = data.cards;
    sortByOrderKey(play);
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    PlayerView* seat = seats ? seats->value(data.userId) : nullptr;
    for (qsizetype k = 0; k < n; ++k) {
        const QString key = play[k].ToString();
        Card* card = nullptr;
        // The take removes the card from the hand at once, so the reordering that follows closes
        // the gap without it.
        if (Card* own = cardsOnHand.take(key)) {
            card = own;
            ReorderCardOnHand();
        } else if (seat) {
            // A card that can't be had is passed over, but its place in the row stays empty
            // because positions count from k.
            card = takeCard(play[k], seat->Position());
            if (!card)
                continue;
            card->setWorldScale(cardOnHandScale);
            if (countsCards())
                seat->SetRemainCard(data.remainCardCount);
        } else {
            continue;
        }
        // Off the hand it no longer sits raised or answers a tap.
        card->SetSelected(false);
        card->canTouch = false;
        AddCardToBoard(card);
        // Read after the card has joined the board, so later cards get higher orders: with five on
        // the board the order is 5 - 200 = -195.
        card->SetSortingOrder(static_cast<int>(cardsOnBoard.size()) - 200);
        const double angle = Looks::uniform(-15, 15);
        // The subtraction centres the row around d. With d at 0 and a width of 2, three cards land
        // at -0.5, 0 and 0.5.
        card->DoAnimate(playFlight, 0, {d + k * playSpacing - (a * 0.5 - 0.5), y}, angle, cardOnBoardScale);
        if (!card->property("isUp").toBool())
            card->SetFlip(true, 10);
    }
}

std::optional<CardEndMatchData> CardGameManager::endOfMatch(const QByteArray& payLoadBytes) const
{
    WarpClient* client = WarpClient::wc;
    std::optional<CardEndMatchData> data =
        client ? KivoMessagePack::DeserializeObject<CardEndMatchData>(payLoadBytes, WarpContentTypeCode::MESSAGE_PACK,
                                                                      client->feedback())
               : std::nullopt;
    // metaObject() is virtual, so the log names the actual table controller rather than this base.
    if (!data)
        qCCritical(lcTable).noquote() << metaObject()->className() + QStringLiteral(" - Instance_OnEndMatch: data is null");
    return data;
}

// The payload is left unnamed because nothing here depends on the result.
void CardGameManager::Instance_OnEndMatch(const QByteArray&)
{
    PlaceState::isGameStarted = false;
    UIManager::PlaySound(QStringLiteral("winchip"));
    if (const std::shared_ptr<RoomInfo> room = IGUIM::GetRoomData())
        room->started = false;
    IGUIM* table = IGUIM::instance();
    if (PlaceState::autoLeaveRoom && table) {
        UIToast::ShowLoading(QString());
        // The table may be destroyed during the second's wait; the QPointer then reads null and
        // the click is skipped.
        QPointer<IGUIM> leaving(table);
        invoke(QStringLiteral("leaveAfterMatch"), Seconds(1), [leaving] {
            if (leaving)
                leaving->BackBtn_Click();
        });
    }
}

void CardGameManager::checkAttachCard() { UILogView::Log(QStringLiteral("Bạn đang không chơi phỏm")); }
