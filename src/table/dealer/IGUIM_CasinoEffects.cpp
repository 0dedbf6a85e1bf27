// The dealer table's countdown and effects: the Tài Xỉu's time to bet, the
// words that float over the table and its seats, the coins' bursts and rain.
#include "IGUIM_Casino.h"

#include "CoinBurst.h"
#include "Engine.h"
#include "AvatarView.h"
#include "Looks.h"
#include "Space.h"
#include "TableWords.h"
#include "TextEffext.h"
#include "UILogView.h"
#include "NumberAddEffect.h"
#include "PlayerMoneyView.h"
#include "pool/ObjectPool.h"

#include <QPointer>
#include <algorithm>
#include <functional>
#include <memory>

namespace {
/// What a text covers in its own frame: its content where it is aligned.
QRectF wordsIn(const Label& label)
{
    const double w = std::min(label.contentWidth(), label.width()), h = std::min(label.contentHeight(), label.height());
    const int across = label.property("horizontalAlignment").toInt(), down = label.property("verticalAlignment").toInt();
    const double x = (across & Qt::AlignHCenter) ? (label.width() - w) / 2 : (across & Qt::AlignRight) ? label.width() - w : 0;
    const double y = (down & Qt::AlignVCenter) ? (label.height() - h) / 2 : (down & Qt::AlignBottom) ? label.height() - h : 0;
    return QRectF(x, y, w, h);
}

/// A floating word's text centred on `centre` at `scale`, where its words are drawn: its label fills it.
QRectF floatingWordsAt(const QQuickItem& item, QPointF centre, double scale)
{
    const TextEffext* effect = item.findChild<TextEffext*>();
    const Label* label = effect ? effect->contentTxt.data() : nullptr;
    const QRectF words = label ? wordsIn(*label) : QRectF(QPointF(), item.size());
    const QPointF middle(item.width() / 2, item.height() / 2);
    return QRectF(centre + (words.topLeft() - middle) * scale, words.size() * scale);
}

/// A seat's name plate, the item that holds its name.
const QQuickItem* plateOf(const PlayerView& seat)
{
    const QQuickItem* name = seat.avatarView ? seat.avatarView->displayName.data() : nullptr;
    return name && name->parentItem() ? name->parentItem() : name;
}

/// Whether a seat's plate stands beside its ring, as the dealer's at the head of the table, not under it.
bool plateBesideRing(const PlayerView& seat)
{
    const QQuickItem* picture = seat.avatarView ? seat.avatarView->imageAvatar.data() : nullptr;
    const QQuickItem* ring = picture && picture->parentItem() ? picture->parentItem() : picture;
    const QQuickItem* plate = plateOf(seat);
    if (!ring || !plate)
        return false;
    const QRectF avatar = ring->mapRectToScene(QRectF(QPointF(), ring->size()));
    const QRectF nameplate = plate->mapRectToScene(QRectF(QPointF(), plate->size()));
    return nameplate.top() < avatar.bottom() && nameplate.bottom() > avatar.top();
}

/// Hides `texts` while `word` shows, and shows them again once it goes back to its pool.
void giveWayTo(QQuickItem* word, const QList<QQuickItem*>& texts)
{
    for (QQuickItem* text : texts) {
        if (!text)
            continue;
        text->setOpacity(0);
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(word, &QQuickItem::visibleChanged, text, [word, text, once] {
            if (word->isVisible())
                return;
            text->setOpacity(1);
            QObject::disconnect(*once);
        });
    }
}

IGUIM_Casino* liveTable(const char* what)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    if (!table)
        UILogView::Log(QLatin1String(what) + QStringLiteral(": Game UI Controller has been destroyed"));
    return table;
}
}  // namespace

void IGUIM_Casino::SetTimeCount(int timeCount, bool isShow)
{
    if (!txtTimeCount)
        return;
    static const QString countdown = QStringLiteral("IGUIM_CasinoTimeCount");
    txtTimeCount->setVisible(isShow);
    engine().tweener().kill(countdown);
    if (timeCount <= 0) {
        txtTimeCount->setVisible(false);
        return;
    }
    txtTimeCount->setVisible(true);
    QPointer<Label> label = txtTimeCount;
    label->setText(QString::number(timeCount));
    tweenValue(timeCount, 0, Seconds(timeCount),
               [label](double value) {
                   if (label)
                       label->setText(QString::number(qRound(value)));
               })
        .ease(QEasingCurve::Linear)
        .id(countdown);
}

