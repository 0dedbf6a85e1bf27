#include "BettingTable.h"

#include "CardGameManager.h"
#include "CardTableParts.h"
#include "Engine.h"
#include "GameBase.h"
#include "IGUIM.h"
#include "KivoMessagePack.h"
#include "Looks.h"
#include "LongConverter.h"
#include "ObjectParts.h"
#include "PlayerView.h"
#include "Space.h"
#include "TableSpace.h"
#include "TableWords.h"
#include "UILogView.h"
#include "Ultility.h"
#include "ZODIR.h"
#include "dealer/ChipSprite.h"
#include "pool/ObjectPool.h"

#include <QQmlComponent>
#include <algorithm>

namespace {
using CardTableParts::turnRing;
using CardTableParts::chipScale;
using CardTableParts::isMe;
using CardTableParts::seatOf;
using CardTableParts::sceneOf;

constexpr double potLabelDrop = 0.5;
/// A shown hand's name hangs this many pixels below the middle of its cards' faces, beyond their
/// tilt: half a name plate and a little air.
constexpr double shownLabelBelow = 8 + 23 + 2;
/// The width of a seat's money words: room for "-10.000.000 Xu" at their size.
constexpr double wordLane = 200;

/// A chip from the table's pool at a world place, half its size; none without a table.
ChipSprite* chipAt(QPointF world)
{
    QQuickItem* object = IGUIM::SpawnChipEfx();
    auto* chip = partOf<ChipSprite>(object);
    if (!chip) {
        ObjectPool::giveBack(nullptr, object);
        return nullptr;
    }
    chip->rect()->setScale(chipScale);
    chip->rect()->setOpacity(1);
    chip->SetPosition(sceneOf(world), false, 0, false);
    return chip;
}

QRectF boxIn(const QQuickItem* item, const QQuickItem* folder)
{
    return item->mapRectToItem(folder, QRectF(0, 0, item->width(), item->height()));
}

/// The seat across the felt from the player's own, at the screen's top.
bool acrossTheFelt(const PlayerView& seat)
{
    const QQuickItem* place = seat.parentItem();
    return place && place->objectName().contains(QLatin1String("across"));
}

/// The canvas box of the seat's money words at the end; none without an avatar.
QRectF moneyWordsOf(const PlayerView& seat, const QQuickItem* folder)
{
    if (!seat.avatarView || !seat.avatarView->imageAvatar || !folder)
        return {};
    return BettingTable::moneyWordsBox(boxIn(seat.avatarView->imageAvatar, folder), acrossTheFelt(seat),
                                       QRectF(0, 0, folder->width(), folder->height()));
}

/// A raise, call or fold standing a while at the seat, clear of its avatar and tag.
void floatAction(const PlayerView& seat, qint32 userId, const QString& word, bool gain)
{
    const IGUIM* table = IGUIM::instance();
    const QQuickItem* folder = table ? table->folderCard.data() : nullptr;
    if (!folder || !seat.avatarView || !seat.avatarView->imageAvatar)
        return;
    const QRectF box = BettingTable::actionWordsBox(boxIn(seat.avatarView->imageAvatar, folder), acrossTheFelt(seat),
                                                    seat.isMe, QRectF(0, 0, folder->width(), folder->height()));
    IGUIM::SpawnStandingTextEfx(word, Space::fromCanvas(box.center()), gain, userId);
}

/// What a seat's shown hand keeps off: its avatar and name plate, and the avatar's row as wide as
/// its money words, which stand over or under it.
QRectF seatRoom(const PlayerView& seat, const QQuickItem* folder)
{
    QRectF room;
    if (seat.seat)
        room = seat.seat->mapRectToItem(folder, seat.seat->childrenRect());
    if (seat.avatarView && seat.avatarView->imageAvatar) {
        const QRectF avatar = boxIn(seat.avatarView->imageAvatar, folder);
        room |= QRectF(avatar.center().x() - wordLane / 2, avatar.top(), wordLane, avatar.height());
    }
    return room;
}

/// Canvas pixels between a hand across the felt and its name beside it.
constexpr double nameGap = 8;

void copyBet(PlayerView& seat, const TurnData& turn)
{
    seat.userData()->total_chips = turn.total_chips;
    seat.userData()->properties = turn.properties;
}
}  // namespace

