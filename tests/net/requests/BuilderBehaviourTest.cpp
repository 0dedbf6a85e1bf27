/*
 * Calls the request builders and checks what reaches the link: whether a frame is written, its
 * wire code and its JSON text. It also covers the cases where nothing may be written, namely
 * amounts that do not fit, leaving during a match, and a key still held by an earlier request.
 * Other tests let time run without an answer and compare the journal with what the player should
 * be told. Most are tables that call renew() before each case, because a frame or a pending key
 * left over from the case before would change the result.
 */
#include "RequestFixture.h"
#include "records/CardRecords.h"
#include "records/RequestRecords.h"
#include "requests/BuildWarpHelper.h"
#include "requests/RequestTable.h"
#include "requests/WarpRequest.h"

#include <functional>

namespace {
using namespace std::chrono_literals;
// Built from the table's own text, so a changed wording does not break the comparison. The prefix
// is the form in which the fixture records a toast.
const QString refused = QStringLiteral("toast: ") + QString::fromUtf8(RequestTable::amountTooLarge);

class BuilderBehaviourTest : public RequestFixture {};
}  // namespace

// Each case expects exactly one of two outcomes: one frame and no refusal, or a refusal and no
// frame.
TEST_F(BuilderBehaviourTest, AnAmountBeyondItsWireFieldIsRefusedBeforeSendingAndNeverWrapped)
{
    // One more than the largest signed 32-bit value, 2147483647. That makes beyond - 1 the last
    // amount accepted, and -beyond - 1 = -2147483649 the first one too low.
    const qint64 beyond = 2'147'483'648;
    const struct {
        const char* name;
        std::function<void(qint64)> send;
        // The values sit where a narrower type would fail. 16777217 is the first whole number
        // single precision cannot hold, and it would turn into 16777216; 3000000001 is past the
        // signed 32-bit range.
        qint64 amount;
        bool sent;
        // Null for refused amounts, which leave no payload to search.
        const char* written;  // the amount as the payload must carry it
    } cases[] = {
        {"a transfer at the field's top", [](qint64 a) { WarpRequest::TransferGold(3, a, "m"); }, beyond - 1, true,
         "\"amount\":2147483647"},
        {"a transfer beyond it", [](qint64 a) { WarpRequest::TransferGold(3, a, "m"); }, beyond, false, nullptr},
        {"a negative stake beyond it", [](qint64 a) { WarpRequest::CreateRoom({}, a); }, -beyond - 1, false, nullptr},
        {"a dealer-table bet", [](qint64 a) { BuildWarpHelper::CASINO_SetBet(1, a, [] {}); }, beyond, false, nullptr},
        {"a slot stake", [](qint64 a) { BuildWarpHelper::SLOT_Spin(a, {1}, [] {}); }, beyond, false, nullptr},
        {"a card cash-out value", [](qint64 a) { WarpRequest::GetOTPCashOut(1, a); }, beyond, false, nullptr},
        {"a super-jackpot stake", [](qint64 a) { WarpRequest::StartPlayJackpotSuper(a); }, beyond, false, nullptr},
        {"the safe takes 64 bits", [](qint64 a) { WarpRequest::SendMoneyToWallet(a); }, 5'000'000'000, true,
         "\"amount\":5000000000"},
        // A deposit and a transfer carry the id that books them once.
        {"a deposit names itself", [](qint64 a) { WarpRequest::SendMoneyToWallet(a, QStringLiteral("r-7")); }, 10'000,
         true, "\"request_id\":\"r-7\""},
        {"a transfer names itself", [](qint64 a) { WarpRequest::TransferGold(3, a, "m", QStringLiteral("t-7")); }, 10'000,
         true, "\"request_id\":\"t-7\""},
        {"a raise is a whole number, not single precision",
         [](qint64 a) { BuildWarpHelper::LIENG_UserRaise(a, [] {}); }, 16'777'217, true, "\"bet\":16777217"},
        {"a Ba Cây stake keeps every digit", [](qint64 a) { BuildWarpHelper::BACAY_SetBet(a, [] {}); }, 3'000'000'001,
         true, "\"bet\":3000000001"},
    };
    for (const auto& c : cases) {
        renew();
        c.send(c.amount);
        EXPECT_EQ(link.frames.size(), c.sent ? 1 : 0) << c.name;
        // The refusal must be absent when the request was sent, so an amount that is sent and also
        // reported as too large fails.
        EXPECT_EQ(toasts().contains(refused), !c.sent) << c.name;
        if (c.written) {
            EXPECT_TRUE(lastText().contains(c.written)) << c.name << ": " << lastText().data();
        }
    }
}

