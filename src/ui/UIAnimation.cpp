#include "UIAnimation.h"

#include "Engine.h"
#include "PanelLists.h"
#include "UILogView.h"
#include "UIManager.h"
#include "widgets/Canvas.h"
#include "widgets/Picture.h"

#include <QMetaEnum>
#include <QQuickWindow>

namespace {
template <typename E>
QString nameOf(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}
}  // namespace

/// One running slide or fade: it knows whether it has begun to move and runs
/// its end once, whether it ran out or was completed early.
struct UIAnimation::Motion {
    std::optional<Tween> tween;
    Action end;
    bool begun = false;
    bool done = false;

    void finish()
    {
        if (done)
            return;
        done = true;
        if (auto last = std::exchange(end, {}))
            last();
    }
    void kill()
    {
        done = true;
        end = {};
        if (tween)
            tween->kill();
    }
};

UIAnimation::UIAnimation(QQuickItem* parent) : Component(parent)
{
    // Hidden from the start, as it stays unless it is told otherwise: a scene
    // made ahead of its time asks no art for panels nobody has opened.
    setVisible(!hideAtStart);
}

UIAnimation::~UIAnimation()
{
    // The image stands beside it, under its parent: it goes with the panel.
    delete m_still.data();
    delete m_standIn.data();
}

void UIAnimation::componentComplete()
{
    Component::componentComplete();
    // Its pictures are complete by now, each holding back what it hides.
    if (artAhead)
        Picture::askAheadWithin(this);
    // A dialog hides its scrim with itself at once, before the scrim's fade has ended.
    if (covers && hasEngine())
        engine().covers().add(this, [this] { return m_state != State::IsHide && isVisible(); });
}

bool UIAnimation::leavingAround(const QQuickItem* item)
{
    for (const QQuickItem* around = item ? item->parentItem() : nullptr; around; around = around->parentItem())
        if (const auto* panel = qobject_cast<const UIAnimation*>(around);
            panel && panel->m_state == State::IsAnimation && !panel->m_goingIn)
            return true;
    return false;
}

void UIAnimation::created()
{
    UILogView::Log(QStringLiteral("UIAnimation created: ") + objectName());
    m_home = position();
    setVisible(!hideAtStart);
}

void UIAnimation::started()
{
    UILogView::Log(QStringLiteral("UIAnimation started: ") + objectName());
    if (animationAtStart)
        Show();
}

void UIAnimation::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

// Requests

void UIAnimation::Show()
{
    Show([this] { eventOnStart.raise(); }, [this] { eventOnShowCompleted.raise(); });
}

void UIAnimation::Show(Action actionOnStart, Action actionOnShowCompleted)
{
    UIManager* manager = UIManager::instance();
    if (!manager) {
        UILogView::Log(QStringLiteral("UIManager.instance NULL"), true);
        return;
    }
    if (!soundOnStart.isEmpty())
        UIManager::PlaySound(soundOnStart);
    setVisible(true);
    qCDebug(lcUi).noquote() << "navigation: " + nameOf(navigation);
    if (navigation == NavigationType::Toast) {
        play(animationIn, std::move(actionOnStart), std::move(actionOnShowCompleted), {}, true);
        return;
    }
    m_latestIn = true;
    manager->run(playWhenSettled(this, ++m_requests, true, animationIn, std::move(actionOnStart),
                                 std::move(actionOnShowCompleted), {}));
}

void UIAnimation::ShowBack()
{
    // Only a fade that has not begun yet takes it: one under way already draws the panel live.
    m_back = true;
    Show();
}

void UIAnimation::Hide()
{
    Hide([this] { eventOnHideCompleted.raise(); });
}

void UIAnimation::Hide(Action actionOnHideCompleted)
{
    if (navigation == NavigationType::Toast) {
        play(animationOut, {}, {}, std::move(actionOnHideCompleted), true);
        return;
    }
    if (UIManager* manager = UIManager::instance()) {
        m_latestIn = false;
        manager->run(playWhenSettled(this, ++m_requests, false, animationOut, {}, {}, std::move(actionOnHideCompleted)));
    }
}

Routine UIAnimation::playWhenSettled(QPointer<UIAnimation> panel, quint64 request, bool goesIn, Type type,
                                     Action onStart, Action onShown, Action onHidden)
{
    while (panel && panel->m_state == State::IsAnimation)
        co_await wait(waitStep);
    // A later request the other way came while this one waited: the later one says where the panel goes.
    if (panel && (panel->m_requests == request || panel->m_latestIn == goesIn))
        panel->play(type, std::move(onStart), std::move(onShown), std::move(onHidden), true);
}

void UIAnimation::Play(Type type, Action actionOnStart, Action actionOnShowCompleted, Action actionOnHideCompleted)
{
    play(type, std::move(actionOnStart), std::move(actionOnShowCompleted), std::move(actionOnHideCompleted), true);
}

