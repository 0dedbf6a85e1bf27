/*
 * Keeps the pots' totals, wins and lucky marks, and moves chips between players, pots and dealer.
 * The game mode decides which pot list allPots gives, and pot numbers count from 1 into that list
 * unless a method says otherwise. allChipsOnBoard holds the chips in play with their owner and
 * pot: SpawnChipSprite adds them, sendChips sends them off and drops them, ResetBoard recycles the
 * rest. sellPotsAndUser names the buyer who stands in for the dealer on a pot. AddChipFromHost has
 * to run before TakeChipToUser for the winnings to travel home with the stake.
 */
#include "Engine.h"
#include "GameManager.h"
#include "IGUIM_Casino.h"
#include "Space.h"
#include "UILogView.h"
#include "UtilsGameSystem.h"
#include "ZODIR.h"
#include "pool/ObjectPool.h"

#include "Looks.h"

namespace {
IGUIM_Casino* loadedTable(const char* line)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    if (!table)
        UILogView::Log(QLatin1String(line));
    return table;
}

// The centre in scene coordinates; a null item gives the scene's origin, so callers need not test
// first.
QPointF centreOf(const QQuickItem* item)
{
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
}

// The index counts from 0 and must lie in 0 to 5; UpdateBet keeps to that by capping its loop at
// namedPots.
qint64 ownBetOn(const Properties& properties, int pot)
{
    const std::array<qint64, 6> bets{properties.pot_bet_1, properties.pot_bet_2, properties.pot_bet_3,
                                     properties.pot_bet_4, properties.pot_bet_5, properties.pot_bet_6};
    return bets[pot];
}

const QString luckyRun = QStringLiteral("IGUIM_CasinoLucky");
constexpr int luckyFlashes = 8;
constexpr double luckyFlashEvery = 0.4;
// Must stay later than the last flash, which starts at 7 * 0.4 = 2.8 seconds; otherwise a randomly
// drawn pot would be marked after the final one.
constexpr double luckyLanding = 3.5;
constexpr int namedPots = 6;
}  // namespace

// Which pots

const QList<PotInfo*>& IGUIM_Casino::allPots() const
{
    switch (casinoMode) {
    case CasinoMode::BAUCUA: return BAUCUA_pots;
    case CasinoMode::TAIXIU: return TAIXIU_pots;
    default: return XOCDIA_pots;
    }
}

UISellPot* IGUIM_Casino::sellBuyPotsToggle() const
{
    return casinoMode == CasinoMode::XOCDIA ? XOCDIA_sellBuyPotsToggle.data() : BAUCUA_sellBuyPotsToggle.data();
}

QString IGUIM_Casino::GetPotName(qint32 pot)
{
    const IGUIM_Casino* table = instance();
    const QStringList& names = table && table->casinoMode == CasinoMode::XOCDIA ? XOCDIA_namePots : BAUCUA_namePots;
    // Pot 1 is the first name; a number outside the list gives an empty string rather than an
    // error.
    return names.value(pot - 1);
}

void IGUIM_Casino::resetPot(PotInfo* pot) const
{
    if (pot)
        pot->Reset(hasDealerRole());
}

// Totals and own bets

void IGUIM_Casino::SetRoomBet(const QList<Slot>& potSlots, const std::optional<UserData>& user)
{
    IGUIM_Casino* table = instance();
    if (table && table->casinoMode != CasinoMode::TAIXIU)
        table->UpdateBet(potSlots, user);
}

void IGUIM_Casino::UpdateBet(const QList<Slot>& potSlots, const std::optional<UserData>& user)
{
    // An empty list clears the whole board, chips and sold pots included; it does not mean that
    // nothing changed.
    if (potSlots.isEmpty()) {
        ResetBoard();
        UILogView::Log(QStringLiteral("UpdateBet: pots is null or empty"));
        return;
    }
    const QList<PotInfo*>& pots = allPots();
    for (const Slot& slot : potSlots) {
        // Slot 3 goes to pots[2]. A number outside the list is logged and skipped, and the
        // remaining slots still apply.
        if (slot.pot < 1 || slot.pot > pots.size()) {
            UILogView::Log(QStringLiteral("UpdateBet: pot is out of array PotInfos"));
            continue;
        }
        if (PotInfo* pot = pots[slot.pot - 1])
            pot->SetAllBet(slot.bet);
    }
    // The totals above are for everyone; own bets change only when the update concerns the local
    // player.
    if (!user || !ZODIR::me || user->id != ZODIR::me->id)
        return;
    const int own = std::min<int>(namedPots, static_cast<int>(pots.size()));
    // In the dealer's seat the own bet is -1 instead of an amount, which keeps "deals here" apart
    // from a stake of 0.
    for (int i = 0; i < own; ++i)
        if (pots[i])
            pots[i]->SetOwnerBet(user->seatOrder == UserData::dealerSeat ? -1 : ownBetOn(user->properties, i));
}