void IGUIM_Casino::SpawnTextEfx(const QString& str, QPointF pos, bool light, float width, float hight, bool isRect2D)
{
    IGUIM_Casino* table = liveTable("SpawnTextEfx");
    if (!table)
        return;
    // A word of the match stands at the very middle; any other gathers round the words' own centre.
    QPointF at = pos.isNull() ? Space::canvasCentre : Space::toCanvas(pos) - Space::canvasCentre + table->wordsCentre;
    if (isRect2D)
        at = Space::canvasCentre + QPointF(width, -hight);
    const double scale = pos.isNull() ? 1.0 : smallTextScale;
    // A word over a seat by the canvas's edge moves in until it is read whole.
    if (!table->m_texts)
        return;
    if (QQuickItem* item = TableWords::spawn(*table->m_texts, table, str, at, light, scale))
        item->setX(item->x() + TableWords::acrossInside(at.x(), TableWords::drawnHalfWidth(item, scale), table->width()));
}

void IGUIM_Casino::SpawnResultTexts(qint32 userId, const QString& word, const QString& amount, bool light)
{
    IGUIM_Casino* table = liveTable("SpawnResultTexts");
    PlayerView* seat = table ? table->playersOnBoard.value(userId) : nullptr;
    if (!seat || !table->m_texts)
        return;
    // The round's stake is settled: its badge and its tag go, and the result reads where they stood.
    seat->SetBet(0);
    if (seat->statusText)
        seat->SetStatus(QString());
    const QPointF face = table->mapFromScene(table->avatarOf(seat));
    QQuickItem* upper = TableWords::spawn(*table->m_texts, table, word, face - QPointF(0, resultWordAbove), light,
                                          smallTextScale);
    QQuickItem* lower = TableWords::spawn(*table->m_texts, table, amount,
                                          face + QPointF(0, Space::lengthToCanvas(resultAmountBelow)), light,
                                          smallTextScale);
    if (!upper || !lower)
        return;
    if (seat->isMe)
        table->besideOwnAvatar(*seat, upper, lower);
    else if (plateBesideRing(*seat))
        table->overOwnPlate(*seat, upper, lower);
    else if (!seat->resultSpot.isEmpty())
        atResultSpot(*seat, upper, lower);
    else
        table->besideOtherAvatar(*seat, upper, lower);
    // A seat by the canvas's edge keeps both texts on it: the pair moves in together.
    TableWords::keepPairInside(upper, lower, smallTextScale, *table);
}

void IGUIM_Casino::ClearWords()
{
    QList<QQuickItem*> words;
    for (QQuickItem* item : childItems())
        if (item->isVisible() && item->findChild<TextEffext*>(QString(), Qt::FindDirectChildrenOnly))
            words << item;
    for (QQuickItem* item : std::as_const(words))
        ObjectPool::giveBack(m_texts.get(), item);
}

void IGUIM_Casino::besideOwnAvatar(PlayerView& seat, QQuickItem* upper, QQuickItem* lower) const
{
    const QQuickItem* picture = seat.avatarView ? seat.avatarView->imageAvatar.data() : nullptr;
    const QQuickItem* ring = picture && picture->parentItem() ? picture->parentItem() : picture;
    if (!ring)
        return;
    // His tag over the plate named the stake that is settled now: the result takes its place.
    seat.SetStatus(QString());
    const QRectF avatar = mapRectFromItem(ring, QRectF(QPointF(), ring->size()));
    const double half = std::max(TableWords::drawnHalfWidth(upper, smallTextScale),
                                 TableWords::drawnHalfWidth(lower, smallTextScale));
    const double height = lower->height() * smallTextScale;
    const QPointF amountAt(avatar.right() + ownResultBeside + half, avatar.top());
    const QPointF wordAt = amountAt - QPointF(0, height + ownResultGap);
    upper->setPosition(wordAt - QPointF(upper->width(), upper->height()) / 2);
    lower->setPosition(amountAt - QPointF(lower->width(), lower->height()) / 2);
}

