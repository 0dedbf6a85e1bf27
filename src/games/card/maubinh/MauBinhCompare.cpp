// The chi compared row by row, each player's laid on the felt with its name
// and the chi it won or lost, and the end of the match: the money over the
// seats, a sweep named, and the table back to waiting.
#include "MAUBINH_GameManager.h"

#include "CardRecords.h"
#include "Engine.h"
#include "GameBase.h"
#include "IGUIM.h"
#include "Looks.h"
#include "MAUBINHTurn.h"
#include "PlayerView.h"
#include "Space.h"
#include "UILogView.h"
#include "UIManager.h"
#include "Ultility.h"
#include "ZODIR.h"

#include <QQmlEngine>
#include <algorithm>
#include <cmath>

namespace {
/// The step of a laid chi's cards, and the pitch between its rows: enough for each row's
/// corner and its header to show above the next.
constexpr double laidStep = 0.46, laidPitch = 0.55;
/// The own rows lie where the hand was, right of the table's number, so the middle of the
/// felt stays free for the start countdown and the sweep.
constexpr double ownRowsX = MAUBINH_GameManager::ownRowsX, ownRowsLift = 1.45;
constexpr double laidFlight = 0.5, laidFlip = 20;
/// The others' rows hang below their card view, clear of the avatar.
constexpr double othersDrop = 1.35, othersInset = 0.3;
/// The instant win's word stands above the seat's top row: half a laid card and half the word over its middle.
constexpr double wordRise = 0.54 + 0.45;
/// The start countdown stands below the felt, under every row.
constexpr double countdownBelow = 6;
/// A sweep's ribbon stands at the felt's middle, between the rows across and the own rows, clear of the
/// table's number and every seat's words; where its tails would lie over a seat's rows or badges, it
/// moves aside or up, the nearer places first.
constexpr QPointF sweepPlaces[] = {{0, -0.35}, {1.6, -0.35}, {-1.6, -0.35}, {0, 1.1}, {1.6, 1.1}, {-1.6, 1.1}};
/// Past those, the felt's other places on a grid of this step, the nearest the middle first: a seat
/// across whose rows reach down to the middle leaves none of the six clear.
constexpr int sweepStepTenths = 4;
constexpr int sweepColumns = 7, sweepRowsBelow = 6, sweepRowsAbove = 5;
/// The ribbon's picture, tails and all, on the canvas.
constexpr QSizeF sweepSize{536, 126};
/// The seat a laid word of the rows belongs to.
constexpr const char* wordOwner = "mauBinhWordOwner";

int aceHighRank(const CardData& card) { return card.card == CardData::ACE ? 14 : card.card; }

QString signedCoins(qint64 coins) { return Ultility::CoinToString(coins); }
}  // namespace

QString MAUBINH_GameManager::compareLabel(const QList<CardData>& cards, qint32 numOfChiTaken, bool maubinh,
                                          bool binhlung)
{
    QString label = maubinh ? QStringLiteral("Mậu binh") : binhlung ? CardGameUI::lung : MAUBINHTurn(cards).FullName();
    if (numOfChiTaken != 0)
        label += QLatin1Char(' ') + signedCoins(numOfChiTaken);
    return label;
}

QString MAUBINH_GameManager::endWords(const UserData& user, qint32 specialty, const QString& moneyName)
{
    if (specialty != 0 || user.chipChange == 0 || !user.isPlayer)
        return {};
    const QString money = Ultility::ChangeText(user.chipChange, moneyName);
    if (user.chipChange < 0)
        return (user.properties.sap_ham ? QStringLiteral("Sập hầm ") : QStringLiteral("Thua ")) + money;
    return (user.properties.sap_lang ? QStringLiteral("Sập làng ") : QStringLiteral("Thắng ")) + money;
}

// The compare

