/*
 * Drives a run from frame() through step() to advance(), which moves the progress and writes the
 * blended value through the subclass. Active() rewinds the run and m_isAction gates it, so during
 * the first delay frames pass without a step. A finished `Clamp` run raises its end events and
 * then switches the animator off.
 */
#include "CurveAnimator.h"

CurveAnimator::CurveAnimator(QQuickItem* parent)
    : Component(parent),
      m_linear(new AnimationCurve(AnimationCurve::line(0, 0, 1, 1), this)),
      m_steady(new AnimationCurve(AnimationCurve::line(0, 1, 1, 1), this))
{
}

void CurveAnimator::created()
{
    requestFrames();
}

void CurveAnimator::activated()
{
    raiseStart();
    if (isDefault && isActive())
        Active();
}

void CurveAnimator::raiseStart()
{
    QPointer<CurveAnimator> self(this);
    StartEvent.raise();
    if (self)
        emit startEvent();
}

// A listener of EndEvent may delete this object. The guard pointer then reads null, the signal is
// skipped, and step() learns that it must not touch members again.
bool CurveAnimator::raiseEnd()
{
    QPointer<CurveAnimator> self(this);
    EndEvent.raise();
    if (self)
        emit endEvent();
    return self;
}

void CurveAnimator::Active()
{
    m_progress = 0;
    if (target()) {
        // Ends that agree on an axis leave that axis where the item stands.
        const QVector3D now = currentValue();
        if (!singleValue() && m_from.y() == m_to.y()) {
            m_from.setY(now.y());
            m_to.setY(now.y());
        }
        if (m_from.x() == m_to.x()) {
            m_from.setX(now.x());
            m_to.setX(now.x());
        }
    }
    // The cast relies on both enums giving the same numbers to the same modes.
    const auto wrap = static_cast<AnimationCurve::WrapMode>(typlewrapmode);
    for (AnimationCurve* curve : {aniCurveMove.data(), aniCurveSpeed.data(), m_linear, m_steady})
        if (curve)
            curve->setWrapMode(wrap);
    emit progressed();
    // A disabled animator is only rewound; no delay is started for it.
    if (!isActive())
        return;
    // The flag is never cleared, so only the very first run waits.
    m_hold.stop();
    // Stopping the earlier wait first means that a restart during the delay counts the full delay
    // again.
    if (delay > 0 && !m_isAction)
        m_hold = start(holdBack());
    else
        m_isAction = true;
}

Routine CurveAnimator::holdBack()
{
    co_await wait(Seconds(delay));
    m_isAction = true;
    emit progressed();
}

void CurveAnimator::frame()
{
    if (m_isAction && target())
        step();
}

double CurveAnimator::speedAt(double progress) const
{
    return std::max((aniCurveSpeed ? aniCurveSpeed.data() : m_steady)->evaluate(progress), minimumSpeed);
}

double CurveAnimator::moveAt(double progress) const
{
    return (aniCurveMove ? aniCurveMove.data() : m_linear)->evaluate(progress);
}

QVector3D CurveAnimator::advance()
{
    // The speed is read at the old progress, the move curve at the new one. From 0.5, with
    // duration 0.02 and speed 2, progress becomes 0.54.
    m_progress += duration * speedAt(m_progress);
    const double f = moveAt(m_progress);
    const QVector3D value = m_from + (m_to - m_from) * float(f);
    applyValue(value);
    emit progressed();
    return value;
}

bool CurveAnimator::clampRunEnded() const
{
    // Progress of exactly 1 does not count as ended; the run takes one more frame.
    return m_progress > 1 && typlewrapmode == typeWrapMode::Clamp;
}

void CurveAnimator::step()
{
    advance();
    if (!clampRunEnded() || isReplace)
        return;
    if (!raiseEnd())
        return;
    // Read again because a listener may have set isReplace during raiseEnd().
    if (rereadsReplace() && isReplace)
        return;
    setRunning(false);
}

void CurveAnimator::setPoFrom()
{
    if (target())
        m_from = currentValue();
}

void CurveAnimator::setPoTo()
{
    if (target())
        m_to = currentValue();
}

void CurveAnimator::getPoFrom()
{
    if (target())
        applyValue(m_from);
}

void CurveAnimator::getPoTo()
{
    if (target())
        applyValue(m_to);
}