// Here the pot counts from 0, unlike the numbers in a Slot, and the two unnamed amounts are
// ignored.
void IGUIM_Casino::SetRoomPotBet(int pot, qint64 bet, qint64, qint64)
{
    const IGUIM_Casino* table = instance();
    if (!table || pot < 0 || pot >= table->allPots().size() || !table->allPots()[pot])
        return;
    table->allPots()[pot]->SetAllBet(bet);
}

void IGUIM_Casino::ShowAllPot()
{
    const QList<PotInfo*>& pots = allPots();
    for (int i = 0; i < std::min<int>(namedPots, static_cast<int>(pots.size())); ++i)
        if (pots[i])
            pots[i]->SetOwnerBet(0);
}

void IGUIM_Casino::UpdateTotalBet(qint64 total)
{
    if (txtMoneyBet)
        txtMoneyBet->setText(UtilsGameSystem::GetMoneyFormat(total));
}

// Results and the lucky pot

void IGUIM_Casino::SetResult(const QList<qint32>& pots)
{
    IGUIM_Casino* table = loadedTable("SetResult: Xocdia UI Controller has been destroyed");
    if (!table)
        return;
    const QList<PotInfo*>& all = table->allPots();
    // The list holds winning pot numbers: {1, 4} marks the first and fourth pots. Wins are only
    // set here, and pots not listed keep their mark until it is cleared elsewhere, as ResetForDeal
    // does with ClearWin.
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i] && pots.contains(static_cast<qint32>(i + 1)))
            all[i]->SetWin(true);
}

void IGUIM_Casino::SetResultTaiXiu(const QList<qint32>& values)
{
    IGUIM_Casino* table = loadedTable("SetResult: Xocdia UI Controller has been destroyed");
    if (!table)
        return;
    const QList<PotInfo*>& all = table->allPots();
    // Here the values go by position instead of naming pots: {0, 2} marks the second pot alone.
    for (qsizetype i = 0; i < all.size() && i < values.size(); ++i)
        if (all[i] && values[i] > 0)
            all[i]->SetWin(true);
}

void IGUIM_Casino::SetLucky(int pot, int rate, bool isAnimate)
{
    IGUIM_Casino* table = instance();
    if (!table) {
        qCWarning(lcTable) << "SetLucky: Xocdia UI Controller has been destroyed";
        return;
    }
    const QList<PotInfo*>& pots = table->allPots();
    const int count = static_cast<int>(pots.size());
    QPointer<IGUIM_Casino> self(table);
    // Runs later as well as at once, so it checks the table, the range and the pot anew each time;
    // the pot list follows the mode and may differ by then.
    const auto mark = [self](int index, int shownRate, float delay) {
        if (!self || index < 0 || index >= self->allPots().size() || !self->allPots()[index])
            return;
        self->allPots()[index]->SetLucky(true, shownRate, delay);
    };
    if (!isAnimate) {
        mark(pot, rate, 0);
        return;
    }
    // The run flashes on pots the draw picks, then lands on the server's pot; on real time, as the clock runs.
    Scheduler& calls = table->engine().scheduler();
    const int drawn = std::min(namedPots, count);
    // Each flash has an id of its own, luckyRun plus its number, and ResetBoard builds the same
    // ids to cancel them, so the two must change together. With no pots the loop is skipped and no
    // draw is made from an empty range.
    for (int flash = 0; flash < luckyFlashes && drawn > 0; ++flash) {
        calls.invoke(
            table->life(), luckyRun + QString::number(flash), Seconds(flash * luckyFlashEvery),
            [mark, rate, drawn] {
                mark(Looks::below(drawn), rate,
                     static_cast<float>(luckyFlashEvery));
            },
            TimeBase::Unscaled);
    }
    calls.invoke(
        table->life(), luckyRun, Seconds(luckyLanding), [mark, pot, rate] { mark(pot, rate, 0); }, TimeBase::Unscaled);
}