void MAUBINH_GameManager::_wc_OnCompareChi(const MAUBINH_Chi* data)
{
    UIManager::PlaySound(QStringLiteral("flip"));
    IGUIM::SetButtonsActive(buttonGroup, {false, false, false});
    ReorderCardOnHand();
    if (!data || data->users.isEmpty()) {
        UILogView::Log(QStringLiteral("_wc_OnCompareChi: data is null or empty"));
        return;
    }
    for (const MAUBINH_User& user : data->users)
        SubmitChi(data->index, user.cards, user.userId, user.numOfChiTaken, user.maubinh, user.binhlung);
}

void MAUBINH_GameManager::SubmitChi(int index, const QList<CardData>& cards, qint32 userId, qint32 numOfChiTaken,
                                    bool maubinh, bool binhlung)
{
    IGUIM::MAUBINH_KickoffCounter(false, 0, 60);
    const int n = static_cast<int>(cards.size());
    const double w = CalculateSizeOfCards(n, laidStep, {0, -1}, cardOnBoardScale).width();
    QList<CardData> ordered = cards;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const CardData& a, const CardData& b) { return aceHighRank(a) < aceHighRank(b); });
    const double y0 = handAnchor().y();
    const QString label = compareLabel(cards, numOfChiTaken, maubinh, binhlung);
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    PlayerView* seat = seats ? seats->value(userId) : nullptr;
    if (seat) {
        IGUIM::SpawnTextEfx(label, besideSeat(*seat), numOfChiTaken > 0, userId);
        seat->SetRemainCard(0);
        seat->SetTurn(false, 0, 30);
    }
    const bool mine = ZODIR::me && userId == ZODIR::me->id;
    const IGUIM* table = IGUIM::instance();
    PlayerView* direction = mine && table ? table->currentUser.data() : seat;
    // A side seat's rows run from its card view towards the felt's middle, on the screen whichever
    // side it sits; the others run as the seat shows its cards.
    const double viewX = seat ? seat->badgePosition().x() : 0;
    const int dx = !mine && seat && std::abs(viewX) >= sideSeat ? (viewX < 0 ? 1 : -1)
                   : direction                                  ? static_cast<int>(direction->showCardDirection.x())
                                                                : 1;
    const int dy = direction ? static_cast<int>(direction->showCardDirection.y()) : -1;
    const int q = (5 - n) / 2;
    for (int j = 0; j < n; ++j) {
        Card* card = nullptr;
        int order = 0;
        QPointF target;
        if (mine) {
            card = cardsOnHand.take(ordered[j].ToString());
            m_ownRowsLaid = true;
            // The lower row lies over the one above, whose corners show.
            order = 100 + (3 - index) * 10 + j;
            target = {ownRowsX + j * laidStep - (w / 2 - 0.5), y0 + laidPitch * (index - 1) + ownRowsLift};
            ReorderCardOnHand();
        } else if (seat) {
            card = takeCard(ordered[j], seat->Position());
            if (card) {
                card->userId = userId;
                card->setScale(0);
            }
            order = -5 * index * dy + dx * (j % 5) + 150;
            const QPointF view = seat->badgePosition();
            target = {dx * ((j + q) * laidStep + othersInset) + view.x(),
                      dy * (index - 1) * laidPitch + view.y() - othersDrop};
        }
        if (!card)
            continue;
        // Above the top row, wherever the chi lies: no row's cards under it.
        const double topRow = mine ? y0 + laidPitch * 2 + ownRowsLift
                                   : (seat ? seat->badgePosition().y() : 0) - othersDrop + (dy > 0 ? 2 * laidPitch : 0);
        // The chi taken stands beyond the row's far end, level with the longest row's, where no
        // other row's cards lie; its card lies straight, so the plates of the rows stay apart.
        // A row of more than five keeps it over its end card.
        const bool carriesChi = j == n - 1 && n <= 5;
        laySubmittedCard(card, order, target,
                         maubinh && j == n / 2 ? std::optional<QPointF>(QPointF(target.x(), topRow + wordRise)) : std::nullopt,
                         carriesChi);
        if (carriesChi) {
            card->SetHeaderBeside(mine ? 1 : dx, Space::lengthToCanvas((4 - (j + q)) * laidStep));
            card->SetHeader(signedCoins(numOfChiTaken), numOfChiTaken >= 0);
        } else if (n > 5 && ((j == n - 1 && dx == 1) || (j == 0 && dx == -1))) {
            card->SetHeader(signedCoins(numOfChiTaken), numOfChiTaken >= 0);
        }
    }
}

