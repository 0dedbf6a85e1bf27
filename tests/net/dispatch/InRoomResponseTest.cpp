/*
 * Feeds in-room replies, response code 28, to the client and checks which waits each one ends,
 * which events it raises and what the player is told. A success is read by the current lobby and
 * the payload's type, a refusal by its result and type. A table covers the plain cases; the other
 * tests look at what events and log lines carry, and at bets refused during and after a match.
 */
#include "DispatchFixture.h"
#include "PlaceState.h"

namespace {
class InRoomResponseTest : public DispatchFixture {
protected:
    // The recorders go on the first client only; a test that calls renew() goes on without them.
    void SetUp() override { recordEvents(); }

    /// What the player was shown and the shell and table were asked.
    QStringList told() const
    {
        // Table calls share feedback.lines with toasts and log lines, so the prefixes pick out
        // what counts here. A line such as "OnResponse: slot data is null" is left out and has to
        // be looked up in feedback.lines itself.
        QStringList out;
        for (const QString& line : feedback.lines)
            if (line.startsWith(QLatin1String("toast: ")) || line.startsWith(QLatin1String("showPopopTopUp"))
                || line.startsWith(QLatin1String("SetAllButtons")))
                out << line;
        return out;
    }
};

// One reply and everything it may cause. The three lists are compared whole, so an extra effect
// fails just as a missing one does, and cancelled must follow the order of candidateKeys, not the
// order of cancelling.
struct Row {
    LobbyId lobby;
    int result;
    QByteArray json;  // null: bytes that do not decode
    QStringList cancelled;
    QStringList events;
    QStringList told = {};
};

constexpr int inRoom = 28;
// Shared by the rows where a refusal of type 214 ends both bet waits.
const QStringList betKeys{"NOTIFY_USER_SET_BET", "USER_SET_BET"};
}  // namespace

