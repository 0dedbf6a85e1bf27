#pragma once
#include "records/AccountRecords.h"

#include <QList>
#include <QString>

/// A ranked player's badges as his row shows them: his first three, each
/// with its kind's name and the picture of the tier his progress reached.
class PlayersArchHelper {
public:
    /// The badges a row shows.
    static constexpr int shown = 3;

    /// The first three of `archs`, padded with empty ones, named and pictured.
    static QList<Arch> Update(QList<Arch> archs);
    /// The kind's name; empty for a kind the portal does not name.
    static QString TypeToName(int type);
    /// The tier, 0 to 5, that `actual` reaches on the badge shown at `slot`.
    static int tierOf(int slot, qint64 actual);
};
