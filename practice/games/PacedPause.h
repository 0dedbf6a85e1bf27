#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

/// A pause on a table's clock, paced as the table's pauses are: it ends with the clock it hangs
/// on, and a change of the table's pace reaches it while it runs, so that a hurried table hurries
/// the thinking its players have already begun as much as what comes after.
class PacedPause : public QObject {
public:
    /// Calls `fn` after `seconds` of the table's time, which passes `pace` times as fast as real time.
    static void start(QObject* clock, double seconds, double pace, std::function<void()> fn);
    /// Every pause still running on `clock` runs on at `pace`: what is left of it is shortened or stretched.
    static void repace(QObject* clock, double pace);

private:
    PacedPause(QObject* clock, double seconds, double pace, std::function<void()> fn);
    void ring();

    QTimer m_timer;
    double m_pace;
    std::function<void()> m_fn;
};
