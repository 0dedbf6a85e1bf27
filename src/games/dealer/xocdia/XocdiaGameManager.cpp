#include "XocdiaGameManager.h"

#include "../DealerEnd.h"
#include "dealer/IGUIM_Casino.h"

void XocdiaGameManager::_wc_OnEndMatch(const QByteArray& payLoadBytes)
{
    CasinoGameManager::_wc_OnEndMatch(payLoadBytes);
    const std::optional<CasinoTurnData> data = DealerEnd::result(payLoadBytes);
    if (!data)
        return;
    if (!data->vi.face.isEmpty())
        IGUIM_Casino::SetVis(data->vi.face);
    IGUIM_Casino::AddHistory(data->vi);
    IGUIM_Casino::Open();
}
