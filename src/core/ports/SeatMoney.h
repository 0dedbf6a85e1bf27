#pragma once
#include <QtGlobal>

/// The player's own seat at the table on screen, whose money widget follows
/// every balance the server reports; the table sets it while it is loaded.
class SeatMoney {
public:
    virtual ~SeatMoney() = default;

    /// The loaded table's own seat; none while no table is loaded.
    static inline SeatMoney* ownSeat = nullptr;

    /// Shows `total` on the own seat's money widget, as a change of chips; false when the player has no seat there.
    virtual bool showOwnMoney(qint64 total) = 0;
};
