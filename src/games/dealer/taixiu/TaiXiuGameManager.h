#pragma once
#include "../CasinoGameManager.h"

#include <QPointer>

/// The dealer's Tài Xỉu (lobby 33): no seats, the bowl out of sight and the
/// dice on a panel; the player's own bets and their cancel come to it alone.
class TaiXiuGameManager : public CasinoGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using CasinoGameManager::CasinoGameManager;

    /// The running dealer's Tài Xỉu, which the bets reach.
    static inline QPointer<TaiXiuGameManager> Api;

    void _wc_OnEndMatch(const QByteArray& payLoadBytes) override;
    /// The player's bet, the server's pot counted from 0.
    void OnSetBet(const CasinoTurnData& casinoData);
    /// The answer to the player's own cancel.
    void OnClearBet(const QByteArray& payloads);

protected:
    void created() override;
    void activated() override;
};
