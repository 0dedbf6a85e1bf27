/*
 * Animates a spin in two stages: a long one in which the wheel and the ball's carrier turn against
 * each other, then a short one that brings the carrier to the number's pocket. The ball itself
 * only moves within the carrier, from the outer track to the pocket ring, and the carrier's
 * turning does the rest. The caller's callback runs at the end of the second stage.
 */
#include "RoulletWheelView.h"

#include <QEasingCurve>

namespace {
/// The ball's mark in the carrier's own frame.
QPointF markIn(const QQuickItem* carrier, const QQuickItem* ball, const QQuickItem* mark)
{
    const QPointF centre = carrier->mapFromItem(mark, QPointF(mark->width() / 2, mark->height() / 2));
    return centre - QPointF(ball->width() / 2, ball->height() / 2);
}
}  // namespace

void RoulletWheelView::turn(QQuickItem* item, double by, Seconds time, QEasingCurve ease,
                            std::function<void()> onComplete)
{
    const double from = item->rotation();
    QPointer<QQuickItem> target = item;
    tweenValue(from, from + by, time, [target](double angle) {
        if (target)
            target->setRotation(angle);
    })
        .ease(ease)
        .onComplete(std::move(onComplete));
}

void RoulletWheelView::StartSpin(int number, std::function<void()> onComplete)
{
    // The callback runs even when no spin is possible, so a caller that waits for it to show the
    // result is not left hanging.
    if (!ObjWheel || !ObjBgBall || !ObjBall || !PosBeginSpin || !PosResult || number < 0 || number > 36) {
        if (onComplete)
            onComplete();
        return;
    }
    m_spinning = true;
    emit spinningChanged();
    ObjBgBall->setVisible(false);
    ObjBgBall->setRotation(ObjWheel->rotation());
    ObjBall->setPosition(markIn(ObjBgBall, ObjBall, PosBeginSpin));
    // With TimeFast at 6 s the ball appears after 4 s and glides for 2 s, reaching the pocket ring
    // as the main spin ends.
    invoke(QStringLiteral("ballDrops"), TimeFast * 2 / 3, [this] {
        if (ObjBgBall)
            ObjBgBall->setVisible(true);
        MoveBeginToResult({});
    });
    SpinNormal(NumberCirFast, TimeFast, [this, number, onComplete = std::move(onComplete)]() mutable {
        SpinFinal(number, [this, onComplete = std::move(onComplete)] {
            m_spinning = false;
            emit spinningChanged();
            if (onComplete)
                onComplete();
        });
    });
}

void RoulletWheelView::SpinNormal(int numCir, Seconds time, std::function<void()> onComplete)
{
    // For 80 turns the wheel goes 28900° and the carrier -28700°. They end 57600° apart, which is
    // 160 whole turns, so their orientations match. The 200 must stay twice the 100 for this to
    // hold.
    const double wheelTurn = numCir * 360.0 + 100;
    turn(ObjWheel, wheelTurn, time, QEasingCurve::OutBack, {});
    turn(ObjBgBall, -(wheelTurn - 200), time, QEasingCurve::OutBack, std::move(onComplete));
}

void RoulletWheelView::SpinFinal(int number, std::function<void()> onComplete)
{
    // The two angles differ by whole turns here, so setting one to the other shows no jump.
    ObjBgBall->setRotation(ObjWheel->rotation());
    turn(ObjBgBall, LstEulerNumber[static_cast<std::size_t>(number)], TimeLast, QEasingCurve::OutQuad,
         std::move(onComplete));
}

void RoulletWheelView::MoveBeginToResult(std::function<void()> onComplete)
{
    if (!ObjBall || !ObjBgBall || !PosResult)
        return;
    const QPointF to = markIn(ObjBgBall, ObjBall, PosResult);
    Tween moving = tween(ObjBall).move(to, Seconds(2));
    moving.ease(QEasingCurve::OutQuad);
    if (onComplete)
        moving.onComplete(std::move(onComplete));
}
