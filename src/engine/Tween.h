#pragma once
#include "Clock.h"
#include "Lifetime.h"

#include <QEasingCurve>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class Tweener;

enum class LoopType { Restart, Yoyo };

/// One running tween. The builder calls chain: `tween(item).scale(1.2, 150ms).id(flashId)`.
/// Its start value is read when its delay is over, as the item stands then.
class Tween {
public:
    Tween& id(const QString& id);
    Tween& delay(Seconds delay);
    Tween& ease(QEasingCurve curve);
    Tween& loops(int count, LoopType type = LoopType::Restart);  // -1 loops for ever
    Tween& unscaled();
    Tween& onComplete(std::function<void()> fn);
    /// Starts from this value instead of the current one.
    Tween& from(double value);

    bool running() const;
    void kill(bool complete = false);

    struct Data;
    explicit Tween(std::shared_ptr<Data> data) : m_data(std::move(data)) {}

private:
    std::shared_ptr<Data> m_data;
};

/// Starts tweens on one target for one owner. Each call starts one tween.
class TweenBuilder {
public:
    TweenBuilder(Tweener& tweener, const Lifetime& owner, QQuickItem* target);

    Tween move(QPointF to, Seconds duration);
    Tween moveX(double to, Seconds duration);
    Tween moveY(double to, Seconds duration);
    Tween rotate(double degrees, Seconds duration);
    Tween scale(double to, Seconds duration);
    Tween fade(double opacity, Seconds duration);
    /// Tweens a picture's fill amount (0 to 1); the target must be a Picture.
    Tween fill(double amount, Seconds duration);

private:
    Tween make(std::function<double()> get, std::function<void(double)> set, double to, Seconds duration);
    Tweener& m_tweener;
    LifetimeToken m_owner;
    QPointer<QQuickItem> m_target;
};

/// Runs every tween of the app on the one clock.
class Tweener {
public:
    explicit Tweener(const Clock& clock) : m_clock(clock) {}

    /// A tween of any value: `set` receives values from `from` to `to`.
    Tween value(const Lifetime& owner, double from, double to, Seconds duration, std::function<void(double)> set);

    /// Calls `fn` once after `delay`, as a tween that can be killed by id.
    Tween delayedCall(const Lifetime& owner, Seconds delay, std::function<void()> fn)
    {
        return value(owner, 0, 1, delay, [](double) {}).onComplete(std::move(fn));
    }

    /// Ends the tweens with this id; `complete` jumps them to their end first.
    int kill(const QString& id, bool complete = false);
    /// Ends the tweens of this target, looking at its own tweens only.
    int kill(const QQuickItem* target, bool complete = false);
    bool isTweening(const QString& id) const;
    std::size_t count() const;
    /// Whether a tween that loops a bounded number of times, delay and all, ends within `horizon`:
    /// something moving on the way to where it stays, not a turn's long ring or a glow for ever.
    bool endsWithin(Seconds horizon) const;
    /// How many tweens the kills by target have looked at since the start: a board's clearing is counted by it.
    std::size_t examinedByTarget() const { return m_examined; }

    void update();

private:
    friend class TweenBuilder;
    using Tweens = std::vector<std::shared_ptr<Tween::Data>>;
    Tween add(std::shared_ptr<Tween::Data> data);
    void unindex(const Tween::Data& data);
    const Clock& m_clock;
    Tweens m_tweens;
    /// The tweens of each target, under the address the target had when they began.
    std::unordered_map<const QQuickItem*, Tweens> m_byTarget;
    std::size_t m_examined = 0;
};

struct Tween::Data {
    LifetimeToken owner;
    QPointer<QQuickItem> target;
    /// The target's address, its key in the index of targets, kept after the target goes.
    const QQuickItem* key = nullptr;
    bool hasTarget = false;
    std::function<double()> get;
    std::function<void(double)> set;
    std::function<void()> complete;
    QString id;
    QEasingCurve curve{QEasingCurve::OutQuad};
    TimeBase base = TimeBase::Scaled;
    double start = 0, to = 0;
    std::optional<double> fromValue;
    double duration = 0, delay = 0, elapsed = 0;
    int loops = 1, loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    bool begun = false, killed = false;

    bool dead() const { return killed || !owner.alive() || (hasTarget && !target); }
    void apply(double progress);
};
