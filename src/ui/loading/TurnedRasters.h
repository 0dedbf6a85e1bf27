#pragma once
#include <QCache>
#include <QImage>
#include <QString>
#include <memory>

/// The rasters of turned art lately made, shared by every turning layer that
/// shows the same art at the same size and step: the lobby's tiles all turn
/// on one clock, so a few steps kept serve them all. What it keeps stays
/// within a small budget of its own, the least recently used going first,
/// and the turning layers alive hold it, so it goes with the last of them.
class TurnedRasters {
public:
    /// Bytes of rasters kept at most.
    static constexpr qsizetype budget = 4 * 1024 * 1024;

    /// The rasters the turning layers alive share; made for the first of them.
    static std::shared_ptr<TurnedRasters> shared();
    /// Bytes kept by the shared rasters now; none once no turning layer is alive.
    static qsizetype keptBytes();

    /// `art`, the still raster of the art at `path`, turned by `degrees`
    /// (clockwise) for `step`: made now unless kept.
    QImage turned(const QString& path, const QImage& art, int step, double degrees);

private:
    QCache<QString, QImage> m_made{budget};
};