void MAUBINH_GameManager::laySubmittedCard(Card* card, int order, QPointF target, std::optional<QPointF> wordAt, bool level)
{
    card->SetSortingOrder(order);
    card->SetFlip(true, laidFlip);
    card->canTouch = false;
    card->SetHighLight(false);
    const double tilt = std::floor(Looks::uniform(-10, 10));
    QPointer<Card> laid(card);
    Tween move = card->DoAnimate(laidFlight, 0, target, level ? 0 : tilt, cardOnBoardScale);
    if (wordAt)
        move.onComplete([this, laid, at = *wordAt] {
            if (laid)
                placeMauBinhWord(laid, at);
        });
    AddCardToBoard(card);
}

void MAUBINH_GameManager::setWordTemplate(QQmlComponent* component)
{
    valueCardTxt = component;
    if (!component)
        return;
    QQmlEngine::setObjectOwnership(component, QQmlEngine::CppOwnership);
    if (!component->parent())
        component->setParent(this);
}

void MAUBINH_GameManager::placeMauBinhWord(const Card* card, QPointF at)
{
    IGUIM* table = IGUIM::instance();
    if (!valueCardTxt || !table || !table->folderCard)
        return;
    // A seat's rows laid again keep their one word: it moves with them rather than doubling.
    const QPointF centre = Space::toCanvas(at);
    for (const QPointer<QQuickItem>& standing : std::as_const(m_boardWords))
        if (standing && standing->property(wordOwner).toInt() == card->userId) {
            standing->setPosition(centre - QPointF(standing->width() / 2, standing->height() / 2));
            return;
        }
    QQuickItem* word = engine().instantiate(*valueCardTxt, table->folderCard, {{QStringLiteral("text"), QStringLiteral("MẬU BINH")}});
    if (!word)
        return;
    word->setZ(card->orderOnCanvas + 2);
    shownFor(word, card->userId);
    word->setProperty(wordOwner, card->userId);
    word->setPosition(centre - QPointF(word->width() / 2, word->height() / 2));
    // The word lies on the chi until the next deal clears the felt.
    m_boardWords.append(word);
}

// The end

void MAUBINH_GameManager::Instance_OnEndMatch(const QByteArray& payLoadBytes)
{
    CardGameManager::Instance_OnEndMatch(payLoadBytes);
    isEndMatch = true;
    if (ZODIR::me)
        _wc_OnUserSubmitSuite(TurnData{.userId = ZODIR::me->id});
    IGUIM::SetChiInfo({QString()});
    isStarting = false;
    IGUIM::MAUBINH_KickoffCounter(false, 0, 60);
    const std::optional<CardEndMatchData> data = endOfMatch(payLoadBytes);
    if (!data)
        return;
    placeCountdown();
    IGUIM::UpdateRoomState(data->users.size() < 2 ? CardRoomState::STOP : CardRoomState::WAIT, 5);
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    for (const UserData& user : data->users) {
        PlayerView* seat = seats ? seats->value(user.id) : nullptr;
        if (!seat)
            continue;
        floatEnd(user, data->specialty);
        const std::shared_ptr<UserData>& shown = seat->userData();
        shown->isPlayer = true;
        shown->owner = user.owner;
        if (GameBase::isOldVersion) {
            shown->isReady = user.owner;
            seat->SetReady(user.owner);
        }
        seat->SetTurn(false, 0, 30);
        seat->FillData(std::make_shared<UserData>(user), true);
    }
    IGUIM::SetButtonsActive(buttonGroup + QStringList{QStringLiteral("unready_btn"), QStringLiteral("ready_btn"),
                                                      QStringLiteral("start_btn")},
                            QList<bool>(6, false));
    const IGUIM* table = IGUIM::instance();
    const bool seatsFree = table && data->users.size() < table->maxPlayerInGame();
    IGUIM::SetButtonActive(QStringLiteral("invite_btn"), seatsFree && ZODIR::currentMoney.type == MoneyType::FREE);
}

