// The end of a Phỏm match: the discards and shown hands grey, every seat is
// made ready for the next match, and each player's result floats with the
// money it brought, as the server placed him.
#include "PHOM_GameManager.h"

#include "CardTableParts.h"
#include "Engine.h"
#include "GameBase.h"
#include "IGUIM.h"
#include "PlayerView.h"
#include "Space.h"
#include "TableSpace.h"
#include "TableWords.h"
#include "UIManager.h"
#include "Ultility.h"
#include "ZODIR.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
using CardTableParts::avatarOf;
using CardTableParts::sideSeat;

/// A player left with this many cards laid nothing.
constexpr qsizetype burntCards = 9;

/// What one player's result reads, and where.
struct EndText {
    QString atCards;
    bool white = false;
    /// The same words at the table's centre, for the own player.
    QString atCentre;
    bool sound = false;
};

/// The texts of one specialty, for a player whose change is `change` and who holds `left` cards.
using EndRule = EndText (*)(qint64 change, qsizetype left, bool punished, int order, const QString& money);

EndText none(qint64, qsizetype, bool, int, const QString&) { return {}; }

const struct {
    int specialty;
    EndRule rule;
} endRules[] = {
    {3,
     [](qint64 change, qsizetype, bool, int, const QString& m) {
         return change < 0 ? EndText{QStringLiteral("ĐỀN LÀNG ") + m, false, QStringLiteral("ĐỀN LÀNG")} : EndText{};
     }},
    {4,
     [](qint64 change, qsizetype, bool punished, int, const QString& m) {
         if (change > 0)
             return EndText{QStringLiteral("Ù ") + m, true, QStringLiteral("Ù"), true};
         return punished ? EndText{QStringLiteral("Đền ") + m, false} : EndText{};
     }},
    {5,
     [](qint64 change, qsizetype, bool punished, int, const QString& m) {
         if (change > 0)
             return EndText{QStringLiteral("Ù tròn ") + m, true, QStringLiteral("Ù tròn"), true};
         // White here, as the tables have always shown it.
         return punished ? EndText{QStringLiteral("Đền ") + m, true} : EndText{};
     }},
    {6,
     [](qint64 change, qsizetype left, bool, int order, const QString& m) {
         if (left >= burntCards)
             return EndText{QStringLiteral("Cháy ") + m, false};
         if (change == 0)
             return EndText{};
         return EndText{PHOM_GameManager::GetRankByOrder(order) + QLatin1Char(' ') + m, change > 0};
     }},
    {7,
     [](qint64 change, qsizetype, bool, int, const QString& m) {
         if (change > 0)
             return EndText{QStringLiteral("Ù khan ") + m, true, QStringLiteral("Ù khan")};
         return change < 0 ? EndText{QStringLiteral("Thua ") + m, false} : EndText{};
     }},
};

EndRule ruleOf(int specialty)
{
    for (const auto& row : endRules)
        if (row.specialty == specialty)
            return row.rule;
    return none;
}

const struct {
    int order;
    const char* text;
} places[] = {{-1, "Bét"}, {0, "Nhất"}, {1, "Nhì"}, {2, "Ba"}};

/// How far above an avatar at a side its end words stand: over the avatar's top.
constexpr double wordsAbove = 0.9;
/// Where the end words of the seat across stand from its avatar: right of its name plate and
/// under the table's buttons, in the strip above its melds and discards, where they cannot rise.
constexpr QPointF acrossWords{3.55, -0.62};
/// Those words start this many canvas pixels right of the plate, however long they are.
constexpr double acrossWordsGap = 12;
/// The player's own words stand right of his hand, beyond its tenth card, where the buttons were.
constexpr double ownWordsRight = 5.65;
/// A word's centre stays this far in from the canvas's side, so the longest is never cut.
constexpr double endWordsInset = 1.8;
constexpr double shownFlight = 0.05, shownStagger = 0.03;
constexpr int shownOrder = 150;
/// Canvas pixels a shown hand keeps from the melds and the invite beside it.
constexpr double shownGap = 4;

/// How a shown hand fills its box: canvas pixels a picture pixel, and its rows.
struct ShownFit {
    double pixels = 0;
    qsizetype rows = 1;
};

/// The largest card, up to `most` canvas pixels a picture pixel, at which `n` cards fill a box of
/// `width` by `height` canvas pixels in rows, each card a corner's width right of the one before it
/// and each row a corner's depth below the one above, so that every rank and suit reads; the fewest
/// rows at that size.
ShownFit fitShown(qsizetype n, double width, double height, double most)
{
    ShownFit best;
    for (qsizetype rows = 1; rows <= n; ++rows) {
        const qsizetype perRow = (n + rows - 1) / rows;
        const double across = width / (2 * Card::pictureHalfWidth + Card::indexReach * static_cast<double>(perRow - 1));
        const double down = height / (2 * Card::pictureHalfHeight + Card::cornerDepth * static_cast<double>(rows - 1));
        const double pixels = std::min({most, across, down});
        if (pixels > best.pixels + 1e-9)
            best = {pixels, rows};
    }
    return best;
}

