#pragma once
#include "../CasinoGameManager.h"
#include "../DealerEnd.h"

/// Bầu Cua (lobbies 29 and 20): three dice whose faces are the pots of their numbers.
class BAUCUAGameManager : public CasinoGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using CasinoGameManager::CasinoGameManager;

    void _wc_OnEndMatch(const QByteArray& payLoadBytes) override;
    /// The payout: the losing pots to the dealer, his payment when he pays anything, the texts, the chips home.
    static Routine EndedMatch(DealerEnd::Record data);
};
