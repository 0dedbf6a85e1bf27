#pragma once
#include "AccountRecords.h"

/// One mail or system message.
struct Message {
    /// A won prepaid card is written into the content after these markers.
    static constexpr auto cardCodeMarker = "\nMã thẻ: ";
    static constexpr auto cardSerialMarker = "\nSố Seri: ";

    QString content;
    QString createdDate;
    qint32 id = 0;
    qint32 senderId = 0;
    QString senderName;
    QString senderAvatar;
    QString senderFacebookId;
    qint32 status = 0;
    QString title;
    qint32 type = -1;
    qint64 value = 0;
    bool defaultHeadline = false;
    qint32 typeMessage = 0;
    QString contentData;
    qint32 contentDisplayType = 0;
    UserData sender;
    RECORD_FIELDS(content, createdDate, id, senderId, senderName, senderAvatar, senderFacebookId, status, title, type,
                  value, defaultHeadline, typeMessage, contentData, contentDisplayType, sender)

    /// Whether the content carries a won prepaid card.
    bool holdsCard() const { return content.contains(QString::fromUtf8(cardCodeMarker)); }
};

struct RootMessage {
    QList<Message> messages;
    QString desc;
    Message message;
    RECORD_FIELDS(messages, desc, message)
};

struct listMessageDetails {
    qint16 id = 0;
    qint16 type = 0;
    QString title;
    QString content;
    QString post_date;
    RECORD_FIELDS(id, type, title, content, post_date)
};

struct listCategory {
    QString urlImg;
    QString label;
    qint16 type = 0;
    QList<listMessageDetails> details;  // the key "listMessageDetails", which also names the type
    void fields(FieldVisitor& visitor)
    {
        HALVEX_FOR_EACH(HALVEX_VISIT_FIELD, urlImg, label, type)
        visitor.field("listMessageDetails", details);
    }
};

struct MessageCategory {
    QList<listCategory> categories;  // the key "listCategory", which also names the type
    void fields(FieldVisitor& visitor) { visitor.field("listCategory", categories); }
};

struct GeneralMessage {
    qint32 type = 0;
    QString title;
    QString message;
    RECORD_FIELDS(type, title, message)
};

/// Welcome tips shown while loading.
struct MessagesTips {
    QList<QString> messages;
    RECORD_FIELDS(messages)
};

/// A headline notice of a big win.
struct MessageUserWin {
    QString message;
    qint64 userId = 0;
    RECORD_FIELDS(message, userId)
};

/// A chat line of a room, the world or a card table.
struct RootChatData {
    qint32 userId = 0;
    QString userName;
    QString icon;
    QString message;
    QString pack;
    qint32 type = 0;
    RECORD_FIELDS(userId, userName, icon, message, pack, type)
};

struct RootWorldChat {
    QString message;
    UserData user;
    RECORD_FIELDS(message, user)
};

struct RootChatHistoryUser {
    QString displayName;
    qint32 id = 0;
    RECORD_FIELDS(displayName, id)
};

struct RootChatHistory {
    QString message;
    RootChatHistoryUser user;
    RECORD_FIELDS(message, user)
};

struct RootChatHistoryData {
    QString type;
    QList<RootChatHistory> data;
    bool success = false;
    QString message;
    qint32 code = 0;
    RECORD_FIELDS(type, data, success, message, code)
};

struct MessageChatBoxGameCardLobby {
    qint32 userid = 0;
    QString username;
    QString message;
    RECORD_FIELDS(userid, username, message)
};

/// A card-lobby chat-box line to send.
struct BoxChatUserCardLobby {
    QString message;
    RECORD_FIELDS(message)
};

/// An emoticon to send at a card table.
struct IconChat {
    qint32 icon = 0;
    RECORD_FIELDS(icon)
};

/// The emoticon notice.
struct DataIcon {
    qint32 from_user = 0;
    qint32 icon = 0;
    RECORD_FIELDS(from_user, icon)
};

/// Level and money rankings.
struct RootTopUser {
    UserData myPosition;
    QList<UserData> topUsers;
    RECORD_FIELDS(myPosition, topUsers)
};

struct BaseTopRankUsers {
    double userId = 0;
    QString fullname;
    QString avatar;
    double totalGold = 0;
    double position = 0;
    RECORD_FIELDS(userId, fullname, avatar, totalGold, position)
};

struct BaseTopRankData {
    double userRank = 0;
    qint64 userGold = 0;
    QList<BaseTopRankUsers> users;
    RECORD_FIELDS(userRank, userGold, users)
};

/// The weekly and top-player rankings.
struct BaseTopRank {
    bool success = false;
    QString message;
    qint32 code = 0;
    qint32 type = 0;
    BaseTopRankData data;
    RECORD_FIELDS(success, message, code, type, data)
};

