#pragma once

/// The lobby's board of the top players, which the shell asks to load again
/// after a login and on leaving a room, so that it holds the latest gains.
class RankingBoard {
public:
    /// A board that goes is no longer the one, whether or not its scene told it it was ending.
    virtual ~RankingBoard()
    {
        if (instance == this)
            instance = nullptr;
    }

    /// The board of the main scene; none until it is built.
    static inline RankingBoard* instance = nullptr;

    virtual void reloadBangTrumVand() = 0;
};