void IGUIM_Casino::overOwnPlate(PlayerView& seat, QQuickItem* upper, QQuickItem* lower) const
{
    const QQuickItem* plate = plateOf(seat);
    if (!plate)
        return;
    // The head row has no room under the plate or beside it: for as long as the result reads, it takes the
    // place of the name and the balance, the word over the amount, and they come back as it goes.
    const QPointF middle = mapRectFromItem(plate, QRectF(QPointF(), plate->size())).center();
    const double step = (lower->height() * smallTextScale + ownResultGap) / 2;
    upper->setPosition(middle - QPointF(0, step) - QPointF(upper->width(), upper->height()) / 2);
    lower->setPosition(middle + QPointF(0, step) - QPointF(lower->width(), lower->height()) / 2);
    QQuickItem* money = seat.moneyView && seat.moneyView->moneyNumber ? seat.moneyView->moneyNumber->number.data() : nullptr;
    giveWayTo(lower, {seat.avatarView->displayName.data(), money});
}

void IGUIM_Casino::atResultSpot(const PlayerView& seat, QQuickItem* upper, QQuickItem* lower)
{
    const QRectF spot = seat.resultSpot;
    const double wordHalf = TableWords::drawnHalfWidth(upper, smallTextScale);
    const double amountHalf = TableWords::drawnHalfWidth(lower, smallTextScale);
    const double level = spot.center().y();
    QPointF wordAt, amountAt;
    if (seat.resultInRow) {
        amountAt = QPointF(spot.right() - amountHalf, level);
        wordAt = QPointF(amountAt.x() - amountHalf - ownResultBeside - wordHalf, level);
    } else {
        const double across = spot.right() - std::max(wordHalf, amountHalf);
        const double step = (lower->height() * smallTextScale + spotGap) / 2;
        wordAt = QPointF(across, level - step);
        amountAt = QPointF(across, level + step);
    }
    upper->setPosition(wordAt - QPointF(upper->width(), upper->height()) / 2);
    lower->setPosition(amountAt - QPointF(lower->width(), lower->height()) / 2);
}

void IGUIM_Casino::besideOtherAvatar(const PlayerView& seat, QQuickItem* upper, QQuickItem* lower) const
{
    const QQuickItem* picture = seat.avatarView ? seat.avatarView->imageAvatar.data() : nullptr;
    const QQuickItem* ring = picture && picture->parentItem() ? picture->parentItem() : picture;
    if (!ring)
        return;
    const QRectF avatar = mapRectFromItem(ring, QRectF(QPointF(), ring->size()));
    const double half = std::max(TableWords::drawnHalfWidth(upper, smallTextScale),
                                 TableWords::drawnHalfWidth(lower, smallTextScale));
    const double height = lower->height() * smallTextScale;
    const auto stand = [&](QPointF wordAt, QPointF amountAt) {
        upper->setPosition(wordAt - QPointF(upper->width(), upper->height()) / 2);
        lower->setPosition(amountAt - QPointF(lower->width(), lower->height()) / 2);
    };
    // The pair stands beside the ring, towards the table's middle where
    // the stake's tag read, the word over the amount level with the ring; where that would reach a word already
    // shown (a pot's name, total or own bet, a seat's name or money, another result) it moves up or down beside the
    // ring, and where no such place is clear the two stand in one row, the word first.
    const bool right = avatar.center().x() < width() / 2;
    const Shown taken = wordsShown(upper, lower);
    const QRectF screen = QRectF(0, 0, width(), this->height()).adjusted(TableWords::edgeMargin, TableWords::edgeMargin,
                                                                   -TableWords::edgeMargin, -TableWords::edgeMargin);
    // A plate keeps off the other floating plates; its words keep a clear margin from every other text.
    const auto crosses = [](const QRectF& a, const QRectF& b) {
        return a.adjusted(-resultClearance, -resultClearance, resultClearance, resultClearance).intersects(b);
    };
    const auto clearAt = [&](const QQuickItem* item, QPointF centre) {
        const double across = TableWords::drawnHalfWidth(item, smallTextScale);
        const QRectF plate(centre - QPointF(across, height / 2), centre + QPointF(across, height / 2));
        const QRectF words = floatingWordsAt(*item, centre, smallTextScale);
        return screen.contains(plate)
               && std::none_of(taken.plates.begin(), taken.plates.end(), [&](const QRectF& other) { return other.intersects(plate); })
               && std::none_of(taken.words.begin(), taken.words.end(), [&](const QRectF& other) { return crosses(other, words); });
    };
    const double across = right ? avatar.right() + ownResultBeside + half : avatar.left() - ownResultBeside - half;
    const double step = (height + ownResultGap) / 2;
    const double wordHalf = TableWords::drawnHalfWidth(upper, smallTextScale);
    const double amountHalf = TableWords::drawnHalfWidth(lower, smallTextScale);
    // In one row, read left to right: the word's and the amount's middles.
    const double rowWord = right ? avatar.right() + ownResultBeside + wordHalf
                                 : avatar.left() - ownResultBeside - 2 * amountHalf - ownResultBeside - wordHalf;
    const double rowAmount = rowWord + wordHalf + ownResultBeside + amountHalf;
    const double reach = avatar.height() / 2 + ownResultBeside;
    for (const bool stacked : {true, false})
        for (double shift = 0; shift <= reach; shift += resultShiftStep)
            for (const double dy : {shift, -shift}) {
                const double level = avatar.center().y() + dy;
                const QPointF wordAt = stacked ? QPointF(across, level - step) : QPointF(rowWord, level);
                const QPointF amountAt = stacked ? QPointF(across, level + step) : QPointF(rowAmount, level);
                if (clearAt(upper, wordAt) && clearAt(lower, amountAt)) {
                    stand(wordAt, amountAt);
                    return;
                }
            }
    stand(QPointF(across, avatar.center().y() - step), QPointF(across, avatar.center().y() + step));
}

