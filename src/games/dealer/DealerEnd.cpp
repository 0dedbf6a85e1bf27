#include "DealerEnd.h"

#include "KivoMessagePack.h"
#include "UILogView.h"
#include "dealer/IGUIM_Casino.h"

std::optional<CasinoTurnData> DealerEnd::result(const QByteArray& payLoadBytes)
{
    IGUIM_Casino::SetTime(0);
    WarpClient* client = WarpClient::wc;
    std::optional<CasinoTurnData> data =
        client ? KivoMessagePack::DeserializeObject<CasinoTurnData>(payLoadBytes, WarpContentTypeCode::MESSAGE_PACK,
                                                                    client->feedback())
               : std::nullopt;
    // The record's result says which faces the bowl shows; a record without one shows nothing.
    if (!data || (data->vi.face.isEmpty() && data->vi.faces.isEmpty() && data->vi.results.isEmpty())) {
        UILogView::Log(QStringLiteral("_wc_OnEndMatch: no result in the record"));
        return std::nullopt;
    }
    return data;
}
