// The panels of a card table by its mode: the chi labels of the card games,
// the chip games' stake slider, Poker's community cards,
// dealer mark and raise slider, and the two slider handlers.
#include "IGUIM.h"

#include "AvatarView.h"
#include "BuildWarpHelper.h"
#include "CardGameManager.h"
#include "CheckedCoins.h"
#include "Engine.h"
#include "TableSpace.h"
#include "UILogView.h"
#include "UIToast.h"
#include "ZODIR.h"

#include <algorithm>

namespace {
constexpr Seconds dealerFlight{1};
/// How far in from the avatar's box the dealer's mark is centred, as a share of its width.
constexpr double dealerInset = 0.1;
/// The community cards turn as they land.
constexpr double communityFlip = 4;
/// Room bets a raise spans.
constexpr double fewestBets = 1, mostBets = 10;

void connectionTrouble(const char* what)
{
    UILogView::Log(QStringLiteral("IGUIM: ") + QLatin1String(what) + QStringLiteral(" timed out"));
    UIToast::Show(QStringLiteral("Kết nối gặp sự cố, vui lòng thử lại!"), UIToast::ToastType::Warning, 1);
}

// Gives 0 when there is no room, so callers that divide by it must test for that first.
qint64 roomBet(const std::shared_ptr<RoomInfo>& room) { return room ? room->bet : 0; }
}  // namespace

// Either panel may be null, so callers test the result before use.
InGameUI* IGUIM::panel() const
{
    if (gameMode == GameMode::CASINO)
        return casinoGameUI;
    return cardGameUI;
}

// A chip game returns early, so the cover and the chi labels are only touched for the other mode.
void IGUIM::preparePanels()
{
    const LobbyId lobby = PlaceState::lobbyId();
    if (gameMode == GameMode::CASINO) {
        ShowHideSlideBet(lobby == LobbyId::BACAY || lobby == LobbyId::POKER);
        // Only the player's own moves of the stake slider are sent; code that sets it back sends nothing.
        if (casinoGameUI && casinoGameUI->sliderBet && casinoGameUI->sliderBet->slider)
            casinoGameUI->sliderBet->slider->valueChanged.subscribe(life(), [this](double, bool byPlayer) {
                if (byPlayer)
                    BACAY_slider_value_changed();
            });
        return;
    }
    if (fadeCover)
        fadeCover->setVisible(false);
    if (cardGameUI)
        cardGameUI->SetChiInfo({QString()});
}

// Chi labels

void IGUIM::SetChiInfo(const QStringList& chis)
{
    IGUIM* table = IGUIM::instance();
    if (!table) {
        UILogView::Log(QStringLiteral("IGUIM: no card table is loaded for SetChiInfo"));
        return;
    }
    // The cover comes with three labels or more; the single empty label that preparePanels uses
    // leaves it hidden.
    if (table->fadeCover)
        table->fadeCover->setVisible(chis.size() > 2);
    if (table->cardGameUI)
        table->cardGameUI->SetChiInfo(chis);
}

// Poker

void IGUIM::DisableAllCommunityCard()
{
    for (Card* card : std::as_const(CommunityCards)) {
        if (!card)
            continue;
        card->Reset();
        card->UnActiveCard();
        // SetCommunityCard fills a slot only while its cardData.card is 0, so a slot that kept its
        // old card would be passed over in the next deal.
        card->cardData = CardData();
        card->isCommunityCard = true;
    }
    dicCommunityCard = {};
}

void IGUIM::DisableGamePoker()
{
    DisableAllCommunityCard();
    ShowHideSlidePoker(false);
}

// Cards go to slots by index, and a slot already up or holding a card is skipped. With three cards
// lying, a list of four deals only the one at index 3. Cards beyond the last slot are ignored.
void IGUIM::SetCommunityCard(const QList<CardData>& cards, bool isAnim)
{
    // Animated cards fly from the first seat, or from the world's origin when there is none.
    const QPointF dealer = players.isEmpty() || !players.first() ? QPointF() : TableSpace::worldOf(players.first());
    for (qsizetype i = 0; i < cards.size() && i < CommunityCards.size(); ++i) {
        Card* card = CommunityCards[i];
        if (!card || card->property("isUp").toBool() || card->cardData.card != 0)
            continue;
        const CardData data = cards[i];
        if (!isAnim) {
            card->SetData(data);
            card->SetFlip(true, communityFlip);
            card->setVisible(true);
            dicCommunityCard.insert(data.ToString(), card);
            continue;
        }
        QPointer<IGUIM> self(this);
        // An animated card enters dicCommunityCard only on landing, while one set without
        // animation is there at once. The table may be gone by then, hence the guarded pointer.
        card->SetCard(data, dealer, 0, [self, data](Card* landed) {
            landed->SetData(data);
            landed->SetFlip(true, communityFlip);
            if (self)
                self->dicCommunityCard.insert(data.ToString(), landed);
        });
    }
}