void MAUBINH_GameManager::placeCountdown()
{
    const IGUIM* table = IGUIM::instance();
    QQuickItem* plaque = table ? table->coundownTimeStartMatch.data() : nullptr;
    if (plaque && plaque->parentItem())
        plaque->setY(plaque->parentItem()->height() - plaque->height() - countdownBelow);
}

void MAUBINH_GameManager::floatEnd(const UserData& user, qint32 specialty)
{
    const QString words = endWords(user, specialty, ZODIR::currentMoney.name);
    const QHash<qint32, PlayerView*>* seats = IGUIM::GetPlayersOnBoard();
    PlayerView* seat = seats ? seats->value(user.id) : nullptr;
    if (words.isEmpty() || !seat)
        return;
    IGUIM::SpawnTextEfx(words, besideSeat(*seat), user.chipChange > 0, user.id);
    if (user.chipChange > 0 && user.properties.sap_lang && ZODIR::me && user.id == ZODIR::me->id) {
        // The end lays the own rows again: the ribbon's place is chosen once every card has landed.
        engine().tweener().delayedCall(life(), Seconds{laidFlight}, [this] {
            IGUIM::SpawnPlaqueEfx(QStringLiteral("SẬP LÀNG"), sweepPlace(laidBoxes(), sweepSize), true);
        });
        IGUIM::CreateCoinRainEfx();
    }
}

namespace {
QList<QPointF> sweepCandidates()
{
    QList<QPointF> grid;
    for (int i = -sweepColumns; i <= sweepColumns; ++i)
        for (int j = -sweepRowsBelow; j <= sweepRowsAbove; ++j)
            grid << QPointF(i * sweepStepTenths / 10.0, j * sweepStepTenths / 10.0);
    const QPointF middle = sweepPlaces[0];
    std::ranges::stable_sort(grid, {}, [middle](QPointF at) { return std::hypot(at.x() - middle.x(), at.y() - middle.y()); });
    return QList<QPointF>(std::begin(sweepPlaces), std::end(sweepPlaces)) + grid;
}
}  // namespace

QPointF MAUBINH_GameManager::sweepPlace(const QList<QRectF>& laid, QSizeF size)
{
    static const QList<QPointF> candidates = sweepCandidates();
    QPointF best = sweepPlaces[0];
    double least = -1;
    for (const QPointF at : candidates) {
        const QPointF centre = Space::toCanvas(at);
        const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
        double covered = 0;
        for (const QRectF& item : laid) {
            const QRectF both = box & item;
            covered += both.width() * both.height();
        }
        // Less by a part of a pixel is the same: the places nearer the middle come first.
        if (least < 0 || covered < least - 0.5) {
            least = covered;
            best = at;
        }
        if (covered == 0)
            break;
    }
    return best;
}

QList<QRectF> MAUBINH_GameManager::laidBoxes() const
{
    QList<QRectF> boxes;
    const IGUIM* table = IGUIM::instance();
    const QQuickItem* folder = table ? table->folderCard.data() : nullptr;
    if (!folder)
        return boxes;
    const auto boxOf = [folder](const QQuickItem* item) {
        return item->mapRectToItem(folder, QRectF(0, 0, item->width(), item->height()));
    };
    for (const Card* card : cardsOnBoard) {
        if (!card || !card->isVisible())
            continue;
        boxes << boxOf(card);
        for (const QQuickItem* badge : {card->headerImg.data(), static_cast<QQuickItem*>(card->headerWinTxt.data()),
                                        static_cast<QQuickItem*>(card->headerLoseTxt.data())})
            if (badge && badge->isVisible())
                boxes << boxOf(badge);
    }
    return boxes;
}
