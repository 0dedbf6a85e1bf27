/*
 * Connects the reward, mission, ranking and promotion codes to the client's events. Several codes
 * share one event: claims and both bonuses raise OnClaimRewardDone, the three rankings raise
 * OnTopUserDone, and achievements and daily missions raise OnGetUserAchievementDone. The event
 * does not carry the code, so a subscriber cannot tell from its arguments which request was
 * answered.
 */
#include "ResponseFamilies.h"
#include "ResponseRows.h"

using Code = WarpRequestTypeCode;

namespace ResponseFamilies {
using namespace ResponseRows;

namespace {
/// A claimed reward: the reply carries no record.
Handler claimed(WarpClient& client)
{
    return [&client](WarpRequestTypeCode code, int resultCode, const QByteArray&) {
        client.StopTimeOut(code);
        // The record is null even when the claim succeeds, so subscribers must judge by the result
        // and check the pointer before reading it.
        if (client.OnClaimRewardDone.hasSubscribers())
            client.OnClaimRewardDone.raise(resultOf(resultCode), nullptr);
    };
}
}  // namespace
}  // namespace ResponseFamilies

void ResponseFamilies::addRewards(ResponseDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    dispatcher.route(Code::CLAIM_REWARD, claimed(c));
    dispatcher.route(Code::GET_USER_ACHIEVEMENT, member(c, c.OnGetUserAchievementDone, &RootAchievement::data));
    dispatcher.route(Code::TOP_LEVEL_BY_GAME, record(c, c.OnTopUserDone));
    dispatcher.route(Code::GET_DAILY_MISSION, member(c, c.OnGetUserAchievementDone, &RootAchievement::data));
    // Unlike a plain claim, the two bonus codes decode their payload and can hand on a record
    // through the same event.
    dispatcher.route(Code::GET_DAILY_BONUS, record(c, c.OnClaimRewardDone));
    dispatcher.route(Code::GET_ACHIEVEMENT_BONUS, record(c, c.OnClaimRewardDone));
    dispatcher.route(Code::CURRENT_DAILY_LOGIN, tree(c, c.OnGetCurrentDailyLoginDone));
    dispatcher.route(Code::PROMOTION_CONFIGURE, record(c, c.OnGetPromotionConfigureDone));
    dispatcher.route(Code::GET_TOP_ALLLEVEL, record(c, c.OnTopUserDone));
    dispatcher.route(Code::TOP_GOLD, record(c, c.OnTopUserDone));
    dispatcher.route(Code::GIFT_CODE, result(c, c.OnGiftCodeDone));
    dispatcher.route(Code::GET_RATE_REWARD, result(c, c.OnGetRateRewardDone));
    dispatcher.route(Code::GET_LIKE_REWARD, result(c, c.OnGetLikeRewardDone));
}
