/*
 * Plays one payline's show: the line draws itself, its dots light when the drawing ends, and after
 * a hold both are hidden.
 */
#include "Select_Line.h"

#include <algorithm>

void Select_Line::setProgress(double value)
{
    m_progress = value;
    emit progressChanged();
}

void Select_Line::ShowLine(float speed)
{
    // The floor keeps the divisions below finite: speed 0 gives pace 0.1, so the drawing takes
    // 0.35 / 0.1 = 3.5 s.
    const double pace = std::max(0.1, double(speed));
    setVisible(true);
    DeActiveLineDots();
    setProgress(0);
    tweenValue(0, 1, drawTime / pace, [this](double v) { setProgress(v); })
        .ease(QEasingCurve::OutQuad)
        .onComplete([this, pace] {
            ActiveLineDots();
            invoke(QStringLiteral("line-hide"), holdTime / pace, [this] {
                DeActiveLineDots();
                setVisible(false);
            });
        });
}

void Select_Line::ActiveLineDots()
{
    if (LineDots)
        LineDots->setVisible(true);
}

void Select_Line::DeActiveLineDots()
{
    if (LineDots)
        LineDots->setVisible(false);
}
