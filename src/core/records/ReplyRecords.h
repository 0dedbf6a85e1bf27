#pragma once
#include "Record.h"

// The envelopes that replies wrap their content in: the same keys whatever the content.

template <typename T>
struct ModelData {
    qint16 type = 0;
    bool success = false;
    QString message;
    qint32 code = 0;
    T data{};
    RECORD_FIELDS(type, success, message, code, data)
};

template <typename T>
struct MessageRequest {
    qint32 status = 0;
    QString message;
    T data{};
    RECORD_FIELDS(status, message, data)
};

template <typename T>
struct DataCardPayment {
    qint32 type = 0;
    bool success = false;
    QString message;
    qint32 code = 0;
    T data{};
    RECORD_FIELDS(type, success, message, code, data)
};

/// Also the request body of the super-jackpot requests, with a 32-bit `data`.
template <typename T>
struct JackpotSuper {
    qint16 type = 0;
    qint32 bet = 0;
    qint16 max = 0;
    QString desc;
    T data{};
    RECORD_FIELDS(type, bet, max, desc, data)
};

template <typename T>
struct DataRotationLucky {
    qint32 type = 0;
    /// None when the server refused: a spin without a ticket comes back as its type alone.
    std::optional<T> data;
    RECORD_FIELDS(type, data)
};

template <typename T>
struct DataHeadlineTaiXiu {
    qint32 type = 0;
    T data{};
    RECORD_FIELDS(type, data)
};

template <typename T>
struct ListTopWinTaiXiu {
    qint32 type = 0;
    QList<T> data;
    RECORD_FIELDS(type, data)
};

struct DataKeyDevice {
    QString android;
    QString ios;
    QString token;  // the API token: a credential, never logged
    RECORD_FIELDS(android, ios, token)
};

/// The reply of the API-token request, of registration and of password recovery.
struct InitializeData {
    qint32 status = 0;
    QString message;
    DataKeyDevice data;
    RECORD_FIELDS(status, message, data)
};

struct AdmobData {
    QString transId;
    QString unitId;
    RECORD_FIELDS(transId, unitId)
};

/// The reply of a rewarded-video start.
struct InitializeAdmob {
    qint32 status = 0;
    QString message;
    AdmobData data;
    RECORD_FIELDS(status, message, data)
};

/// The rewarded-video configuration.
struct GoogleAdmobConfigData {
    qint32 max_per_day = 0;
    qint32 wait_time = 0;
    QString video_unit_name;
    qint64 reward = 0;
    QString not_available_message;
    QString success_message;
    RECORD_FIELDS(max_per_day, wait_time, video_unit_name, reward, not_available_message, success_message)
};

struct GetUserName {
    QString display_name;
    RECORD_FIELDS(display_name)
};

/// The remote configuration document.
struct InforServerConfig {
    /// The event page shown until the remote configuration names another.
    static constexpr auto defaultEventPage = "https://localhost/";

    QString host;
    QString host2;
    QString portTcp;
    QString portWeb;
    qint32 websocketPort = 0;
    QString httpLog;
    bool useLog = false;
    QString p_url;
    QString c_url;
    QString imageURLCO;
    QString imageURLCI;
    QString imageURLHis;
    QString imageURLNap;
    QString show_inapp;
    QString banner_config_url;
    QString event_tx_kpdt_url = QString::fromLatin1(defaultEventPage);
    QString videoad_unit_id;
    RECORD_FIELDS(host, host2, portTcp, portWeb, websocketPort, httpLog, useLog, p_url, c_url, imageURLCO, imageURLCI,
                  imageURLHis, imageURLNap, show_inapp, banner_config_url, event_tx_kpdt_url, videoad_unit_id)
};

/// The reply of the public IP-geolocation lookup.
struct LocationData {
    QString ip;
    QString city;
    QString region;
    QString country;
    QString loc;
    QString postal;
    RECORD_FIELDS(ip, city, region, country, loc, postal)
};

struct Package {
    QString appId;
    QString reviewVersion;
    QString latestVersion;
    QString link;
    RECORD_FIELDS(appId, reviewVersion, latestVersion, link)
};

struct Provider {
    QString providerCode;
    QString fb;
    QList<Package> packages;
    QString socketIp;
    QString socketPort;
    RECORD_FIELDS(providerCode, fb, packages, socketIp, socketPort)
};

/// The version configuration.
struct ConfigData {
    QString web;
    QString fb;
    QList<QString> hotline;
    QList<Provider> providers;
    QList<QString> unsupportVersion;
    RECORD_FIELDS(web, fb, hotline, providers, unsupportVersion)
};

struct DataConfig {
    qint64 min = 0;
    qint64 max = 0;
    double rate = 0;
    QString version;
    QString link;
    qint64 userMin = 0;
    qint64 rateReward = 0;
    qint64 likeReward = 0;
    RECORD_FIELDS(min, max, rate, version, link, userMin, rateReward, likeReward)
};

/// The configuration reply, and the payload of a table invitation.
struct RootConfig {
    DataConfig data;
    qint32 type = 0;
    qint64 bet = 0;
    qint32 roomId = 0;
    qint32 zoneId = 0;
    RECORD_FIELDS(data, type, bet, roomId, zoneId)
};
