#pragma once
#include "Component.h"

#include <functional>

/// One die of the super jackpot: a strip of `colum` copies of the six faces,
/// 1 to 6, that travels inside a window one face high and slows down near
/// the face it rolls to. The strip's position is the scene's to draw.
class RunXiNgauToResultSuperJack : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int colum MEMBER colum)
    Q_PROPERTY(bool isReverse MEMBER isReverse)
    Q_PROPERTY(double timeRun MEMBER timeRun)
    Q_PROPERTY(double speedMove MEMBER speedMove)
    /// The strip's layout spacing and one face's height, in pixels.
    Q_PROPERTY(double spacing MEMBER spacing)
    Q_PROPERTY(double faceHeight MEMBER faceHeight)
    /// The strip's vertical position.
    Q_PROPERTY(double position READ position NOTIFY positionChanged)

public:
    using Component::Component;

    /// Rolls to face `result` (1 to 6), then runs `action` and `MethodComplete`.
    void Run(int result, std::function<void()> action);
    /// Run after each roll.
    std::function<void()> MethodComplete;

    double position() const { return m_y; }
    int shownFace() const { return numberIndex; }
    /// The faces the last roll travels.
    int travel() const { return numberEnd; }
    bool rolling() const { return m_rolling; }

    int colum = 3;
    bool isReverse = false;
    double timeRun = 0.016;
    double speedMove = 40;
    double spacing = 0;
    double faceHeight = 96;

signals:
    void positionChanged();

protected:
    void started() override;

private:
    Routine move(std::function<void()> action);
    double unit() const { return spacing + faceHeight; }
    double direction() const { return isReverse ? -1 : 1; }

    bool isFirst = true;
    int numberIndex = 1;
    int numberResult = 1;
    int numberEnd = 0;
    double poEnd = 0;
    double speedStart = 40;
    double disLimit = 0;
    double m_y = 0;
    bool m_rolling = false;
    bool m_measured = false;
};
