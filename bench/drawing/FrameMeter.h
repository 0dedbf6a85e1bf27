#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QQuickWindow;

/// What the GUI thread spends, as a player feels it: every stretch it works
/// between two waits of its event loop (timed around the loop's own poll) is
/// one stall, and a stretch longer than
/// a frame at 60 Hz delays the picture whether it draws one or not. Frames
/// shown and stalls are counted by phase; a scene's first frame is timed from
/// the start of the stretch that created it to the end of the frame that
/// first shows it, and split into what it spends: from its creation to the
/// frame's start (its life, what else the loop ran, polishing), synchronising
/// the scene graph, rendering, and handing the picture on. Each stretch over
/// the budget is split the same way: the loop's work before the frame
/// (events, timers, replies), the frame's polish and animations, its sync,
/// render and hand-over, and what the loop ran after it. Lines go to
/// standard output, one a phase, scene or long stretch:
///   phase|NAME|FRAMES|STALLS OVER 16.7 MS|MEDIAN MS|LONGEST MS
///   scene|NAME|MS|TO THE FRAME MS|SYNC MS|RENDER MS|SWAP MS
///   stall|PHASE|AT MS INTO IT|MS|WORK MS|POLISH MS|SYNC MS|RENDER MS|SWAP MS|AFTER MS|FRAMES|LONGEST FRAME MS
///   step|PHASE|STEP|LONGEST MS|STALLS OVER 16.7 MS   (each step of the phase, in order)
///   render|NAME|FRAMES|WALL MS|CPU MS
///   frames|NAME|FRAMES OVER 16.7 MS|MEDIAN MS|LONGEST MS|P95 MS|FRAMES
///   between|NAME|LONGEST MS|OVER 16.7 MS|MS IN ALL
///   before|NAME|OVER 16.7 MS|LONGEST MS|P95 MS|COST MEDIAN MS|COST P95 MS
/// The render line is the phase's rendering in all: the wall time, and the
/// processor time of the whole process meanwhile, the painter's helper threads
/// with it, which a busy machine's waits do not swell.
/// The frames line is each frame's cost: the GUI thread's work from the moment
/// the frame was asked (an item's update, an animation's step, input that
/// changed what shows; the window's update request) to its hand-over, its
/// waits left out. Work done while no frame was asked delays no picture, but a
/// tap that comes in it waits: the between line gives the longest unbroken
/// piece of such work, how many pieces were over 16.7 ms and its time in all.
/// Without a display to pace them, frames follow each other as soon as one
/// takes longer than the window's 5 ms update interval, and a whole animation
/// of such frames is one stretch; each is still a frame of its own here.
/// The before line counts as this meter did until it knew when a frame was
/// asked, kept to compare with earlier figures: every stretch cut at each
/// frame's end, frame or not (its count over 16.7 ms, longest and p95), and
/// each frame's cost as all the work since the frame before.
class FrameMeter : public QObject {
public:
    explicit FrameMeter(QQuickWindow& window);
    ~FrameMeter() override;

    /// A stretch's time by what it was spent on; a stretch without a frame is all work.
    struct Split {
        double work = 0, polish = 0, sync = 0, render = 0, swap = 0, after = 0;
    };

    /// Names the loaded scenes, asked after each stretch of work.
    void watchScenes(std::function<QStringList()> loaded) { m_scenes = std::move(loaded); }
    void begin(const QString& phase);
    /// The phase's stretches from here on are the named step's, until the next.
    void step(const QString& name);
    void end();
    /// Takes `ms` of the GUI thread's time just spent out of every stretch and frame: the driving
    /// tool's look over the screen, which a player's app never does.
    void leaveOut(double ms) { m_leftOut += ms; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void waits();
    void woken();
    /// Looks whether a frame has been asked since the last look, and if so
    /// when: the frame under way is due from then.
    void look(double at);
    /// When the frame under way was asked, if the window holds a request; -1 if not.
    double askedAt(double at) const;
    /// Ends the work under way while no frame was asked.
    void quietEnds(double at);
    static int poll(void* fds, unsigned count, int timeout);
    void swapped();
    void animated() { m_animated = now(); }
    void synchronised()
    {
        m_synchronised = now();
        m_renderCpuFrom = cpu();
    }
    void rendering() { m_rendering = now(); }
    void rendered()
    {
        m_rendered = now();
        m_renderCpu += cpu() - m_renderCpuFrom;
        m_renderWall += m_rendered - m_synchronised;
    }
    /// The process's processor time, in milliseconds.
    static double cpu();
    double now() const { return static_cast<double>(m_clock.nsecsElapsed()) / 1e6 - m_leftOut; }

    QElapsedTimer m_clock;
    double m_leftOut = 0;  // the time left out so far
    double m_since = 0;  // the start of the stretch under way
    double m_phaseStart = 0;
    QString m_phase;
    std::vector<double> m_stretches;
    std::vector<double> m_pieces;  // the stretches cut at each frame's end too
    double m_pieceStart = 0;
    std::vector<double> m_costs;   // each frame's work since the frame before
    double m_costSoFar = 0;        // the work since the last frame, up to the stretch under way
    QQuickWindow& m_window;
    double m_waited = 0;           // the time spent waiting in the loop's poll so far
    double m_waitFrom = 0;         // when the wait under way began
    double m_due = -1;             // when the frame under way was asked; -1 while none is
    double m_dueWork = 0;          // the work done by then (the time so far, waits left out)
    double m_looked = 0;           // the last look that found no frame asked
    std::vector<double> m_frameCosts;  // each frame's work from when it was asked
    double m_quietFrom = -1;       // the start of the work under way while no frame is asked
    double m_quietLongest = 0, m_quietAll = 0;
    int m_quietOver = 0;
    struct Step {
        QString name;
        double longest = 0;
        int over = 0;
    };
    std::vector<Step> m_steps;
    Split m_split;           // the stretch under way, up to its last frame
    // The stretch's frames and the longest of them, cut as the frames line cuts them: a stretch of many
    // frames back to back is not one long frame.
    int m_stretchFrames = 0;
    double m_stretchLongest = 0;
    double m_framed = -1;    // the end of the stretch's last frame, if it drew one
    int m_frames = 0;
    std::function<QStringList()> m_scenes;
    QStringList m_known;
    std::vector<std::pair<QString, double>> m_born;  // created, not yet shown
    // The phase's rendering in all, wall and processor time.
    double m_renderWall = 0, m_renderCpu = 0;
    // The marks of the frame under way.
    double m_renderCpuFrom = 0, m_frameStart = -1, m_animated = 0, m_synchronised = 0, m_rendering = 0, m_rendered = 0;
};