// While a match runs, leaving only toggles a flag and nothing goes to the server. Once it is over,
// the same call writes a request and holds its key for a while.
TEST_F(BuilderBehaviourTest, LeavingDuringAMatchOnlyRegistersLeavingWhenTheHandEnds)
{
    PlaceState::isGameStarted = true;
    BuildWarpHelper::LeaveRoom([] {});
    EXPECT_TRUE(PlaceState::autoLeaveRoom);
    // The second call takes the registration back, which is why the two toasts differ.
    BuildWarpHelper::LeaveRoom([] {});
    EXPECT_FALSE(PlaceState::autoLeaveRoom);
    EXPECT_EQ(toasts(), (QStringList{"toast: Đăng ký rời phòng khi kết thúc ván!", "toast: Hủy đăng ký rời phòng!"}));
    EXPECT_TRUE(link.frames.isEmpty());

    PlaceState::isGameStarted = false;
    // The id of the current room is what the payload must carry, so 42 has to reappear in the text
    // below.
    PlaceState::currentRoom = std::make_shared<Room>();
    PlaceState::currentRoom->room.id = 42;
    BuildWarpHelper::LeaveRoom([] {});
    BuildWarpHelper::LeaveRoom([] {});
    // An assertion that stops the test, since the next line reads the first frame.
    ASSERT_EQ(link.frames.size(), 1) << "a second leave within 3.5 s is dropped";
    EXPECT_EQ(wireCode(link.frames[0]), 25);
    EXPECT_TRUE(lastText().startsWith(R"({"type":0,"sessionId":0,"roomId":42,)"));
    // No answer arrives; the passing of time alone frees the key.
    run(3.5s);
    EXPECT_FALSE(pending("LEAVE_ROOM"));

    // Without a room the player goes back to the lobbies, and the server still hears he left.
    PlaceState::currentRoom.reset();
    // Starts with no frames and no held key, so the request below is not confused with the earlier
    // one.
    renew();
    BuildWarpHelper::LeaveRoom([] {});
    EXPECT_TRUE(journal().contains("BackToLobies"));
    EXPECT_TRUE(feedback.lines.contains("BuildWarpHelper  LeaveRoom: room is null"));
    // With no room the id falls back to 0, but the request is written all the same.
    EXPECT_TRUE(lastText().contains(R"("roomId":0,)"));
}

