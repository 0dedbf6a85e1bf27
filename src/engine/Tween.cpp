/*
 * Animates numbers by polling: update moves each live tween forward by its clock's step and passes
 * the eased value to its setter. TweenBuilder wraps an item's property in a getter and a setter,
 * and Tweener lists the resulting Data, also under the item's address for kills by target. Tween
 * objects share that Data, so chained settings and kills act on the listed tween itself. Dead
 * tweens can stay listed until the end of update, so the queries test dead().
 */
#include "Tween.h"

#include "widgets/Picture.h"

Tween& Tween::id(const QString& id)
{
    m_data->id = id;
    return *this;
}

Tween& Tween::delay(Seconds delay)
{
    m_data->delay = delay.count();
    return *this;
}

Tween& Tween::ease(QEasingCurve curve)
{
    m_data->curve = curve;
    return *this;
}

Tween& Tween::loops(int count, LoopType type)
{
    m_data->loops = count;
    m_data->loopType = type;
    return *this;
}

Tween& Tween::unscaled()
{
    m_data->base = TimeBase::Unscaled;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn)
{
    m_data->complete = std::move(fn);
    return *this;
}

Tween& Tween::from(double value)
{
    m_data->fromValue = value;
    return *this;
}

bool Tween::running() const { return !m_data->dead() && m_data->loops != m_data->loopsDone; }

void Tween::kill(bool complete)
{
    // Only a live tween is completed, so apply is not called for a target that is gone. Setting
    // killed before the callback keeps a second kill inside it from completing twice.
    const bool finish = complete && !m_data->dead();
    if (finish)
        m_data->apply(1);
    m_data->killed = true;
    // Completing a tween by hand is still its completion.
    if (finish && m_data->complete)
        m_data->complete();
}

void Tween::Data::apply(double progress)
{
    if (!begun) {
        // value_or evaluates its argument even when a start value was given, so the getter runs
        // either way; move relies on that to record its origin.
        start = fromValue.value_or(get ? get() : 0);
        begun = true;
    }
    const bool backwards = loopType == LoopType::Yoyo && loopsDone % 2 == 1;
    // A yoyo's odd passes read the curve from the far end: progress 0.25 eases as 0.75, so the
    // value goes back along the path it came.
    const double eased = curve.valueForProgress(backwards ? 1 - progress : progress);
    set(start + (to - start) * eased);
}

TweenBuilder::TweenBuilder(Tweener& tweener, const Lifetime& owner, QQuickItem* target)
    : m_tweener(tweener), m_owner(owner.token()), m_target(target)
{
}

Tween TweenBuilder::make(std::function<double()> get, std::function<void(double)> set, double to, Seconds duration)
{
    auto data = std::make_shared<Tween::Data>();
    data->owner = m_owner;
    data->target = m_target;
    data->key = m_target.data();
    data->hasTarget = true;
    data->get = std::move(get);
    data->set = std::move(set);
    data->to = to;
    data->duration = duration.count();
    return m_tweener.add(std::move(data));
}

Tween TweenBuilder::move(QPointF to, Seconds duration)
{
    // One tween drives both axes: progress 0..1 maps onto the line from the start point.
    auto target = m_target;
    // Shared by both lambdas: the getter fills it when the tween begins, and the setter reads it
    // on each step.
    auto origin = std::make_shared<QPointF>();
    return make(
        [target, origin] {
            *origin = target ? target->position() : QPointF();
            return 0.0;
        },
        [target, origin, to](double t) {
            if (target)
                target->setPosition(*origin + (to - *origin) * t);
        },
        1.0, duration);
}

Tween TweenBuilder::moveX(double to, Seconds duration)
{
    auto t = m_target;
    // The lambdas dereference the pointer unchecked and rely on apply running only for live
    // tweens, since a vanished target makes a tween dead. The same goes for moveY, rotate, scale
    // and fade.
    return make([t] { return t->x(); }, [t](double v) { t->setX(v); }, to, duration);
}

Tween TweenBuilder::moveY(double to, Seconds duration)
{
    auto t = m_target;
    return make([t] { return t->y(); }, [t](double v) { t->setY(v); }, to, duration);
}

Tween TweenBuilder::rotate(double degrees, Seconds duration)
{
    auto t = m_target;
    return make([t] { return t->rotation(); }, [t](double v) { t->setRotation(v); }, degrees, duration);
}

Tween TweenBuilder::scale(double to, Seconds duration)
{
    auto t = m_target;
    return make([t] { return t->scale(); }, [t](double v) { t->setScale(v); }, to, duration);
}

Tween TweenBuilder::fade(double opacity, Seconds duration)
{
    auto t = m_target;
    return make([t] { return t->opacity(); }, [t](double v) { t->setOpacity(v); }, opacity, duration);
}

