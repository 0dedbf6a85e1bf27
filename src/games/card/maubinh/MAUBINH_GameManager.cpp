// The Mậu Binh table's start: its notices heard, the deal into the
// arrangement slots, the rings and the timer, and a hand that wins as dealt.
#include "MAUBINH_GameManager.h"

#include "CardTableParts.h"
#include "Engine.h"
#include "Space.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

#include <algorithm>
#include <cmath>

namespace {
using CardTableParts::flight;
using CardTableParts::dealStep;

constexpr double dealtFlip = 4;
/// A rebuilt hand goes to its slots after this.
constexpr Seconds rebuiltSort{1};
/// An instant win shows once the deal has landed, and its toast a moment after.
constexpr Seconds instantWinAfter{3.5};
constexpr Seconds instantWinToast{0.6};
/// Where a seat's words float from its card view: towards the middle of the felt, clear of its
/// avatar. A seat at a side has them over its rows and under the table's title; the own seat
/// right of his "Xếp xong", above his hand and clear of the rows at his left and right.
constexpr QPointF besideSide{2.36, -0.14}, besideOwn{5.76, 1.02};
/// Across, the words stand left of its card view.
constexpr double besideAcross = 0.8;
/// A floating word's centre stays this far in from the canvas's side, so it is never cut.
constexpr double wordsInset = 2.6;
/// How far the centre of a word over the hand stands above its cards: half the word's plate and a gap.
constexpr double wordOverHand = 0.35;

struct InstantWin {
    bool Properties::*flag;
    const char* word;
};
/// In the table's order: the lowest row that is set wins.
constexpr InstantWin instantWins[] = {
    {&Properties::sanh_rong, "SẢNH RỒNG"},    {&Properties::ba_thung, "BA THÙNG"},
    {&Properties::muoi2do_1den, "12 ĐỎ 1 ĐEN"}, {&Properties::muoiba_laden, "13 ĐEN"},
    {&Properties::ba_sanh, "BA SẢNH"},       {&Properties::muoiba_lado, "13 ĐỎ"},
    {&Properties::sau_doi, "SÁU ĐÔI"},       {&Properties::muoi2den_1do, "12 ĐEN 1 ĐỎ"},
};
}  // namespace

QString MAUBINH_GameManager::instantWinWord(const Properties& properties)
{
    QString word;
    for (const InstantWin& win : instantWins)
        if (properties.*win.flag)
            word = QString::fromUtf8(win.word);
    return word;
}

QPointF MAUBINH_GameManager::besideSeat(const PlayerView& seat)
{
    const QPointF view = seat.badgePosition();
    const bool own = ZODIR::me && seat.userData() && seat.userData()->id == ZODIR::me->id;
    const double towardsMiddle = view.x() < 0 ? 1 : -1;
    const QPointF at = own                              ? view + besideOwn
                       : std::abs(view.x()) >= sideSeat ? view + QPointF(towardsMiddle * besideSide.x(), besideSide.y())
                                                        : view - QPointF(besideAcross, 0);
    const double edge = Space::canvasSize.width() / Space::pixelsPerUnit / 2 - wordsInset;
    return {std::clamp(at.x(), -edge, edge), at.y()};
}

QPointF MAUBINH_GameManager::overOwnHand(const PlayerView& seat) const
{
    // Where the cards are going: at the win they may still glide to their slots.
    const QList<Card*> cards = cardsBySlot();
    const int m = static_cast<int>(cards.size());
    if (m < 5 || !cards[2])
        return besideSeat(seat);
    const double halfHeight = cards[2]->height() * cards[2]->scale() / 2 / Space::pixelsPerUnit;
    return handSlot(2, m) + QPointF(0, halfHeight + wordOverHand);
}

void MAUBINH_GameManager::AddListener()
{
    CardGameManager::AddListener();
    m_mauBinhEvents.renew();
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    client->OnUserSubmitSuite.subscribe(m_mauBinhEvents, [this](const std::shared_ptr<TurnData>& data) {
        if (data)
            _wc_OnUserSubmitSuite(*data);
    });
    client->OnUserCancelSubmitSuite.subscribe(m_mauBinhEvents, [this](const std::shared_ptr<TurnData>& data) {
        if (data)
            _wc_OnUserCancelSubmitSuite(*data);
    });
    client->OnCompareChi.subscribe(m_mauBinhEvents,
                                   [this](const std::shared_ptr<MAUBINH_Chi>& data) { _wc_OnCompareChi(data.get()); });
    requestFrames();
}

void MAUBINH_GameManager::RemoveListener()
{
    CardGameManager::RemoveListener();
    m_mauBinhEvents.end();
    clearBoardWords();
}

void MAUBINH_GameManager::clearBoardWords()
{
    for (const QPointer<QQuickItem>& word : std::as_const(m_boardWords))
        if (word)
            word->deleteLater();
    m_boardWords.clear();
}

