/*
 * Account, phone, friend, message and chat calls become records here and go out through
 * RequestTable::send. Most copy their arguments straight across. UpdateUserInfo, Feedback and
 * DeleteMessages do more: they convert or skip fields, read the shell's and the game's state, or
 * join a list into one text. Replies are not handled here.
 */
#include "GameBase.h"
#include "RequestTable.h"
#include "ShellState.h"
#include "WarpRequest.h"
#include "records/RequestRecords.h"
#include "records/SocialRecords.h"

using R = Request;

void WarpRequest::GetUserInfo(qint32 userId) { RequestTable::send(R::GetUserInfo, userRequest{.userId = userId}); }

void WarpRequest::UpdateAvatar(const QString& avatar)
{
    RequestTable::send(R::UpdateAvatar, avaRequest{.avatar = avatar});
}

void WarpRequest::ChangePassword(const QString& oldPassword, const QString& newPassword)
{
    RequestTable::send(R::ChangePassword, changepassRequest{.oldPassword = oldPassword, .newPassword = newPassword});
}

void WarpRequest::UpdateUserInfo(const QString& name, const QString& mobile, qint32 gender, const QString& email,
                                 const QString& address, qint32 passport)
{
    updateinfoRequest request;
    request.name = name;
    // An empty email or address is not assigned, so the field stays at the record's default; the
    // name is assigned even when empty.
    if (!email.isEmpty())
        request.email = email;
    if (!address.isEmpty())
        request.address = address;
    request.gender = gender;
    // The server keeps the number as a number, leading zeros and all else lost.
    bool isNumber = false;
    // Base 10 is fixed, so "0123" becomes 123 and is not read as octal. Empty text, letters or a
    // value above 2147483647 fail to parse, and the field then goes out as 0.
    const qint32 number = mobile.toInt(&isNumber, 10);
    request.mobile = isNumber ? number : 0;
    request.passport = passport;
    RequestTable::send(R::UpdateUserInfo, request);
}

void WarpRequest::LinkFB(const QString& faceBookId, const QString& accessToken)
{
    // LinkFB and LinkAcc share loginRequest but fill different pairs of fields: fbId and fbToken
    // here, username and password there. The pair left alone keeps its defaults.
    loginRequest request;
    request.fbId = faceBookId;
    request.fbToken = accessToken;
    RequestTable::send(R::LinkFB, request);
}

void WarpRequest::UserVerifyPhone(qint32 type, const QString& mobile, const QString& pin)
{
    RequestTable::send(R::UserVerifyPhone, verifyRequestPhone{.type = type, .mobile = mobile, .pin = pin});
}

void WarpRequest::SendPhoneToServer(const QString& phone)
{
    RequestTable::send(R::SendPhoneToServer, AccuracyPhoneResquest{.type = 2, .phone = phone});
}

void WarpRequest::SendOTP_SubmitPhone(const QString& otp, const QString& transId)
{
    // Second half of the phone check that SendPhoneToServer begins with type 2: the code goes with
    // its transId, and the phone is not repeated.
    RequestTable::send(R::SendOTP_SubmitPhone, AccuracyPhoneResquest{.type = 3, .otp = otp, .trans_id = transId});
}

void WarpRequest::Feedback(FeedbackType type, const QString& content)
{
    // Without a player in ShellState the feedback still goes out, with user id 0. The named fields
    // must stay in the order feedbackRequest declares them, or this does not compile.
    const feedbackRequest request{.userId = ShellState::me ? ShellState::me->id : 0,
                                  .clientVersion = GameBase::clientVersion,
                                  .platform = GameBase::platform,
                                  .model = GameBase::model,
                                  .type = static_cast<qint32>(type),
                                  .content = content};
    RequestTable::send(R::Feedback, request);
}

void WarpRequest::LinkAcc(const QString& username, const QString& password)
{
    loginRequest request;
    request.username = username;
    request.password = password;
    RequestTable::send(R::LinkAcc, request);
}

void WarpRequest::GetUserStat(qint32 userId) { RequestTable::send(R::GetUserStat, userRequest{.userId = userId}); }

void WarpRequest::AddFriends(qint32 friendId)
{
    RequestTable::send(R::AddFriends, friendRequest{.friendId = friendId});
}

void WarpRequest::GetFriends() { RequestTable::send(R::GetFriends); }

void WarpRequest::DeleteFriend(qint32 friendId)
{
    // The record is the same as for AddFriends, so the Request value alone decides between adding
    // and deleting.
    RequestTable::send(R::DeleteFriend, friendRequest{.friendId = friendId});
}

void WarpRequest::SendMessage(qint32 userId, const QString& title, const QString& message)
{
    RequestTable::send(R::SendMessage, sendMessageRequest{.userId = userId, .title = title, .message = message});
}

// Status and page are fixed, so a caller cannot ask for a later page through this method.
void WarpRequest::GetMessages() { RequestTable::send(R::GetMessages, getMessageRequest{.status = -1, .page = 0}); }

void WarpRequest::ReadMessage(qint32 messageId)
{
    RequestTable::send(R::ReadMessage, messageRequest{.msgId = messageId});
}

void WarpRequest::DeleteMessages(const QStringList& messageIds)
{
    // The ids travel as one text: "12" and "15" become "12,15", so an id must not hold a comma
    // itself. An empty list leaves msgIds at its default, and the request is still sent.
    deleteMessRequest request;
    if (!messageIds.isEmpty())
        request.msgIds = messageIds.join(QLatin1Char(','));
    RequestTable::send(R::DeleteMessages, request);
}

void WarpRequest::GetSystemMessage(SystemMessageType type)
{
    RequestTable::send(R::GetSystemMessage, configRequest{.type = static_cast<qint32>(type)});
}

void WarpRequest::GetUserMessageCount() { RequestTable::send(R::GetUserMessageCount); }

void WarpRequest::SendIconChat(qint32 icon) { RequestTable::send(R::SendIconChat, IconChat{.icon = icon}); }

void WarpRequest::SendChatBoxInGameCardLobby(const QString& message)
{
    RequestTable::send(R::SendChatBoxInGameCardLobby, BoxChatUserCardLobby{.message = message});
}
