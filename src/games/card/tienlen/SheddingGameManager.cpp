#include "SheddingGameManager.h"

#include "CardTableParts.h"
#include "Engine.h"
#include "GameBase.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "Space.h"
#include "TableSpace.h"
#include "TableWords.h"
#include "UIManager.h"
#include "ZODIR.h"

#include <algorithm>
#include <cmath>

namespace {
using CardTableParts::turnRing;
using CardTableParts::avatarOf;
using CardTableParts::sideSeat;

const QStringList matchButtons{QStringLiteral("submit_btn"), QStringLiteral("pass_btn"), QStringLiteral("unready_btn"),
                               QStringLiteral("ready_btn"), QStringLiteral("start_btn")};
}  // namespace

PlayerView* SheddingGameManager::seated(qint32 userId)
{
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    return seats ? seats->value(userId) : nullptr;
}

QPointF SheddingGameManager::cardsOf(const PlayerView& seat) const
{
    // The player's own cards are his hand, above its anchor.
    if (seat.isMe || !seat.cardView)
        return handAnchor() + QPointF(0, ownWordLift);
    return TableSpace::worldOf(seat.cardView);
}

namespace {
/// How far left of an avatar across the felt its end words stand, where its card count was.
constexpr double acrossWordsLeft = 2.1;
/// How far below an avatar across the felt the top of its shown hand lies: under the name plate beside it.
constexpr double acrossHandBelow = 0.4;
/// How far the hand shown across lies right of its avatar's edge: under the name plate, clear of the plays.
constexpr double acrossHandRight = 0.85;
/// How far above a side seat's avatar its end words stand.
constexpr double sideWordsAbove = 0.9;
}  // namespace

QPointF SheddingGameManager::endWordsOf(const PlayerView& seat) const
{
    if (seat.isMe || !seat.cardView)
        return cardsOf(seat);
    const QPointF avatar = avatarOf(seat);
    if (std::abs(avatar.x()) < sideSeat)
        return {avatar.x() - acrossWordsLeft, avatar.y()};
    return avatar + QPointF(0, sideWordsAbove);
}

void SheddingGameManager::showHand(qint32 userId, const QList<CardData>& cards)
{
    PlayerView* seat = seated(userId);
    if (!seat || seat->isMe || cards.isEmpty()) {
        ShowCardsEachPlayer(userId, cards, false);
        return;
    }
    seat->SetRemainCard(0);
    const QPointF avatar = avatarOf(*seat);
    const QPointF from = seat->badgePosition();
    const int n = static_cast<int>(cards.size());
    const int columns = std::min(n, cardsEachRow);
    const double width = (columns - 1) * shownColumn;
    // The centre of the first card, top left; the columns run right, the rows down.
    QPointF first;
    if (std::abs(avatar.x()) < sideSeat) {
        // Across: right of the avatar, under the name plate beside it.
        first = {avatar.x() + avatarRadius + acrossHandRight + shownHalfCard.width(),
                 avatar.y() - acrossHandBelow - shownHalfCard.height()};
    } else {
        // At a side: beyond the name plate toward the middle, its top with the avatar's.
        const double toMiddle = avatar.x() < 0 ? 1 : -1;
        const double nearEdge = avatar.x() + toMiddle * (plateHalfWidth + shownGap + shownHalfCard.width());
        first = {toMiddle > 0 ? nearEdge : nearEdge - width, avatar.y() + avatarRadius - shownHalfCard.height()};
    }
    for (int i = 0; i < n; ++i) {
        const int column = i % cardsEachRow, row = i / cardsEachRow;
        Card* card = takeCard(cards[i], from);
        if (!card)
            continue;
        card->userId = userId;
        card->setWorldScale(cardOnBoardScale);
        card->DoAnimate(0.05, i * 0.03, first + QPointF(column * shownColumn, -row * shownRow), 0, cardOnBoardScale);
        card->SetFlip(true, 20);
        card->SetCoord(i, 0);
        // Each card over the one before it, each row over the row above: every corner shows.
        card->SetSortingOrder(150 + i);
        AddCardToBoard(card);
    }
}

void SheddingGameManager::sayAt(const QString& text, QPointF at, bool active, qint32 owner, bool rises)
{
    const double now = engine().clock().time();
    m_words.removeIf([now](const Word& word) { return word.goes <= now; });
    QPointF place(at.x(), std::min(at.y(), highestWord));
    // Down a line at a time until no word still floating is in the way.
    const auto inTheWay = [&place](const Word& word) {
        return std::abs(word.at.x() - place.x()) < 2 * wordHalfWidth && std::abs(word.at.y() - place.y()) < lineHeight;
    };
    while (std::any_of(m_words.begin(), m_words.end(), inTheWay))
        place.ry() -= lineHeight;
    QQuickItem* word = rises ? IGUIM::SpawnTextEfx(text, place, active, owner)
                             : IGUIM::SpawnStandingTextEfx(text, place, active, owner);
    m_words.append({place, now + wordLife});
    // Left of the avatar across, a long word ends short of it however long it reads.
    const PlayerView* seat = word && owner != 0 ? seated(owner) : nullptr;
    const IGUIM* table = IGUIM::instance();
    if (!seat || seat->isMe || !table || !table->folderCard)
        return;
    const QPointF avatar = avatarOf(*seat);
    if (std::abs(avatar.x()) >= sideSeat || place.x() >= avatar.x())
        return;
    const double edge =
        table->mapFromItem(table->folderCard, Space::toCanvas({avatar.x() - avatarRadius - shownGap, avatar.y()})).x();
    const double half = TableWords::drawnHalfWidth(word, word->scale());
    if (word->x() + word->width() / 2 + half > edge)
        word->setX(edge - half - word->width() / 2);
}

