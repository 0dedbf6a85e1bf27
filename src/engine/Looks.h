#pragma once
#include <QRandomGenerator>

/// The client's one source of chance, for how things look and for nothing else:
/// a played card's tilt, where an effect starts, a particle's path, a chip's
/// place on its pot, the lucky run's flashes before the server's pot, which
/// dealer picture shows, the testers' bench's flying cards. Deals, counts and
/// amounts are the server's: none is ever drawn here.
namespace Looks {
inline double uniform(double from, double to)
{
    return from + QRandomGenerator::global()->generateDouble() * (to - from);
}
/// One of 0 … count - 1.
inline int below(int count) { return static_cast<int>(QRandomGenerator::global()->bounded(count)); }
}  // namespace Looks