// A user without a seat on the board leaves the mark where it was.
void IGUIM::MoveDealerToUser(qint32 userId)
{
    PlayerView* seat = playersOnBoard.value(userId);
    if (!seat || !seat->owner || !ObjDealer || !ObjDealer->parentItem())
        return;
    ObjDealer->setVisible(true);
    // The mark sits on the avatar's lower rim on the felt's side, clear of the action tag and the
    // floating words over the avatar's top.
    QQuickItem* parent = ObjDealer->parentItem();
    const QQuickItem* avatar = seat->avatarView && seat->avatarView->imageAvatar
                                   ? static_cast<const QQuickItem*>(seat->avatarView->imageAvatar.data())
                                   : seat->owner.data();
    // Measured in the mark's parent, since the tween below moves the mark in those coordinates.
    const QRectF rim = parent->mapRectFromItem(avatar, QRectF(0, 0, avatar->width(), avatar->height()));
    const double inset = rim.width() * dealerInset;
    // In a parent 1000 wide, an avatar from x 100 to 200 has an inset of 10 and lies in the left
    // half, so the mark centres at x 190; one from 800 to 900 gets 810.
    const QPointF centre(rim.center().x() < parent->width() / 2 ? rim.right() - inset : rim.left() + inset,
                         rim.bottom() - inset);
    tween(ObjDealer).move(centre - QPointF(ObjDealer->width() / 2, ObjDealer->height() / 2), dealerFlight);
}

// Showing or hiding this slider hides the stake slider either way. The flag tells
// LIENG_raise_btn_click whether a press opens the slider or confirms the raise.
void IGUIM::ShowHideSlidePoker(bool isShow)
{
    isSliderPokerShow = isShow;
    CasinoGameUI::showSlider(slidePoker, isShow);
    ShowHideSlideBet(false);
}

void IGUIM::ShowHideSlideBet(bool isShow)
{
    if (casinoGameUI)
        CasinoGameUI::showSlider(casinoGameUI->sliderBet, isShow);
}

// The scale and the currency name are set before the slider is told to update.
void IGUIM::InitValueSlide()
{
    if (!slidePoker)
        return;
    slidePoker->scaleValue = static_cast<int>(roomBet(roomData));
    slidePoker->nameValue = ZODIR::currentMoney.name;
    slidePoker->UpdateSliderValue();
}

// The two slider handlers

void IGUIM::LIENG_raise_btn_click()
{
    // In the Poker lobby a raise takes two presses: the first only shows the slider, the second
    // reads it and sends. In other lobbies one press sends.
    const qint64 bet = roomBet(roomData);
    qint64 amount = 0;
    if (PlaceState::lobbyId() == LobbyId::POKER) {
        if (!isSliderPokerShow) {
            ShowHideSlidePoker(true);
            return;
        }
        if (!slidePoker)
            return;
        // Read before the slider is set back to 0, or the chosen amount would be lost.
        amount = slidePoker->GetValuePoker(bet);
        ShowHideSlidePoker(false);
        slidePoker->SetValue(0);
    } else {
        const double value = casinoGameUI && casinoGameUI->sliderBet ? casinoGameUI->sliderBet->GetValue() : 0;
        // At a room bet of 1000, a slider value of 2.5 raises 2500, 0 or no slider raises 1000,
        // and 14 is held to 10000.
        amount = std::llround(std::clamp(value, fewestBets, mostBets) * static_cast<double>(bet));
    }
    UIToast::ShowLoading(QString());
    BuildWarpHelper::LIENG_UserRaise(amount, [] { connectionTrouble("the raise"); });
}

// Each call cancels the one still waiting, so a drag sends one request once the slider has rested
// for stakeSettle. The value is read then, not when the call was made.
void IGUIM::BACAY_slider_value_changed()
{
    if (gameManager && gameManager->isGame("LIENG"))
        return;
    Tweener& tweener = engine().tweener();
    tweener.kill(setBetId);
    QPointer<IGUIM> self(this);
    tweener.delayedCall(life(), stakeSettle, [self] {
        if (!self || !self->casinoGameUI || !self->casinoGameUI->sliderBet)
            return;
        const qint64 bet = roomBet(self->roomData);
        // The cast drops the fraction: 3.9 counts as 3 units, which at a bet of 500 stakes 1500.
        const auto units = static_cast<qint64>(self->casinoGameUI->sliderBet->GetValue());
        const std::optional<qint64> stake = CheckedCoins::multiply(units, bet);
        if (!stake) {
            UILogView::Log(QStringLiteral("BACAY_SetBet: a stake past the range of an amount is not sent"));
            return;
        }
        BuildWarpHelper::BACAY_SetBet(*stake, [self] {
            // The stake in force stands again on the slider.
            if (!self || !self->casinoGameUI || !self->casinoGameUI->sliderBet)
                return;
            // The bet is read again because the room's data may have changed while the request was
            // out. A current bet of 1500 at a room bet of 500 puts the slider back on 3; the zero
            // test avoids a division by zero.
            const qint64 bet = roomBet(self->roomData);
            self->casinoGameUI->sliderBet->SetValue(bet == 0 ? 0 : static_cast<double>(self->casinoGameUI->currentBet / bet));
        });
    }).id(setBetId);
}
