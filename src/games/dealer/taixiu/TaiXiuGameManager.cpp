#include "TaiXiuGameManager.h"

#include "../DealerEnd.h"
#include "ZODIR.h"
#include "dealer/IGUIM_Casino.h"

namespace {
const QString cancelBets = QStringLiteral("CASINO_huycuoc_btn");
}

void TaiXiuGameManager::created()
{
    Api = this;
    CasinoGameManager::created();
}

void TaiXiuGameManager::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnTaiXiuClearBet, [this](const QByteArray& payloads) { OnClearBet(payloads); });
}

void TaiXiuGameManager::_wc_OnEndMatch(const QByteArray& payLoadBytes)
{
    CasinoGameManager::_wc_OnEndMatch(payLoadBytes);
    const std::optional<CasinoTurnData> data = DealerEnd::result(payLoadBytes);
    if (!data)
        return;
    if (!data->vi.faces.isEmpty()) {
        IGUIM_Casino::SetVis(data->vi.faces);
        IGUIM_Casino::SetResultDice(data->vi.faces);
    }
    IGUIM_Casino::Open();
    IGUIM_Casino::SetButtonActive(cancelBets, false);
}

void TaiXiuGameManager::OnSetBet(const CasinoTurnData& casinoData)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    if (!table || !ZODIR::me)
        return;
    table->UpdateTotalBet(casinoData.total);
    IGUIM_Casino::SpawnChipSprite(ZODIR::me->id, casinoData.pot + 1, -2);
    IGUIM_Casino::SetButtonActive(cancelBets, true);
}

void TaiXiuGameManager::OnClearBet(const QByteArray&)
{
    IGUIM_Casino* table = IGUIM_Casino::instance();
    if (!table || !ZODIR::me)
        return;
    table->UpdateTotalBet(0);
    IGUIM_Casino::ClearUserBet(ZODIR::me->id);
    IGUIM_Casino::SetButtonActive(cancelBets, false);
}
