#pragma once
#include "../CasinoGameManager.h"

/// Xóc Đĩa (lobbies 28 and 19): four coins under the bowl, a main pot and a side pot.
class XocdiaGameManager : public CasinoGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using CasinoGameManager::CasinoGameManager;

    void _wc_OnEndMatch(const QByteArray& payLoadBytes) override;
};