IGUIM_Casino::Shown IGUIM_Casino::wordsShown(const QQuickItem* upper, const QQuickItem* lower) const
{
    Shown shown;
    // The other words floating over the table, by their plates; they may still be fading in.
    for (const QQuickItem* item : childItems())
        if (item != upper && item != lower && item->isVisible() && item->findChild<TextEffext*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QPointF centre = item->position() + QPointF(item->width(), item->height()) / 2;
            const double across = TableWords::drawnHalfWidth(item, item->scale()), down = item->height() * item->scale() / 2;
            shown.plates << QRectF(centre - QPointF(across, down), centre + QPointF(across, down));
            shown.words << floatingWordsAt(*item, centre, item->scale());
        }
    // Every other word of the screen the table stands in, by what its text covers where it is aligned.
    QQuickItem* screen = parentItem();
    if (!screen)
        return shown;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item == this || !item->isVisible() || item->opacity() <= 0)
            return;
        if (const auto* label = qobject_cast<const Label*>(item); label && !label->shownText().trimmed().isEmpty())
            shown.words << mapRectFromItem(label, wordsIn(*label));
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(screen);
    return shown;
}

void IGUIM_Casino::CreateCoinBurstEfx(qint32 userId, qint32 fromUserId)
{
    if (!m_bursts)
        return;
    CoinBurst* burst = CoinBurst::take(*m_bursts, this);
    if (!burst)
        return;
    QQuickItem* item = burst->parentItem() ? burst->parentItem() : burst;
    QPointF from;
    if (fromUserId == 0) {
        from = Space::toCanvas({Looks::uniform(-1, 1), Looks::uniform(-0.5, 1)});
    } else {
        from = mapFromScene(avatarOf(playersOnBoard.value(fromUserId)));
    }
    item->setPosition(from - QPointF(item->width() / 2, item->height() / 2));
    if (userId == 0) {
        if (currentUser && currentUser->moneyView && currentUser->moneyView->moneyImage) {
            const Picture* money = currentUser->moneyView->moneyImage;
            burst->SetDestination(money->mapToScene(QPointF(money->width() / 2, money->height() / 2)));
        }
    } else if (PlayerView* to = playersOnBoard.value(userId)) {
        burst->SetDestination(avatarOf(to));
    }
}

void IGUIM_Casino::CreateCoinRainEfx()
{
    if (!m_rains)
        return;
    QQuickItem* rain = m_rains->get(this);
    if (!rain)
        return;
    rain->setPosition(Space::toCanvas({0, -1.5}) - QPointF(rain->width() / 2, rain->height() / 2));
    ObjectPool* pool = m_rains.get();
    QPointer<QQuickItem> held = rain;
    engine().scheduler().invoke(life(), QStringLiteral("CoinRain"), rainFall, [pool, held] {
        if (held)
            ObjectPool::giveBack(pool, held);
    });
}
