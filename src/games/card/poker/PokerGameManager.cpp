/*
 * Shows a Poker match from the server's notices, with an owned BettingTable doing the betting
 * display and CardGameManager the play common to card tables. A start clears the previous match's
 * pot, board and hand name; after that a board notice updates the cards, the hand's name and the
 * pot, in that order. currentPot ties the rounds together: it is zeroed at the start and compared
 * at each board notice, so an unchanged pot moves no chips. The end fills the m_showdown queue
 * with a step per player before starting it, and the pot split is queued behind those steps. The
 * two labels and the pot's chip are made once, then hidden and shown again.
 */
#include "PokerGameManager.h"

#include "CardTableParts.h"
#include "CheckedCoins.h"
#include "Engine.h"
#include "GameBase.h"
#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "LongConverter.h"
#include "ObjectParts.h"
#include "PlayerView.h"
#include "Space.h"
#include "TableSpace.h"
#include "UILogView.h"
#include "Ultility.h"
#include "ZODIR.h"
#include "dealer/ChipSprite.h"
#include "pool/ObjectPool.h"
#include "widgets/Slider.h"

namespace {
using CardTableParts::turnRing;
using CardTableParts::chipScale;
using CardTableParts::isMe;
using CardTableParts::seatOf;
using CardTableParts::sceneOf;

void showSlider(bool shown)
{
    if (IGUIM* table = IGUIM::instance())
        table->ShowHideSlidePoker(shown);
}

/// The room's words go: emptied, not hidden, so that the next countdown shows in them again.
void clearReadyText(IGUIM& table)
{
    if (table.readyText)
        table.readyText->setText(QString());
}

/// The hand names by the server's type, from a pair (2) up.
const QString handNames[] = {
    QStringLiteral("ĐÔI"),
    QStringLiteral("THÚ"),
    QStringLiteral("SÁM CÔ"),
    QStringLiteral("SẢNH"),
    QStringLiteral("SẢNH HẠ"),
    QStringLiteral("SẢNH THƯỢNG"),
    QStringLiteral("THÙNG"),
    QStringLiteral("CÙ LỦ"),
    QStringLiteral("TỨ QUÝ"),
    QStringLiteral("THÙNG PHÁ SẢNH"),
    QStringLiteral("THÙNG PHÁ SẢNH HẠ"),
    QStringLiteral("THÙNG PHÁ SẢNH THƯỢNG"),
    QStringLiteral("TỨ QUÝ ÁT"),
};
// Subtracted from the server's type to index handNames, so the array's order must follow the
// server's numbering without gaps.
constexpr int firstNamed = 2;
}  // namespace

PokerGameManager::PokerGameManager(QQuickItem* parent)
    : CardGameManager(parent), m_betting(std::make_unique<BettingTable>(*this, column()))
{
}

// The labels are held by QPointer, so one that was destroyed earlier reads as null here and is
// skipped.
PokerGameManager::~PokerGameManager()
{
    // The round pot's chip is the table's pool's, which goes with the table.
    for (QQuickItem* label : {TxtValueHand.data(), valueTxtPot.data()})
        if (label)
            label->deleteLater();
}

QString PokerGameManager::ValueCardHand(int type)
{
    // Type 8 gives index 6, "THÙNG". The 13 names cover types 2 to 14; type 1 gives -1 and type 15
    // gives 13, and both fall back to the no-pair name.
    const int at = type - firstNamed;
    if (at < 0 || at >= static_cast<int>(std::size(handNames)))
        return QStringLiteral("MẬU THẦU");
    return handNames[at];
}

QStringList PokerGameManager::turnButtons(bool mine, bool newTurn)
{
    if (!mine)
        return {};
    return {newTurn ? checkButton : BettingTable::callButton, BettingTable::raiseButton, BettingTable::foldButton};
}

// Called from the constructor's initialiser list, before m_betting holds the table. The callbacks
// therefore just capture what they need and must not be run from here.
BettingColumn PokerGameManager::column()
{
    return BettingColumn{
        .potAnchor = [] { return potPlace(); },
        .raiseFliesChip = true,
        .callAlwaysShowsBet = false,
        .beforePotSplit = [this] { hideRoundPot(); },
        .ownShownHides = {QStringLiteral("BACAY_submit_btn")},
        .order = BettingColumn::CardOrder::AsSent,
        .label = [](const QList<CardData>&, const TurnData& turn) { return ValueCardHand(turn.handType); },
        .logsLabels = true,
    };
}

