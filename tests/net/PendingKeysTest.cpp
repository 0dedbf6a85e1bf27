/*
 * Drives WarpClient with a recording link and a hand-stepped clock to pin down when a request is
 * held back. A Send with a time-out action registers a key, and while that key is pending another
 * Send with the same key writes no frame. A key can end by StopTimeOut, expiry, failPending or the
 * client's destruction, which differ in whether the action runs. The clock moves only through step
 * and run, so sends with neither between them happen at the same instant.
 */
#include "KivoDictionary.h"
#include "NetFixture.h"
#include "WarpClient.h"
#include "codes/GameCodes.h"

#include <memory>

namespace {
class PendingKeysTest : public ClockFixture {
protected:
    RecordingLink link;
    RecordedFeedback feedback;
    // Held by pointer so that a test can end the client while the scheduler and the link live on.
    // Declared after the link and feedback it refers to, it is destroyed before them.
    std::unique_ptr<WarpClient> client = std::make_unique<WarpClient>(scheduler, link, feedback);
    int timedOut = 0;
    WarpClient::TimeOutAction countTimeOut = [this] { ++timedOut; };

    /// The request-code bytes of the frames written so far.
    QList<int> wireCodes() const
    {
        // The code is the second byte, read as unsigned because 214 would come out as -42 where
        // char is signed.
        QList<int> codes;
        for (const QByteArray& frame : link.frames)
            codes << quint8(frame[1]);
        return codes;
    }
};
}  // namespace

TEST_F(PendingKeysTest, ARepeatWhilePendingIsDroppedUntilTheAnswerOrTheTimeOut)
{
    client->Send(WarpRequestTypeCode::GET_ROOM_INFO, std::nullopt, countTimeOut);
    client->Send(WarpRequestTypeCode::GET_ROOM_INFO, std::nullopt, countTimeOut);
    EXPECT_EQ(wireCodes(), QList<int>{29});
    EXPECT_TRUE(client->timeOuts().IsWorking("GET_ROOM_INFO"));

    // Stands in for the answer: the key is free at once, without a clock step.
    client->StopTimeOut(WarpRequestTypeCode::GET_ROOM_INFO);
    EXPECT_EQ(feedback.releases, 1);
    client->Send(WarpRequestTypeCode::GET_ROOM_INFO, std::nullopt, countTimeOut);
    EXPECT_EQ(wireCodes(), (QList<int>{29, 29}));

    // Both waits began at the same instant and would end at 5 s, so a count of 1 just after that
    // shows the stopped one is gone.
    run(4.9s);
    EXPECT_EQ(timedOut, 0);
    run(0.2s);
    EXPECT_EQ(timedOut, 1);
    EXPECT_FALSE(client->timeOuts().IsWorking("GET_ROOM_INFO"));
    client->Send(WarpRequestTypeCode::GET_ROOM_INFO, std::nullopt, countTimeOut);
    EXPECT_EQ(link.frames.size(), 3);
    run(10s);
    EXPECT_EQ(timedOut, 2) << "each time-out runs once";
}

TEST_F(PendingKeysTest, KeysComeFromNamesDigitsOrTheWholeTextAndOnlyTheCodeGoesOnTheWire)
{
    using Code = RequestCode;
    const struct {
        const char* name;
        // Without an action no key is kept, so such a request may repeat freely.
        QList<std::pair<Code, bool>> sends;  // code, with a time-out action
        QList<int> written;
    } cases[] = {
        {"a sub-typed text without an action holds nothing back", {{"96-6", false}, {"96-6", false}}, {96, 96}},
        {"a sub-typed text with an action blocks itself only", {{"96-6", true}, {"96-6", true}, {"96-7", true}}, {96, 96}},
        {"per-game actions of one name share a key",
         {{GameRequestTypesCode_XOCDIA::USER_SET_BET, true}, {GameRequestTypesCode_BACAY::USER_SET_BET, true}}, {214}},
        {"a number and a name of the same value are two keys", {{126, true}, {WarpRequestTypeCode::LIST_CARD_PAYMENT, true}},
         {126, 126}},
        {"a mini game's lobby id is its code", {{LobbyId::MINI_POKER, true}, {98, true}}, {98, 98}},
    };
    for (const auto& c : cases) {
        // A new client starts without keys, but the link is shared, so its frames are cleared for
        // each case.
        WarpClient fresh(scheduler, link, feedback);
        link.frames.clear();
        for (const auto& [code, withAction] : c.sends)
            fresh.Send(code, std::nullopt, withAction ? countTimeOut : WarpClient::TimeOutAction{});
        EXPECT_EQ(wireCodes(), c.written) << c.name;
    }
    // An answer cancels under the name its dispatcher knows, which a number does not match.
    client->Send(126, std::nullopt, countTimeOut);
    client->StopTimeOut(WarpRequestTypeCode::LIST_CARD_PAYMENT);
    EXPECT_TRUE(client->timeOuts().IsWorking("126"));
    EXPECT_EQ(feedback.releases, 1) << "the input block is released even when nothing was pending";
}