// No case gets an answer, so each journal holds what the time-out itself causes. An empty journal
// is a real expectation: that request must fail without a word.
TEST_F(BuilderBehaviourTest, OwnTimeOutsTellThePlayerAndUndoWhatTheRequestBegan)
{
    // Shared by entering a game and joining its lobby, which fail in the same way.
    const QStringList gameFailed{"hideLoadingLobby 0", "toast: Vào game thất bại..."};
    const struct {
        const char* name;
        std::function<void()> send;
        // Decides whether a failed lobby list is mentioned: behind the login window it stays
        // silent.
        bool loginWindowShown;
        // Exact and in order. Subscribing a lobby lists the same pair twice, because the lobby and
        // its rooms time out separately.
        QStringList journal;
    } cases[] = {
        {"the lobby list behind the login window", [] { WarpRequest::ListLobbies(); }, true, {}},
        {"the lobby list", [] { WarpRequest::ListLobbies(); }, false, {"toast: Lấy thông tin game thất bại..."}},
        {"entering a game", [] { WarpRequest::SubGame(7); }, false, gameFailed},
        {"joining its lobby", [] { WarpRequest::JoinLobby(7); }, false, gameFailed},
        {"subscribing the lobby and its rooms",
         [] { WarpRequest::SubLobby(7); },
         false,
         {"toast: Vào game thất bại...", "hideLoadingLobby 0", "toast: Vào game thất bại...", "hideLoadingLobby 0"}},
        {"leaving the lobby",
         [] { WarpRequest::LeaveLobby(7); },
         false,
         {"toast: Thoát game thất bại...", "BackToLobies"}},
        {"unsubscribing it is not reported as done",
         [] { WarpRequest::UnSubLobby(7); },
         false,
         {"toast: Thoát game thất bại..."}},
        {"a gift code tells nothing", [] { WarpRequest::GiftCode("ABC"); }, false, {}},
        {"an unanswered reward configuration takes no reward",
         [] { WarpRequest::GetConfig(ConfigType::LIKE_RATE_REWARD); },
         false,
         {}},
        {"a join with the caller's own action",
         [] { WarpRequest::JoinRoom(MoneyType::FREE, -1, 3, -1, {}, [] {}); },
         false,
         {}},
        {"a join without one",
         [] { WarpRequest::JoinRoom(MoneyType::FREE, -1, 3, -1); },
         false,
         {"toast: Vào phòng thất bại..."}},
    };
    // The record must exist for the reward flags to be read after the loop.
    ShellState::me = std::make_shared<UserData>();
    for (const auto& c : cases) {
        renew();
        // The lobby and the stored id are set again for each case, since a failed entry clears
        // both, as the block after the loop shows.
        PlaceState::currentLobby = std::make_shared<Lobby>();
        settings.setInt(QStringLiteral("lastLobbyId"), 7);
        shell.loginWindowShown = c.loginWindowShown;
        c.send();
        // Just over five seconds, enough for the time-outs in this table to have fired.
        run(5.1s);
        EXPECT_EQ(journal(), c.journal) << c.name;
    }
    // Checked after all cases, the reward configuration among them: its time-out must not count as
    // a reward taken.
    EXPECT_FALSE(ShellState::me->isLikeReward || ShellState::me->isRateReward) << "only the server marks a reward taken";

    renew();
    WarpRequest::SubGame(7);
    run(5.1s);
    EXPECT_FALSE(PlaceState::currentLobby) << "a game that was not entered is not current";
    // The default -1 would come back if the entry were missing, so reading 0 proves that the
    // time-out stored a 0.
    EXPECT_EQ(settings.getInt(QStringLiteral("lastLobbyId"), -1), 0);

    QList<WarpResponseResultCode> lobbyInfo;
    Lifetime owner;
    // The listener is called even though no answer came, with an empty list and a failure code in
    // place of data.
    client->OnGetLobbyInfo.subscribe(owner, [&](WarpResponseResultCode result, const QList<LobbyStatus>& list) {
        EXPECT_TRUE(list.isEmpty());
        lobbyInfo << result;
    });
    WarpRequest::GetLobbyInfoConfig();
    run(5.1s);
    // Comparing the whole list also rules out a second report for the same request.
    EXPECT_EQ(lobbyInfo, QList{WarpResponseResultCode::BAD_REQUEST}) << "the lobby counters hear of a refusal";
}

