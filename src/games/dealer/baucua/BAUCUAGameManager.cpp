#include "BAUCUAGameManager.h"

#include "../DealerEnd.h"
#include "dealer/IGUIM_Casino.h"

void BAUCUAGameManager::_wc_OnEndMatch(const QByteArray& payLoadBytes)
{
    CasinoGameManager::_wc_OnEndMatch(payLoadBytes);
    const std::optional<CasinoTurnData> data = DealerEnd::result(payLoadBytes);
    if (!data)
        return;
    if (!data->vi.faces.isEmpty())
        IGUIM_Casino::SetVis(data->vi.faces);
    IGUIM_Casino::AddHistory(data->vi);
    IGUIM_Casino::Open();
}
