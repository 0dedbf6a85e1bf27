// The window's small scene parts: the waiting notice, the notice's timer, the
// dragons' glow, the reveal's end and the squeeze's cover.
#include "TaiXiuSceneParts.h"

#include "Engine.h"
#include "EffectManagerTaiXiu.h"
#include "MiniTaiXiu.h"

#include <QLineF>
#include <algorithm>

void ControlNotificationWaiting::activated()
{
    // The fade goes on towards the m_value last set: coming back does not reopen a notice that was
    // closing.
    m_isRun = true;
    requestFrames(true);
}

void ControlNotificationWaiting::deactivated() { m_isRun = false; }

void ControlNotificationWaiting::Open()
{
    m_value = 1;
    m_opacity = 1;
    m_isRun = true;
    emit opacityChanged();
    requestFrames(true);
}

// Only the target changes here; frame() lowers the opacity and sends eventFinish at the end.
void ControlNotificationWaiting::Close()
{
    m_value = 0;
    m_isRun = true;
    requestFrames(true);
}

void ControlNotificationWaiting::frame()
{
    if (!m_isRun) {
        requestFrames(false);
        return;
    }
    const double step = engine().clock().deltaTime() * speed;
    // The min and max stop the step exactly on the target, which the equality test below relies on
    // to end the frames.
    const double next = m_value > m_opacity ? std::min(m_value, m_opacity + step) : std::max(m_value, m_opacity - step);
    if (next != m_opacity) {
        m_opacity = next;
        emit opacityChanged();
    }
    // Zero is tested before the target, since a finished fade meets both tests and only this
    // branch may tell that the notice is gone.
    if (m_opacity <= 0) {
        m_isRun = false;
        requestFrames(false);
        emit eventFinish();
    } else if (m_opacity == m_value) {
        requestFrames(false);
    }
}

// Without an engine there is nothing to time the wait, so the notice simply stays shown.
void HideNotificaitonTaiXiu::Hide(double time)
{
    Show();
    if (!hasEngine())
        return;
    // An earlier wait left running would take this notice down before its own time.
    cancelInvoke(QStringLiteral("hide"));
    invoke(QStringLiteral("hide"), Seconds(std::max(0.0, time)), [this] {
        m_shown = false;
        emit shownChanged();
        emit gone();
    });
}

void HideNotificaitonTaiXiu::Show()
{
    m_shown = true;
    emit shownChanged();
}

void HideNotificaitonTaiXiu::Close()
{
    if (hasEngine())
        cancelInvoke(QStringLiteral("hide"));
    Show();
}

void HideNotificaitonTaiXiu::activated()
{
    // A notice still up when the window comes back goes after a second.
    if (m_shown)
        Hide(1);
}

void ControlEffectDragon::Play()
{
    m_playing = true;
    emit playingChanged();
}

void ControlEffectDragon::StopParticleSystem()
{
    if (!m_playing)
        return;
    m_playing = false;
    emit playingChanged();
}

void ShowResultTaiXiu::activated()
{
    if (EffectManagerTaiXiu* effects = EffectManagerTaiXiu::instance)
        effects->ResultXingau();
}

QQuickItem* DragableObject::moved() const { return tranfromObj ? tranfromObj : const_cast<DragableObject*>(this); }

// The resting place is recorded once, at the start; dragged() measures from it and home() returns
// to it.
void DragableObject::started() { m_home = moved()->position(); }

void DragableObject::home()
{
    // Before its first start the cover stands where it began.
    if (!hasStarted())
        return;
    moved()->setPosition(m_home);
    m_gone = false;
}

void DragableObject::pressed(QPointF point)
{
    // The cover keeps its place under the finger.
    vecterCenter = moved()->position() - point;
    m_gone = false;
}

void DragableObject::dragged(QPointF point)
{
    QQuickItem* item = moved();
    item->setPosition(point + vecterCenter);
    // A cover 100 wide with a reach of 0.6 must go more than 60 from home, in any direction.
    // m_gone lets this happen once per press, though later drags still move the cover.
    if (!m_gone && QLineF(item->position(), m_home).length() > item->width() * reach) {
        m_gone = true;
        emit leftTheBowl();
        if (MiniTaiXiu* window = MiniTaiXiu::instance)
            window->ShowResult();
    }
}
