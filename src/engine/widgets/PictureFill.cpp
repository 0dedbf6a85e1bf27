#include "Picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

// A picture shown in part: the fill that cuts it along a line or a sweep, and the
// rounded shape it may be drawn as.

int Picture::radialStart() const
{
    // QPainterPath's angles run counter-clockwise from 3 o'clock; a fill starts at 12 unless told.
    switch (m_fillOrigin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Bottom: return 270;
    case FillOrigin::Left: return 180;
    default: return 90;
    }
}

QPainterPath Picture::fillClip(const QRectF& r) const
{
    QPainterPath path;
    const double amount = std::clamp(m_fillAmount, 0.0, 1.0);
    const bool fromEnd = m_fillOrigin == FillOrigin::End || m_fillOrigin == FillOrigin::Right
                         || m_fillOrigin == FillOrigin::Top;
    switch (m_fillMethod) {
    case FillMethod::None:
        path.addRect(r);
        break;
    case FillMethod::Horizontal: {
        const double w = r.width() * amount;
        path.addRect(fromEnd ? QRectF(r.right() - w, r.top(), w, r.height()) : QRectF(r.left(), r.top(), w, r.height()));
        break;
    }
    case FillMethod::Vertical: {
        const double h = r.height() * amount;
        const bool fromTop = m_fillOrigin == FillOrigin::Top || m_fillOrigin == FillOrigin::End;
        path.addRect(fromTop ? QRectF(r.left(), r.top(), r.width(), h) : QRectF(r.left(), r.bottom() - h, r.width(), h));
        break;
    }
    case FillMethod::Radial: {
        const double startDeg = radialStart();
        const double sweep = 360.0 * amount * (m_clockwise ? -1 : 1);
        const double radius = std::hypot(r.width(), r.height());
        const QRectF circle(r.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        path.moveTo(r.center());
        path.arcTo(circle, startDeg, sweep);
        path.closeSubpath();
        path = path.intersected(QPainterPath([&] { QPainterPath p; p.addRect(r); return p; }()));
        break;
    }
    }
    return path;
}

const QImage& Picture::shapeImage(QSize pixels, QRgb rgb)
{
    if (m_shape.size() != pixels || m_shape.pixel(pixels.width() / 2, pixels.height() / 2) != rgb) {
        m_shape = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_shape.fill(Qt::transparent);
        QPainter painter(&m_shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(rgb));
        const qreal scale = pixels.width() / std::max(1.0, targetRect().width());
        painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(pixels)), m_radius * scale, m_radius * scale);
    }
    return m_shape;
}

QImage Picture::radialCut(const QImage& image) const
{
    // The cut is worked out pixel by pixel in the raster's own pixels from each
    // pixel's angle about the centre, kept while the size and origin stay: a
    // cool-down ring costs a pass over its few pixels a frame, never a render of
    // its art. A painter clipped to the sweep's path would hand every row of it
    // to the raster painter's helper threads and wait for them, which a busy
    // machine makes a wait of several milliseconds a frame.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = source.width(), h = source.height();
    const int startDeg = radialStart();
    const int way = startDeg * 2 + (m_clockwise ? 1 : 0);
    if (m_cutSize != source.size() || m_cutWay != way) {
        m_cutSize = source.size();
        m_cutWay = way;
        m_cutTurns.resize(std::size_t(w) * std::size_t(h));
        m_cutReach.resize(m_cutTurns.size());
        const double start = qDegreesToRadians(double(startDeg));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Up is positive, as the path's angles have it.
                const double dx = x + 0.5 - w / 2.0, dy = h / 2.0 - (y + 0.5);
                double turn = (std::atan2(dy, dx) - start) / (2 * M_PI);
                if (m_clockwise)
                    turn = -turn;
                turn -= std::floor(turn);
                const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
                m_cutTurns[at] = float(turn);
                m_cutReach[at] = float(2 * M_PI * std::hypot(dx, dy));
            }
    }
    const float swept = float(std::clamp(m_fillAmount, 0.0, 1.0));
    QImage cut(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(cut.scanLine(y));
        const std::size_t row = std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x) {
            const float turn = m_cutTurns[row + std::size_t(x)];
            // How far inside the sweep's nearer edge, in pixels, for a smooth edge.
            const float inside = turn < swept ? std::min(turn, swept - turn) : -std::min(turn - swept, 1 - turn);
            const float cover = std::clamp(inside * m_cutReach[row + std::size_t(x)] + 0.5f, 0.0f, 1.0f);
            const QRgb p = from[x];
            if (cover >= 1)
                to[x] = p;
            else if (cover <= 0)
                to[x] = 0;
            else
                to[x] = qRgba(int(qRed(p) * cover + 0.5f), int(qGreen(p) * cover + 0.5f), int(qBlue(p) * cover + 0.5f),
                              int(qAlpha(p) * cover + 0.5f));
        }
    }
    return cut;
}

void Picture::setFillMethod(FillMethod method) { setLook(m_fillMethod, method, false); }

void Picture::setFillOrigin(FillOrigin origin) { setLook(m_fillOrigin, origin, false); }

void Picture::setFillClockwise(bool clockwise) { setLook(m_clockwise, clockwise, false); }

void Picture::setFillAmount(double amount)
{
    amount = std::clamp(amount, 0.0, 1.0);
    if (qFuzzyCompare(m_fillAmount, amount))
        return;
    m_fillAmount = amount;
    update();
    emit fillAmountChanged();
}

void Picture::setRadius(double radius)
{
    m_radius = radius;
    m_shape = {};
    update();
    emit appearanceChanged();
}
