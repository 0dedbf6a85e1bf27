#pragma once

/// The panel that lists everybody in the dealer-table room, seated or
/// standing. The shell holds the one its main scene shows; the dealer table
/// opens it, and its controller refreshes it after seat and dealer changes.
class PlayersInRoomPanel {
public:
    virtual ~PlayersInRoomPanel() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Reloads the list while it is shown; a closed panel asks nothing.
    virtual void FillData() = 0;
};
