#pragma once

/// The lucky-ticket counter of the main scene, which the game-server client
/// hooks up as soon as it exists.
class LuckyTicketCounter {
public:
    virtual ~LuckyTicketCounter() = default;
    /// Subscribes the counter to the client's ticket counts and refreshes what it shows.
    virtual void AddListener() = 0;

    /// The live counter, set while its object exists; none before.
    static inline LuckyTicketCounter* instance = nullptr;
};
