#pragma once
#include "../CasinoGameManager.h"
#include "../DealerEnd.h"

#include <QPointer>

/// The dealer's Tài Xỉu (lobby 33): no seats, the bowl out of sight and the
/// dice on a panel; the bets and the player's cancel come to it.
class TaiXiuGameManager : public CasinoGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using CasinoGameManager::CasinoGameManager;

    /// The running dealer's Tài Xỉu, which the bets reach.
    static inline QPointer<TaiXiuGameManager> Api;

    void _wc_OnEndMatch(const QByteArray& payLoadBytes) override;
    /// The payout: the losing pot to the house, its payment and the player's amount, his balance and chips home.
    static Routine EndedMatch(DealerEnd::Record data);
    /// A bet, the server's pot counted from 0: the player's own (his, or with no user) or another's.
    void OnSetBet(const CasinoTurnData& casinoData);
    /// The answer to the player's own cancel.
    void OnClearBet(const QByteArray& payloads);

protected:
    void created() override;
    void activated() override;
};
