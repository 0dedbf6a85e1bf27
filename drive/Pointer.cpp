/*
 * Builds Qt mouse, key and input method events and sends them synchronously to the window or to
 * the item with the focus. Each completed gesture or edit ends with a settled frame, so its
 * effects are in place when the caller goes on. Mouse events carry a made-up clock, m_timestamp,
 * that only moves forward; the text methods first check that the focus lies in the given input and
 * send nothing when it does not.
 */
#include "Pointer.h"

#include "Waiter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
constexpr quint64 tapSpacingMs = 1000;
constexpr quint64 frameMs = 16;
}  // namespace

void Pointer::sendMouse(QEvent::Type type, QPointF scenePoint, Qt::MouseButtons buttons)
{
    // A move has no button of its own; one held during a drag shows only in `buttons`.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, scenePoint, scenePoint, m_window.mapToGlobal(scenePoint), button, buttons,
                      Qt::NoModifier);
    event.setTimestamp(m_timestamp);
    QCoreApplication::sendEvent(&m_window, &event);
}

void Pointer::tap(QPointF scenePoint)
{
    // From 0, the first tap presses at 1000 and releases at 1016; the next presses at 2016.
    m_timestamp += tapSpacingMs;
    sendMouse(QEvent::MouseMove, scenePoint, Qt::NoButton);
    sendMouse(QEvent::MouseButtonPress, scenePoint, Qt::LeftButton);
    // The release follows at once, as a quick finger's may: every widget takes a press and its release
    // in one turn of the loop. The frame after it lets what the tap sent go out before the next step.
    m_timestamp += frameMs;
    sendMouse(QEvent::MouseButtonRelease, scenePoint, Qt::NoButton);
    m_waiter.settle();
}

void Pointer::drag(QPointF from, QPointF to, int frames)
{
    m_timestamp += tapSpacingMs;
    sendMouse(QEvent::MouseMove, from, Qt::NoButton);
    sendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Gives the press a frame of its own before the first move.
    m_waiter.settle();
    for (int frame = 1; frame <= frames; ++frame) {
        m_timestamp += frameMs;
        // Counted from `from` each time, so rounding does not add up and the last move lands on
        // `to`: 0 to 100 in 4 frames gives 25, 50, 75, 100. With no frames the loop, and so the
        // division, is skipped.
        sendMouse(QEvent::MouseMove, from + (to - from) * frame / frames, Qt::LeftButton);
        m_waiter.settle();
    }
    m_timestamp += frameMs;
    sendMouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    m_waiter.settle();
}

bool Pointer::type(const QString& text, const QQuickItem& input)
{
    QQuickItem* focus = m_window.activeFocusItem();
    // The focus may be `input` itself or an item inside it, as when a widget wraps its text field.
    if (!focus || (focus != &input && !input.isAncestorOf(focus))
        || !focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        return false;
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(focus, &event);
    m_waiter.settle();
    return true;
}

bool Pointer::erase(const QQuickItem& input)
{
    QQuickItem* focus = m_window.activeFocusItem();
    if (!focus || (focus != &input && !input.isAncestorOf(focus))
        || !focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        return false;
    const auto press = [focus](Qt::Key key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &up);
    };
    // Backspace deletes before the cursor, so the cursor goes to the end first.
    press(Qt::Key_End);
    // The length is read once, before the first deletion. An item without a `text` property counts
    // as empty and gets no Backspace.
    for (qsizetype left = focus->property("text").toString().size(); left > 0; --left)
        press(Qt::Key_Backspace);
    m_waiter.settle();
    return true;
}

bool Pointer::enter(const QQuickItem& input)
{
    QQuickItem* focus = m_window.activeFocusItem();
    if (!focus || (focus != &input && !input.isAncestorOf(focus)))
        return false;
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(focus, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(focus, &up);
    m_waiter.settle();
    return true;
}

void Pointer::back()
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_window, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_window, &up);
    m_waiter.settle();
}