// Compares the full JSON text of each request, so field names, their order and the values filled
// in by default are all fixed.
TEST_F(BuilderBehaviourTest, PayloadsCarryWhatTheirScreensGave)
{
    const QList<CardData> three{{1, 0}, {5, 2}, {9, 3}};
    // Together with the three cards above, used once and then this row twice, it gives the 3, 5
    // and 5 rows of an arrangement.
    const QList<CardData> five{{2, 0}, {2, 1}, {2, 2}, {7, 3}, {7, 0}};
    // Where a screen gives little, the builder fills in. The mobile 0123 becomes the number 123
    // and abc becomes 0, while an email or address not given is written as a fixed Vietnamese
    // text. Many absent text fields are sent as null instead of being left out.
    const struct {
        const char* name;
        std::function<void()> send;
        int code;
        QByteArray json;
    } cases[] = {
        {"profile: a mobile loses its leading zero, blank texts stay not given",
         [] { WarpRequest::UpdateUserInfo("An", "0123", 0, {}, {}, 0); }, 47,
         R"({"name":"An","email":"chưa cập nhật","address":"chưa cập nhật","gender":0,"mobile":123,"passport":0})"},
        {"profile: a mobile that is no number", [] { WarpRequest::UpdateUserInfo("An", "abc", 1, "a@b.vn", "HN", 2); },
         47, R"({"name":"An","email":"a@b.vn","address":"HN","gender":1,"mobile":0,"passport":2})"},
        {"a link carries only the social account", [] { WarpRequest::LinkFB("fb1", "tk"); }, 76,
         R"({"loginType":0,"username":null,"password":null,"fbId":"fb1","fbToken":"tk","client_version":null,)"
         R"("platform":null,"os_version":null,"model":null,"device_uuid":null,"provider_code":null,"refcode":null,)"
         R"("apiKey":null})"},
        {"last week's ranking", [] { WarpRequest::ListDSTopTuanTruoc(); }, 120,
         R"({"type":4,"max_num":20,"segment":0,"last_week":true})"},
        {"a card with its serial and PIN", [] { WarpRequest::SendCardToSever("1", "S9", "P7", 50000); }, 126,
         R"({"payment_date":null,"payment_time":null,"description":null,"type":3,"telco_id":"1","card_serial":"S9",)"
         R"("card_pin":"P7","amount":50000,"amount_game":0,"win":0})"},
        {"a new mini game", [] { BuildWarpHelper::MINI_StartMatch(LobbyId::MINI_POKER, {}, false); }, 98,
         R"({"type":202})"},
        {"higher, without a multiple", [] { BuildWarpHelper::MINI_ContinueMatch(LobbyId::MINI_CAOTHAP, false, 0, {}); },
         110, R"({"type":202,"isHigh":false})"},
        {"an emoticon at the table", [] { BuildWarpHelper::SendChat(4, {}, 2, "emo_1", {}); }, 64,
         R"({"type":2,"sessionId":0,"roomId":4,"message":null,"pack":"emo_1","bet":0,"pot":0})"},
        {"an arrangement keeps its rows in order",
         [&] {
             // The rows are captured by reference, which holds because the lambda runs inside this
             // test. They must appear in the payload in the order given here, the short row first.
             BuildWarpHelper::MAUBINH_SubmitSuite({three, five, five}, {});
         },
         28,
         R"({"suites":[[{"card":1,"face":0},{"card":5,"face":2},{"card":9,"face":3}],)"
         R"([{"card":2,"face":0},{"card":2,"face":1},{"card":2,"face":2},{"card":7,"face":3},{"card":7,"face":0}],)"
         R"([{"card":2,"face":0},{"card":2,"face":1},{"card":2,"face":2},{"card":7,"face":3},{"card":7,"face":0}]],)"
         R"("type":211})"},
        {"the Phỏm check without a turn", [] { BuildWarpHelper::PHOM_AttachCardToSuite(nullptr, {}, true); }, 28,
         R"({"type":210,"userId":0,"card":{"card":0,"face":0,"pair":0,"suite":0,"index":0},)"
         R"("suite":{"type":0,"userId":0,"order":0,"cards":[]},"suites":[],"cards":[],"check":true,"handType":0,"point":0})"},
        {"the fruit slot's eight pots",
         [] {
             // The position in the list becomes the pot number, counted from 1: the 10 at index 0
             // goes to pot 1 and the 80 at index 7 to pot 8. Pots without a stake are still sent
             // with bet 0.
             BuildWarpHelper::XENG_Spin({10, 0, 0, 0, 0, 0, 0, 80}, {});
         },
         28,
         R"({"listBet":[{"pot":1,"bet":10},{"pot":2,"bet":0},{"pot":3,"bet":0},{"pot":4,"bet":0},{"pot":5,"bet":0},)"
         R"({"pot":6,"bet":0},{"pot":7,"bet":0},{"pot":8,"bet":80}],"type":202})"},
        {"a lottery bet is marked as one",
         [] {
             // The caller does not give a type; the 214 in the expected text is added by the
             // builder.
             WarpRequest::LotteryRequestBet({.betType = 1, .value = 10, .numbers = QList{12, 34}});
         },
         99, R"({"type":214,"betType":1,"value":10,"numbers":[12,34]})"},
    };
    for (const auto& c : cases) {
        renew();
        c.send();
        // Stops the test if nothing was written, because the next line reads the first frame.
        ASSERT_EQ(link.frames.size(), 1) << c.name;
        EXPECT_EQ(wireCode(link.frames[0]), c.code) << c.name;
        // Converted to standard strings, which the test library prints as readable text when they
        // differ.
        EXPECT_EQ(lastText().toStdString(), c.json.toStdString()) << c.name;
    }
}