// Chips

QPointF IGUIM_Casino::avatarOf(const PlayerView* view) const
{
    // A null view is allowed: a player without a seat on the board, or without a picture, is
    // placed at anotherPlayers.
    if (view && view->avatarView && view->avatarView->imageAvatar)
        return centreOf(view->avatarView->imageAvatar);
    return centreOf(anotherPlayers);
}

QPointF IGUIM_Casino::potCentre(qint32 pot) const
{
    const QList<PotInfo*>& pots = allPots();
    // An unknown pot falls back to the middle of the table, so a chip still has somewhere to go.
    if (pot < 1 || pot > pots.size() || !pots[pot - 1])
        return centreOf(this);
    const QQuickItem* widget = pots[pot - 1]->parentItem() ? pots[pot - 1]->parentItem() : pots[pot - 1];
    return centreOf(widget);
}

QPointF IGUIM_Casino::homeOf(qint32 userId, bool toMoney) const
{
    const PlayerView* view = playersOnBoard.value(userId);
    // Only the local player's chips can go to the money picture; if that is missing, and for
    // everyone else, the avatar is the target.
    if (toMoney && ZODIR::me && userId == ZODIR::me->id) {
        const PlayerView* own = view ? view : currentUser.data();
        if (own && own->moneyView && own->moneyView->moneyImage)
            return centreOf(own->moneyView->moneyImage);
    }
    return avatarOf(view);
}

QPointF IGUIM_Casino::chipLanding(qint32 pot, QSizeF chip) const
{
    const double spread = casinoMode == CasinoMode::TAIXIU ? 0.2 : 0.5;
    const QPointF offset(Looks::uniform(-spread, spread), Looks::uniform(-spread, spread));
    const QList<PotInfo*>& pots = allPots();
    const PotInfo* info = pot >= 1 && pot <= pots.size() ? pots[pot - 1] : nullptr;
    if (const QQuickItem* bed = info ? info->chipBed.data() : nullptr) {
        // The pot's bed is where its chips lie whole: the offset spans the room the chip has in it.
        const QRectF room = mapRectFromItem(bed, QRectF(QPointF(), bed->size()));
        // A chip larger than the bed gets no play on that side and lies centred.
        const QSizeF play(std::max(0.0, room.width() - chip.width()), std::max(0.0, room.height() - chip.height()));
        // Dividing by 2 * spread turns the offset into -0.5 to 0.5 of the play. In a bed 100 wide
        // with a chip 20 wide, the play is 80; at spread 0.2 the largest offset gives 0.2 * 80 /
        // 0.4 = 40, so the chip's edge just meets the bed's at 50.
        return mapToScene(room.center() + QPointF(offset.x() * play.width(), offset.y() * play.height()) / (2 * spread));
    }
    // The offset is in world units, y up, measured on the canvas the controller spans.
    const QPointF potAt = mapFromScene(potCentre(pot));
    return mapToScene(potAt + QPointF(Space::lengthToCanvas(offset.x()), -Space::lengthToCanvas(offset.y())));
}

// Builds a separate list, so callers can go through it while sendChips removes from
// allChipsOnBoard or SpawnChipSprite adds to it.
QList<ChipSprite*> IGUIM_Casino::chipsOn(qint32 pot) const
{
    QList<ChipSprite*> chips;
    for (const QPointer<ChipSprite>& chip : allChipsOnBoard)
        if (chip && chip->pot == pot)
            chips.append(chip);
    return chips;
}

void IGUIM_Casino::sendChips(const QList<ChipSprite*>& chips, const std::function<QPointF(const ChipSprite*)>& target,
                             const std::function<double(int, int)>& delay)
{
    for (int g = 0; g < chips.size(); ++g) {
        ChipSprite* chip = chips[g];
        chip->SetPosition(target(chip), true, delay ? static_cast<float>(delay(g, static_cast<int>(chips.size()))) : 0,
                          true);
        // The chip leaves the list at once, whatever its delay, so a later collection or
        // ResetBoard no longer counts it.
        allChipsOnBoard.removeAll(QPointer<ChipSprite>(chip));
    }
}

