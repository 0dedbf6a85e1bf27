#pragma once
#include "Record.h"

// Card codes, serials, one-time codes and PINs are secrets of the player:
// none of these records is ever written to a log in full.

/// A card top-up or card-list request, and one line of the top-up and cash-out histories.
struct CashinCardPayment {
    QString payment_date;
    QString payment_time;
    QString description;
    qint32 type = 0;
    QString telco_id;
    QString card_serial;
    QString card_pin;
    qint64 amount = 0;
    qint64 amount_game = 0;
    qint64 win = 0;
    RECORD_FIELDS(payment_date, payment_time, description, type, telco_id, card_serial, card_pin, amount, amount_game,
                  win)
};

struct ItemCardPayment {
    QString telco_id;
    QString telco_name;
    RECORD_FIELDS(telco_id, telco_name)
};

/// The reply of a phone one-time-code request.
struct DataAccuracyPhone {
    QString phone;
    bool can_join_event = false;
    QString trans_id;
    RECORD_FIELDS(phone, can_join_event, trans_id)
};

/// Asks for the one-time code of a card cash-out. The amount keeps its 32-bit width on the wire.
struct GetOTPCashIn {
    qint32 type = 0;
    qint32 telco_id = 0;
    qint32 amount = 0;
    RECORD_FIELDS(type, telco_id, amount)
};

struct CardProvider {
    QString name;
    QString image;
    QString provider;
    RECORD_FIELDS(name, image, provider)
};

struct RootCardProvider {
    QList<CardProvider> data;
    RECORD_FIELDS(data)
};

struct CardType {
    QString type;
    QString name;
    QList<QString> prices;
    RECORD_FIELDS(type, name, prices)
};

/// The web-API card list.
struct DataCard {
    QList<CardType> card_types;
    QString base64_image;
    RECORD_FIELDS(card_types, base64_image)
};

/// The result of wallet, transfer, gift-code and agency operations.
struct AmountData {
    qint64 amount_change = 0;
    qint64 amount = 0;
    qint64 new_wallet = 0;
    qint64 new_gold = 0;
    float service_fee = 0;
    float ratio = 0;
    RECORD_FIELDS(amount_change, amount, new_wallet, new_gold, service_fee, ratio)
};

/// Moves money into or out of the safe.
struct MoneyWallet {
    qint16 type = 0;
    qint64 amount = 0;
    /// Ours: the same deposit sent again carries the same id, so it is booked once.
    QString request_id;
    RECORD_FIELDS(type, amount, request_id)
};

/// A gift to another player; also asks for the safe's one-time code.
struct GivingWinToUser {
    qint16 type = 0;
    qint64 amount = 0;
    qint32 user_id = 0;
    QString message;
    RECORD_FIELDS(type, amount, user_id, message)
};

struct GetExchangeRate {
    qint64 price = 0;
    qint64 min_remain_amount = 0;
    RECORD_FIELDS(price, min_remain_amount)
};

/// The e-wallet transfer details.
struct MoMoData {
    QString idref;
    QString code;
    QString accountname;
    QString accountnumber;
    QString base64_image;
    RECORD_FIELDS(idref, code, accountname, accountnumber, base64_image)
};

struct HistoryInfo {
    QString amountResult;
    QString wallet;
    QString code;
    QString serial;
    QString userId;
    QString status;
    QString method;
    RECORD_FIELDS(amountResult, wallet, code, serial, userId, status, method)
};

/// One line of the web API's payment history.
struct HistoryModel {
    QString date;
    QString type;
    QString value;
    QString bonus;
    HistoryInfo info;
    RECORD_FIELDS(date, type, value, bonus, info)
};

struct ValueTopup {
    QString type;
    QString money;
    QString gold;
    RECORD_FIELDS(type, money, gold)
};

struct RootTopup {
    QList<ValueTopup> value;
    RECORD_FIELDS(value)
};

struct Contact_links {
    QString image_link;
    QString type;
    QString contact_link;
    RECORD_FIELDS(image_link, type, contact_link)
};

/// One currency dealer.
struct InfoAgent {
    qint32 agent_id = 0;
    QString name;
    QString nick_name;
    QString phone;
    QString address;
    QList<Contact_links> contact_links;
    bool can_buy = false;
    bool can_sell = false;
    bool online = false;
    QString location;
    float user_cashin_rate = 0;
    float user_cashout_rate = 0;
    float user_cashin_fee = 0;
    float user_cashout_fee = 0;
    QString currency;
    QString currency_name;
    RECORD_FIELDS(agent_id, name, nick_name, phone, address, contact_links, can_buy, can_sell, online, location,
                  user_cashin_rate, user_cashout_rate, user_cashin_fee, user_cashout_fee, currency, currency_name)
};

struct ListAgent {
    qint16 type = 0;
    bool success = false;
    QString message;
    qint32 code = 0;
    bool online = false;
    QList<InfoAgent> data;
    RECORD_FIELDS(type, success, message, code, online, data)
};

/// The result of selling to a dealer.
struct SellWinFromAgent {
    QString date;
    qint64 amount = 0;
    qint32 agent_id = 0;
    qint16 otp_input_count = 0;
    bool i_lock = false;
    QString trans_id;
    qint32 type = 0;
    RECORD_FIELDS(date, amount, agent_id, otp_input_count, i_lock, trans_id, type)
};

/// The one-time code that confirms a safe withdrawal. The code is never logged.
struct OTP_SellWinFromAgent {
    qint16 type = 0;
    QString trans_id;
    QString otp;
    RECORD_FIELDS(type, trans_id, otp)
};

struct InfoHistoryCashInAgent {
    QString date;
    bool success = false;
    QString description;
    QString trans_id;
    qint16 status = 0;
    qint64 amount = 0;
    qint64 amount_vnd = 0;
    qint64 sevice_fee = 0;
    InfoAgent agent;
    RECORD_FIELDS(date, success, description, trans_id, status, amount, amount_vnd, sevice_fee, agent)
};

struct HistoryCashInAgent {
    qint16 type = 0;
    qint16 code = 0;
    bool success = false;
    QString message;
    QList<InfoHistoryCashInAgent> data;
    RECORD_FIELDS(type, code, success, message, data)
};

struct InAppPurchaseData {
    QString appTransId;
    RECORD_FIELDS(appTransId)
};

/// The web-API reply that opens a store purchase.
struct InitializeIAP {
    qint32 status = 0;
    QString message;
    InAppPurchaseData data;
    RECORD_FIELDS(status, message, data)
};
