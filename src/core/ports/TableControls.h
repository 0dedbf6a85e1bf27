#pragma once
#include <QStringList>

/// What the dispatchers of the game connection and the seats ask of the card
/// table that is loaded: its buttons, the Phỏm check whether another card can
/// be attached, and the Mậu Binh arrangement's submission.
class TableControls {
public:
    virtual ~TableControls() = default;

    /// The loaded card table; none while no card table is loaded.
    static inline TableControls* instance = nullptr;
    /// The loaded table; while there is none, says in the log that `dropped` was dropped.
    static TableControls* live(const char* dropped);

    /// Switches every table button to `active`, and the named ones to the opposite.
    virtual void SetAllButtons(bool active, const QStringList& excluded) = 0;
    /// Asks the server whether any of the player's cards can still be attached to a meld.
    virtual void checkAttachCard() = 0;
    /// The player's turn ring runs out: his Mậu Binh arrangement goes as it stands.
    virtual void pressArrangementDone() = 0;
};