// Requests are sent back to back without an answer. Those sharing a key are dropped after the
// first, so the number of frames tells how many keys were involved.
TEST_F(BuilderBehaviourTest, RequestsOfOneKeyHoldEachOtherBackAndOthersDoNot)
{
    const struct {
        const char* name;
        QList<std::function<void()>> sends;
        // Smaller than the number of sends when a key is shared: three bets under one key give 1.
        // It equals that number when nothing is held back, as with the four board requests.
        int written;
    } cases[] = {
        {"the Ba Cây, dealer Tài Xỉu and lottery bets share a key",
         {[] { BuildWarpHelper::BACAY_SetBet(100, [] {}); }, [] { BuildWarpHelper::CASINO_SetBetTX(1, 100, [] {}); },
          [] { WarpRequest::LotteryRequestBet({}); }},
         1},
        {"a dealer-table bet waits for its own notice",
         {[] { BuildWarpHelper::CASINO_SetBetTX(1, 100, [] {}); },
          [] { BuildWarpHelper::CASINO_SetBet(1, 100, [] {}); }},
         2},
        {"ready and not ready are two keys",
         {[] { BuildWarpHelper::ReadyRequest(true, [] {}); }, [] { BuildWarpHelper::ReadyRequest(false, [] {}); }},
         2},
        {"two mini games starting share a key",
         {[] {
              // The key belongs to starting a match, not to the game, so this start also holds
              // back the one for the other game below.
              BuildWarpHelper::MINI_StartMatch(
                  LobbyId::MINI_POKER, [] {}, false);
          },
          [] {
              BuildWarpHelper::MINI_StartMatch(
                  LobbyId::MINI_SPIN, [] {}, false);
          }},
         1},
        {"room chat and world chat share a key",
         {[] { BuildWarpHelper::SendChat(4, "a", 0, {}, [] {}); }, [] { BuildWarpHelper::SendChat(0, "b", [] {}); }},
         1},
        {"a transfer is not sent twice",
         {[] { WarpRequest::TransferGold(3, 10, {}); }, [] { WarpRequest::TransferGold(3, 10, {}); }},
         1},
        {"the lucky wheel holds nothing back",
         {[] { WarpRequest::SpinRotationLucky(); }, [] { WarpRequest::SpinRotationLucky(); }},
         2},
        {"board requests hold nothing back",
         {[] { WarpRequest::GetHistoryMathTaiXiu(1234, 2); }, [] { WarpRequest::GetHistoryMathTaiXiu(1234, 2); },
          [] { WarpRequest::GetHistoryCashOutAgent(); }, [] { WarpRequest::GetHistoryCashOutAgent(); }},
         4},
        {"the agency's list, rates and icon are sent",
         {[] { WarpRequest::CheckShowIconAgent(); }, [] { WarpRequest::GetListAgent(); },
          [] { WarpRequest::ConvertCashInWin(); }, [] { WarpRequest::ConvertCashOutWin(); }},
         4},
        {"agency trades hold nothing back: the request id books a repeat once",
         {[] { WarpRequest::BuyWinFromAgent(1, 10000, "r"); }, [] { WarpRequest::BuyWinFromAgent(1, 10000, "r"); },
          [] { WarpRequest::SellWinFromAgent(1, 10, "b", "br", "n", "h"); }},
         3},
    };
    for (const auto& c : cases) {
        // A key still pending from the previous case would hold back the first send of this one.
        renew();
        for (const auto& send : c.sends)
            send();
        EXPECT_EQ(link.frames.size(), c.written) << c.name;
    }
    // The world chat's wait of 0 s frees the key at the next frame.
    renew();
    // The same pair as in the table above, in the other order and with one step between them.
    // There the second chat was dropped; here it goes out.
    BuildWarpHelper::SendChat(0, "b", [] {});
    step();
    BuildWarpHelper::SendChat(4, "a", 0, {}, [] {});
    EXPECT_EQ(link.frames.size(), 2);
}
