#pragma once
#include "StillLayer.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QQuickWindow;

/// What every still layer of a window may spend taking images on the coming frame, besides the frame's
/// own drawing. A frame begun hands its turn to the layers waiting for it, those on screen first, in the
/// order they asked; each takes only what fits what is left, so a dozen layers of a table made ahead
/// take their images over a few frames rather than on one. The first take of a frame always fits, so a
/// take dearer than the whole budget still comes, on a frame of its own. A layer that stands unseen
/// (beside the window, or wholly faded) yields the frame to one on screen that waits.
/// The account runs from the end of one frame's drawing to the end of the next: a band asked between
/// frames books what it will cost on the frame that renders it, before the layers asking at that
/// frame's start.
class StillLayer::FrameBudget : public QObject {
public:
    /// The budget of `window`'s frames, made with its first ask and gone with the window.
    static FrameBudget& of(QQuickWindow* window);

    /// `layer` waits for the coming frame's turn, once; the window is asked for the frame.
    void ask(StillLayer* layer);
    /// Books `ms` of the coming frame for a take, if it fits what is left or nothing is booked yet, and
    /// if an unseen take would keep no layer on screen waiting.
    bool book(double ms, bool seen);
    /// What is left of the coming frame's budget; a take always fits an empty one.
    double left() const;
    /// Whether nothing is booked on the coming frame yet.
    bool untouched() const { return m_takes == 0; }
    /// Whether a layer on screen was left waiting for the next frame.
    bool seenWaiting() const { return m_seenWaiting; }
    /// What a grab cost, measured on the frame that rendered it (for the log of what each frame took).
    void spent(double ms, const QQuickItem* source, QSize pixels);

private:
    explicit FrameBudget(QQuickWindow* window);
    /// A frame begins: each waiting layer has its turn.
    void turn();
    /// A frame is drawn: the next one's account opens.
    void framed();

    QQuickWindow* m_window;
    std::vector<QPointer<StillLayer>> m_asking;
    double m_booked = 0;
    double m_lastBooked = 0;
    int m_takes = 0;
    bool m_seenWaiting = false;
    bool m_turning = false;
    /// What the grabs of the last frame cost, as measured, and of what.
    double m_measured = 0;
    QStringList m_measuredOf;
};