BettingTable::BettingTable(CardGameManager& owner, BettingColumn column)
    : m_owner(owner), m_column(std::move(column)), m_plaquesAhead(owner, QStringLiteral("plaquesAhead"))
{
}

BettingTable::~BettingTable()
{
    m_pots.end();
    for (const auto* labels : {&m_shownLabels, &m_sparePlaques})
        for (const QPointer<QQuickItem>& label : *labels)
            if (label)
                label->deleteLater();
}

// The betting notices

void BettingTable::ownBetTaken(qint32 userId)
{
    // His bet is in: the buttons go now, not at the next turn, which never comes when his bet
    // closes the round; a second tap there would be refused as out of turn.
    if (isMe(userId))
        IGUIM::SetAllButtons(false, {});
}

void BettingTable::OnSetTurn(const TurnData& turn, const QStringList& buttons) const
{
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat)
            if (seat.value())
                seat.value()->SetTurn(seat.key() == turn.userId, m_owner.interval, turnRing);
    IGUIM::SetAllButtons(false, buttons);
}

void BettingTable::OnUserRaise(const TurnData& turn)
{
    ownBetTaken(turn.userId);
    PlayerView* seat = seatOf(turn.userId);
    if (!seat)
        return;
    copyBet(*seat, turn);
    seat->SetBet(turn.total_chips);
    const bool allIn = turn.properties.user_allin;
    if (!allIn)
        seat->SetStatus(raiseStatus(turn.bet));
    const QPointF avatar = IGUIM::avatarPosition(turn.userId).value_or(QPointF());
    floatAction(*seat, turn.userId, allIn ? allInWord : raiseWord, true);
    if (m_column.raiseFliesChip && seat->betMoneyView && seat->betMoneyView->moneyNumber)
        if (ChipSprite* chip = chipAt(avatar))
            chip->SetPosition(sceneOf(TableSpace::worldOf(seat->betMoneyView->moneyNumber)), true, 0, true);
}

void BettingTable::OnUserCall(const TurnData& turn)
{
    ownBetTaken(turn.userId);
    PlayerView* seat = seatOf(turn.userId);
    if (!seat)
        return;
    copyBet(*seat, turn);
    if (m_column.callAlwaysShowsBet || turn.call_chips != 0)
        seat->SetBet(turn.total_chips);
    const QString word = turn.properties.user_allin ? allInWord : callWord;
    seat->SetStatus(word);
    floatAction(*seat, turn.userId, word, true);
}

bool BettingTable::OnUserFold(const TurnData& turn)
{
    ownBetTaken(turn.userId);
    foldUserIds.append(turn.userId);
    PlayerView* seat = seatOf(turn.userId);
    if (seat) {
        seat->SetStatus(foldWord);
        floatAction(*seat, turn.userId, foldWord, false);
    }
    if (isMe(turn.userId))
        for (Card* card : std::as_const(m_owner.cardsOnHand))
            if (card)
                card->SetDisable();
    return seat != nullptr;
}

// The pot split

void BettingTable::OnCalculatePot(const TurnData& turn)
{
    if (turn.pots.isEmpty()) {
        UILogView::Log(QStringLiteral("_wc_OnCalculatePot: no pots"));
        return;
    }
    if (m_column.beforePotSplit)
        m_column.beforePotSplit();
    const QList<QPointF> places = potPlaces(static_cast<int>(turn.pots.size()), m_column.potAnchor());
    for (qsizetype i = 0; i < turn.pots.size(); ++i)
        flyPot(places[i], turn.pots[i]);
}