TEST_F(PendingKeysTest, DurationsRunOnRealTimeAndTheDefaultIsReadWhenSending)
{
    clock.setTimeScale(0);  // a paused game does not hold a time-out back
    clock.setPace(10);      // nor does a hastened app outrun one
    // Only JOIN_LOBBY relies on the link's time-out. It is sent while that is 2 s, and the 30 s
    // set afterwards must not lengthen its wait.
    link.timeOut = 2s;
    client->Send(WarpRequestTypeCode::JOIN_LOBBY, std::nullopt, countTimeOut);
    link.timeOut = 30s;
    client->Send(WarpRequestTypeCode::LIST_ROOM, std::nullopt, countTimeOut, 0s);
    client->Send(WarpRequestTypeCode::LEAVE_ROOM, std::nullopt, countTimeOut, 3.5s);
    step();
    EXPECT_EQ(timedOut, 1) << "a time-out of 0 s expires at the next frame";
    EXPECT_FALSE(client->timeOuts().IsWorking("LIST_ROOM"));
    // With the frame already stepped this stays just below 2 s; the next 0.1 s passes it.
    run(1.95s);
    EXPECT_EQ(timedOut, 1);
    run(0.1s);
    EXPECT_EQ(timedOut, 2) << "-1 took the channel's 2 s as it stood when sending";
    run(1.5s);
    EXPECT_EQ(timedOut, 3);
}

TEST_F(PendingKeysTest, AnExpiryFreesTheKeyBeforeItsActionSoTheActionMayAskAgain)
{
    int attempts = 0;
    // The function refers to itself, so it has to outlive the waits. Expiries near 1, 2 and 3 s
    // raise attempts to 3, and the third sends nothing more. Were the key still held during the
    // action, the first repeat would be dropped and attempts would stay at 1.
    std::function<void()> retry = [&] {
        if (++attempts < 3)
            client->Send(WarpRequestTypeCode::GET_CONFIG, std::nullopt, retry, 1s);
    };
    client->Send(WarpRequestTypeCode::GET_CONFIG, std::nullopt, retry, 1s);
    run(4s);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(link.frames.size(), 3);
    EXPECT_EQ(feedback.releases, 3) << "each expiry ends its wait as an answer would";
}

TEST_F(PendingKeysTest, TheNotifyFormWaitsOnTheNotificationAndSaysSoWhenItDrops)
{
    // The three START_MATCH codes come from different enums, yet the first send holds back the
    // other two. The frame itself carries the code of UPDATE_PEERS, 28.
    client->Send(WarpRequestTypeCode::UPDATE_PEERS, GameNotifyTypesCode_TAIXIU::START_MATCH, KivoDictionary().Add("type", 202).ToStream(),
                 countTimeOut, 3s);
    client->Send(WarpRequestTypeCode::UPDATE_PEERS, WarpRequestTypeCode::START_MATCH, std::nullopt, countTimeOut, 3s);
    client->Send(WarpRequestTypeCode::UPDATE_PEERS, GameNotifyTypesCode_XOCDIA::START_MATCH, std::nullopt, countTimeOut);
    EXPECT_EQ(wireCodes(), QList<int>{28}) << "the key is the notify code's name: START_MATCH";
    EXPECT_EQ(feedback.lines, QStringList{"Send Request UPDATE_PEERS  data: True"});
    EXPECT_EQ(feedback.errors, (QStringList{"START_MATCH is requesting..", "START_MATCH is requesting.."}));
    run(3.1s);
    EXPECT_EQ(timedOut, 1);
}

