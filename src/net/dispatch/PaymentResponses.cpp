/*
 * Connects the older payment and currency codes to the client's events. Each row picks its handler
 * shape by what the event takes: the result alone, a whole record, one list of a record, or the
 * JSON tree.
 */
#include "ResponseFamilies.h"
#include "ResponseRows.h"

namespace ResponseFamilies {
using namespace ResponseRows;
}  // namespace ResponseFamilies

using Code = WarpRequestTypeCode;

void ResponseFamilies::addPayments(ResponseDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    dispatcher.route(Code::GET_SMS_CONFIG, tree(c, c.OnGetSMSConfig));
    dispatcher.route(Code::CARDIAP_TOPUP, result(c, c.OnCardTopupDone));
    // An unreadable reply raises no event here, while a record row would raise its event with
    // null.
    dispatcher.route(Code::GET_KOIN_EXCHANGE, member(c, c.OnGetKoinExchangeDone, &RootTopup::value));
    dispatcher.route(Code::IAP_TOPUP, result(c, c.OnIAPTopupDone));
    dispatcher.route(Code::GOLD_TO_KOIN, record(c, c.OnConvertGoldToCoinDone));
    dispatcher.route(Code::TRANSFER_GOLD, record(c, c.OnTransferGoldDone));
    dispatcher.route(Code::GET_CARD_PROVIDER_CONFIG, member(c, c.OnCardProviderConfigDone, &RootCardProvider::data));
}