QPointF SheddingGameManager::placeOf(SheddingEnd::Place place, const PlayerView& seat) const
{
    using SheddingEnd::Place;
    switch (place) {
    case Place::Centre: return endPlaqueAt;
    case Place::Cards: return endWordsOf(seat);
    // An opponent's words already stand beside his shown hand.
    case Place::BesideCards: return seat.isMe ? cardsOf(seat) + QPointF(1.5, 0) : endWordsOf(seat);
    case Place::BelowAvatar: {
        const QPointF avatar = seat.avatarView && seat.avatarView->imageAvatar
                                   ? TableSpace::worldOf(seat.avatarView->imageAvatar)
                                   : TableSpace::worldOf(seat.seat);
        // The own amount goes over his avatar, where his hand and plate leave room; an opponent's where his
        // other end words stand, clear of his avatar, his plate and his hand.
        return seat.isMe ? IGUIM::moneyWordAt(avatar, true).at : endWordsOf(seat);
    }
    }
    return {};
}

void SheddingGameManager::Instance_OnSubmitTurn(const TurnData& data)
{
    UIManager::PlaySound(QStringLiteral("flip"));
    CardGameManager::Instance_OnSubmitTurn(data);
    // A call only over an earlier play of the series; every play becomes the one to beat.
    if (!lastSubmitCards.isEmpty())
        if (const std::optional<QString> call = SheddingEnd::callFor(calls(), data.cards))
            IGUIM::SpawnPlaqueEfx(*call, plaqueAt, true);
    lastSubmitCards = data.cards;
}

void SheddingGameManager::Instance_OnEndMatch(const QByteArray& payLoadBytes)
{
    CardGameManager::Instance_OnEndMatch(payLoadBytes);
    const std::optional<CardEndMatchData> data = endOfMatch(payLoadBytes);
    if (!data)
        return;
    const SheddingEnd::Style& style = endStyle();
    IGUIM::UpdateRoomState(SheddingEnd::stops(style, data->users.size()) ? CardRoomState::STOP : CardRoomState::WAIT,
                           nextMatchCountdown);
    for (const UserData& user : data->users) {
        PlayerView* seat = seated(user.id);
        const bool own = ZODIR::me && user.id == ZODIR::me->id;
        const SheddingEnd::Shown shown = SheddingEnd::shown(
            style, data->reason, data->specialty, {seat != nullptr, own, user.isPlayer, user.chipChange},
            ZODIR::currentMoney.name);
        if (seat) {
            for (const SheddingEnd::Float& text : shown.floats) {
                if (text.place == SheddingEnd::Place::Centre) {
                    // The match's word stands where its last play lay: the play is over.
                    clearPlays();
                    IGUIM::SpawnPlaqueEfx(text.text, endPlaqueAt, text.active);
                } else {
                    // Under the word of his white win the player's amount stands still, as the word does; across,
                    // an opponent's stands under his avatar with his word a line below, clear of his hand.
                    const bool pair = user.id == whiteWinner && text.place == SheddingEnd::Place::BelowAvatar;
                    const bool stands = own && pair;
                    std::optional<QPointF> avatar = pair && !own ? IGUIM::avatarPosition(user.id) : std::nullopt;
                    if (avatar && std::abs(avatar->x()) >= sideSeat)
                        avatar.reset();
                    if (avatar) {
                        const IGUIM::MoneyWord word = IGUIM::moneyWordAt(*avatar, false);
                        sayAt(text.text, word.at, text.active, user.id, word.rises);
                    } else {
                        sayAt(text.text, placeOf(text.place, *seat) + QPointF(0, stands ? whiteWinLift : 0),
                              text.active, user.id, !stands);
                    }
                }
            }
            if (shown.coinRain)
                IGUIM::CreateCoinRainEfx();
            seat->userData()->isPlayer = true;
            seat->userData()->owner = user.owner;
            seat->SetTurn(false, 0, turnRing);
            if (GameBase::isOldVersion)
                seat->SetReady(user.owner);
            seat->FillData(std::make_shared<UserData>(user), true);
        }
        if (!user.extra.cards.isEmpty())
            showHand(user.id, user.extra.cards);
    }
    // The match is over at every seat, listed or not: no ring runs on.
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (PlayerView* seat : *seats)
            if (seat)
                seat->SetTurn(false, 0, turnRing);
    const IGUIM* table = IGUIM::instance();
    IGUIM::SetButtonsActive(matchButtons, QList<bool>(matchButtons.size(), false));
    IGUIM::SetButtonActive(QStringLiteral("invite_btn"), table && data->users.size() < table->maxPlayerInGame()
                                                             && ZODIR::currentMoney.type == MoneyType::FREE);
}

void SheddingGameManager::Instance_OnSizeChanged()
{
    invoke(QStringLiteral("relayHand"), relayAfter, [this] { ReorderCardOnHand(); });
}

void SheddingGameManager::RemoveListener()
{
    m_gameListening.end();
    CardGameManager::RemoveListener();
}
