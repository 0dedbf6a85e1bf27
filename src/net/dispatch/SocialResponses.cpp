/*
 * Connects friends, mail and chat replies to the client's events. Friends and mail use the
 * standard shapes, which cancel the code's own key. Chat replies need their own handler, because
 * one code answers both a sent line and a request for history, and only the payload tells which.
 */
#include "ResponseFamilies.h"
#include "ResponseRows.h"
#include "records/RequestRecords.h"

using Code = WarpRequestTypeCode;

namespace ResponseFamilies {
using namespace ResponseRows;

namespace {
/// A chat reply is either the history that was asked for or the server's
/// acknowledgement of a sent line, which ends the wait of the chat key.
Handler chatReply(WarpClient& client)
{
    return [&client](WarpRequestTypeCode, int, const QByteArray& payLoad) {
        // The payload is read twice: first only for its type, then in full as history if the type
        // asks for it.
        const Reply<typeRequset> probe = decode<typeRequset>(client, payLoad);
        // An unreadable reply cannot be told apart, so the chat key keeps running.
        if (!probe)
            return;
        // Type 0 is the acknowledgement. It cancels the CHAT_NOTIFICATION key, not the key of the
        // response's own code, and raises nothing; any other type is taken as history.
        if (probe->type == 0) {
            client.StopTimeOut(WarpNotifyTypeCode::CHAT_NOTIFICATION);
            return;
        }
        if (client.OnGetHistoryChatDelegate.hasSubscribers())
            client.OnGetHistoryChatDelegate.raise(decode<RootChatHistoryData>(client, payLoad));
    };
}
}  // namespace
}  // namespace ResponseFamilies

void ResponseFamilies::addSocial(ResponseDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    dispatcher.route(Code::ADD_FRIENDS, result(c, c.OnAddFriendsDone));
    dispatcher.route(Code::GET_FRIENDS, member(c, c.OnGetFriendsDone, &RootFriend::friends));
    dispatcher.route(Code::SEND_MESSAGE, result(c, c.OnSentMessageDone));
    dispatcher.route(Code::GET_MESSAGES, member(c, c.OnGetMessagesDone, &RootMessage::messages));
    dispatcher.route(Code::READ_MESSAGE, member(c, c.OnReadMessageDone, &RootMessage::messages));
    dispatcher.route(Code::DELETE_MESSAGES, result(c, c.OnDeleteMessagesDone));
    dispatcher.route(Code::GET_SYSTEM_MESSAGE, member(c, c.OnGetSystemMessagesDone, &RootMessage::messages));
    dispatcher.route(Code::GET_USER_MESSAGE_COUNT, record(c, c.OnUserMessageCountDone));
    dispatcher.route(Code::FEEDBACK, result(c, c.OnFeedbackDone));
    dispatcher.route(Code::DELETE_FRIEND, result(c, c.OnDeleteFriendDone));
    // The three chat codes share one key and one history event, so an acknowledgement from any of
    // them ends the same wait.
    for (const Code chat : {Code::CHAT_ROOM, Code::GLOBAL_CHAT, Code::CHAT_LOBBY})
        dispatcher.route(chat, chatReply(c));
}
