/*
 * Each call here fills a small record from its arguments and fixed codes and passes it to
 * RequestTable::send under the Request value of the same name. Nothing is returned and no state is
 * kept, so a caller learns nothing from the call itself. GetTopFund first tests whether its
 * argument fits the field, and GetConfig is the one that passes an action along with its record.
 * Record fields that a call does not name take the record's own defaults.
 */
#include "RequestTable.h"
#include "WarpRequest.h"
#include "records/RequestRecords.h"
#include "records/SocialRecords.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcRewardRequests, "halvex.requests")

constexpr qint32 weeklyRanking = 4;
constexpr qint32 topPlayers = 7;
constexpr qint32 rankingSize = 20;
constexpr qint32 fundBoardSize = 10;

// Shared by the two weekly lists so that they differ in last_week alone; a change to the size or
// segment here reaches both.
TopTuanRequest weekly(bool lastWeek)
{
    TopTuanRequest request;
    request.type = weeklyRanking;
    request.max_num = rankingSize;
    request.segment = 0;
    request.last_week = lastWeek;
    return request;
}

}  // namespace

using R = Request;

void WarpRequest::ListTopTuan() { RequestTable::send(R::ListTopTuan, weekly(false)); }

void WarpRequest::ListDSTopTuanTruoc() { RequestTable::send(R::ListDSTopTuanTruoc, weekly(true)); }

void WarpRequest::ListBangTrumVand()
{
    RequestTable::send(R::ListBangTrumVand, configRequest{.type = topPlayers, .max_num = rankingSize, .segment = 0});
}

void WarpRequest::GetTopLevelByGame(qint32 gameId)
{
    // The game's id travels in the field named zone_id.
    RequestTable::send(R::GetTopLevelByGame, getTopRequest{.zone_id = gameId});
}

void WarpRequest::GetTopLevel() { RequestTable::send(R::GetTopLevel); }

void WarpRequest::GetTopGold(qint32 id) { RequestTable::send(R::GetTopGold, idRequest{.id = id}); }

void WarpRequest::GetTopFund(qint64 bet)
{
    // The bet arrives as 64 bits but the record holds 32. Without a fitting value nothing is sent
    // from here; a plain cast would turn 4294967297 into 1 and ask for another bet's board.
    if (const std::optional<qint32> level = RequestTable::fit<qint32>(R::GetTopFund, bet))
        RequestTable::send(R::GetTopFund, typeRequset{.max_num = fundBoardSize, .bet = *level});
}

void WarpRequest::GetTopWiner() { RequestTable::send(R::GetTopWiner, typeRequset{.type = 1}); }

void WarpRequest::CheckGameEvent(qint32 zoneId)
{
    // The phone calls SendPhoneToServer and SendOTP_SubmitPhone fill this same record with types 2
    // and 3, so a change to its fields touches them too.
    RequestTable::send(R::CheckGameEvent, AccuracyPhoneResquest{.type = 4, .zoneId = zoneId});
}

void WarpRequest::GetListTopGameEvent()
{
    RequestTable::send(R::GetListTopGameEvent, AccuracyPhoneResquest{.type = 5});
}

void WarpRequest::GetUserAchievement() { RequestTable::send(R::GetUserAchievement); }

void WarpRequest::GetDailyMission() { RequestTable::send(R::GetDailyMission); }

void WarpRequest::GetCurrentDailyLogin() { RequestTable::send(R::GetCurrentDailyLogin); }

void WarpRequest::ClaimAchievementBonus(qint32 achievementId)
{
    // GetTopGold and ClaimDailyQuestBonus send the same idRequest; only the Request value tells
    // which kind of id it holds.
    RequestTable::send(R::ClaimAchievementBonus, idRequest{.id = achievementId});
}

void WarpRequest::ClaimDailyQuestBonus(qint32 missionId)
{
    RequestTable::send(R::ClaimDailyQuestBonus, idRequest{.id = missionId});
}

void WarpRequest::ClaimReward(qint32 type, const QString& value)
{
    RequestTable::send(R::ClaimReward, claimRequest{.type = type, .value = value});
}

void WarpRequest::GetRateReward()
{
    qCDebug(lcRewardRequests) << "GET_RATE_REWARD";
    RequestTable::send(R::GetRateReward);
}

void WarpRequest::GetLikeReward()
{
    qCDebug(lcRewardRequests) << "GET_LIKE_REWARD";
    RequestTable::send(R::GetLikeReward);
}

void WarpRequest::GetPromotionConfigure() { RequestTable::send(R::GetPromotionConfigure); }

void WarpRequest::GiftCode(const QString& codeText)
{
    // The log line leaves out the code the player typed.
    qCWarning(lcRewardRequests) << "send GITF_CODE_NEW";
    RequestTable::send(R::GiftCode, GitfCodeRequest{.code_text = codeText});
}

void WarpRequest::LoadingconfigRotationLucky()
{
    RequestTable::send(R::LoadingconfigRotationLucky, configRequest{.type = 23});
}

void WarpRequest::SpinRotationLucky() { RequestTable::send(R::SpinRotationLucky, configRequest{.type = 202}); }

void WarpRequest::unsubscribRotaLucky() { RequestTable::send(R::unsubscribRotaLucky, configRequest{.type = 24}); }

void WarpRequest::GetConfig(ConfigType type)
{
    // The like and rate amounts that never come change no reward's state, and the player asked for nothing:
    // their labels show no amount, and a reward is taken only when the server says so.
    const Action likeAndRate = type == ConfigType::LIKE_RATE_REWARD
                                   ? Action([] { qCInfo(lcRewardRequests) << "the like and rate amounts did not come"; })
                                   : Action();
    // The cast sends the enum's own number, so renumbering ConfigType changes what is asked for.
    // For any type but LIKE_RATE_REWARD the action passed is empty.
    RequestTable::send(R::GetConfig, configRequest{.type = static_cast<qint32>(type)}, likeAndRate);
}