/// A ranking as the screen receives it; a failed request gives one with code -1.
struct TrumVand : BaseTopRank {
    static TrumVand failed()
    {
        TrumVand ranking;
        ranking.code = -1;
        return ranking;
    }
};

struct InfoWiner {
    qint32 user_id = 0;
    qint64 total_gold = 0;
    QString user_name;
    RECORD_FIELDS(user_id, total_gold, user_name)
};

struct TopWiner {
    bool success = false;
    QString message;
    qint32 code = 0;
    QList<InfoWiner> data;
    RECORD_FIELDS(success, message, code, data)
};

struct ItemListUserTopGameEventData {
    qint32 userId = 0;
    QString displayName;
    qint32 point = 0;
    qint64 reward = 0;
    QString status = QStringLiteral("");
    RECORD_FIELDS(userId, displayName, point, reward, status)
};

/// An event's ranking.
struct ListUserTopGameEventData {
    QString rule;
    QString fromDate;
    QString toDate;
    QString eventName;
    QList<ItemListUserTopGameEventData> top10;
    RECORD_FIELDS(rule, fromDate, toDate, eventName, top10)
};

/// One achievement.
struct AchieData {
    qint32 achieType = 0;
    qint32 actual = 0;
    QString desc;
    qint64 gold = 0;
    qint32 id = 0;
    qint64 koin = 0;
    QString name;
    qint32 status = 0;
    qint32 target = 0;
    qint32 type = 0;
    qint32 zoneId = 0;
    RECORD_FIELDS(achieType, actual, desc, gold, id, koin, name, status, target, type, zoneId)
};

struct RootAchievement {
    QList<AchieData> data;
    RECORD_FIELDS(data)
};

/// A claimed reward.
struct RewardSystem {
    qint64 koin = 0;
    qint64 gold = 0;
    RECORD_FIELDS(koin, gold)
};

struct LoginValue {
    qint64 koin = 0;
    qint64 gold = 0;
    RECORD_FIELDS(koin, gold)
};

/// Rewards of login streaks.
struct ConsecutiveDaysLogin {
    LoginValue login2Day;
    LoginValue login5Day;
    LoginValue login10Day;
    LoginValue login20Day;
    LoginValue loginAllDay;
    RECORD_FIELDS(login2Day, login5Day, login10Day, login20Day, loginAllDay)
};

/// One day of the login calendar and what logging in that day brings.
struct Day {
    qint32 day = 0;
    bool special = false;
    QString type;
    qint64 amount = 0;
    RECORD_FIELDS(day, special, type, amount)
};

/// A month calendar of the days the player logged in.
struct DaysLogin {
    qint32 year = 0;
    qint32 month = 0;
    QList<Day> days;
    RECORD_FIELDS(year, month, days)
};

struct DailyLogin {
    ConsecutiveDaysLogin consecutive_days_login;
    DaysLogin days_login;
    RECORD_FIELDS(consecutive_days_login, days_login)
};

struct PromotionConfig {
    DailyLogin data;
    QString message;
    qint32 status = 0;
    RECORD_FIELDS(data, message, status)
};

struct CurrentEvent {
    QString data;  // the banner picture as a "data:image/jpeg;base64," address
    QString link;
    bool active = false;
    RECORD_FIELDS(data, link, active)
};

/// The event-badge notice.
struct EventBannerBadget {
    CurrentEvent current_event;
    RECORD_FIELDS(current_event)
};

struct DataBanner {
    QString image_url;
    QString link_url;
    RECORD_FIELDS(image_url, link_url)
};

struct InforBannerEvent {
    QList<DataBanner> listDataBanner;
    RECORD_FIELDS(listDataBanner)
};

struct ItemRotationLucky {
    QString type;
    qint64 value = 0;
    QString text;
    RECORD_FIELDS(type, value, text)
};

/// The lucky wheel's values.
struct ListDataItemRotationLucky {
    qint32 ticket = 0;
    qint32 free_ticket = 0;
    QList<ItemRotationLucky> small_circle;
    QList<ItemRotationLucky> big_circle;
    RECORD_FIELDS(ticket, free_ticket, small_circle, big_circle)
};

/// A lucky-wheel spin's result.
struct ResultSpinRotationLucky {
    qint32 small = 0;
    qint32 big = 0;
    QString message;
    qint64 new_gold = 0;
    qint32 new_ticket = 0;
    qint32 new_free_ticket = 0;
    QString win_type;
    bool is_bigwin = false;
    qint64 amount = 0;
    RECORD_FIELDS(small, big, message, new_gold, new_ticket, new_free_ticket, win_type, is_bigwin, amount)
};

/// The lucky-ticket count notice; the screen shows the sum.
struct CountLuckyTicket {
    qint32 free_tickets = 0;
    qint32 tickets = 0;
    RECORD_FIELDS(free_tickets, tickets)
};

/// A gift code the player typed.
struct GitfCodeRequest {
    QString code_text;
    RECORD_FIELDS(code_text)
};