QPointF PokerGameManager::potPlace()
{
    const IGUIM* table = IGUIM::instance();
    // Without a table or its pot mark the place is the world's origin, so callers always get a
    // usable point.
    return table && table->TrsPosPotPoker ? TableSpace::worldOf(table->TrsPosPotPoker) : QPointF();
}

void PokerGameManager::flyChip(QPointF from, QPointF to)
{
    // A spawned object that carries no ChipSprite goes back to the pool at once, otherwise it
    // would stay out of it with nothing to fly it home.
    QQuickItem* object = IGUIM::SpawnChipEfx();
    auto* chip = partOf<ChipSprite>(object);
    if (!chip) {
        ObjectPool::giveBack(nullptr, object);
        return;
    }
    // Pooled chips are used again, so scale and opacity are set afresh. The chip is then put at
    // its start without animation before the animated move, which is the one that returns it to
    // the pool.
    chip->rect()->setScale(chipScale);
    chip->rect()->setOpacity(1);
    chip->SetPosition(sceneOf(from), false, 0, false);
    chip->SetPosition(sceneOf(to), true, 0, true);
}

// Listening

void PokerGameManager::AddListener()
{
    // The poker subscriptions hang on their own lifetime, apart from the base's, and
    // RemoveListener ends it before the base lets go of its own. The showdown's hook on
    // OnPokerRound is subscribed ahead of the board handler on the same event; keep that order.
    m_pokerEvents.renew();
    if (WarpClient* client = WarpClient::wc) {
        finishShowdownBefore(*client, m_pokerEvents);
        finishesShowdown(client->OnPokerRound, m_pokerEvents);
        BettingTable::listen(*client, m_pokerEvents, *this);
        client->OnPokerRound.subscribe(m_pokerEvents, [this](const std::shared_ptr<TurnData>& data) {
            if (data)
                OnCommunityCardTurn(*data);
        });
    }
    CardGameManager::AddListener();
}

void PokerGameManager::RemoveListener()
{
    m_pokerEvents.end();
    CardGameManager::RemoveListener();
}

// The match

void PokerGameManager::Instance_OnStartMatch(const QByteArray& payLoadBytes)
{
    offsetTLMN = 0;
    m_betting->newMatch();
    // The last hand's pot leaves the felt before the first card of this one.
    hideRoundPot();
    // The last match's name stays down until this one's is set, and through a match he sits out.
    cancelInvoke(QStringLiteral("handName"));
    // The label exists only after a first hand has been named, so the first match finds nothing to
    // hide.
    if (TxtValueHand)
        TxtValueHand->setVisible(false);
    CardGameManager::Instance_OnStartMatch(payLoadBytes);
    WarpClient* client = WarpClient::wc;
    // The base has already handled the same bytes; they are decoded again here for the hand's
    // type. With no client or a failed decode an empty TurnData stands in and the rest of the
    // start still runs.
    const TurnData turn = client ? KivoMessagePack::DeserializeObject<TurnData>(payLoadBytes, WarpContentTypeCode::MESSAGE_PACK,
                                                                                client->feedback())
                                       .value_or(TurnData{})
                                 : TurnData{};
    // Without this reset, a last match that ended at a pot of 400 would make this match's first
    // pot of 400 look like a repeat, and CalcuPotEachRound would drop it.
    currentPot = 0;
    IGUIM* table = IGUIM::instance();
    if (table) {
        table->DisableAllCommunityCard();
        table->InitValueSlide();
        clearReadyText(*table);
    }
    // Holds turn by value because the naming runs a second after this method has returned. The key
    // "handName" must match the one cancelled above, or a name still pending from the last match
    // could appear in this one.
    const auto nameLater = [this, turn] {
        IGUIM::SetAllButtons(false, {});
        showSlider(false);
        invoke(QStringLiteral("handName"), nameAfter, [this, turn] { SetHandCardValue(turn); });
    };
    // The name can be scheduled from two places: here, when the notice is addressed to this player
    // and carries cards, and in the loop below, when his own seat is a ready player.
    if (isMe(turn.userId) && !turn.cards.isEmpty())
        nameLater();
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
            PlayerView* view = seat.value();
            if (!view || !view->userData())
                continue;
            const UserData& user = *view->userData();
            // Someone who watches or is not ready gets no ring, and if that is this player, the
            // loop schedules no name for him either.
            if (!user.isPlayer || !user.isReady)
                continue;
            view->SetTurn(true, interval, turnRing);
            if (isMe(seat.key()))
                nameLater();
        }
}

