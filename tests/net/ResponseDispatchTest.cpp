/*
 * Feeds replies straight into a WarpClient and checks what becomes of them: which waits end, which
 * events fire with which data, and what is logged. respond() packs JSON the way a server reply
 * arrives and hands it to OnResponse, and the results can be read as soon as it returns. SetUp
 * subscribes a recorder to the client's events under `owner`, so renewing `owner` silences them
 * together. The session and shell state touched here is static and is put back after each test.
 */
#include "LogCapture.h"
#include "KivoMessagePack.h"
#include "NetFixture.h"
#include "SessionState.h"
#include "ShellState.h"
#include "WarpClient.h"
#include "dispatch/ResponseDispatcher.h"

namespace {
using Code = WarpRequestTypeCode;

/// A client without a network, with a recorder on every one of its events.
class ResponseDispatchTest : public ClockFixture {
protected:
    // The client is built with references to link and feedback, so both have to be declared before
    // it. `owner` stands after the client and is destroyed first, which ends the subscriptions
    // while the events still exist.
    RecordingLink link;
    RecordedFeedback feedback;
    WarpClient client{scheduler, link, feedback};
    Lifetime owner;
    QStringList raised;

    void SetUp() override
    {
// The event list calls this macro once per event, and #name turns the event's name into the text
// that is recorded. The generic lambda takes whatever arguments an event carries, so both kinds of
// entry in the list can share it.
#define HALVEX_RECORD(name, ...) client.name.subscribe(owner, [this](const auto&...) { raised << #name; });
        HALVEX_WARP_EVENTS(HALVEX_RECORD, HALVEX_RECORD)
#undef HALVEX_RECORD
    }
    void TearDown() override
    {
        // Statics outlive the fixture; left as they are, they would leak into the next test.
        ShellState::me.reset();
        SessionState::requestTypeLast = Code::CURRENT_DAILY_LOGIN;
    }

    /// Registers a wait under `key`, as a builder with a time-out action does.
    void pend(const QString& key) { client.Send(RequestCode(key), std::nullopt, [] {}, 60s); }
    void respond(Code code, int result, const QByteArray& json)
    {
        // Only a null array means undecodable: it becomes the single byte 0xC1, which MessagePack
        // never uses. "{}" is a proper reply with an empty map.
        client.OnResponse(code, result, json.isNull() ? QByteArray("\xC1") : KivoMessagePack::pack(json));
    }
};

// One reply and its expected outcome. `cancelled` can name just the two keys the loop registers,
// the code's own name and CHAT_NOTIFICATION, in that order; `events` lists the events in the order
// they fire.
struct Row {
    Code code;
    int result;
    QByteArray json;  // null: bytes that do not decode
    QStringList cancelled;
    QStringList events;
};
}  // namespace

