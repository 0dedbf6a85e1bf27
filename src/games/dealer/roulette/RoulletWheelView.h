#pragma once
#include "Component.h"

#include <QPointer>
#include <QQuickItem>
#include <array>
#include <functional>

/// The roulette's wheel, its ball carrier and the ball: a spin to the
/// server's number that ends with the ball in that number's pocket.
class RoulletWheelView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* objWheel MEMBER ObjWheel REQUIRED)
    Q_PROPERTY(QQuickItem* objBgBall MEMBER ObjBgBall REQUIRED)
    Q_PROPERTY(QQuickItem* objBall MEMBER ObjBall REQUIRED)
    /// The ball's mark on the outer track and at rest in the pocket ring.
    Q_PROPERTY(QQuickItem* posBeginSpin MEMBER PosBeginSpin REQUIRED)
    Q_PROPERTY(QQuickItem* posResult MEMBER PosResult REQUIRED)
    Q_PROPERTY(bool spinning READ spinning NOTIFY spinningChanged)

public:
    using Component::Component;

    /// Each number's pocket on the wheel, in degrees, by the number.
    static constexpr std::array<double, 37> LstEulerNumber{
        0,   136, 302, 20,  322, 175, 263, 58,  204, 97,  185, 224, 39,  244, 116, 341, 155, 283, 78,
        332, 126, 312, 88,  194, 165, 293, 10,  254, 49,  68,  214, 107, 351, 146, 273, 30,  234};

    int NumberCirFast = 80;
    Seconds TimeFast{6}, TimeLast{2};

    /// The spin to `number`; `onComplete` runs once the ball has stopped.
    void StartSpin(int number, std::function<void()> onComplete);
    /// The main spin: the wheel forward by `numCir` turns and 100°, the carrier back as far but 200° short, so
    /// that it ends at the wheel's own orientation.
    void SpinNormal(int numCir, Seconds time, std::function<void()> onComplete);
    /// The carrier turns on from the wheel's orientation to the number's pocket.
    void SpinFinal(int number, std::function<void()> onComplete);
    void MoveBeginToResult(std::function<void()> onComplete);

    bool spinning() const { return m_spinning; }
    /// The pocket's angle of a number, for the wheel's art.
    Q_INVOKABLE double angleOf(int number) const
    {
        return number >= 0 && number <= 36 ? LstEulerNumber[static_cast<std::size_t>(number)] : 0;
    }

    QPointer<QQuickItem> ObjWheel, ObjBgBall, ObjBall, PosBeginSpin, PosResult;

signals:
    void spinningChanged();

private:
    /// A turn of `item` by `by` degrees from where it stands.
    void turn(QQuickItem* item, double by, Seconds time, QEasingCurve ease, std::function<void()> onComplete);
    bool m_spinning = false;
};
