#pragma once
#include "../CasinoGameManager.h"

/// Bầu Cua (lobbies 29 and 20): three dice whose faces are the pots of their numbers.
class BAUCUAGameManager : public CasinoGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using CasinoGameManager::CasinoGameManager;

    void _wc_OnEndMatch(const QByteArray& payLoadBytes) override;
};
