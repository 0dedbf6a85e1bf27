#pragma once
#include "AnimationCurve.h"
#include "Component.h"
#include "Event.h"

#include <QPointer>
#include <QVector3D>

/// What the curve animators share. Each frame a run adds `duration` times the
/// speed curve's value to its progress, reads the move curve at the new
/// progress and blends the animated property between its two ends by that
/// factor. Progress counts frames, not seconds: `duration` 0.02 at speed 1 is
/// a run of 50 frames. Only a `Clamp` run ends; `Loop` and `PingPong` go on.
///
/// An animator acts on the item it sits in. It starts a run when it starts and,
/// with `isDefault`, each time it is enabled; `delay` holds back the first run only.
class CurveAnimator : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CurveAnimator is the base of the curve animators")
    Q_PROPERTY(typeWrapMode typlewrapmode MEMBER typlewrapmode NOTIFY settingsChanged)
    Q_PROPERTY(bool isReplace MEMBER isReplace NOTIFY settingsChanged)
    Q_PROPERTY(bool isDefault MEMBER isDefault NOTIFY settingsChanged)
    Q_PROPERTY(AnimationCurve* aniCurveMove MEMBER aniCurveMove NOTIFY settingsChanged)
    Q_PROPERTY(AnimationCurve* aniCurveSpeed MEMBER aniCurveSpeed NOTIFY settingsChanged)
    Q_PROPERTY(double duration MEMBER duration NOTIFY settingsChanged)
    Q_PROPERTY(double delay MEMBER delay NOTIFY settingsChanged)
    Q_PROPERTY(bool isAction READ isAction NOTIFY progressed)
    Q_PROPERTY(double valueTimeIndex READ valueTimeIndex NOTIFY progressed)

public:
    enum class typeWrapMode { Clamp = 0, Loop = 1, PingPong = 2 };
    Q_ENUM(typeWrapMode)

    /// The least speed factor of a step, so a curve that falls to 0 still ends.
    static constexpr double minimumSpeed = 0.01;

    explicit CurveAnimator(QQuickItem* parent = nullptr);

    /// Raised at every enable.
    Event<> StartEvent;
    /// Raised at the end of a `Clamp` run.
    Event<> EndEvent;

    /// Restarts the run at progress 0; the first run waits `delay` seconds.
    Q_INVOKABLE void Active();
    /// Takes the item's current value as the start or the end.
    Q_INVOKABLE void setPoFrom();
    Q_INVOKABLE void setPoTo();
    /// Puts the item at the start or the end at once.
    Q_INVOKABLE void getPoFrom();
    Q_INVOKABLE void getPoTo();

    bool isAction() const { return m_isAction; }
    double valueTimeIndex() const { return m_progress; }

    typeWrapMode typlewrapmode = typeWrapMode::Clamp;
    bool isReplace = false;
    bool isDefault = false;
    QPointer<AnimationCurve> aniCurveMove;
    QPointer<AnimationCurve> aniCurveSpeed;
    double duration = 0;
    double delay = 0;

signals:
    void settingsChanged();
    void progressed();
    /// The scene's side of StartEvent and EndEvent.
    void startEvent();
    void endEvent();

protected:
    /// The animated property of the item, and writing it.
    virtual QVector3D currentValue() const = 0;
    virtual void applyValue(const QVector3D& value) = 0;
    /// Fades animate one number, held in x.
    virtual bool singleValue() const { return false; }
    /// Whether a listener of EndEvent may keep the run going by setting isReplace.
    virtual bool rereadsReplace() const { return true; }
    /// One frame of a run.
    virtual void step();

    /// Advances the progress and writes the blended value; returns it.
    QVector3D advance();
    /// Whether the run just passed the end of a `Clamp` curve.
    bool clampRunEnded() const;
    void raiseStart();
    /// False when a listener destroyed the animator.
    bool raiseEnd();
    /// The animated item: the one the animator sits in.
    QQuickItem* target() const { return parentItem(); }

    void created() override;
    void activated() override;
    void frame() override;

    QVector3D m_from, m_to;

private:
    Routine holdBack();
    double speedAt(double progress) const;
    double moveAt(double progress) const;

    AnimationCurve* m_linear;
    AnimationCurve* m_steady;
    double m_progress = 0;
    bool m_isAction = false;
    RoutineHandle m_hold;
};
