#include "UIAnimation.h"

#include "widgets/Label.h"

#include <QQuickWindow>
#include <algorithm>

// What a fade draws in the panel's place: the panel's labels held as textures, or one still image of the
// whole panel, the fade standing at its start until that image is in.

void UIAnimation::holdText(bool hold)
{
    if (hold == m_holdingText)
        return;
    m_holdingText = hold;
    Label::holdTexturesWithin(this, hold);
}

namespace {
QList<QPointer<QQuickItem>>* fadingWithOf(QQmlListProperty<QQuickItem>* list)
{
    return &static_cast<UIAnimation*>(list->object)->fadingWith;
}
}  // namespace

QQmlListProperty<QQuickItem> UIAnimation::fadingWithList()
{
    using List = QQmlListProperty<QQuickItem>;
    return List(
        this, nullptr, [](List* list, QQuickItem* item) { fadingWithOf(list)->append(item); },
        [](List* list) { return fadingWithOf(list)->size(); }, [](List* list, qsizetype at) { return fadingWithOf(list)->at(at).data(); },
        [](List* list) { fadingWithOf(list)->clear(); });
}

void UIAnimation::holdFadingWith(bool hold)
{
    if (hold == !m_heldWith.isEmpty())
        return;
    if (!hold) {
        for (const QPointer<QQuickItem>& item : std::exchange(m_heldWith, {}))
            Label::holdTexturesWithin(item, false);
        return;
    }
    for (const QPointer<QQuickItem>& item : std::as_const(fadingWith))
        if (item) {
            Label::holdTexturesWithin(item, true);
            m_heldWith.append(item);
        }
}

void UIAnimation::standStill(bool goingIn, bool waitsForArt)
{
    dropStill();
    // Going in, it may be shown only as its fade first moves. A window that draws no frames takes no image.
    if (!parentItem() || !window() || !window()->isExposed()
        || (!goingIn && (!stillOut || !isVisible() || opacity() <= 0)))
        return;
    // The fade stands at its start until the image stands in: coming back, unseen; going, as the panel stood.
    m_stillPending = true;
    // The fade's first frame is drawn without it (going in, at nought): it is often the frame that brings
    // the next screen to life or takes the last one away, and a band of the image taken on it would add
    // to it. The image is taken after, a large panel a band a frame.
    m_stillDue = connect(window(), &QQuickWindow::frameSwapped, this, [this, goingIn, waitsForArt] {
        QObject::disconnect(m_stillDue);
        if (m_state != State::IsAnimation || m_goingIn != goingIn)
            return;
        // A panel whose art is not all in fades live: its image would lack it.
        if (!isVisible() || (!waitsForArt && !StillLayer::artReady(this))) {
            m_stillPending = false;
            if (goingIn)
                holdText(texturedTextIn);
            return;
        }
        if (!goingIn)
            standInFromScreen();
        takeStill();
    });
    // A fade standing at its start changes nothing on screen: the frame is asked for.
    window()->update();
}

bool UIAnimation::stillPending() const { return m_stillPending && !(m_still && m_still->isDrawn()); }

double UIAnimation::fadeAt(double progress, double from, double to, const QEasingCurve& curve)
{
    if (progress < 1 && stillPending()) {
        m_heldTill = progress;
        return from;
    }
    const double rest = 1 - m_heldTill;
    const double t = progress >= 1 || rest <= 0 ? 1 : std::clamp((progress - m_heldTill) / rest, 0.0, 1.0);
    return from + (to - from) * curve.valueForProgress(t);
}

void UIAnimation::standInFromScreen()
{
    // Only a screen taken in bands waits long enough for it, and only at full opacity is it opaque.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    if (opacity() < 1 || height() * ratio <= StillLayer::partRows(int(width() * ratio)))
        return;
    // A screen whose cost is known is taken whole on the coming frame and needs none: the copy waits for
    // the frame of the first band, and comes only if the image is not in by then. It is taken between
    // frames, and its grab draws what has changed since the last one as the next frame would.
    m_standInDue = connect(window(), &QQuickWindow::frameSwapped, this, [this] {
        QObject::disconnect(m_standInDue);
        QMetaObject::invokeMethod(this, [this] {
            if (m_state == State::IsAnimation && !m_goingIn && stillPending() && !m_standIn)
                m_standIn = ScreenStandIn::over(this);
        }, Qt::QueuedConnection);
    });
}

void UIAnimation::takeStill()
{
    QQuickItem* around = parentItem();
    if (!around || !isVisible())
        return;
    // Beside it, just over it, at its opacity as the fade changes it: once the image is in, the
    // panel is hidden and the image drawn where it stood, so the first faded frame looks as the
    // panel did. Until then the panel fades live.
    auto* still = new StillLayer(around);
    still->setObjectName(objectName() + QStringLiteral("_still"));
    still->setZ(z());
    still->stackAfter(this);
    still->setOpacity(opacity());
    connect(this, &QQuickItem::opacityChanged, still, [this, still] { still->setOpacity(opacity()); });
    still->setSource(this);
    m_still = still;
    // The image and the copy of the screen change places on one frame.
    connect(still, &StillLayer::drawnChanged, this, [this, still] {
        if (still->isDrawn())
            delete m_standIn.data();
    });
}

void UIAnimation::dropStill()
{
    QObject::disconnect(m_stillDue);
    QObject::disconnect(m_standInDue);
    m_stillPending = false;
    delete m_standIn.data();
    if (!m_still)
        return;
    // Shows the panel live again before the image goes, on the same frame.
    StillLayer* still = std::exchange(m_still, nullptr);
    still->setSource(nullptr);
    delete still;
}