void UIAnimation::Play(Type type)
{
    play(type, [this] { eventOnStart.raise(); }, [this] { eventOnShowCompleted.raise(); },
         [this] { eventOnHideCompleted.raise(); }, false);
}

void UIAnimation::play(Type type, Action onStart, Action onShown, Action onHidden, bool report)
{
    if (m_state == State::IsAnimation && navigation != NavigationType::Toast) {
        if (report)
            qCDebug(lcUi).noquote() << "busy:" << nameOf(m_state) << nameOf(navigation) << objectName();
        return;
    }
    switch (type) {
    case Type::SlideIn: slideIn(std::move(onStart), std::move(onShown)); break;
    case Type::SlideOut: slideOut(std::move(onHidden)); break;
    case Type::FadeIn: fadeIn(std::move(onStart), std::move(onShown)); break;
    case Type::FadeOut: fadeOut(std::move(onHidden)); break;
    case Type::None:
        // A panel set to no animation is refused, with its position named for the scene's author.
        qCWarning(lcUi).noquote() << "[UIAnimaion] " + nameOf(startPos) + " has no animation to play";
        break;
    }
    // A way back asked of a panel that does not fade in is spent on its show all the same.
    m_back = false;
}

void UIAnimation::ShowElements()
{
    qCDebug(lcUi) << "ShowElements called";
    for (QQuickItem* child : childItems())
        if (auto* panel = qobject_cast<UIAnimation*>(child)) {
            qCDebug(lcUi).noquote() << "name: " + panel->objectName();
            panel->Play(panel->animationIn);
        }
}

void UIAnimation::HideElements()
{
    for (QQuickItem* child : childItems())
        if (auto* panel = qobject_cast<UIAnimation*>(child))
            panel->Play(panel->animationOut);
}

// The four animations

void UIAnimation::registerPanel(Type type)
{
    PanelLists* lists = UIManager::services().panels;
    if (!lists)
        return;
    switch (navigation) {
    case NavigationType::Navigation: lists->add(PanelLists::List::Navigation, objectName(), this); break;
    case NavigationType::Menu:
        if (type == Type::SlideIn)  // a fading menu stays off the list
            lists->add(PanelLists::List::Menu, objectName(), this);
        break;
    case NavigationType::Popup: lists->add(PanelLists::List::Popup, objectName(), this); break;
    case NavigationType::Toast: lists->add(PanelLists::List::Toast, objectName(), this); break;
    case NavigationType::None: break;
    }
}

std::shared_ptr<UIAnimation::Motion> UIAnimation::animate(double duration, double delay, QEasingCurve curve,
                                                          TimeBase base, std::function<void(double)> set,
                                                          Action begin, Action end)
{
    auto motion = std::make_shared<Motion>();
    std::weak_ptr<Motion> weak = motion;
    Tween tween = engine().tweener().value(life(), 0, 1, Seconds(duration), [weak, set = std::move(set), begin = std::move(begin)](double t) {
        if (auto running = weak.lock(); running && !running->begun) {
            running->begun = true;
            if (begin)
                begin();
        }
        set(t);
    });
    tween.delay(Seconds(delay)).ease(curve).onComplete([weak] {
        if (auto running = weak.lock())
            running->finish();
    });
    if (base == TimeBase::Unscaled)
        tween.unscaled();
    motion->tween = tween;
    motion->end = std::move(end);
    return motion;
}

void UIAnimation::completeMove()
{
    if (!m_move || m_move->done)
        return;
    // Jump to the end as if it had run out, so its callbacks still come.
    const auto motion = m_move;
    if (motion->tween && motion->tween->running())
        motion->tween->kill(true);
    motion->finish();
}

void UIAnimation::slideIn(Action onStart, Action onShown)
{
    const State before = m_state;
    m_goingIn = true;
    setState(State::IsAnimation);
    registerPanel(Type::SlideIn);
    qCDebug(lcUi).noquote() << "timeAnimationIn: " << timeAnimationIn << "timeDelayIn: " << timeDelayIn;
    completeMove();
    if (!canSlide(startPos)) {
        // The panel keeps the state it had, so later requests are not refused for good.
        qCWarning(lcUi).noquote() << "cannot slide in: no screen around" << objectName();
        setState(before);
        return;
    }
    const QPointF from = GetPosition(startPos);
    setAnchoredPosition(from);
    m_move = animate(
        timeAnimationIn, timeDelayIn, QEasingCurve::OutCubic, TimeBase::Unscaled,
        [this, from](double t) { setAnchoredPosition(from + (UIManager::startAnchoredPosition2D - from) * t); },
        [this, onStart = std::move(onStart)] {
            setVisible(true);
            if (onStart)
                onStart();
        },
        [this, onShown = std::move(onShown)] {
            setState(State::IsShow);
            if (onShown)
                onShown();
        });
    ShowElements();
}