void BettingTable::flyPot(QPointF place, const LIENGPot& pot)
{
    Tweener& tweener = m_owner.engine().tweener();
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    const IGUIM* table = IGUIM::instance();
    // The taker's place: the own money's coin, another's avatar, or none for one who has no seat.
    std::optional<QPointF> taker;
    if (isMe(pot.takenUserId) && table && table->currentUser && table->currentUser->moneyView
        && table->currentUser->moneyView->moneyImage)
        taker = TableSpace::worldOf(table->currentUser->moneyView->moneyImage);
    else
        taker = IGUIM::avatarPosition(pot.takenUserId);
    if (seats)
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
            const std::optional<QPointF> from = IGUIM::avatarPosition(seat.key());
            ChipSprite* chip = from ? chipAt(*from) : nullptr;
            if (!chip)
                continue;
            chip->SetPosition(sceneOf(place), true, 0, false);
            QPointer<ChipSprite> held(chip);
            m_potChips.append(held);
            tweener.delayedCall(m_pots, flight + potRest, [held, taker, &tweener, this] {
                if (!held)
                    return;
                if (taker) {
                    // On its way it is the taker's: it goes back to its pool as it lands.
                    m_potChips.removeAll(held);
                    held->SetPosition(sceneOf(*taker), true, 0, true);
                    return;
                }
                // Nobody at the table takes it: the chip fades where it lies.
                QPointer<ChipSprite> fading(held);
                TweenBuilder(tweener, m_pots, held->rect()).fade(0, flight).onComplete([fading, this] {
                    m_potChips.removeAll(fading);
                    if (fading)
                        fading->Recycle();
                });
            });
        }
    tweener.delayedCall(m_pots, flight, [this, place, total = pot.totalKoins, &tweener] {
        QPointer<QQuickItem> label(makeLabel(LongConverter::ToK(total), place - QPointF(0, potLabelDrop), true));
        if (!label)
            return;
        m_potLabels.append(label);
        if (m_column.logsLabels)
            UILogView::Log(QStringLiteral("_wc_OnCalculatePot"), true);
        tweener.delayedCall(m_pots, potRest, [label] {
            if (label)
                label->deleteLater();
        });
    });
}

// Shown hands

