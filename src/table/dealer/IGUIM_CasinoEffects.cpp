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
#include <memory>

namespace {
/// A seat's name plate, the item that holds its name.
const QQuickItem* plateOf(const PlayerView& seat)
{
    const QQuickItem* name = seat.avatarView ? seat.avatarView->displayName.data() : nullptr;
    return name && name->parentItem() ? name->parentItem() : name;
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
    else
        table->overOwnPlate(*seat, upper, lower);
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
    // Over his own plate the result plainly reads as his: for as long as it reads, it takes the place of the name
    // and the balance, the word over the amount, and they come back as it goes.
    const QPointF middle = mapRectFromItem(plate, QRectF(QPointF(), plate->size())).center();
    const double step = (lower->height() * smallTextScale + plateResultGap) / 2;
    upper->setPosition(middle - QPointF(0, step) - QPointF(upper->width(), upper->height()) / 2);
    lower->setPosition(middle + QPointF(0, step) - QPointF(lower->width(), lower->height()) / 2);
    QQuickItem* money = seat.moneyView && seat.moneyView->moneyNumber ? seat.moneyView->moneyNumber->number.data() : nullptr;
    giveWayTo(lower, {seat.avatarView->displayName.data(), money});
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