void IGUIM_Casino::SpawnChipSprite(qint32 fromUser, qint32 toPot, qint32 fakeUserFrom)
{
    IGUIM_Casino* table = instance();
    if (!table || !table->m_chips)
        return;
    QQuickItem* item = table->m_chips->get(table);
    auto* chip = item ? item->findChild<ChipSprite*>() : nullptr;
    if (!chip) {
        table->m_chips->release(item);
        return;
    }
    const QPointF target = table->chipLanding(toPot, item->size());
    chip->setPool(table->m_chips.get());
    // The player's chip leaves his own widget, also where no seat of the board is his.
    PlayerView* from = table->playersOnBoard.value(fromUser);
    if (!from && ZODIR::me && fromUser == ZODIR::me->id)
        from = table->currentUser;
    // The order matters: the first call puts the chip at its sender, the second sends it on to the
    // pot. Swapped, it would end at the sender.
    chip->SetPosition(table->avatarOf(from), false, 0, false);
    chip->SetPosition(target, true, 0, false);
    if (table->casinoMode == CasinoMode::TAIXIU)
        chip->SetSprite(table->indexChip);
    // The owner may differ from the sender. With fromUser 7 and fakeUserFrom 12 the chip leaves
    // from 7 but belongs to 12; a value below -1 keeps 7 as the owner, while -1 itself is taken as
    // given.
    chip->userId = fakeUserFrom >= -1 ? fakeUserFrom : fromUser;
    chip->pot = toPot;
    table->allChipsOnBoard.append(chip);
}

void IGUIM_Casino::ClearUserBet(qint32 userId)
{
    IGUIM_Casino* table = instance();
    if (!table)
        return;
    QList<ChipSprite*> chips;
    for (const QPointer<ChipSprite>& chip : std::as_const(table->allChipsOnBoard))
        if (chip && chip->userId == userId)
            chips.append(chip);
    // A local player who stands has no stake left to show: his total goes to 0, the cancel button
    // goes, and his chips fly to his money instead of his avatar.
    const bool ownStanding = ZODIR::me && userId == ZODIR::me->id && ZODIR::me->seatOrder == UserData::standing;
    if (ownStanding) {
        table->UpdateTotalBet(0);
        SetButtonActive(QStringLiteral("CASINO_huycuoc_btn"), false);
    }
    table->sendChips(chips, [table, userId, ownStanding](const ChipSprite*) { return table->homeOf(userId, ownStanding); });
}

void IGUIM_Casino::TakeChipToUser(bool hasDelay, const QList<qint32>& pots)
{
    IGUIM_Casino* table = instance();
    if (!table)
        return;
    const auto home = [table](const ChipSprite* chip) { return table->homeOf(chip->userId, true); };
    // Chips leave one after another, the last one before returnSpread has passed. The floor keeps
    // a small stack from being stretched over the whole time: its chips follow as closely as those
    // of a stack of returnSpreadFloor chips.
    const auto apart = [](int g, int count) { return g * returnSpread / std::max(count, returnSpreadFloor); };
    for (qsizetype i = 0; i < table->allPots().size(); ++i)
        if (pots.contains(static_cast<qint32>(i + 1)))
            table->sendChips(table->chipsOn(static_cast<qint32>(i + 1)), home,
                             hasDelay ? std::function<double(int, int)>(apart) : nullptr);
}

void IGUIM_Casino::TakeChipToHost(const QList<qint32>& pots)
{
    IGUIM_Casino* table = instance();
    if (!table)
        return;
    for (qsizetype i = 0; i < table->allPots().size(); ++i) {
        const qint32 pot = static_cast<qint32>(i + 1);
        // The listed pots are the ones left alone; the others are collected. An empty list
        // therefore collects every pot.
        if (pots.contains(pot))
            continue;
        // A sold pot pays its buyer; if nobody bought it, or the buyer is not on the board, the
        // chips go to the dealer's seat, players[0].
        const qint32 buyer = table->sellPotsAndUser.value(pot, -1);
        PlayerView* to = buyer != -1 ? table->playersOnBoard.value(buyer) : nullptr;
        if (!to)
            to = table->players.value(0);
        const QPointF at = table->avatarOf(to);
        table->sendChips(table->chipsOn(pot), [at](const ChipSprite*) { return at; });
        table->resetPot(table->allPots()[i]);
    }
}