void BettingTable::ShowHand(const TurnData& data)
{
    const bool own = isMe(data.userId);
    if (own) {
        if (m_column.hidesAllOnOwnShown)
            IGUIM::SetAllButtons(false, {});
        else
            IGUIM::SetButtonsActive(m_column.ownShownHides, QList<bool>(m_column.ownShownHides.size(), false));
    }
    const IGUIM* table = IGUIM::instance();
    const int n = static_cast<int>(data.cards.size());
    const double handY = table ? TableSpace::worldOf(table->cardOnHandTransform).y() : 0;
    const QList<CardData> cards = inOrder(data.cards, m_column.order);
    const QString text = isFolded(data.userId) && m_column.labelsFold
                             ? foldLabel
                             : (m_column.label ? m_column.label(cards, data) : QString());
    PlayerView* seat = own ? nullptr : seatOf(data.userId);
    if (!own && !seat)
        return;
    // His betting is over: his last raise, call or fold leaves the place his cards may take.
    IGUIM::ReleaseWordsOf(data.userId);
    if (seat) {
        if (m_column.zeroesBadge)
            seat->SetRemainCard(0);
        seat->SetTurn(false, 0, turnRing);
    }
    const QPointF cardView = seat && seat->cardView ? TableSpace::worldOf(seat->cardView) : QPointF();
    const int d = seat ? static_cast<int>(seat->showCardDirection.x()) : 1;
    QList<QPointer<Card>> shown;
    QList<QPointF> aims;
    for (int k = 0; k < n; ++k) {
        Card* card = nullptr;
        QPointF aim;
        if (own) {
            card = m_owner.cardsOnHand.take(cards[k].ToString());
            if (card) {
                // Each over the one before: the hand joins the board only once it is laid out.
                card->SetSortingOrder(100 + static_cast<int>(m_owner.cardsOnBoard.size()) + k);
                if (table && table->currentUser)
                    table->currentUser->SetTurn(false, 0, turnRing);
                aim = ownShownAim(k, n, m_owner.cardOnBoardScale, handY);
            }
            m_owner.ReorderCardOnHand();
            if (m_column.afterOwnCardShown)
                m_column.afterOwnCardShown();
        } else {
            card = m_owner.takeCard(cards[k], seat->Position());
            if (card) {
                card->userId = data.userId;
                card->setWorldScale(m_owner.cardOnHandScale);
                card->SetSortingOrder(150 + (k % 5) * d);
                aim = shownAim(k, cardView, d);
            }
        }
        shown.append(card);
        aims.append(aim);
    }
    // The name is made with the hand, so the hand's room counts it, and shows when the second card lands.
    QPointer<QQuickItem> label;
    if (n >= 2 && shown[1] && table && table->folderCard) {
        // Under the hand, clear of its cards: half a card at the board's scale, then the plate.
        const double drop = Card::pictureHalfHeight * m_owner.cardOnBoardScale / Card::pictureScale + shownLabelBelow;
        label = takePlaque(text, aims[1] - QPointF(0, Space::lengthFromCanvas(drop)));
        if (label)
            label->setVisible(false);
        if (label && seat)
            CardGameManager::shownFor(label, data.userId);
        // Across the felt the board lies under the hand: its name stands left of the cards instead.
        if (label && seat && acrossTheFelt(*seat)) {
            QRectF hand;
            for (int k = 0; k < n; ++k)
                if (shown[k])
                    hand |= shownFace(Space::toCanvas(aims[k]), QSizeF(shown[k]->width(), shown[k]->height())
                                                                   * (m_owner.cardOnBoardScale / Card::pictureScale));
            label->setPosition({hand.left() - nameGap - label->width(), hand.center().y() - label->height() / 2});
        }
    }
    const PlayerView* room = own ? (table ? table->currentUser.data() : nullptr) : seat;
    const QPointF shift = standClear(shown, aims, label, room);
    if (label)
        label->setPosition(label->position() + shift);
    const QPointF worldShift(Space::lengthFromCanvas(shift.x()), -Space::lengthFromCanvas(shift.y()));
    for (int k = 0; k < n; ++k) {
        Card* card = shown[k];
        if (!card)
            continue;
        const QPointF aim = aims[k] + worldShift;
        card->SetFlip(true, 20);
        card->canTouch = false;
        const double angle = Looks::below(20) - 10;
        Tween move = card->DoAnimate(flight.count(), 0, aim, angle, m_owner.cardOnBoardScale);
        m_owner.AddCardToBoard(card);
        if (k != 1 || !label)
            continue;
        QPointer<Card> landed(card);
        m_shownLabels.append(label);
        move.onComplete([this, landed, label] {
            if (!label)
                return;
            label->setVisible(true);
            if (landed)
                label->setZ(landed->z() + 10);
            if (m_column.logsLabels)
                UILogView::Log(QStringLiteral("Instance_OnSubmitTurn"), true);
        });
    }
}

QPointF BettingTable::standClear(const QList<QPointer<Card>>& cards, const QList<QPointF>& aims, const QQuickItem* label,
                                 const PlayerView* seat) const
{
    const IGUIM* table = IGUIM::instance();
    const QQuickItem* folder = table ? table->folderCard.data() : nullptr;
    if (!folder)
        return {};
    QRectF hand;
    for (qsizetype k = 0; k < cards.size(); ++k)
        if (const Card* card = cards[k])
            hand |= shownFace(Space::toCanvas(aims[k]), QSizeF(card->width(), card->height()) * (m_owner.cardOnBoardScale / Card::pictureScale));
    if (hand.isEmpty())
        return {};
    if (label)
        hand |= label->mapRectToItem(folder, QRectF(0, 0, label->width(), label->height()));
    return clearShift(hand, seat ? seatRoom(*seat, folder) : QRectF(), QRectF(0, 0, folder->width(), folder->height()));
}

// The checks and the end

std::optional<TurnData> BettingTable::endOf(const QByteArray& payLoadBytes) const
{
    WarpClient* client = WarpClient::wc;
    std::optional<TurnData> data =
        client ? KivoMessagePack::DeserializeObject<TurnData>(payLoadBytes, WarpContentTypeCode::MESSAGE_PACK,
                                                              client->feedback())
               : std::nullopt;
    if (!data)
        qCCritical(lcTable).noquote() << m_owner.metaObject()->className()
                                             + QStringLiteral(" - Instance_OnEndMatch: data is null");
    return data;
}