void MAUBINH_GameManager::frame()
{
    if (isStarting)
        interval = std::max(0.0f, interval - static_cast<float>(engine().clock().deltaTime()));
}

void MAUBINH_GameManager::showButtons(bool shown)
{
    IGUIM::SetButtonsActive(buttonGroup, shown ? QList<bool>{true, false, true} : QList<bool>{false, false, false});
}

// The start

void MAUBINH_GameManager::Instance_OnStartMatch(const QByteArray& payLoadBytes)
{
    IGUIM::isMauBinhGameStarted = false;
    CardGameManager::Instance_OnStartMatch(payLoadBytes);
    startArrangement();
}

void MAUBINH_GameManager::startArrangement()
{
    interval = arrangementTime;
    const qint32 ownId = ZODIR::me ? ZODIR::me->id : 0;
    if (const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard())
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat) {
            if (!seat.value() || !seat.value()->userData()->isPlayer)
                continue;
            seat.value()->SetTurn(true, arrangementTime, arrangementRing);
            if (seat.key() == ownId)
                showButtons(true);
        }
    IGUIM::MAUBINH_KickoffCounter(true, arrangementTime, arrangementRing);
    isStarting = true;
    const QString word = ZODIR::me ? instantWinWord(ZODIR::me->properties) : QString();
    if (!word.isEmpty())
        winAtOnce(word);
}

void MAUBINH_GameManager::winAtOnce(const QString& word)
{
    showButtons(false);
    const qint32 ownId = ZODIR::me ? ZODIR::me->id : 0;
    invoke(QStringLiteral("instantWin"), instantWinAfter, [this, word, ownId] {
        _wc_OnUserSubmitSuite(TurnData{.userId = ownId});
        const IGUIM* table = IGUIM::instance();
        if (table && table->currentUser)
            IGUIM::SpawnTextEfx(word, overOwnHand(*table->currentUser), true);
        IGUIM::SpawnTextEfx(QStringLiteral("MẬU BINH"), {}, true);
        IGUIM::CreateCoinRainEfx();
        invoke(QStringLiteral("instantWinToast"), instantWinToast, [word] {
            UIToast::ShowNotification(QStringLiteral("Bài của bạn được mậu binh ") + word
                                      + QStringLiteral(". Bạn sẽ thắng các người chơi khác mà không cần xếp bài. "
                                                       "Vui lòng chờ người chơi khác xếp bài xong!"));
        });
    });
}

// The deal

void MAUBINH_GameManager::StartMatch(const QList<CardData>& cards, bool skipAnimate)
{
    WarpRequest::SendKeepAlive();
    clearSelection();
    ClearCards();
    clearBoardWords();
    isEndMatch = false;
    m_ownRowsLaid = false;
    const qsizetype n = cards.size();
    const double w = CalculateSizeOfCards(static_cast<int>(n), distanceCards, {0, -1}, cardOnHandScale).width();
    const QPointF anchor = handAnchor();
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    const qint32 ownId = ZODIR::me ? ZODIR::me->id : 0;
    for (qsizetype i = 0; i < n; ++i) {
        Card* card = takeCard(cards[i], {});
        if (!card)
            continue;
        card->SetCoord(static_cast<double>(i), 0);
        card->SetSortingOrder(static_cast<int>(i));
        card->setObjectName(QStringLiteral("card_") + cards[i].ToString());
        cardsOnHand.insert(cards[i].ToString(), card);
        if (skipAnimate) {
            card->setWorldPosition(anchor);
            card->setWorldScale(cardOnHandScale);
            card->SetFlip(true, dealtFlip);
            card->canTouch = true;
            continue;
        }
        card->setWorldScale(cardOnBoardScale);
        const double delay = i * dealStep;
        const QPointF target(distanceCards * i - (w / 2 - 0.5), anchor.y() + offsetY);
        engine().tweener().kill(card);
        const bool last = i == n - 1;
        QPointer<Card> own(card);
        card->DoAnimate(flight, delay, target, 360, cardOnHandScale).onComplete([this, own, last] {
            if (!own)
                return;
            own->SetFlip(true, dealtFlip);
            if (last)
                SortCards(true);
        }).id(tweenSortCardId);
        if (!seats)
            continue;
        for (auto seat = seats->cbegin(); seat != seats->cend(); ++seat)
            if (seat.key() != ownId && seat.value())
                CardTableParts::dealCopyTo(*this, cards[i], *seat.value(), delay);
    }
    if (skipAnimate)
        engine().tweener().delayedCall(life(), rebuiltSort, [this] { SortCards(false); }).id(tweenSortCardId);
    if (ownId != 0 && seats && seats->contains(ownId) && !cards.isEmpty())
        showButtons(true);
}
