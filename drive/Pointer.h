#pragma once
#include <QPointF>
#include <QString>

class QQuickItem;
class QQuickWindow;
class Waiter;

/// Input as a player's finger, keyboard and back key give it, delivered to the
/// window as real events so that every handler on the way sees them.
class Pointer {
public:
    Pointer(QQuickWindow& window, Waiter& waiter) : m_window(window), m_waiter(waiter) {}

    /// A press and its release at `scenePoint`, then a frame.
    void tap(QPointF scenePoint);
    /// A press at `from`, a move a frame for `frames` frames to `to`, and a
    /// release there: a swipe or a drag as a finger makes it.
    void drag(QPointF from, QPointF to, int frames);
    /// Commits `text` to the focused input as an input method does, so that
    /// Vietnamese arrives whole; false unless the focus is in `input` and takes text.
    bool type(const QString& text, const QQuickItem& input);
    /// Presses the Return key in `input`, which it has the focus of, as the keyboard's Done key; false when it has not.
    bool enter(const QQuickItem& input);
    /// Empties the field that has the focus, as the keyboard's delete key held down does.
    bool erase(const QQuickItem& input);
    /// A press and a release of the back key. Only that key: the app reads
    /// Escape as back too, so sending both would go back twice.
    void back();

private:
    void sendMouse(QEvent::Type type, QPointF scenePoint, Qt::MouseButtons buttons);

    QQuickWindow& m_window;
    Waiter& m_waiter;
    // Taps are spaced well beyond the double-click interval, so that two
    // steps are never read as one double tap.
    quint64 m_timestamp = 0;
};