TEST_F(ResponseDispatchTest, EachCodeCancelsItsBuildersKeyAndRaisesItsEvent)
{
    // Some rows differ from the usual pairing of key and event. CHAT_ROOM ends the wait under
    // CHAT_NOTIFICATION and leaves its own running, GET_DAILY_BONUS fires the event of
    // CLAIM_REWARD, and TAI_XIU fires two. LIST_LOBBIES without a readable body still ends its
    // wait but fires nothing.
    const QList<Row> rows{
        {Code::AUTH, 0, R"({"sessionid":9,"desc":{"id":4}})", {"AUTH"}, {"OnLoginDone"}},
        {Code::AUTH, 1, R"({"desc":"Sai mật khẩu"})", {"AUTH"}, {"OnLoginDone"}},
        {Code::AUTH, 255, "{}", {"AUTH"}, {"OnLoginDone"}},
        {Code::SIGNOUT, 0, "{}", {"SIGNOUT"}, {"OnLogoutDone"}},
        {Code::GET_USER_INFO, 0, R"({"user":{"id":3}})", {"GET_USER_INFO"}, {"OnGetUserInfoDone"}},
        {Code::CLAIM_REWARD, 27, "{}", {"CLAIM_REWARD"}, {"OnClaimRewardDone"}},
        {Code::JOIN_LOBBY, 0, "{}", {"JOIN_LOBBY"}, {"OnJoinLobbyDone"}},
        {Code::LIST_LOBBIES, 0, R"({"lobbies":[{"id":7}]})", {"LIST_LOBBIES"}, {"OnListLobbiesDone"}},
        {Code::LIST_LOBBIES, 0, {}, {"LIST_LOBBIES"}, {}},
        {Code::LEAVE_ROOM, 12, R"({"desc":"Ván đang chơi"})", {"LEAVE_ROOM"}, {"OnLeaveRoom"}},
        {Code::CHAT_ROOM, 0, R"({"type":0})", {"CHAT_NOTIFICATION"}, {}},
        {Code::GLOBAL_CHAT, 0, R"({"type":1,"data":[]})", {}, {"OnGetHistoryChatDelegate"}},
        {Code::CHAT_LOBBY, 0, {}, {}, {}},
        {Code::GET_ROOM_INFO, 0, R"({"room":{}})", {"GET_ROOM_INFO"}, {"OnGetRoomInfo"}},
        {Code::SEND_KEEP_ALIVE, 0, "{}", {"SEND_KEEP_ALIVE"}, {}},
        {Code::GET_DAILY_MISSION, 0, R"({"data":[]})", {"GET_DAILY_MISSION"}, {"OnGetUserAchievementDone"}},
        {Code::GET_DAILY_BONUS, 0, "{}", {"GET_DAILY_BONUS"}, {"OnClaimRewardDone"}},
        {Code::CURRENT_DAILY_LOGIN, 0, R"({"day":3})", {"CURRENT_DAILY_LOGIN"}, {"OnGetCurrentDailyLoginDone"}},
        {Code::GET_KOIN_EXCHANGE, 0, R"({"value":[]})", {"GET_KOIN_EXCHANGE"}, {"OnGetKoinExchangeDone"}},
        {Code::GET_LOBBY_INFO_CONFIG, 0, R"({"list":[]})", {"GET_LOBBY_INFO_CONFIG"}, {"OnGetLobbyInfo"}},
        {Code::GET_LIKE_REWARD, 0, "{}", {"GET_LIKE_REWARD"}, {"OnGetLikeRewardDone"}},
        {Code::REGISTER_CAPCHA, 0, R"({"value":"x"})", {}, {"OnLoadCaptcha"}},
        {Code::URL_WEBVIEW, 0, R"({"paymentCard":"https://pay"})", {}, {"OnLoadWebView"}},
        {Code::URL_LOSTPASS, 0, R"({"url":"https://lost"})", {}, {"OnLoadWebViewLostPass"}},
        // Ignored codes, and one reply each of the in-room and mini-game families.
        {fromNumber<Code>(0), 0, "{}", {}, {}},
        {Code::REGISTER, 0, "{}", {}, {}},
        {fromNumber<Code>(200), 0, "{}", {}, {}},
        {Code::UPDATE_PEERS, 0, R"({"type":204})", {}, {}},
        {Code::TAI_XIU, 0, R"({"type":1})", {"TAI_XIU"}, {"OnListTopSeriWinDailyDone", "OnMinigameResponse"}},
    };
    // Both keys are pending before each reply, so a wait ended by mistake shows up as well as one
    // left running. What is still pending gets stopped at the end of the round, so that no row
    // sees the waits of the one before.
    for (const Row& row : rows) {
        const QString name = nameOf(row.code);
        const QStringList keys{name, QStringLiteral("CHAT_NOTIFICATION")};
        for (const QString& key : keys)
            pend(key);
        raised.clear();
        respond(row.code, row.result, row.json);
        // A key that no longer works after the reply was cancelled by it, as nothing else ran in
        // between.
        QStringList cancelled;
        for (const QString& key : keys)
            if (!client.timeOuts().IsWorking(key))
                cancelled << key;
        EXPECT_EQ(cancelled, row.cancelled) << name.toStdString() << " " << row.result;
        EXPECT_EQ(raised, row.events) << name.toStdString() << " " << row.result;
        EXPECT_EQ(SessionState::requestTypeLast, row.code) << "every response is noted, handled or not";
        for (const QString& key : keys)
            client.StopTimeOut(key);
    }
}

TEST_F(ResponseDispatchTest, TheRecordsReachTheSubscribersAsTheServerSentThem)
{
    ShellState::me = std::make_shared<UserData>();
    // The LEAVE_ROOM reply carries no user id, so the 42 expected in the room has to come from
    // here.
    ShellState::me->id = 42;
    QString refusal;
    std::shared_ptr<Room> left;
    // Starts at a value no reply below uses, so the 12 can only come from the handler.
    qint32 leftResult = -1;
    QList<Lobby> lobbies;
    // A refused login has no user data, just the server's text.
    client.OnLoginDone.subscribe(owner, [&](WarpResponseResultCode, std::shared_ptr<RootUserData> data, const QString& desc) {
        EXPECT_FALSE(data);
        refusal = desc;
    });
    client.OnLeaveRoom.subscribe(owner, [&](std::shared_ptr<Room> room, qint32 result) {
        left = room;
        leftResult = result;
    });
    client.OnListLobbiesDone.subscribe(owner, [&](WarpResponseResultCode, const QList<Lobby>& list) { lobbies = list; });

    respond(Code::AUTH, 1, R"({"desc":"Sai mật khẩu"})");
    respond(Code::LEAVE_ROOM, 12, R"({"desc":"Ván đang chơi"})");
    respond(Code::LIST_LOBBIES, 0, R"({"lobbies":[{"id":7},{"id":9}]})");
    EXPECT_EQ(refusal, "Sai mật khẩu");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->userId, 42);
    EXPECT_EQ(left->message, "Ván đang chơi");
    EXPECT_EQ(leftResult, 12);
    // Stops here on a wrong size, because the next line indexes the second lobby.
    ASSERT_EQ(lobbies.size(), 2);
    EXPECT_EQ(lobbies[1].id, 9);

    // Result 12 put the text into `message`. With result 0 the text is sent too, but the message
    // stays empty.
    respond(Code::LEAVE_ROOM, 0, R"({"desc":"not read"})");
    EXPECT_TRUE(left->message.isEmpty()) << "the reason is read only when the match had begun";
}

// A body that cannot be decoded and an empty list are different things: the first is logged once
// and kept from the subscribers, the second reaches them as a list of no lobbies.
TEST_F(ResponseDispatchTest, AReplyWithoutItsListIsRefusedWithALogLineAndTheNextIsHandled)
{
    LogCapture log;
    QList<QList<Lobby>> seen;
    client.OnListLobbiesDone.subscribe(owner, [&](WarpResponseResultCode, const QList<Lobby>& list) { seen << list; });
    respond(Code::LIST_LOBBIES, 0, {});
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(log.count("WarpClient: OnResponse: LIST_LOBBIES"), 1);
    // Shows that the refused reply left the client able to handle the next one.
    respond(Code::LIST_LOBBIES, 0, R"({"lobbies":[]})");
    EXPECT_EQ(seen.size(), 1);
}

TEST_F(ResponseDispatchTest, WithoutListenersTheLobbyLoadingIsLeftToTheShellAndNothingIsDecoded)
{
    LogCapture log;
    client.OnJoinLobbyDone.subscribe(owner, [](WarpResponseResultCode) {});
    // Drops the subscription just made and also the recorders from SetUp, which hang on the same
    // owner. Without this the events would still have listeners and the paths for none would not
    // run.
    owner.renew();
    respond(Code::JOIN_LOBBY, 0, "{}");
    EXPECT_EQ(log.count("OnJoinLobbyDone is null"), 1);
    // The body is undecodable on purpose: an attempt to decode it would leave an OnResponse line
    // in the log.
    respond(Code::GET_SYSTEM_MESSAGE, 0, {});
    EXPECT_EQ(log.count("OnResponse"), 0) << "an undecodable reply nobody listens to logs nothing";
    EXPECT_TRUE(feedback.errors.isEmpty());
}
