#pragma once
#include "../CasinoGameManager.h"
#include "../DealerEnd.h"

/// Xóc Đĩa (lobbies 28 and 19): four coins under the bowl, a main pot and a side pot.
class XocdiaGameManager : public CasinoGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using CasinoGameManager::CasinoGameManager;

    void _wc_OnEndMatch(const QByteArray& payLoadBytes) override;
    /// The payout: the losing pots to the dealer, his payment on the winners, the texts, the chips home.
    static Routine EndedMatch(DealerEnd::Record data);
};