/// Stands the words of the seat across with their left edge a gap right of its name plate: centred at
/// a fixed spot, a long line ("Ù khan" and a large amount) reached back over the plate's money.
void besidePlate(const PlayerView& seat, QQuickItem& word)
{
    const QQuickItem* name = seat.avatarView ? seat.avatarView->displayName.data() : nullptr;
    const QQuickItem* plate = name && name->parentItem() ? name->parentItem() : name;
    QQuickItem* table = word.parentItem();
    if (!plate || !table)
        return;
    const QRectF box = table->mapRectFromItem(plate, QRectF(QPointF(), plate->size()));
    const double half = TableWords::drawnHalfWidth(&word, word.scale());
    const double centre = box.right() + acrossWordsGap + half;
    word.setX(centre + TableWords::acrossInside(centre, half, Space::canvasSize.width()) - word.width() / 2);
}

/// The countdown plaque below the felt: its size on the design canvas and its gap to the bottom edge.
constexpr QSizeF countdownSize{520, 52};
constexpr double countdownGap = 6;
}  // namespace

bool PHOM_GameManager::isAcross(const PlayerView& seat) const
{
    return !isOwn(seat.userData() ? seat.userData()->id : 0) && std::abs(avatarOf(seat).x()) < sideSeat;
}

QPointF PHOM_GameManager::endWordsAt(const PlayerView& seat, bool own) const
{
    // The hand shown at a side lies under its name plate, across beside its avatar: the words stand
    // above the avatar at a side, right of the name plate across (standing: the strip there is low), and
    // beside the own hand.
    if (own)
        return {handAnchor().x() + ownWordsRight, handAnchor().y() + offsetY};
    const QPointF avatar = avatarOf(seat);
    if (isAcross(seat))
        return avatar + acrossWords;
    const double edge = Space::canvasSize.width() / Space::pixelsPerUnit / 2 - endWordsInset;
    return {std::clamp(avatar.x(), -edge, edge), avatar.y() + wordsAbove};
}

double PHOM_GameManager::meldsRightEdge(const PlayerView& seat, double y) const
{
    // The seat's laid cards are its melds' (another's attached cards among them), as the registry has them.
    const qint32 owner = seat.userData() ? seat.userData()->id : 0;
    double edge = -std::numeric_limits<double>::infinity();
    for (const auto& [key, meld] : m_suites)
        for (const CardData& data : meld) {
            const Card* card = cardsOnBoard.value(data.ToString());
            if (!card || card->userId != owner || !card->isVisible())
                continue;
            const QPointF at = card->worldPosition();
            if (std::abs(at.y() - y) < Space::lengthFromCanvas(card->height() * card->scale() / 2))
                edge = std::max(edge, at.x() + Space::lengthFromCanvas(card->width() * card->scale() / 2));
        }
    return edge;
}

void PHOM_GameManager::layShownHand(const PlayerView& seat, const QList<CardData>& cards, bool inviting)
{
    const QQuickItem* spot = seat.phomShownAt.data();
    if (!spot || cards.isEmpty())
        return;
    // The hand fills the spot's box, clear of the seat's rows: across it starts right of the melds laid
    // in its row, and it ends before the invite where that is to show beside it.
    const QPointF centre = TableSpace::worldOf(spot);
    const double height = Space::lengthFromCanvas(spot->height());
    double left = centre.x() - Space::lengthFromCanvas(spot->width()) / 2;
    double right = centre.x() + Space::lengthFromCanvas(spot->width()) / 2;
    if (isAcross(seat))
        left = std::clamp(meldsRightEdge(seat, centre.y()) + Space::lengthFromCanvas(shownGap), left, right);
    const IGUIM* table = IGUIM::instance();
    const QQuickItem* invite = inviting && table && table->cardGameUI ? table->cardGameUI->button(QStringLiteral("invite_btn")) : nullptr;
    if (invite && std::abs(TableSpace::worldOf(invite).y() - centre.y()) < Space::lengthFromCanvas(invite->height() + spot->height()) / 2)
        right = std::clamp(TableSpace::worldOf(invite).x() - Space::lengthFromCanvas(invite->width() / 2 + shownGap), left, right);

    const qsizetype n = cards.size();
    const ShownFit fit = fitShown(n, Space::lengthToCanvas(right - left), Space::lengthToCanvas(height),
                                  cardOnBoardScale / Card::pictureScale);
    if (fit.pixels <= 0)
        return;
    const qsizetype perRow = (n + fit.rows - 1) / fit.rows;
    const double step = Space::lengthFromCanvas(Card::indexReach * fit.pixels);
    const double drop = Space::lengthFromCanvas(Card::cornerDepth * fit.pixels);
    // The rows start under one another, the block of them centred in the box; each lower row lies over
    // the one above it, below that row's corners.
    const QPointF first((left + right) / 2 - step * static_cast<double>(perRow - 1) / 2,
                        centre.y() + drop * static_cast<double>(fit.rows - 1) / 2);
    for (qsizetype i = 0; i < n; ++i) {
        Card* card = cardsOnBoard.value(cards[i].ToString());
        if (!card)
            continue;
        engine().tweener().kill(card);
        card->SetSortingOrder(shownOrder + static_cast<int>(i));
        const QPointF at = first + QPointF(step * static_cast<double>(i % perRow), -drop * static_cast<double>(i / perRow));
        card->DoAnimate(shownFlight, shownStagger * static_cast<double>(i), at, 0, fit.pixels * Card::pictureScale);
    }
}

