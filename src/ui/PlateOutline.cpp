/*
 * Builds the path as one string of four edges joined by four arcs. For 100 by 40 with radius 10 it
 * starts "M10 0H90A10 10 0 0 1 100 10V30".
 */
#include "PlateOutline.h"

#include <QLocale>
#include <algorithm>

namespace {
/// As a script writes a number: its shortest exact form, never with an exponent.
QString figure(qreal value) { return QString::number(value == 0 ? 0.0 : value, 'f', QLocale::FloatingPointShortest); }
}  // namespace

QString PlateOutline::roundedRect(qreal width, qreal height, qreal radius)
{
    // A 100 by 40 plate asked for radius 30 gets 20, and a negative radius gives square corners.
    const qreal r = std::max<qreal>(0, std::min({radius, width / 2, height / 2}));
    const QString corner = QStringLiteral("A%1 %1 0 0 1 ").arg(figure(r));
    const QString rs = figure(r);
    return QLatin1Char('M') + rs + QStringLiteral(" 0H") + figure(width - r) + corner + figure(width) + QLatin1Char(' ') + rs
           + QLatin1Char('V') + figure(height - r) + corner + figure(width - r) + QLatin1Char(' ') + figure(height)
           + QLatin1Char('H') + rs + corner + QStringLiteral("0 ") + figure(height - r)
           + QLatin1Char('V') + rs + corner + rs + QStringLiteral(" 0Z");
}
