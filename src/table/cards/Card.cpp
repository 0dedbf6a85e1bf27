/*
 * Runs one pooled card: binds its data, moves, turns and raises it, and dresses it with highlight
 * and label. SetData and SetCard stop the running tweens and call Reset before they store the
 * data, so what a caller wants on the card, touch included, must be set after them. World
 * positions mean the card's centre while the item is placed by its top left corner, which is why
 * half the size comes into each conversion.
 */
#include "Card.h"

#include "Engine.h"
#include "ImageSheet.h"
#include "Space.h"
#include "UILogView.h"

namespace {
const QColor white(255, 255, 255);
const QColor grey = QColor::fromRgbF(0.5, 0.5, 0.5, 1);
}  // namespace

void Card::stopTweens() { engine().tweener().kill(this); }

void Card::showPicture(const QString& name, Picture* picture)
{
    const ImageSheet* sheet = ImageSheet::Instance();
    const std::optional<QUrl> sprite = sheet ? sheet->sprite(name) : std::nullopt;
    if (picture && sprite && picture->source() != *sprite)
        picture->setSource(*sprite);
}

void Card::setSelectedFlag(bool selected)
{
    if (isSelected == selected)
        return;
    isSelected = selected;
    emit selectionChanged();
}

void Card::SetData(const CardData& data)
{
    stopTweens();
    Reset();
    cardData = data;
    if (data.card == 0) {
        // A pooled card would go on showing the face it had last: the cover stands for the empty card.
        UILogView::Log(QStringLiteral("Card/SetCard cardData is 0"));
        showPicture(QStringLiteral("card_cover"), contentImg);
    } else if (data.isHidden()) {
        showPicture(QStringLiteral("card_cover"), contentImg);
    } else {
        showPicture(QStringLiteral("card_") + data.ToString(), contentImg);
    }
    showPicture(QStringLiteral("card_cover"), coverImg);
    setObjectName(QStringLiteral("card_") + data.ToString());
}

void Card::SetCard(const CardData& data, std::optional<QPointF> start, double delay,
                   std::function<void(Card*)> onComplete)
{
    stopTweens();
    Reset();
    cardData = data;
    // Without a start the card shows where it stands, and the callback runs before SetCard
    // returns.
    if (!start) {
        setVisible(true);
        if (onComplete)
            onComplete(this);
        return;
    }
    engine().tweener().kill(this, true);
    // The target is the card's place at the call, read before the jump to the start: the caller
    // must lay the card at its destination first.
    const QPointF target = worldPosition();
    setWorldPosition(*start);
    QPointer<Card> self(this);
    tween(this)
        .move(Space::toCanvas(target) - QPointF(width() / 2, height() / 2), Seconds(tweenTime))
        .delay(Seconds(delay))
        .onComplete([self, onComplete] {
            if (self && onComplete)
                onComplete(self);
        });
    setVisible(true);
}

void Card::SetFlip(bool up, double speed)
{
    // The new side counts at once, with the card edge-on; only the turn is animated. Speed 2 takes
    // 0.125 seconds, and speeds under 0.1 count as 0.1, so zero never divides.
    m_up = up;
    m_turn = 0;
    emit turned();
    // The turn lasts a quarter of a second at speed 1.
    tweenValue(0, 1, Seconds(0.25 / std::max(speed, 0.1)), [this](double v) {
        m_turn = v;
        emit turned();
    });
}

void Card::SetSelected(bool selected)
{
    if (!canTouch)
        return;
    setSelectedFlag(selected);
    const QPointF at = worldPosition();
    // The height comes from the rest height, not the present one, so selecting twice does not
    // raise the card twice: with a rest height of -3 it stands at -2.8.
    setWorldPosition({at.x(), m_restY + (selected ? raise : 0)});
}

void Card::SetHighLight(bool highlight)
{
    isHighlight = highlight;
    if (highlightImg)
        highlightImg->setVisible(highlight);
}

void Card::SetHeader(const QString& str, bool win)
{
    if (headerImg)
        headerImg->setVisible(!str.isEmpty());
    if (str.isEmpty())
        return;
    if (headerWinTxt)
        headerWinTxt->setText(win ? str : QString());
    if (headerLoseTxt)
        headerLoseTxt->setText(win ? QString() : str);
}

void Card::SetHeaderBeside(int side, double reach)
{
    m_headerSide = side > 0 ? 1 : side < 0 ? -1 : 0;
    m_headerReach = std::max(0.0, reach);
    emit headerPlaced();
}

void Card::SetSortingOrder(int order)
{
    orderOnCanvas = order;
    setZ(order);
}

// Position, scale, rotation, visibility, rest height, userId and isCommunityCard stay as they
// were; whoever reuses the card must set them.
void Card::Reset()
{
    SetHighLight(false);
    if (headerImg)
        headerImg->setVisible(false);
    SetHeaderBeside(0, 0);
    setSelectedFlag(false);
    m_up = false;
    m_turn = 1;
    emit turned();
    SetSortingOrder(0);
    canTouch = false;
    if (contentImg)
        contentImg->setColor(white);
}

void Card::SetDisable()
{
    if (contentImg)
        contentImg->setColor(grey);
}

Tween Card::DoAnimate(double time, double delay, QPointF pos, double rotate, double scale)
{
    // The three tweens share one time and delay, and the returned one stands for the move alone. A
    // scale of 0.6 becomes 1.5 on the item.
    tween(this).rotate(Space::angleToCanvas(rotate), Seconds(time)).delay(Seconds(delay));
    tween(this).scale(scale / pictureScale, Seconds(time)).delay(Seconds(delay));
    return tween(this).move(Space::toCanvas(pos) - QPointF(width() / 2, height() / 2), Seconds(time)).delay(Seconds(delay));
}

QPointF Card::worldPosition() const { return Space::fromCanvas(position() + QPointF(width() / 2, height() / 2)); }

void Card::setWorldPosition(QPointF world) { setPosition(Space::toCanvas(world) - QPointF(width() / 2, height() / 2)); }

void Card::setWorldScale(double scale) { setScale(scale / pictureScale); }

double Card::worldRotation() const { return Space::angleFromCanvas(rotation()); }