void BettingTable::ShowListedHand(const UserData& user)
{
    if (!isMe(user.id) && !user.extra.cards.isEmpty())
        ShowHand(TurnData{.cards = user.extra.cards,
                          .userId = user.id,
                          .handType = user.extra.handType,
                          .point = user.extra.point});
}

PlayerView* BettingTable::refill(const UserData& user, bool matchOver, bool isEndMatch)
{
    PlayerView* seat = seatOf(user.id);
    if (!seat)
        return nullptr;
    auto record = std::make_shared<UserData>(user);
    record->isPlayer = true;
    if (matchOver && GameBase::isOldVersion) {
        record->isReady = false;
        seat->SetReady(false);
    }
    seat->SetTurn(false, 0, turnRing);
    seat->Reset();
    seat->FillData(record, isEndMatch);
    return seat;
}

void BettingTable::floatMoney(const UserData& user)
{
    floatWords(user.id, Ultility::ChangeText(user.chipChange, ZODIR::currentMoney.name), user.chipChange > 0);
}

void BettingTable::floatWords(qint32 userId, const QString& words, bool gain)
{
    const IGUIM* table = IGUIM::instance();
    const PlayerView* seat = seatOf(userId);
    const QRectF box = seat && table ? moneyWordsOf(*seat, table->folderCard) : QRectF();
    // One who has no seat any more hears it on the felt's plaque.
    if (box.isEmpty())
        IGUIM::SpawnTextEfx(words, {}, gain, userId);
    else
        IGUIM::SpawnStandingTextEfx(words, Space::fromCanvas(box.center()), gain, userId);
}

void BettingTable::floatInRow(qint32 userId, const QString& words, bool gain, bool money)
{
    const IGUIM* table = IGUIM::instance();
    const PlayerView* seat = seatOf(userId);
    const QQuickItem* folder = table ? table->folderCard.data() : nullptr;
    if (!seat || !folder || !seat->avatarView || !seat->avatarView->imageAvatar) {
        IGUIM::SpawnTextEfx(words, {}, gain, userId);
        return;
    }
    const QRectF avatar = boxIn(seat->avatarView->imageAvatar, folder), screen(0, 0, folder->width(), folder->height());
    const bool across = acrossTheFelt(*seat);
    const QPointF at = wordInRow(avatar, across, screen, money);
    QQuickItem* item = IGUIM::SpawnStandingTextEfx(words, Space::fromCanvas(at), gain, userId);
    if (!item)
        return;
    // The word ends and the money begins at the row's seam, whatever their lengths: they read as one line.
    const double seam = table->mapFromItem(folder, QPointF(rowSeam(avatar, across, screen), at.y())).x();
    const double half = TableWords::drawnHalfWidth(item, item->scale());
    item->setX((money ? seam + rowGap + half : seam - rowGap - half) - item->width() / 2);
}

void BettingTable::newMatch()
{
    foldUserIds.clear();
    for (const QPointer<QQuickItem>& label : std::as_const(m_shownLabels))
        if (label) {
            label->setVisible(false);
            // No longer his: a seat let go deletes what is shown for it.
            CardGameManager::shownFor(label, 0);
            m_sparePlaques.append(label);
        }
    m_shownLabels.clear();
    // The last match's pots have been taken: their chips and amounts leave the felt before the deal.
    m_pots.end();
    m_pots.renew();
    for (const QPointer<ChipSprite>& chip : std::as_const(m_potChips))
        if (chip)
            chip->Recycle();
    m_potChips.clear();
    for (const QPointer<QQuickItem>& label : std::as_const(m_potLabels))
        if (label) {
            label->setVisible(false);
            label->deleteLater();
        }
    m_potLabels.clear();
    m_owner.engine().tweener().delayedCall(m_pots, plaquesAfterDeal, [this] { makePlaquesAhead(); });
}