void PokerGameManager::Instance_OnSetTurn(const TurnData& data)
{
    const bool mine = isMe(data.userId);
    m_betting->OnSetTurn(data, turnButtons(mine, data.newTurn));
    IGUIM* table = IGUIM::instance();
    if (mine && table && table->slidePoker) {
        UISlider& raise = *table->slidePoker;
        raise.MaxMoneyBet = data.maxBet;
        // From a big blind to the whole stack, in room bets; a raise of nothing is never offered.
        if (raise.slider) {
            // The floor of 1 keeps the division below from dividing by zero. The maximum is
            // rounded up: a maxBet of 1050 at a room bet of 100 gives (1050 + 99) / 100 = 11
            // steps. A maxBet of 100 gives 1, which is lifted to 2 so that the range never turns
            // over.
            const qint64 bet = std::max<qint64>(1, table->roomData ? table->roomData->bet : raise.scaleValue);
            raise.slider->setMinimum(fewestSteps);
            raise.slider->setMaximum(std::max<double>(fewestSteps, double((data.maxBet + bet - 1) / bet)));
        }
        // Set after the range, so that the starting value of two steps lies inside the new limits.
        raise.SetValue(fewestSteps);
    }
    showSlider(false);
}

void PokerGameManager::Instance_OnSubmitTurn(const TurnData& data) { m_betting->ShowHand(data); }

void PokerGameManager::Instance_OnEndMatch(const QByteArray& payLoadBytes)
{
    CardGameManager::Instance_OnEndMatch(payLoadBytes);
    // An end that cannot be read stops here, after the base's part, with no showdown queued and
    // the buttons left as they are.
    const std::optional<TurnData> data = m_betting->endOf(payLoadBytes);
    if (!data)
        return;
    // Nothing of the match is left to tap, from its end's own frame.
    IGUIM::SetAllButtons(false, {});
    showSlider(false);
    // Any nonzero specialty keeps reveal from floating the players' money; hands and seats are
    // still shown.
    const bool special = data->specialty != 0;
    for (const UserData& user : data->users)
        m_showdown.add([this, user, special] { reveal(user, special); }, user.id);
    // Queued after the players' steps, so the invite button is settled last, and it is active just
    // when the table plays for free money.
    m_showdown.add([] { IGUIM::SetButtonActive(QStringLiteral("invite_btn"), ZODIR::currentMoney.type == MoneyType::FREE); });
    m_showdown.runNext();
}

void PokerGameManager::reveal(const UserData& user, bool special)
{
    m_betting->ShowListedHand(user);
    // When the seat cannot be refilled, neither money nor highlight follows, though the hand is
    // already up.
    if (!BettingTable::refill(user, true, true))
        return;
    if (!special && user.chipChange != 0)
        BettingTable::floatMoney(user);
    // The best cards light up for winners alone. This does not depend on special, so a special end
    // still lights them.
    if (user.chipChange > 0 && !user.extra.bestHand.isEmpty())
        ShowHighlightBestCard(user.extra.bestHand);
}

// The betting notices

void PokerGameManager::_wc_OnUserCall(const TurnData& turn)
{
    m_betting->OnUserCall(turn);
    // Another player's call, fold or raise leaves this player's slider as it stands.
    if (isMe(turn.userId))
        showSlider(false);
}

void PokerGameManager::_wc_OnUserFold(const TurnData& turn)
{
    m_betting->OnUserFold(turn);
    if (isMe(turn.userId))
        showSlider(false);
}

void PokerGameManager::_wc_OnUserRaise(const TurnData& turn)
{
    m_betting->OnUserRaise(turn);
    if (isMe(turn.userId))
        showSlider(false);
}

void PokerGameManager::_wc_OnCalculatePot(const TurnData& turn)
{
    // The end's pots fly once its hands are up, as the server sent them.
    m_showdown.after([this, turn] { m_betting->OnCalculatePot(turn); });
}

void PokerGameManager::_wc_OnNotifyChickenBet(const CasinoTurnData& turn)
{
    const qint64 bet = turn.room.bet;
    // A stake whose big blind would leave the range of an amount is no stake to show.
    const std::optional<qint64> big = CheckedCoins::multiply(2, bet);
    // Returning before the loop means no seat, chip or dealer mark has changed. With a bet of 500
    // the blinds post 500 and 1000.
    if (!big)
        return;
    for (const auto& [userId, amount] : {std::pair{turn.smallBlind, bet}, std::pair{turn.bigBlind, *big}}) {
        PlayerView* seat = seatOf(userId);
        // A blind whose seat is not found is passed over, and the other one still posts.
        if (!seat)
            continue;
        seat->SetBet(amount);
        const std::optional<QPointF> avatar = IGUIM::avatarPosition(userId);
        if (avatar && seat->betMoneyView && seat->betMoneyView->moneyNumber)
            flyChip(*avatar, TableSpace::worldOf(seat->betMoneyView->moneyNumber));
    }
    IGUIM* table = IGUIM::instance();
    if (!table)
        return;
    clearReadyText(*table);
    table->MoveDealerToUser(turn.dealer);
}

