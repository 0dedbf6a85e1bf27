/*
 * Fits the chip tables' panel to the room. UpdateRoom chooses between the stake slider and the
 * chicken pot by lobby. On the pot's path a changed text is what sets off the chips, which fly
 * from the seats on the board to the pot.
 */
#include "CasinoGameUI.h"

#include "CardGameManager.h"
#include "IGUIM.h"
#include "Ultility.h"
#include "ObjectParts.h"
#include "ZODIR.h"
#include "pool/ObjectPool.h"

namespace {
// Scene coordinates give seats and pot a common system, whatever their parents.
QPointF centreInScene(const QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }
}  // namespace

QString CasinoGameUI::potText(qint64 koinGA, const QString& moneyName)
{
    return Ultility::CoinToStringNoMark(koinGA) + QLatin1Char(' ') + moneyName;
}

void CasinoGameUI::showSlider(UISlider* slider, bool shown)
{
    if (!slider || !slider->slider)
        return;
    slider->slider->setVisible(shown);
    if (QQuickItem* panel = slider->slider->parentItem())
        panel->setVisible(shown);
}

void CasinoGameUI::UpdateRoom(const RoomInfo& roomData)
{
    const LobbyId lobby = PlaceState::lobbyId();
    QQuickItem* pot = gaMoneyTxt ? gaMoneyTxt->parentItem() : nullptr;
    // This lobby has the pot in place of the slider, so nothing below applies to it.
    if (lobby == LobbyId::BACAY_GA) {
        if (pot)
            pot->setVisible(true);
        showSlider(sliderBet, false);
        updateChickenPot(roomData.koinGA);
        return;
    }
    const bool owner = ZODIR::me && ZODIR::me->owner;
    // The stake can be set only before the round starts, and not by the owner.
    showSlider(sliderBet, !roomData.started && !owner);
    if (pot)
        pot->setVisible(false);
    if (sliderBet) {
        sliderBet->scaleValue = static_cast<int>(roomData.bet);
        sliderBet->nameValue = ZODIR::currentMoney.name;
        sliderBet->UpdateSliderValue();
    }
    // Comes last to overrule the choice above: in this lobby the slider is kept up to date but
    // never shown.
    if (lobby == LobbyId::XIDACH)
        showSlider(sliderBet, false);
}

void CasinoGameUI::updateChickenPot(qint64 koinGA)
{
    if (!gaMoneyTxt)
        return;
    const QString text = potText(koinGA, ZODIR::currentMoney.name);
    // Room updates can repeat the same amount; without this check each one would send the chips
    // again. A change to 0 alters the text but sends none.
    if (text == gaMoneyTxt->text())
        return;
    gaMoneyTxt->setText(text);
    if (koinGA != 0)
        flyChipsToPot();
}

void CasinoGameUI::flyChipsToPot()
{
    IGUIM* table = IGUIM::instance();
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    QQuickItem* pot = gaMoneyTxt->parentItem();
    if (!table || !seats || !pot)
        return;
    const QPointF target = centreInScene(pot);
    const qint32 ownId = ZODIR::me ? ZODIR::me->id : 0;
    // The player's own chip starts at the coin beside the money, where there is one, and the
    // others at the seat's picture. A seat with neither is skipped.
    for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
        const PlayerView* view = seat.value();
        const bool own = seat.key() == ownId;
        const QQuickItem* coin = own && view && view->moneyView ? view->moneyView->moneyImage.data() : nullptr;
        // A seat without a coin beside its money starts the chip at its picture.
        const QQuickItem* from = coin ? coin : (view && view->avatarView ? view->avatarView->imageAvatar.data() : nullptr);
        QQuickItem* object = from ? IGUIM::SpawnChipEfx() : nullptr;
        auto* chip = partOf<ChipSprite>(object);
        if (!chip) {
            // An object without a ChipSprite cannot fly, so it goes back to the pool.
            ObjectPool::giveBack(nullptr, object);
            continue;
        }
        chip->rect()->setScale(own ? 1 : 0.5);
        // The first call puts the chip at its seat, the second sends it to the pot; swapped, it
        // would end at the seat.
        chip->SetPosition(centreInScene(from), false, 0, false);
        chip->SetPosition(target, true, 0, true);
        // The submit button is switched on only once the player's own chip is on its way and there
        // are cards in hand.
        if (own && table->gameManager && !table->gameManager->cardsOnHand.isEmpty())
            IGUIM::SetButtonActive(QStringLiteral("BACAY_submit_btn"), true);
    }
}
