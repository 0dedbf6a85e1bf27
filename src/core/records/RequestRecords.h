#pragma once
#include "Record.h"

#include <limits>

// The bodies of requests. Each is written with every field, in this order,
// also those left at their defaults. A builder makes a fresh one per request.
// Those holding a password, PIN, one-time code or token are never logged.

/// An amount for a field of the given wire width, or none when it does not
/// fit: money is refused before sending, never wrapped or rounded.
template <typename Narrow>
std::optional<Narrow> fitWire(qint64 amount)
{
    if (amount < std::numeric_limits<Narrow>::min() || amount > std::numeric_limits<Narrow>::max())
        return std::nullopt;
    return static_cast<Narrow>(amount);
}

struct roomRequest {
    qint32 type = 0;
    qint32 sessionId = 0;
    qint32 roomId = 0;
    QString message;
    QString pack;
    qint32 bet = 0;
    qint32 pot = 0;
    RECORD_FIELDS(type, sessionId, roomId, message, pack, bet, pot)
};

struct configRequest {
    qint32 type = 0;
    qint32 max_num = 0;
    qint32 segment = 0;
    RECORD_FIELDS(type, max_num, segment)
};

/// The weekly ranking: this week's or last week's.
struct TopTuanRequest : configRequest {
    bool last_week = false;
    RECORD_FIELDS_BASE(configRequest, last_week)
};

struct taixiuRequest {
    qint32 type = 0;
    qint32 chipType = 0;
    qint32 bet = 0;
    qint32 pot = 0;
    QString date;
    qint32 match_id = 0;
    qint32 page = 0;
    RECORD_FIELDS(type, chipType, bet, pot, date, match_id, page)
};

struct typeRequset {
    qint16 type = 0;
    qint32 max_num = 0;
    bool success = false;
    qint32 parent_id = 0;
    qint32 bet = 0;
    RECORD_FIELDS(type, max_num, success, parent_id, bet)
};

struct lotteryBetRequest {
    qint32 type = 0;
    qint32 betType = 0;
    qint32 value = 0;
    std::optional<QList<qint32>> numbers;
    RECORD_FIELDS(type, betType, value, numbers)
};

struct userRequest {
    qint32 userId = 0;
    RECORD_FIELDS(userId)
};

struct messageRequest {
    qint32 msgId = 0;
    RECORD_FIELDS(msgId)
};

struct loginRequest {
    qint32 loginType = 0;
    QString username;
    QString password;
    QString fbId;
    QString fbToken;
    QString client_version;
    QString platform;
    QString os_version;
    QString model;
    QString device_uuid;
    QString provider_code;
    QString refcode;
    QString apiKey;
    RECORD_FIELDS(loginType, username, password, fbId, fbToken, client_version, platform, os_version, model,
                  device_uuid, provider_code, refcode, apiKey)
};

struct AccuracyPhoneResquest {
    qint32 type = 0;
    QString phone;
    QString otp;
    QString trans_id;
    qint32 zoneId = 0;
    RECORD_FIELDS(type, phone, otp, trans_id, zoneId)
};

struct verifyRequestPhone {
    qint32 type = 0;
    QString mobile;
    QString pin;
    RECORD_FIELDS(type, mobile, pin)
};

struct updateinfoRequest {
    static constexpr auto notUpdated = "chưa cập nhật";
    QString name;
    QString email = QString::fromUtf8(notUpdated);
    QString address = QString::fromUtf8(notUpdated);
    qint32 gender = 0;
    qint32 mobile = 0;
    qint32 passport = 0;
    RECORD_FIELDS(name, email, address, gender, mobile, passport)
};

struct avaRequest {
    QString avatar;
    RECORD_FIELDS(avatar)
};

struct claimRequest {
    qint32 type = 0;
    QString value;
    RECORD_FIELDS(type, value)
};

struct lobbyRequest {
    qint32 lobbyId = 0;
    RECORD_FIELDS(lobbyId)
};

struct listRoomRequest {
    qint32 zoneId = 0;
    RECORD_FIELDS(zoneId)
};

struct gameRequest {
    qint32 gameId = 0;
    RECORD_FIELDS(gameId)
};

struct createRoomRequest {
    QString password;
    qint32 bet = 0;
    RECORD_FIELDS(password, bet)
};

struct joinRoomRequest {
    qint32 bet = 0;
    qint32 type = 0;
    qint32 roomId = 0;
    qint32 zoneId = 0;
    QString password;
    RECORD_FIELDS(bet, type, roomId, zoneId, password)
};

struct friendRequest {
    qint32 friendId = 0;
    RECORD_FIELDS(friendId)
};

struct sendMessageRequest {
    qint32 userId = 0;
    QString title;
    QString message;
    RECORD_FIELDS(userId, title, message)
};

struct sendMessageTokenCaptcha {
    QString apiToken;
    RECORD_FIELDS(apiToken)
};

struct getMessageRequest {
    qint32 status = 0;
    qint32 page = 0;
    RECORD_FIELDS(status, page)
};

struct changepassRequest {
    QString oldPassword;
    QString newPassword;
    RECORD_FIELDS(oldPassword, newPassword)
};

struct deleteMessRequest {
    QString msgIds;
    RECORD_FIELDS(msgIds)
};

struct topupRequest {
    QString serial;
    QString pin;
    QString provider;
    RECORD_FIELDS(serial, pin, provider)
};

struct getTopRequest {
    qint32 zone_id = 0;
    RECORD_FIELDS(zone_id)
};

struct idRequest {
    qint32 id = 0;
    RECORD_FIELDS(id)
};

struct feedbackRequest {
    qint32 userId = 0;
    QString clientVersion;
    QString platform;
    QString model;
    qint32 type = 0;
    QString content;
    RECORD_FIELDS(userId, clientVersion, platform, model, type, content)
};

struct iapRequest {
    QString item;
    QString transId;
    QString transDate;
    QString packageName;
    QString productId;
    QString token;
    QString provider;
    QString receipt;
    RECORD_FIELDS(item, transId, transDate, packageName, productId, token, provider, receipt)
};

struct transferRequest {
    qint32 userId = 0;
    qint32 amount = 0;
    QString message;
    /// Ours: the same transfer sent again carries the same id, so it is booked once.
    QString request_id;
    RECORD_FIELDS(userId, amount, message, request_id)
};

struct stringIdRequest {
    QString id;
    RECORD_FIELDS(id)
};