void UIAnimation::slideOut(Action onHidden)
{
    const State before = m_state;
    m_goingIn = false;
    setState(State::IsAnimation);
    completeMove();
    if (!canSlide(endPos)) {
        qCWarning(lcUi).noquote() << "cannot slide out: no screen around" << objectName();
        setState(before);
        return;
    }
    const QPointF from = anchoredPosition();
    const QPointF to = GetPosition(endPos);
    m_move = animate(
        timeAnimationOut, timeDelayOut, QEasingCurve::OutCubic, TimeBase::Unscaled,
        [this, from, to](double t) { setAnchoredPosition(from + (to - from) * t); }, {},
        [this, onHidden = std::move(onHidden)] {
            setState(State::IsHide);
            setVisible(!hideAtEnd);
            if (onHidden)
                onHidden();
        });
    HideElements();
}

void UIAnimation::fadeIn(Action onStart, Action onShown)
{
    m_goingIn = true;
    setState(State::IsAnimation);
    registerPanel(Type::FadeIn);
    setOpacity(0);
    if (m_fade)
        m_fade->kill();
    dropStill();
    m_heldTill = 0;
    // Coming back, its art is in or it fades live; shown first, its image waits for its art, the fade at nought.
    if (const bool back = std::exchange(m_back, false); back ? stillIn : stillShow)
        standStill(true, !back);
    // Its labels are drawn live only when the panel is.
    holdText(texturedTextIn && !m_stillPending);
    holdFadingWith(true);
    m_fade = animate(
        timeAnimationIn, timeDelayIn, QEasingCurve::Linear, TimeBase::Scaled,
        [this](double t) { setOpacity(fadeAt(t, 0, 1, QEasingCurve::InCubic)); },
        [this, onStart = std::move(onStart)] {
            setVisible(true);
            if (onStart)
                onStart();
        },
        [this, onShown = std::move(onShown)] {
            holdText(false);
            holdFadingWith(false);
            // The live panel and the image change places on one frame.
            dropStill();
            setEnabled(true);
            setOpacity(1);
            if (onShown)
                onShown();
            setState(State::IsShow);
        });
    ShowElements();
}

void UIAnimation::fadeOut(Action onHidden)
{
    m_goingIn = false;
    setState(State::IsAnimation);
    setEnabled(false);
    if (m_fade)
        m_fade->kill();
    // Text on its way out draws from textures: they are made at once from
    // what is on screen. A fade in is left to its glyphs unless its screen
    // asks, as making every texture on its first frame can cost more than
    // the faint glyphs it saves.
    holdText(texturedTextOut && !stillOut);
    holdFadingWith(true);
    m_heldTill = 0;
    standStill(false);
    const double from = opacity();
    m_fade = animate(
        timeAnimationOut, timeDelayOut, QEasingCurve::Linear, TimeBase::Scaled,
        [this, from](double t) { setOpacity(fadeAt(t, from, 0, QEasingCurve::OutCubic)); }, {},
        [this, onHidden = std::move(onHidden)] {
            holdText(false);
            holdFadingWith(false);
            dropStill();
            if (onHidden)
                onHidden();
            setState(State::IsHide);
            setVisible(!hideAtEnd);
        });
    HideElements();
}

// Where slides go

bool UIAnimation::canSlide(MovePosition movePosition) const
{
    const bool toAnEdge = movePosition != MovePosition::ParentPosition && movePosition != MovePosition::LocalPosition;
    return hasEngine() && (!toAnEdge || !screenRect().isEmpty());
}

QRectF UIAnimation::screenRect() const
{
    // The outermost canvas around the panel is the screen it slides across.
    const QQuickItem* screen = nullptr;
    for (const QQuickItem* up = this; up; up = up->parentItem())
        if (qobject_cast<const Canvas*>(up))
            screen = up;
    if (!screen)
        screen = UIManager::GetUiContainer();
    if (!screen && window())
        screen = window()->contentItem();
    if (!screen)
        return {};
    return screen->mapRectToItem(parentItem(), screen->boundingRect());
}

QPointF UIAnimation::GetPosition(MovePosition movePosition) const
{
    const QRectF home(m_home, size());
    const QRectF screen = screenRect();
    switch (movePosition) {
    case MovePosition::ParentPosition: {
        const QQuickItem* reference = parentItem();
        if (!reference) {
            qCDebug(lcUi) << "parent == null";
            reference = UIManager::GetUiContainer();
        }
        return reference ? reference->position() : UIManager::startAnchoredPosition2D;
    }
    case MovePosition::LocalPosition: return UIManager::startAnchoredPosition2D;
    case MovePosition::TopScreenEdge: return {0, screen.top() - home.bottom()};
    case MovePosition::RightScreenEdge: return {screen.right() - home.left(), 0};
    case MovePosition::BottomScreenEdge: return {0, screen.bottom() - home.top()};
    case MovePosition::LeftScreenEdge: return {screen.left() - home.right(), 0};
    }
    qCWarning(lcUi) << "[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!";
    return UIManager::startAnchoredPosition2D;
}
