// Where the chip games lay their pots and shown hands: pure placement, apart
// from the items that carry them.
#include "BettingTable.h"

#include "CardGameManager.h"
#include "Ultility.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {
constexpr double potStep = 1.5;
/// The two rows of pots: the first raised when a second is needed.
constexpr double raisedFirstRow = 0.6, secondRow = -0.8;
constexpr double shownSpacing = 0.4;
/// Beside a seat the cards are smaller: each shows this much of itself, so a ten's two figures read whole.
constexpr double seatShownStep = 0.6;
/// A shown card tilts by up to this many degrees either way.
constexpr double shownTilt = 10;
/// Canvas pixels a shown hand keeps from a seat, and from the screen's edges.
constexpr double seatGap = 8, screenMargin = 8;
/// A seat's money words at their size, with room for "-10.000.000 Xu", and their gap to its avatar:
/// over it clear of the owner's crown on its rim, under it a little closer.
constexpr QSizeF moneyWords{200, 36};
constexpr double moneyWordsOver = 14, moneyWordsUnder = 4;
/// A seat's action words: room for "Xả láng", and their gap beside a side seat's avatar.
constexpr QSizeF actionWords{120, 36};
constexpr double actionWordsBeside = 8;
/// The short word before the money in a row of end words: room for "Thắng" or "Ăn gà".
constexpr double rowWord = 120;
}  // namespace

QString BettingTable::raiseStatus(qint64 bet) { return QStringLiteral("Tố thêm ") + Ultility::CoinToString(bet); }

QList<QPointF> BettingTable::potPlaces(int n, QPointF anchor)
{
    QList<QPointF> places;
    const double firstY = anchor.y() + (n > 4 ? raisedFirstRow : 0);
    double f = (1 - std::min(n, 4)) / 2.0;
    double y = firstY;
    for (int i = 0; i < n; ++i) {
        if (f > 1.5 && n > 4) {
            f = (1 - std::min(n - 4, 4)) / 2.0;
            y = anchor.y() + secondRow;
        }
        places.append({anchor.x() + potStep * f, y});
        f += 1;
    }
    return places;
}

QPointF BettingTable::shownAim(int k, QPointF cardView, int d)
{
    return {cardView.x() + d * (seatShownStep * (k - 1) + 0.3), cardView.y()};
}

QPointF BettingTable::ownShownAim(int k, int n, double boardScale, double handY)
{
    const double w = CardGameManager::CalculateSizeOfCards(n, shownSpacing, {0, -1}, boardScale).width();
    return {shownSpacing * k - (w / 2 - 0.5), handY};
}

QRectF BettingTable::shownFace(QPointF centre, QSizeF size)
{
    const double tilt = qDegreesToRadians(shownTilt);
    const QSizeF turned(size.width() * std::cos(tilt) + size.height() * std::sin(tilt),
                        size.width() * std::sin(tilt) + size.height() * std::cos(tilt));
    return {centre - QPointF(turned.width() / 2, turned.height() / 2), turned};
}

QPointF BettingTable::clearShift(QRectF hand, QRectF seat, QRectF screen)
{
    QPointF shift;
    // Sideways off the seat, on the side the hand already leans to.
    if (!seat.isEmpty() && hand.intersects(seat.adjusted(-seatGap, -seatGap, seatGap, seatGap)))
        shift.rx() = hand.center().x() >= seat.center().x() ? seat.right() + seatGap - hand.left()
                                                             : seat.left() - seatGap - hand.right();
    hand.translate(shift);
    const QRectF inside = screen.adjusted(screenMargin, screenMargin, -screenMargin, -screenMargin);
    if (hand.left() < inside.left())
        shift.rx() += inside.left() - hand.left();
    else if (hand.right() > inside.right())
        shift.rx() -= hand.right() - inside.right();
    if (hand.top() < inside.top())
        shift.ry() += inside.top() - hand.top();
    else if (hand.bottom() > inside.bottom())
        shift.ry() -= hand.bottom() - inside.bottom();
    return shift;
}

QRectF BettingTable::moneyWordsBox(QRectF avatar, bool across, QRectF screen)
{
    const double top = across ? avatar.bottom() + moneyWordsUnder : avatar.top() - moneyWordsOver - moneyWords.height();
    const double left = std::clamp(avatar.center().x() - moneyWords.width() / 2, screen.left() + screenMargin,
                                   screen.right() - screenMargin - moneyWords.width());
    return {QPointF(left, top), moneyWords};
}

QPointF BettingTable::wordInRow(QRectF avatar, bool across, QRectF screen, bool money)
{
    // A short word and the money, side by side where the money words stand, the row inside the screen.
    const double width = rowWord + moneyWords.width();
    const double left = std::clamp(avatar.center().x() - width / 2, screen.left() + screenMargin,
                                   screen.right() - screenMargin - width);
    const double y = moneyWordsBox(avatar, across, screen).center().y();
    return {money ? left + rowWord + moneyWords.width() / 2 : left + rowWord / 2, y};
}

double BettingTable::rowSeam(QRectF avatar, bool across, QRectF screen)
{
    return wordInRow(avatar, across, screen, false).x() + rowWord / 2;
}

QRectF BettingTable::actionWordsBox(QRectF avatar, bool across, bool own, QRectF screen)
{
    if (across || own) {
        const QRectF words = moneyWordsBox(avatar, across, screen);
        return {words.center() - QPointF(actionWords.width() / 2, actionWords.height() / 2), actionWords};
    }
    // A side seat's tag stands over its avatar and the table's title may lie over that: the words
    // stand beside the avatar, on the felt's side, level with its middle.
    const bool leftSide = avatar.center().x() < screen.center().x();
    const double left = leftSide ? avatar.right() + actionWordsBeside : avatar.left() - actionWordsBeside - actionWords.width();
    return {QPointF(left, avatar.center().y() - actionWords.height() / 2), actionWords};
}

QList<CardData> BettingTable::inOrder(const QList<CardData>& cards, BettingColumn::CardOrder order)
{
    QList<CardData> sorted = cards;
    const auto rank = [](const CardData& c) { return c.card > CardData::KING ? c.card - 13 : c.card; };
    switch (order) {
    case BettingColumn::CardOrder::AsSent: break;
    case BettingColumn::CardOrder::TensFirst:
        std::stable_sort(sorted.begin(), sorted.end(), [&](const CardData& a, const CardData& b) {
            const auto key = [&](const CardData& c) { return rank(c) < 10 ? rank(c) : 0; };
            return key(a) < key(b);
        });
        break;
    case BettingColumn::CardOrder::RankAscending:
        std::stable_sort(sorted.begin(), sorted.end(), [&](const CardData& a, const CardData& b) { return rank(a) < rank(b); });
        break;
    }
    return sorted;
}
