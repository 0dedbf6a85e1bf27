#pragma once
#include "CardRecords.h"
#include "TableState.h"

/// Credentials. The password is set only in a login record and never shown or logged.
struct UserBase {
    QString username;
    QString password;
    RECORD_FIELDS(username, password)
};

/// A badge shown beside a player.
struct Arch {
    qint32 actual = 0;
    qint32 type = 0;
    QString image;
    QString name;
    RECORD_FIELDS(actual, type, image, name)
};

/// One player: the logged-in player, the players at a table, friends, ranking lines.
struct UserData : UserBase {
    static constexpr qint32 standing = -1;
    static constexpr qint32 dealerSeat = -2;

    qint32 id = 0;
    QString displayName;
    QString status;
    QString faceBookId;
    QString facebookAccessToken;  // a credential: kept in the protected store, never logged
    QString avatar;
    QString mobile;
    qint32 verified = 0;
    QString passport;
    qint64 koin = 0;
    qint64 gold = 0;
    bool link_acc = false;
    bool link_fb = false;
    qint64 wallet = 0;
    qint32 exp = 0;
    qint32 expPercent = 0;
    qint32 level = 0;
    bool online = false;
    qint32 position = 0;
    qint32 target = 0;
    QList<Arch> archs;
    qint64 total_chips = 0;
    qint64 chipChange = 0;
    qint32 allLevel = 0;
    qint32 order = 0;
    qint32 seatOrder = 0;
    qint32 gender = 0;
    bool owner = false;
    bool isPlayer = false;
    bool isReady = false;
    bool isHaPhom = false;
    bool isLikeReward = false;
    bool isRateReward = false;
    qint32 remainCardCount = 0;
    Properties properties;
    Extra extra;
    QList<CardData> playedCards;
    QList<CardData> acquiredCards;
    QList<CardData> lastPlayedCards;
    bool isFriend = false;
    QString desc;
    qint64 min_require = 0;
    qint64 min_amout = 0;

    RECORD_FIELDS_BASE(UserBase, id, displayName, status, faceBookId, facebookAccessToken, avatar, mobile, verified,
                       passport, koin, gold, link_acc, link_fb, wallet, exp, expPercent, level, online, position,
                       target, archs, total_chips, chipChange, allLevel, order, seatOrder, gender, owner, isPlayer,
                       isReady, isHaPhom, isLikeReward, isRateReward, remainCardCount, properties, extra, playedCards,
                       acquiredCards, lastPlayedCards, isFriend, desc, min_require, min_amout)

    /// Holds a seat or the dealer's seat.
    bool isStanding() const { return seatOrder != standing; }
    /// Fills gaps of this record from another record of the same player.
    void CopyDataIfEmpty(const UserData* baseData);
    /// Takes the account's own fields of the player's record, which a table's user record lacks.
    void keepAccountFields(const UserData& me);
};

/// The body of the login request. It holds credentials: never logged.
struct UserLogin : UserBase {
    qint32 loginType = 0;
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
    QString tokenNotification;
    QString sessionId;
    RECORD_FIELDS_BASE(UserBase, loginType, fbId, fbToken, client_version, platform, os_version, model, device_uuid,
                       provider_code, refcode, apiKey, tokenNotification, sessionId)
};

/// The successful login reply.
struct RootUserData {
    qint32 sessionid = 0;
    bool displayHiHiAndroid = false;
    bool displayHiHiIos = false;
    bool displayMOMO = false;
    QString sign;  // signs web-API calls: never logged
    qint32 verified = 0;
    QString urlEvent;
    QString fbFanpage;
    UserData desc;
    bool displayHaHaHaHa = false;
    bool adsDes = false;
    RECORD_FIELDS(sessionid, displayHiHiAndroid, displayHiHiIos, displayMOMO, sign, verified, urlEvent, fbFanpage, desc,
                  displayHaHaHaHa, adsDes)
};

/// The login reply when authentication fails.
struct RootUserDataError {
    QString desc;
    RECORD_FIELDS(desc)
};

/// The profile reply.
struct RootUserInfo {
    UserData user;
    QString mobile;
    QString faceBookId;
    bool isFriend = false;
    qint32 level = 0;
    qint32 allLevel = 0;
    qint32 exp = 0;
    qint32 allExp = 0;
    qint32 target = 0;
    qint32 allTarget = 0;
    QString urlChangePhoneNumber;
    qint64 wallet = 0;
    RECORD_FIELDS(user, mobile, faceBookId, isFriend, level, allLevel, exp, allExp, target, allTarget,
                  urlChangePhoneNumber, wallet)
};

/// A balance change.
struct UpdatedMoneyData {
    qint64 total = 0;
    qint64 change = 0;
    qint32 type = 0;
    qint32 chipType = 0;
    QString message;
    bool isShowPopup = false;
    RECORD_FIELDS(total, change, type, chipType, message, isShowPopup)
};

/// Unread counts of the player's messages, tasks and rewards.
struct UserMessageCount {
    qint32 countMsg = 0;
    qint32 countTask = 0;
    qint32 countCons = 0;
    qint32 countAchi = 0;
    RECORD_FIELDS(countMsg, countTask, countCons, countAchi)
};

/// One lobby's statistics of the player.
struct Stat {
    qint32 zoneId = 0;
    QString zoneDesc;
    qint64 play = 0;
    qint64 playTime = 0;
    qint64 win = 0;
    double winPercent = 0;
    qint64 loss = 0;
    qint64 draw = 0;
    qint64 level = 0;
    QList<Arch> archs;
    RECORD_FIELDS(zoneId, zoneDesc, play, playTime, win, winPercent, loss, draw, level, archs)
};

/// The statistics reply.
struct RootStat {
    QList<Stat> data;
    qint32 userid = 0;
    qint64 playTotal = 0;
    qint64 playTimeTotal = 0;
    qint64 winTotal = 0;
    double winPercentTotal = 0;
    RECORD_FIELDS(data, userid, playTotal, playTimeTotal, winTotal, winPercentTotal)
};

struct RootFriend {
    QList<UserData> friends;
    RECORD_FIELDS(friends)
};

/// A picture code: its value and the picture's address.
struct RootCaptcha {
    QString value;
    QString url;
    RECORD_FIELDS(value, url)
};

struct UrlWebViewLostPass {
    QString url;
    RECORD_FIELDS(url)
};

/// The account found or made by the device check and quick registration.
/// The password goes to the protected credential store and is never logged.
struct InforUser {
    QString username;
    QString password;
    RECORD_FIELDS(username, password)
};

/// A short reply: a result kind and a message.
struct BaseData {
    qint32 type = 0;
    QString desc;
    RECORD_FIELDS(type, desc)
};
