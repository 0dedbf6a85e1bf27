#pragma once
#include <QString>
#include <QtGlobal>
#include <deque>
#include <functional>

class Component;

/// Work for the screen spread over frames: a step a frame, run in the order
/// it was given, on its owner's frames and within its owner's life. What must
/// find the work done (the next notice that touches the same seats and cards)
/// finishes it first, so that no step is lost nor runs after what followed it.
class FrameSteps {
public:
    using Step = std::function<void()>;

    /// The steps run on `owner`'s scheduler under `name`, one of its invokes.
    FrameSteps(Component& owner, QString name);

    /// `step` runs on a later frame than every step before it; `seat` is the user whose seat it fills, if one's.
    void add(Step step, qint32 seat = 0);
    /// `step` runs now when no step waits, else a frame after the last that waits.
    void after(Step step);
    /// The first step that waits, now.
    void runNext();
    /// Every step that waits, now, in order.
    void finish();
    /// Every step that waits for `seat`'s, now, in order; the others keep their frames.
    void finishFor(qint32 seat);
    /// Every step that waits is let go unrun.
    void drop();
    bool pending() const { return !m_steps.empty(); }

private:
    void pace();
    void stopPacing();

    Component& m_owner;
    QString m_name;
    struct Waiting {
        Step step;
        qint32 seat = 0;
    };
    std::deque<Waiting> m_steps;
};
