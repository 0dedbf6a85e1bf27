/*
 * Stores keys sorted by time and reads a value between them. Every way of setting keys ends in
 * `setKeys`, whose order the binary search in `evaluate` depends on. `evaluate` first has
 * `wrapped` bring the time between the first and last key, then blends the two keys around it.
 */
#include "AnimationCurve.h"

#include <QLoggingCategory>
#include <QPointF>
#include <QVector4D>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcCurve, "halvex.ui.curve")

AnimationCurve::AnimationCurve(QObject* parent) : QObject(parent) {}

AnimationCurve::AnimationCurve(std::vector<Key> keys, QObject* parent) : QObject(parent)
{
    setKeys(std::move(keys));
}

std::vector<AnimationCurve::Key> AnimationCurve::line(double t0, double v0, double t1, double v1)
{
    return polyline({{t0, v0}, {t1, v1}});
}

std::vector<AnimationCurve::Key> AnimationCurve::polyline(const std::vector<std::pair<double, double>>& points)
{
    std::vector<Key> keys;
    for (const auto& [time, value] : points)
        keys.push_back({time, value, 0, 0});
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    // The slope of each stretch goes to both its ends: points (0,0), (1,2), (3,2) give the middle
    // key 2 coming in and 0 going out, a sharp corner. Written as `i + 1 < size`, the test also
    // holds for an empty list, where `size - 1` would wrap around.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const double span = keys[i + 1].time - keys[i].time;
        const double slope = span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return keys;
}

void AnimationCurve::setKeys(std::vector<Key> keys)
{
    // A stable sort keeps keys of equal time in the order given, so a jump can be written as two
    // keys: with values 5 then 9 at time 1, reading at 1 gives 9.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    m_keys = std::move(keys);
    emit keysChanged();
}

// Straight keys come back as 4D vectors too, with their computed tangents, rounded to float.
QVariantList AnimationCurve::keyList() const
{
    QVariantList out;
    for (const Key& key : m_keys)
        out.append(QVariant::fromValue(QVector4D(float(key.time), float(key.value), float(key.inTangent),
                                                 float(key.outTangent))));
    return out;
}

void AnimationCurve::setKeyList(const QVariantList& keys)
{
    std::vector<std::pair<double, double>> points;
    std::vector<Key> shaped;
    for (const QVariant& entry : keys) {
        if (entry.metaType() == QMetaType::fromType<QVector4D>()) {
            const auto v = entry.value<QVector4D>();
            shaped.push_back({v.x(), v.y(), v.z(), v.w()});
        } else if (entry.canConvert<QPointF>()) {
            const auto p = entry.toPointF();
            points.emplace_back(p.x(), p.y());
        } else {
            qCWarning(lcCurve) << "a curve key must be a point or a 4D vector, not" << entry.typeName();
        }
    }
    if (!shaped.empty() && !points.empty())
        qCWarning(lcCurve) << "a curve mixes straight and shaped keys; the straight ones are dropped";
    setKeys(shaped.empty() ? polyline(points) : std::move(shaped));
}

void AnimationCurve::setWrapMode(WrapMode mode)
{
    if (m_wrap == mode)
        return;
    m_wrap = mode;
    emit wrapModeChanged();
}

double AnimationCurve::wrapped(double time) const
{
    // Needs at least one key; `evaluate` checks that before calling.
    const double first = m_keys.front().time;
    const double last = m_keys.back().time;
    const double span = last - first;
    if (span <= 0 || (time >= first && time <= last))
        return std::clamp(time, first, last);
    switch (m_wrap) {
    case WrapMode::Loop: {
        // With keys from 0 to 2, time 5 reads at 1. `fmod` keeps the sign, so -0.5 needs the span
        // added and reads at 1.5.
        double into = std::fmod(time - first, span);
        if (into < 0)
            into += span;
        return first + into;
    }
    case WrapMode::PingPong: {
        // One cycle is there and back: with keys from 0 to 2, time 3 reads at 1 on the way back.
        const double cycle = std::fmod(std::abs(time - first), 2 * span);
        return first + (cycle <= span ? cycle : 2 * span - cycle);
    }
    case WrapMode::Clamp:
        break;
    }
    return std::clamp(time, first, last);
}

double AnimationCurve::evaluate(double time) const
{
    if (m_keys.empty())
        return 0;
    if (m_keys.size() == 1 || !std::isfinite(time))
        return m_keys.front().value;
    const double t = wrapped(time);
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), t, [](double at, const Key& k) { return at < k.time; });
    if (next == m_keys.end())
        return m_keys.back().value;
    if (next == m_keys.begin())
        return m_keys.front().value;
    const Key& a = *(next - 1);
    const Key& b = *next;
    const double span = b.time - a.time;
    if (span <= 0)
        return b.value;
    // An infinite tangent is a step: the value holds until the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;
    // Tangents are value per unit of time while `s` runs from 0 to 1, hence the factor `span`.
    // From (0,0) to (2,10) with both tangents 5, time 0.5 gives s = 0.25 and 1.40625 + 1.5625 -
    // 0.46875 = 2.5, a point on the straight line.
    const double s = (t - a.time) / span;
    const double s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}
