#pragma once
#include "SocialRecords.h"

/// The seats of the table on screen as the chat panel reaches them: a room
/// line shows in its sender's speech bubble. The card table and the dealer
/// table each set their own while they are loaded.
class SeatBubbles {
public:
    virtual ~SeatBubbles() = default;

    /// The loaded card table's seats; none while no card table is loaded.
    static inline SeatBubbles* cardTable = nullptr;
    /// The loaded dealer table's seats; none while no dealer table is loaded.
    static inline SeatBubbles* dealerTable = nullptr;

    /// Shows `line` in the bubble of its sender's seat; false when he has no seat here.
    virtual bool showSeatLine(const RootChatData& line) = 0;
};