Tween TweenBuilder::fill(double amount, Seconds duration)
{
    QPointer<Picture> picture = qobject_cast<Picture*>(m_target.data());
    // On another kind of item the tween still runs its time and calls its completion, but changes
    // nothing.
    if (!picture)
        qWarning("fill tween on an item that is not a picture");
    return make([picture] { return picture ? picture->fillAmount() : 0.0; },
                [picture](double v) {
                    if (picture)
                        picture->setFillAmount(v);
                },
                amount, duration);
}

Tween Tweener::value(const Lifetime& owner, double from, double to, Seconds duration,
                     std::function<void(double)> set)
{
    auto data = std::make_shared<Tween::Data>();
    data->owner = owner.token();
    data->fromValue = from;
    data->set = std::move(set);
    data->to = to;
    data->duration = duration.count();
    return add(std::move(data));
}

Tween Tweener::add(std::shared_ptr<Tween::Data> data)
{
    if (data->hasTarget)
        m_byTarget[data->key].push_back(data);
    m_tweens.push_back(data);
    return Tween(std::move(data));
}

void Tweener::unindex(const Tween::Data& data)
{
    const auto bucket = m_byTarget.find(data.key);
    if (bucket == m_byTarget.end())
        return;
    // Matched by the Data itself, since a new item at a reused address can share the bucket with
    // tweens of the old one.
    std::erase_if(bucket->second, [&data](const auto& d) { return d.get() == &data; });
    if (bucket->second.empty())
        m_byTarget.erase(bucket);
}

int Tweener::kill(const QString& id, bool complete)
{
    int killed = 0;
    for (auto& data : m_tweens)
        if (!data->dead() && data->id == id) {
            Tween(data).kill(complete);
            ++killed;
        }
    return killed;
}

int Tweener::kill(const QQuickItem* target, bool complete)
{
    const auto found = m_byTarget.find(target);
    if (found == m_byTarget.end())
        return 0;
    // Taken out first: a completion may start the target's next tweens, which live on.
    const Tweens bucket = std::move(found->second);
    m_byTarget.erase(found);
    int killed = 0;
    for (const auto& data : bucket) {
        ++m_examined;
        // An entry of a target gone whose address a new item took is dead already.
        if (data->dead() || data->target != target)
            continue;
        Tween(data).kill(complete);
        ++killed;
    }
    return killed;
}

bool Tweener::isTweening(const QString& id) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const auto& d) { return !d->dead() && d->id == id; });
}

std::size_t Tweener::count() const
{
    return static_cast<std::size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& d) { return !d->dead(); }));
}

bool Tweener::endsWithin(Seconds horizon) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const auto& d) {
        if (d->dead() || d->loops < 0)
            return false;
        // elapsed covers the current pass only: with duration 0.2, three loops, one done and 0.05
        // elapsed, 0.35 is left.
        const double left = d->delay + d->duration * (d->loops - d->loopsDone) - d->elapsed;
        return left <= horizon.count();
    });
}

void Tweener::update()
{
    // Setters and completions may start tweens, so the loop walks a copy; new ones first move in
    // the next update.
    const auto snapshot = m_tweens;
    for (const auto& data : snapshot) {
        if (data->dead())
            continue;
        double step = m_clock.delta(data->base);
        if (data->delay > 0) {
            data->delay -= step;
            if (data->delay > 0)
                continue;
            // The part of the step beyond the delay goes into the tween: 0.05 of delay and a step
            // of 0.08 leave 0.03 of movement.
            step = -data->delay;
            data->delay = 0;
        }
        data->elapsed += step;
        // A duration of zero or less ends on its first step, which also keeps it out of the
        // division.
        const bool ended = data->duration <= 0 || data->elapsed >= data->duration;
        data->apply(ended ? 1 : data->elapsed / data->duration);
        // The setter may have killed the tween or its target, and then no completion follows.
        if (!ended || data->dead())
            continue;
        // Counted after apply, which reads loopsDone for the direction of the pass now ending.
        ++data->loopsDone;
        if (data->loops < 0 || data->loopsDone < data->loops) {
            // Keeps the overshoot, so loops do not drift: 0.23 elapsed of 0.2 starts the next pass
            // at 0.03.
            data->elapsed -= data->duration;
            continue;
        }
        data->killed = true;
        if (data->complete)
            data->complete();
    }
    std::erase_if(m_tweens, [this](const auto& d) {
        if (!d->dead())
            return false;
        // The index entry goes together with the list entry; the stored key still finds the bucket
        // after the target is destroyed.
        if (d->hasTarget)
            unindex(*d);
        return true;
    });
}