TEST_F(InRoomResponseTest, ASuccessIsReadByLobbyAndTypeAndARefusalByResultAndAction)
{
    using L = LobbyId;
    // The same type means different things by lobby: 202 raises OnSlotStart in a slot but
    // OnXengStart in XENG_HOAQUA, and 210 is ignored in a slot but confirms an attachment in
    // ROULETTE. Among refusals the result matters as much: type 227 with 12 quietly ends
    // NOTIFY_USER_SET_BET, while with 15 it ends NOTIFY_OWNER_SELL_POT and shows a toast. Results
    // 2 and 23 leave the waits running. An undecodable payload ends no wait, raises no event and
    // shows nothing, whether the result is 0 or 4.
    const QList<Row> rows{
        // Slots, whatever their number
        {L::SLOT4, 0, R"({"type":202})", {"START_MATCH"}, {"OnSlotStart"}},
        {L::SLOT9, 0, R"({"type":221})", {"GET_JACKPOT_HISTORY"}, {"OnJackpotHistory"}},
        {L::SLOT, 0, R"({"type":222})", {"GET_USER_HISTORY"}, {"OnUserHistory"}},
        {L::SLOT, 0, R"({"type":210})", {}, {}},
        {L::SLOT, 0, {}, {}, {}},
        // An attachment is confirmed in any other lobby
        {L::ROULETTE,
         0,
         R"({"type":210})",
         {"ATTACH_CARD_TO_SUITE"},
         {},
         {"SetAllButtons 0 submit_btn,PHOM_gui_btn,PHOM_xep_btn"}},
        {L::ROULETTE, 0, R"({"type":202})", {"START_MATCH"}, {"OnStartSpinRoullet"}},
        {L::ROULETTE, 0, R"({"type":222})", {"GET_USER_HISTORY"}, {"OnUserHistory"}},
        {L::XENG_HOAQUA, 0, R"({"type":202})", {"START_MATCH"}, {"OnXengStart"}},
        {L::XENG_HOAQUA, 0, R"({"type":222})", {"GET_USER_HISTORY"}, {"OnUserHistory"}},
        {L::XENG_HOAQUA, 0, R"({"type":231})", {"RECEIVE_MONEY"}, {"OnXengReceiveMoney"}},
        {L::XENG_HOAQUA, 0, R"({"type":232})", {"BET_TAI_XIU"}, {"OnXengBetTaiXiu"}},
        {L::TAIXIU2, 0, R"({"type":219})", {"NOTIFY_USER_CLEAR_BET", "USER_CLEAR_BET"}, {"OnTaiXiuClearBet"}},
        {L::TAIXIU2, 0, R"({"type":214})", {"USER_SET_BET"}, {"OnSetBet"}},
        {L::TAIXIU2, 0, R"({"userId":3})", {"NOTIFY_USER_SET_BET"}, {"OnSetBet"}},
        {L::TAIXIU2, 0, R"({"type":999})", {}, {}},
        {L::XIDACH, 0, R"({"type":208})", {"GET_CARD"}, {"OnUserGetCardXiDach"}},
        {L::LOTTERY_GAMES, 0, R"({"type":221})", {"GET_JACKPOT_HISTORY"}, {"OnLotteryRoom"}},
        {L::LOTTERY_GAMES, 0, R"({"type":222})", {"GET_USER_HISTORY"}, {"OnUserHistory"}},
        {L::LOTTERY_GAMES, 0, R"({"type":5})", {"GET_USER_HISTORY"}, {}},
        {L::TLMNDL, 0, R"({"type":220,"users":[{"id":1}]})", {"GET_PLAYERS_IN_ROOM"}, {"OnGetPlayers"}},
        {L::XOCDIA, 0, R"({"type":204})", {}, {}},
        {L::NONE, 0, {}, {}, {}},
        // Refused actions
        {L::PHOM, 4, R"({"type":209})", {"TAKE_CARD"}, {}, {"toast: Không thể ăn được"}},
        {L::PHOM, 4, R"({"type":20})", {"TAKE_CARD"}, {}, {"toast: Không thể ăn được"}},
        {L::TLMNDL,
         4,
         R"({"type":202,"desc":"not enough players"})",
         {"START_MATCH"},
         {},
         {"toast: Chưa đủ người chơi"}},
        {L::TLMNDL, 4, R"({"type":202,"desc":"Enough"})", {"START_MATCH"}, {}, {"toast: Người chơi chưa sẵn sàng"}},
        {L::TLMNDL, 4, R"({"type":203})", {"PASS_TURN"}, {}, {"toast: Không thể bỏ lượt"}},
        {L::TLMNDL, 4, R"({"type":204})", {"SUBMIT_TURN"}, {"OnSubmitFailed"}, {"toast: Đánh bài không hợp lệ"}},
        {L::TLMNDL, 4, R"({"type":205})", {"SET_UNREADY"}, {}, {"toast: Đang trong ván chơi, không thể bỏ sẵn sàng"}},
        {L::PHOM, 4, R"({"type":208})", {"GET_CARD"}, {}, {"toast: Không thể bốc được"}},
        {L::PHOM, 4, R"({"type":210})", {"ATTACH_CARD_TO_SUITE"}, {"canNotAttachAnyCard"}, {}},
        {L::PHOM, 4, R"({"type":211})", {"SUBMIT_SUITE"}, {"OnSubmitSuiteFailed"}, {"toast: Phỏm ko hợp lệ"}},
        {L::XOCDIA, 4, R"({"type":228})", {}, {}, {"toast: Vui lòng đợi hết thời gian bán cửa"}},
        {L::XOCDIA,
         4,
         R"({"type":230})",
         {"NOTIFY_USER_STAND_UP", "USER_STAND_UP"},
         {},
         {"toast: Bạn chưa thể đứng lên trong khi chơi"}},
        {L::SAM, 4, R"({"type":206})", {}, {}, {"toast: Có lỗi xảy ra, vui lòng thử lại (206)"}},
        {L::SAM, 4, {}, {}, {}, {}},
        // Refused bets, dealer seats and pots
        {L::XOCDIA, 12, R"({"type":214})", betKeys, {}, {"toast: Hiện tại chưa thể đặt cửa"}},
        {L::XOCDIA, 12, R"({"type":227})", {"NOTIFY_USER_SET_BET"}, {}, {}},
        {L::XOCDIA, 15, R"({"type":214})", betKeys, {}, {"showPopopTopUp"}},
        {L::XOCDIA, 24, R"({"type":225})", {"NOTIFY_USER_TAKE_OWNER"}, {}, {"showPopopTopUp"}},
        {L::XOCDIA, 15, R"({"type":227})", {"NOTIFY_OWNER_SELL_POT"}, {}, {"toast: Không thể bán quá 3 cửa!!!"}},
        {L::XOCDIA, 15, R"({"type":228})", {"NOTIFY_USER_BUY_POT"}, {}, {"toast: Hiện tại chưa được mua cửa!!!"}},
        {L::XOCDIA, 15, R"({"type":224})", {}, {}, {"showPopopTopUp"}},
        {L::SLOT2, 15, R"({"type":202})", {"START_MATCH"}, {"OnSlotStartFailed"}, {"showPopopTopUp"}},
        {L::LIENG, 22, R"({"type":215})", {"NOTIFY_USER_SET_BET"}, {}, {"showPopopTopUp"}},
        {L::BAUCUA, 22, R"({"type":214})", betKeys, {}, {"showPopopTopUp"}},
        {L::BAUCUA, 32, R"({"type":214})", betKeys, {}, {"toast: Bạn không thể đặt quá 3 cửa"}},
        {L::BAUCUA, 51, R"({"type":214})", betKeys, {}, {"toast: Mỗi cửa chỉ được đặt 20 lần mức cược"}},
        // No answer to an action at all
        {L::BAUCUA, 2, R"({"type":214})", {}, {}, {}},
        {L::BAUCUA, 23, R"({"type":214})", {}, {}, {}},
    };
    for (const Row& row : rows) {
        inLobby(row.lobby);
        pendAll();
        // Cleared after pendAll, so that anything its sends left behind is not taken for an effect
        // of the reply.
        raised.clear();
        feedback.lines.clear();
        respond(inRoom, row.result, row.json);
        const std::string name =
            nameOf(row.lobby).toStdString() + " " + std::to_string(row.result) + " " + row.json.data();
        // Read before the waits are stopped below, which would make every key look cancelled.
        EXPECT_EQ(cancelled(), row.cancelled) << name;
        EXPECT_EQ(raised, row.events) << name;
        EXPECT_EQ(told(), row.told) << name;
        // The same client serves all rows, so waits that the reply left alone are stopped before
        // the next pendAll starts them afresh.
        for (const QString& key : candidateKeys)
            client->StopTimeOut(key);
    }
}

