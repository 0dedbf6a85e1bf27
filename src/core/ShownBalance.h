#pragma once
#include "Wallet.h"

/// The figure a money label shows, true to the server's book. A notice that
/// names the balance sets it, whatever changes came before, so a change the
/// balance already holds is never counted twice; a change that comes alone is
/// added to it. A change that would leave the 64-bit range is refused and
/// logged, the figure kept.
class ShownBalance {
public:
    void state(Coins balance) { m_figure = balance; }
    /// False when the sum would leave the range.
    bool add(Coins change);
    Coins figure() const { return m_figure; }

private:
    Coins m_figure = 0;
};
