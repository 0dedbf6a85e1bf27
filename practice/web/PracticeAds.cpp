/*
 * Takes a rewarded video from session to coins through three GET endpoints. acceptSignature() ties
 * a sign to a player, admobInitialize() turns that sign into a transaction id, and admobReward()
 * finds the player by the id alone. Refusals go out with HTTP status 200 as well: the outcome
 * stands in the JSON "status", 0 for success and 1 for a refusal.
 */
#include "PracticeWebPortal.h"

#include <QJsonDocument>
#include <QUuid>

// The web API's rewarded videos: their configuration, a transaction before
// each showing, and the reward, credited once for a transaction it issued.

namespace {
QByteArray reply(int status, const QString& message, const QJsonObject& data = {})
{
    // "data" is left out altogether when there is none, rather than sent as an empty object.
    QJsonObject body{{QStringLiteral("status"), status}, {QStringLiteral("message"), message}};
    if (!data.isEmpty())
        body.insert(QStringLiteral("data"), data);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

const QString badSession = QStringLiteral("Phiên làm việc không hợp lệ, vui lòng đăng nhập lại");
}  // namespace

void PracticeWebPortal::adRoutes()
{
    route("GET", "/api/google_admob_config/", [this](const Form& form) { return admobConfig(form); });
    route("GET", "/api/admob/initialize/", [this](const Form& form) { return admobInitialize(form); });
    route("GET", "/api/admob/reward", [this](const Form& form) { return admobReward(form); });
}

void PracticeWebPortal::acceptSignature(const QString& sign, const QString& username)
{
    // Lower case matches the key adCoins() looks up. A sign given again moves to the new player.
    m_signatures.insert(sign, username.toLower());
}

PracticeWebPortal::Reply PracticeWebPortal::admobConfig(const Form& form) const
{
    if (!tokenOk(form))
        return {200, reply(1, badSession)};
    // The 5.000 in the success message is fixed text, here and in admobReward(), so a change to
    // adReward has to be made in both.
    return {200, reply(0, {},
                       {{QStringLiteral("max_per_day"), 10},
                        {QStringLiteral("wait_time"), adWaitTime},
                        {QStringLiteral("video_unit_name"), QStringLiteral("practice-rewarded-video")},
                        {QStringLiteral("reward"), adReward},
                        {QStringLiteral("not_available_message"), QStringLiteral("Hiện chưa có video, vui lòng quay lại sau")},
                        {QStringLiteral("success_message"), QStringLiteral("Bạn nhận được 5.000 Xu")}})};
}

PracticeWebPortal::Reply PracticeWebPortal::admobInitialize(const Form& form)
{
    const auto player = m_signatures.constFind(value(form, "sign"));
    if (!tokenOk(form) || player == m_signatures.cend())
        return {200, reply(1, badSession)};
    const QString transId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The player's name is copied into the transaction, so the reward request needs no sign.
    m_adTransactions.insert(transId, AdTransaction{*player, false});
    return {200, reply(0, {},
                       {{QStringLiteral("transId"), transId},
                        {QStringLiteral("unitId"), QStringLiteral("practice-rewarded-video")}})};
}

PracticeWebPortal::Reply PracticeWebPortal::admobReward(const Form& form)
{
    const auto transaction = m_adTransactions.find(value(form, "transId"));
    // A credited transaction stays in the hash, and its flag makes a second request with the same
    // id fail like an unknown one.
    if (transaction == m_adTransactions.end() || transaction->credited)
        return {200, reply(1, QStringLiteral("Giao dịch không hợp lệ"))};
    transaction->credited = true;
    // This tally grows whatever credit() returns, so adCoins() works even with a store that keeps
    // no balance: two videos make 10000.
    m_adCoins[transaction->username] += adReward;
    m_accounts->credit(transaction->username, adReward, videoRewardType);
    return {200, reply(0, QStringLiteral("Bạn nhận được 5.000 Xu"))};
}