TEST_F(InRoomResponseTest, RepliesCarryWhatTheRoomAndThePlayerMake)
{
    QList<LobbyId> histories;
    // Joins the recorder already on this event to look at the arguments, which the recorder drops.
    client->OnJackpotHistory.subscribe(owner, [&](const QList<HistoryBase>& lines, LobbyId id) {
        EXPECT_EQ(lines.size(), 1);
        histories << id;
    });
    client->OnUserHistory.subscribe(owner, [&](const QList<HistoryBase>&, LobbyId id) { histories << id; });
    inLobby(LobbyId::SLOT9);
    respond(inRoom, 0, R"({"type":221,"slotHistory":[{"id":1}]})");
    inLobby(LobbyId::ROULETTE);
    respond(inRoom, 0, R"({"type":222,"history":[]})");
    EXPECT_EQ(histories, (QList{LobbyId::SLOT, LobbyId::ROULETTE}))
        << "every slot's history goes out as the first slot's";

    // In the table an undecodable slot reply shows only as the lack of any effect; here its log
    // line proves that it was noticed.
    inLobby(LobbyId::SLOT);
    respond(inRoom, 0, {});
    EXPECT_TRUE(feedback.lines.contains("OnResponse: slot data is null"));

    // An owner gets another text for type 230 than the player in the table does. The fixture's
    // constructor makes new user data for each test, so the flag does not carry over.
    ShellState::me->owner = true;
    inLobby(LobbyId::XOCDIA);
    respond(inRoom, 4, R"({"type":230})");
    EXPECT_TRUE(toasts().contains("toast: Bạn chưa thể đứng lên trong khi làm cái"));
    // A type without a text of its own falls back to a general toast with its number; the server's
    // desc goes to the log, not into that toast.
    respond(inRoom, 4, R"({"type":999,"desc":"Lỗi máy chủ"})");
    EXPECT_TRUE(feedback.lines.contains("BAD_REQUEST: (999)Lỗi máy chủ"));
    EXPECT_TRUE(toasts().contains("toast: Có lỗi xảy ra, vui lòng thử lại (999)"));

    renew();  // nobody listens for a refused attachment: the player is told instead
    inLobby(LobbyId::PHOM);
    respond(inRoom, 4, R"({"type":210})");
    EXPECT_EQ(toasts(), QStringList{"toast: Không thể gửi được"});
}

// Result 4 ends the wait in both passes; only the toast depends on isGameStarted. The key depends
// on the result too: 215 with 4 ends USER_RAISE here, but with 22 in the table it ends
// NOTIFY_USER_SET_BET.
TEST_F(InRoomResponseTest, ARefusedBetEndsItsOwnWaitAndSaysSoUnlessTheMatchHadEnded)
{
    // A bet tapped as the hand closes: the server's refusal, not a lost connection, answers it.
    const struct {
        const char* json;
        const char* key;
        const char* toast;
    } bets[]{
        {R"({"type":215})", "USER_RAISE", "toast: Không thể tố"},
        {R"({"type":216})", "USER_CALL", "toast: Không thể theo"},
        {R"({"type":217})", "USER_FOLD", "toast: Không thể úp bỏ"},
    };
    for (const bool matchRuns : {true, false})
        for (const auto& bet : bets) {
            SCOPED_TRACE(std::string(bet.json) + (matchRuns ? " mid-match" : " after the match"));
            PlaceState::isGameStarted = matchRuns;
            inLobby(LobbyId::POKER);
            pendAll();
            feedback.lines.clear();
            respond(inRoom, 4, bet.json);
            EXPECT_EQ(cancelled(), QStringList{bet.key});
            EXPECT_EQ(told(), matchRuns ? QStringList{bet.toast} : QStringList{});
            for (const QString& key : candidateKeys)
                client->StopTimeOut(key);
        }
    // PlaceState is shared beyond this test, so the flag must not stay raised.
    PlaceState::isGameStarted = false;
}
