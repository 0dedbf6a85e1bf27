/*
 * Runs the bowl's countdown on a linear tween: SetTime arms it, and step receives the seconds
 * left, empties the ring and either renews the text or sends a beat.
 */
#include "BatDiaTaiXiu.h"

#include "Engine.h"

#include <QEasingCurve>
#include <cmath>

void BatDiaTaiXiu::activated()
{
    m_isOpen = false;
    emit openChanged();
}

void BatDiaTaiXiu::deactivated()
{
    m_shown = false;
    emit countdownChanged();
}

void BatDiaTaiXiu::SetTime(double time)
{
    if (time <= 1) {
        m_shown = false;
        emit countdownChanged();
        return;
    }
    m_shown = true;
    m_time = time;
    m_threshold = time >= beatsFrom ? beatsFrom : 0;
    m_fill = 1;
    m_text = QString::number(std::round(time), 'f', 0);
    emit countdownChanged();
    if (!hasEngine())
        return;
    // An earlier countdown must stop first, or both would feed step.
    engine().tweener().kill(m_tweenId);
    tweenValue(time, 0, Seconds(time), [this](double left) { step(left); })
        .ease(QEasingCurve(QEasingCurve::Linear))
        .id(m_tweenId);
}

void BatDiaTaiXiu::step(double left)
{
    m_fill = m_time > 0 ? left / m_time : 0;
    if (left <= m_threshold) {
        // Each beat sets the next one: at 6.48 s left the threshold drops from 6.5 to 5.5, then to
        // 4.5.
        m_threshold = std::floor(left) - 0.5;
        emit countDownBeat();
    } else {
        m_text = QString::number(std::round(left), 'f', 0);
    }
    emit countdownChanged();
}

void BatDiaTaiXiu::SetVis(const QList<qint32>& faces)
{
    m_faces.clear();
    m_point = 0;
    for (const qint32 face : faces) {
        m_faces.append(std::clamp(face, 1, 6));
        m_point += face;
    }
    emit facesChanged();
}

void BatDiaTaiXiu::Close()
{
    m_isOpen = false;
    emit openChanged();
}