// The board and the pot

void PokerGameManager::OnCommunityCardTurn(const TurnData& turn)
{
    if (IGUIM* table = IGUIM::instance())
        table->SetCommunityCard(turn.common_cards, true);
    SetHandCardValue(turn);
    CalcuPotEachRound(turn);
}

void PokerGameManager::SetHandCardValue(const TurnData& turn)
{
    const IGUIM* table = IGUIM::instance();
    if (!table)
        return;
    // Once this player has folded, later board notices keep the fold label instead of naming the
    // hand again.
    const QString text = ZODIR::me && m_betting->isFolded(ZODIR::me->id) ? BettingTable::foldLabel : ValueCardHand(turn.handType);
    if (!TxtValueHand)
        TxtValueHand = m_betting->makeLabel(text, QPointF(0, TableSpace::worldOf(table->cardOnHandTransform).y() + handLabelRise),
                                            false);
    if (!TxtValueHand)
        return;
    // Set on each call because the text given to makeLabel counts only when the label is first
    // made.
    TxtValueHand->setProperty("text", text);
    TxtValueHand->setVisible(true);
    UILogView::Log(QStringLiteral("SetHandCardValue"), true);
}

void PokerGameManager::CalcuPotEachRound(const TurnData& turn)
{
    // A round in which everybody checks repeats the pot: 600 after 600 returns here, and no chip
    // flies.
    if (turn.pot == 0 || turn.pot == currentPot) {
        UILogView::Log(QStringLiteral("_wc_OnCalculatePot: no pots"));
        return;
    }
    currentPot = turn.pot;
    const QPointF place = potPlace();
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
            if (!seat.value())
                continue;
            // The bets drop to zero at once, while the pot's new amount waits until the chips have
            // flown.
            seat.value()->SetBet(0);
            if (const std::optional<QPointF> avatar = IGUIM::avatarPosition(seat.key()))
                flyChip(*avatar, place);
        }
    QPointer<PokerGameManager> self(this);
    // Runs after this call has ended, so the manager is checked through a QPointer, and pot is a
    // copy that a later round's currentPot cannot alter.
    engine().tweener().delayedCall(life(), BettingTable::flight, [self, place, pot = turn.pot] {
        if (!self)
            return;
        // This chip stays on the felt, so it is placed without flyChip, whose chips return to the
        // pool on landing. It is spawned again if the old one has been destroyed.
        if (!self->objChipPot) {
            QQuickItem* object = IGUIM::SpawnChipEfx();
            if (!partOf<ChipSprite>(object)) {
                ObjectPool::giveBack(nullptr, object);
                return;
            }
            self->objChipPot = object;
        }
        auto* chip = partOf<ChipSprite>(self->objChipPot.data());
        chip->rect()->setScale(chipScale);
        chip->rect()->setOpacity(1);
        chip->SetPosition(sceneOf(place), false, 0, false);
        self->objChipPot->setVisible(true);
        const QString amount = LongConverter::ToK(pot);
        if (!self->valueTxtPot)
            self->valueTxtPot = self->m_betting->makeLabel(amount, place - QPointF(0, potLabelDrop), true);
        if (self->valueTxtPot) {
            self->valueTxtPot->setProperty("text", amount);
            self->valueTxtPot->setVisible(true);
        }
        UILogView::Log(QStringLiteral("CalcuPotEachRound"), true);
    });
}

void PokerGameManager::hideRoundPot()
{
    if (valueTxtPot)
        valueTxtPot->setVisible(false);
    if (objChipPot)
        objChipPot->setVisible(false);
}

void PokerGameManager::ShowHighlightBestCard(const QList<CardData>& lstBest)
{
    const IGUIM* table = IGUIM::instance();
    // The three maps share the card's ToString() as key. A best card missing from a map gives a
    // null pointer and is skipped there, so board and hand cards need no sorting out beforehand.
    const QHash<QString, Card*>* places[] = {&cardsOnBoard, table ? &table->dicCommunityCard : nullptr, &cardsOnHand};
    for (const QHash<QString, Card*>* cards : places) {
        if (!cards)
            continue;
        for (const CardData& best : lstBest)
            if (Card* card = cards->value(best.ToString()))
                card->SetHighLight(true);
    }
}
