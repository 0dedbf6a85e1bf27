/*
 * Connects the replies to account requests with the client's events. A reply that matters for its
 * outcome goes through result, one that carries data through record.
 */
#include "ResponseFamilies.h"
#include "ResponseRows.h"

namespace ResponseFamilies {
using namespace ResponseRows;
}  // namespace ResponseFamilies

using Code = WarpRequestTypeCode;

// A new account request needs its own route here, tied to the event its screen listens to.
void ResponseFamilies::addAccount(ResponseDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    dispatcher.route(Code::SIGNOUT, result(c, c.OnLogoutDone));
    dispatcher.route(Code::GET_USER_INFO, record(c, c.OnGetUserInfoDone));
    dispatcher.route(Code::UPDATE_AVATAR, result(c, c.OnUpdateAvatarDone));
    dispatcher.route(Code::GET_CONFIG, record(c, c.OnGetConfigDone));
    dispatcher.route(Code::CHANGE_PASS, result(c, c.OnChangePasswordDone));
    dispatcher.route(Code::UPDATE_INFO, result(c, c.OnUpdateUserInfoDone));
    dispatcher.route(Code::GET_USER_STAT, record(c, c.OnGetUserStatDone));
    dispatcher.route(Code::LINK_FB, result(c, c.OnLinkFBDone));
    dispatcher.route(Code::LINK_ACC, result(c, c.OnLinkAccDone));
    dispatcher.route(Code::USER_VERIFY_REQUEST, record(c, c.OnUserVerityMobileDone));
}
