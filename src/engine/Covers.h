#pragma once
#include <QPointer>
#include <functional>
#include <vector>

/// The panels that cover the screens while they are up (a popup's scrim),
/// and the scenery's time: the clock's, less the time a cover was up, so
/// motion that only decorates stands under a cover and goes on from where
/// it stood, every scene object on the one time.
class Covers {
public:
    /// `panel` covers the screens whenever `up` says so, as long as it lives.
    void add(QObject* panel, std::function<bool()> up);
    /// Whether a panel that covers the screens is up now.
    bool up();
    /// The scenery's time at the clock's `now`.
    double sceneryTime(double now);

private:
    struct Cover {
        QPointer<QObject> panel;
        std::function<bool()> up;
    };
    std::vector<Cover> m_covers;
    double m_last = 0;
    double m_held = 0;
    bool m_covered = false;
};