void IGUIM_Casino::TakeChipToHostTaiXiu(const QList<qint32>& values)
{
    IGUIM_Casino* table = instance();
    // Without values nothing is collected, unlike an empty list in TakeChipToHost. Pots past the
    // end of the values are left alone too.
    if (!table || values.isEmpty())
        return;
    const QPointF at = table->avatarOf(table->players.value(0));
    for (qsizetype i = 0; i < table->allPots().size() && i < values.size(); ++i) {
        if (values[i] >= 1)
            continue;
        table->sendChips(table->chipsOn(static_cast<qint32>(i + 1)), [at](const ChipSprite*) { return at; });
        table->resetPot(table->allPots()[i]);
    }
}

void IGUIM_Casino::AddChipFromHost(qint32 pot)
{
    IGUIM_Casino* table = instance();
    if (!table)
        return;
    if (pot > table->allPots().size()) {
        qCInfo(lcTable).noquote() << "AddChipFromHost pot + " + QString::number(pot) + " is not exist!";
        return;
    }
    // The buyer pays for a sold pot, otherwise the dealer. A dealer with id 0 counts as none, and
    // the payer stays -1.
    qint32 payer = -1;
    if (table->sellPotsAndUser.contains(pot))
        payer = table->sellPotsAndUser.value(pot);
    else if (PlayerView* dealer = table->players.value(0); dealer && dealer->userData() && dealer->userData()->id != 0)
        payer = dealer->userData()->id;
    // Matches the stake chip for chip: four chips on the pot call for four more. Passing on the
    // chip's userId makes the bettor the owner of the new one, so TakeChipToUser sends both to
    // him.
    for (const ChipSprite* chip : table->chipsOn(pot))
        SpawnChipSprite(payer, chip->pot, chip->userId);
}

void IGUIM_Casino::UserBuyPot(qint32 pot, qint32 userId)
{
    IGUIM_Casino* table = instance();
    if (!table)
        return;
    // The toggles count from 0, the pots from 1.
    if (UISellPot* toggles = table->sellBuyPotsToggle())
        toggles->Hide(pot - 1);
    // A second sale of the same pot replaces the first buyer; ResetBoard forgets them all.
    table->sellPotsAndUser.insert(pot, userId);
    if (PlayerView* buyer = table->playersOnBoard.value(userId)) {
        // Just over the buyer's face, where it hides neither the face nor the seat's plate.
        QPointF at = table->mapFromScene(table->avatarOf(buyer));
        // Canvas y grows downwards, so subtracting lifts the word above the face.
        if (buyer->avatarView && buyer->avatarView->imageAvatar)
            at.ry() -= buyer->avatarView->imageAvatar->height() / 2 + buyerWordGap;
        // SpawnTextEfx subtracts canvasCentre and adds wordsCentre to a position; the opposite
        // shift here cancels that, and the word lands at the point worked out above.
        SpawnTextEfx(QStringLiteral("Mua cửa ") + GetPotName(pot),
                     Space::fromCanvas(at - table->wordsCentre + Space::canvasCentre), true);
    }
}

void IGUIM_Casino::ClearPotBet(qint32 pot)
{
    IGUIM_Casino* table = instance();
    if (!table)
        return;
    TakeChipToUser(false, {pot});
    if (pot >= 1 && pot <= table->allPots().size())
        table->resetPot(table->allPots()[pot - 1]);
}

// The board between rounds

void IGUIM_Casino::ResetBoard()
{
    // A lucky run still flashing belongs to the match that ended: it lands on no cleared board.
    Scheduler& calls = engine().scheduler();
    for (int flash = 0; flash < luckyFlashes; ++flash)
        calls.cancelInvoke(life(), luckyRun + QString::number(flash));
    calls.cancelInvoke(life(), luckyRun);
    if (UISellPot* toggles = sellBuyPotsToggle())
        toggles->HideAll();
    for (PlayerView* view : std::as_const(playersOnBoard))
        if (view)
            view->Reset();
    for (PotInfo* pot : allPots())
        resetPot(pot);
    // Chips are recycled before the list is emptied, since the list is how this method reaches
    // them; sent chips have already left it.
    for (const QPointer<ChipSprite>& chip : std::as_const(allChipsOnBoard))
        if (chip)
            chip->Recycle();
    allChipsOnBoard.clear();
    sellPotsAndUser.clear();
    if (goDiceResult)
        goDiceResult->setVisible(false);
}

void IGUIM_Casino::ResetForDeal()
{
    ResetBoard();
    // ResetBoard leaves floating words and goes through Reset alone for the pots, so a new deal
    // clears the words and the wins as steps of their own.
    ClearWords();
    for (PotInfo* pot : allPots())
        if (pot)
            pot->ClearWin();
}