void PHOM_GameManager::placeStartCountdown(bool here)
{
    IGUIM* table = IGUIM::instance();
    QQuickItem* plaque = table ? table->coundownTimeStartMatch.data() : nullptr;
    if (!plaque || !plaque->parentItem())
        return;
    if (here == m_countdownHome.isValid())
        return;
    if (here) {
        m_countdownHome = QRectF(plaque->position(), plaque->size());
        plaque->setSize(countdownSize);
        plaque->setPosition({(plaque->parentItem()->width() - countdownSize.width()) / 2,
                             plaque->parentItem()->height() - countdownSize.height() - countdownGap});
    } else {
        plaque->setSize(m_countdownHome.size());
        plaque->setPosition(m_countdownHome.topLeft());
        m_countdownHome = {};
    }
}

QString PHOM_GameManager::GetRankByOrder(int order)
{
    for (const auto& place : places)
        if (place.order == order)
            return QString::fromUtf8(place.text);
    return {};
}

void PHOM_GameManager::Instance_OnEndMatch(const QByteArray& payLoadBytes)
{
    CardGameManager::Instance_OnEndMatch(payLoadBytes);
    const std::optional<CardEndMatchData> data = endOfMatch(payLoadBytes);
    if (!data)
        return;
    IGUIM::UpdateRoomState(data->users.size() < 2 ? CardRoomState::STOP : CardRoomState::WAIT, 5);
    const EndRule rule = ruleOf(data->specialty);
    const IGUIM* table = IGUIM::instance();
    const bool invite = table && data->users.size() < table->maxPlayerInGame() && ZODIR::currentMoney.type == MoneyType::FREE;
    for (const UserData& u : data->users) {
        const QString money = u.chipChange == 0
                                  ? QString()
                                  : Ultility::ChangeText(u.chipChange, ZODIR::currentMoney.name);
        PlayerView* seat = seatOf(u.id);
        if (!u.extra.cards.isEmpty()) {
            ShowCardsEachPlayer(u.id, u.extra.cards, true);
            if (seat && !isOwn(u.id))
                layShownHand(*seat, u.extra.cards, invite);
        }
        if (!seat)
            continue;
        for (const CardData& played : std::as_const(seat->userData()->playedCards))
            if (Card* card = cardsOnBoard.value(played.ToString()))
                card->SetDisable();
        auto record = std::make_shared<UserData>(u);
        record->acquiredCards.clear();
        seat->suiteCount = 0;
        seat->SetTurn(false, 0, 30);
        if (GameBase::isOldVersion)
            seat->SetReady(false);
        seat->FillData(record, true);
        if (seat->userData()->isPlayer) {
            const EndText text = rule(u.chipChange, u.extra.cards.size(), u.properties.punished_uhhhh, u.order, money);
            if (text.sound)
                UIManager::PlaySound(QStringLiteral("white_win"));
            // The player's own cards are his hand; another's, the card area beside his seat.
            if (!text.atCards.isEmpty()) {
                if (isAcross(*seat)) {
                    if (QQuickItem* word = IGUIM::SpawnStandingTextEfx(text.atCards, endWordsAt(*seat, false), text.white, u.id))
                        besidePlate(*seat, *word);
                } else
                    IGUIM::SpawnTextEfx(text.atCards, endWordsAt(*seat, isOwn(u.id)), text.white, u.id);
            }
            if (!text.atCentre.isEmpty() && isOwn(u.id))
                IGUIM::SpawnTextEfx(text.atCentre, {}, text.white);
        }
        seat->userData()->isPlayer = true;
        seat->userData()->isReady = false;
        seat->userData()->isHaPhom = false;
    }
    IGUIM::SetAllButtons(false, {});
    IGUIM::SetButtonsActive({QStringLiteral("ready_btn"), QStringLiteral("start_btn"), QStringLiteral("invite_btn")},
                            {false, false, invite});
}
