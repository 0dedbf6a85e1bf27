#pragma once
#include <QPointF>
#include <QSizeF>
#include <algorithm>
#include <cmath>

/// Where the floating mini-game button goes, as pure functions of its place.
/// A place is the button's centre measured from the canvas's top-right corner:
/// x runs from 0 at the right edge to minus the canvas's width at the left,
/// y from 0 at the top to minus its height at the bottom.
namespace MenuButtonMoves {
/// A press shorter than this is a tap; one of exactly this long is not.
inline constexpr double tapSeconds = 0.2;
/// How far the menu keeps from the canvas's edges.
inline constexpr double menuMargin = 25;
/// The glide's share of the way left each fixed step, and the step.
inline constexpr double speedMove = 0.25;
inline constexpr double stepSeconds = 1.0 / 60;
/// The glide ends once the distance it measured before a step is this or less.
inline constexpr double arrived = 0.1;

/// Clock readings are sums of frame times: a press that reads as exactly the limit, give or take their rounding, is no tap.
inline bool isTap(double downSeconds, double upSeconds) { return upSeconds - downSeconds < tapSeconds - 1e-9; }

/// The nearer side edge, at the same height kept within the canvas.
inline QPointF edgeTarget(QPointF at, QSizeF button, QSizeF canvas)
{
    const double x = at.x() > -canvas.width() / 2 ? -button.width() / 2 : button.width() / 2 - canvas.width();
    const double lowest = button.height() / 2 - canvas.height(), highest = -button.height() / 2;
    return {x, std::clamp(at.y(), std::min(lowest, highest), highest)};
}

/// Where the button stands while its menu (of size `menu`) is open, so the whole menu fits.
inline QPointF menuTarget(QPointF at, QSizeF menu, QSizeF canvas)
{
    double y = at.y();
    if (y >= -menu.height() / 2)
        y = -menu.height() / 2 - menuMargin;
    else if (menu.width() / 2 - y > canvas.height())
        y = menu.width() / 2 - canvas.height() + menuMargin;
    const double x = at.x() > -canvas.width() / 2 ? -menu.width() / 2 - menuMargin
                                                  : menu.width() / 2 - canvas.width() + menuMargin;
    return {x, y};
}

/// One fixed step of the glide; false once the glide has ended with this step.
inline bool glideStep(QPointF& at, QPointF target)
{
    const QPointF left = target - at;
    const double distance = std::hypot(left.x(), left.y());
    at += left * speedMove;
    return distance > arrived;
}
}  // namespace MenuButtonMoves
