#pragma once
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

/// A curve through keys, read at a progress value: designers shape moves,
/// speeds and fades with it. Between two keys it is a cubic Hermite segment
/// given by the keys' tangents; past its first and last key it holds, repeats
/// or mirrors back and forth, as its wrap mode says.
///
/// In a scene, `keys` lists `Qt.point(time, value)` for keys joined by straight
/// lines, or `Qt.vector4d(time, value, inTangent, outTangent)` for shaped ones.
class AnimationCurve : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList keys READ keyList WRITE setKeyList NOTIFY keysChanged)
    Q_PROPERTY(WrapMode wrapMode READ wrapMode WRITE setWrapMode NOTIFY wrapModeChanged)

public:
    enum class WrapMode { Clamp = 0, Loop = 1, PingPong = 2 };
    Q_ENUM(WrapMode)

    struct Key {
        double time = 0;
        double value = 0;
        double inTangent = 0;
        double outTangent = 0;
    };

    explicit AnimationCurve(QObject* parent = nullptr);
    AnimationCurve(std::vector<Key> keys, QObject* parent = nullptr);

    /// A straight line from (t0, v0) to (t1, v1).
    static std::vector<Key> line(double t0, double v0, double t1, double v1);
    /// Keys joined by straight lines: each tangent is the slope towards its neighbour.
    static std::vector<Key> polyline(const std::vector<std::pair<double, double>>& points);

    const std::vector<Key>& keys() const { return m_keys; }
    void setKeys(std::vector<Key> keys);
    QVariantList keyList() const;
    void setKeyList(const QVariantList& keys);

    WrapMode wrapMode() const { return m_wrap; }
    void setWrapMode(WrapMode mode);

    /// The curve's value at `time`. No keys read as 0, one key as its value.
    Q_INVOKABLE double evaluate(double time) const;

signals:
    void keysChanged();
    void wrapModeChanged();

private:
    double wrapped(double time) const;
    std::vector<Key> m_keys;
    WrapMode m_wrap = WrapMode::Clamp;
};