TEST_F(PendingKeysTest, AWebViewRepeatComesBackTwoSecondsLaterWhileTheFirstStillWaits)
{
    // nCallback counts the re-sends scheduled during one wait, not those outstanding. The ones at
    // 2 s and 4 s are dropped and each schedules the next, so the count reaches 3 while only the
    // one for 6 s is left.
    client->Send(WarpRequestTypeCode::URL_WEBVIEW, std::nullopt, countTimeOut, 5s);
    client->Send(WarpRequestTypeCode::URL_WEBVIEW, std::nullopt, countTimeOut, 5s);
    EXPECT_EQ(link.frames.size(), 1);
    EXPECT_EQ(client->nCallback(), 1);
    run(2.05s);
    EXPECT_EQ(link.frames.size(), 1) << "still pending: the re-send is dropped and schedules another";
    EXPECT_EQ(client->nCallback(), 2);
    run(2s);
    EXPECT_EQ(client->nCallback(), 3);
    run(1s);  // the first one times out at 5 s
    EXPECT_EQ(timedOut, 1);
    run(1s);  // the re-send due at 6 s now goes out
    EXPECT_EQ(link.frames.size(), 2);
    // A re-send that gets through resets the count and starts its own wait, which makes the 30
    // asks below repeats.
    EXPECT_EQ(client->nCallback(), 0);

    // However often the player asks, one wait schedules at most ten re-sends.
    for (int i = 0; i < 30; ++i)
        client->Send(WarpRequestTypeCode::URL_WEBVIEW, std::nullopt, countTimeOut, 5s);
    EXPECT_EQ(client->nCallback(), WarpClient::webViewResendCap);
    // The links' arrival starts the count afresh.
    client->OnResponse(WarpRequestTypeCode::URL_WEBVIEW, 0, KivoDictionary().ToStream());
    EXPECT_EQ(client->nCallback(), 0);
}

TEST_F(PendingKeysTest, PendingKeysEndWithTheirClient)
{
    client->Send(WarpRequestTypeCode::AUTH, std::nullopt, countTimeOut);
    client.reset();
    // Longer than the link's 5 s, so a leftover timer would have fired.
    run(6s);
    EXPECT_EQ(timedOut, 0) << "a time-out of a client that is gone never runs";
    WarpClient next(scheduler, link, feedback);
    next.Send(WarpRequestTypeCode::AUTH, std::nullopt, countTimeOut);
    EXPECT_EQ(link.frames.size(), 2) << "the next client is not held back by the old one's keys";
}

TEST_F(PendingKeysTest, ALostConnectionAnswersEachPendingRequestOnceAndForgetsTheSilentOnes)
{
    int roomInfoFailed = 0;
    int loginFailed = 0;
    client->Send(WarpRequestTypeCode::GET_ROOM_INFO, std::nullopt, [&] { ++roomInfoFailed; });
    client->Send(WarpRequestTypeCode::AUTH, std::nullopt, [&] { ++loginFailed; });
    client->Send(WarpRequestTypeCode::JOIN_LOBBY, std::nullopt, countTimeOut);
    client->StopTimeOut(WarpRequestTypeCode::JOIN_LOBBY);

    // The list names the silent keys. GET_ROOM_INFO is not among them, so its action runs at once,
    // without a clock step.
    client->failPending({QStringLiteral("AUTH")});
    EXPECT_EQ(roomInfoFailed, 1);
    EXPECT_EQ(loginFailed, 0) << "a silent key is forgotten without its answer";
    EXPECT_EQ(timedOut, 0) << "an answered request is not answered again";
    EXPECT_FALSE(client->timeOuts().IsWorking("GET_ROOM_INFO"));
    EXPECT_FALSE(client->timeOuts().IsWorking("AUTH")) << "so the next login goes out";
    // Passing the 5 s and failing again shows that neither a timer nor a key is left to run an
    // action twice.
    run(6s);
    client->failPending({});
    EXPECT_EQ(roomInfoFailed, 1);
    EXPECT_EQ(loginFailed, 0);
}
