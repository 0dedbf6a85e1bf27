/*
 * Feeds replies to the client, each with a request code, a result code and a JSON payload, and
 * checks the keys cancelled, the events raised and the messages shown. The first test is a table
 * in which the payload's type field mostly picks the event, with mini game replies also raising a
 * shared OnMinigameResponse. The second looks at the values delivered and at the balance kept in
 * ShellState::me. Both rely on the fixture's recording listeners, and the table loop clears the
 * records and pending keys between rows.
 */
#include "DispatchFixture.h"

namespace {
class TypedResponseTest : public DispatchFixture {
protected:
    void SetUp() override { recordEvents(); }

    // Picks out what the player would notice. The feedback also collects log lines, such as the
    // one starting with MINIGAME, which would otherwise break the exact comparison with a row.
    QStringList told() const
    {
        QStringList out;
        for (const QString& line : feedback.lines)
            if (line.startsWith(QLatin1String("toast: ")) || line.startsWith(QLatin1String("fillOwnMoney"))
                || line.startsWith(QLatin1String("HandleStatusIconAgent")))
                out << line;
        return out;
    }
};

// One reply and its full outcome. The lists are compared whole, so the order of keys and events is
// part of the expectation.
struct Row {
    int code;
    int result;
    QByteArray json;  // null: bytes that do not decode
    QStringList cancelled;
    QStringList events;
    // Defaults to empty, which makes any unexpected toast or balance update in a row a failure.
    QStringList told = {};
};

const char* const betPlaced = "toast: Bạn đã đặt cược thành công vui lòng chờ đến 18h30 sẽ trảo thưởng";
}  // namespace

// For the mini games two keys can be cancelled, first the operation's and then the game's own.
// Code 98 with type 202, for example, cancels START_MATCH and then 98.
TEST_F(TypedResponseTest, ThePayloadsTypeSelectsTheRecordAndTheGamesReplyEndsInTheSharedBlock)
{
    // The edge rows show what decides the outcome. Code 96 with type 5 has no board event yet
    // still reaches the shared one, while undecodable bytes leave even TAI_XIU pending. For 110
    // with result 23 and type 202, the type decides and START_MATCH is cancelled. Code 98 with
    // result 9 frees only the game's key and raises nothing. A lottery reply without its type
    // frees both keys but tells the player nothing.
    const QList<Row> rows{
        // Tài Xỉu boards, then the shared block
        {96, 0, R"({"type":1})", {"TAI_XIU"}, {"OnListTopSeriWinDailyDone", "OnMinigameResponse"}},
        {96, 0, R"({"type":2})", {"TAI_XIU"}, {"OnListTopSeriWinMountDone", "OnMinigameResponse"}},
        {96, 0, R"({"type":3})", {"TAI_XIU"}, {"OnListTopSeriLoseDailyDone", "OnMinigameResponse"}},
        {96, 0, R"({"type":4})", {"TAI_XIU"}, {"OnListTopSeriLoseMountDone", "OnMinigameResponse"}},
        {96, 0, R"({"type":6})", {"TAI_XIU"}, {"OnHitoryMatchTaiXiuDone", "OnMinigameResponse"}},
        {96, 0, R"({"type":7})", {"TAI_XIU"}, {"OnListUserTopRankTaiXiu", "OnMinigameResponse"}},
        {96, 0, R"({"type":222})", {"GET_USER_HISTORY", "TAI_XIU"}, {"OnHitoryUserPlayerTaiXiu", "OnMinigameResponse"}},
        {96, 0, R"({"type":223})", {"TAI_XIU"}, {"OnListTopWinerTaiXiuDone", "OnMinigameResponse"}},
        {96, 0, R"({"type":5})", {"TAI_XIU"}, {"OnMinigameResponse"}},
        {96,
         0,
         R"({"type":235})",
         {"HISTORY_SOICAU_TAIXIU", "TAI_XIU"},
         {"OnEnemaHistorySoiCau", "OnMinigameResponse"}},
        {96, 0, {}, {}, {}},
        // The lucky wheel
        {97,
         0,
         R"({"type":23})",
         {"SUBSCRIBE_ROOM", "ROTATION_LUCKY"},
         {"OnListValueRotationLuckyDone", "OnMinigameResponse"}},
        {97,
         0,
         R"({"type":202})",
         {"START_MATCH", "ROTATION_LUCKY"},
         {"OnSpinRotationLuckyDone", "OnMinigameResponse"}},
        // Mini poker and Trên Dưới: the operation's key, the game's own
        {98, 0, R"({"type":202})", {"START_MATCH", "98"}, {"OnMinigameResponse"}},
        {98, 0, R"({"type":222,"history":[]})", {"GET_USER_HISTORY", "98"}, {"OnMinigameResponse", "OnUserHistory"}},
        {98,
         0,
         R"({"type":221,"history":[]})",
         {"GET_JACKPOT_HISTORY", "98"},
         {"OnMinigameResponse", "OnJackpotHistory"}},
        {110, 0, R"({"type":233})", {"CAOTHAP_END_MATCH", "233", "110"}, {"OnMinigameResponse"}},
        {98, 4, "{}", {"UNSUBSCRIBE_ROOM", "98"}, {"OnMinigameResponse"}},
        {110, 23, R"({"type":202})", {"START_MATCH", "110"}, {"OnMinigameResponse"}},
        {110, 24, R"({"type":24})", {"UNSUBSCRIBE_ROOM", "110"}, {"OnMinigameResponse"}},
        {98, 9, "{}", {"98"}, {}},
        // The lottery bet
        {99, 0, R"({"type":214,"gold":1500})", {"USER_SET_BET", "LOTTERY"}, {}, {betPlaced, "fillOwnMoney 1500"}},
        {99, 0, R"({"type":214})", {"USER_SET_BET", "LOTTERY"}, {}, {betPlaced}},
        {99, 0, R"({"gold":1500})", {"USER_SET_BET", "LOTTERY"}, {}, {}},
        {99, 3, "{}", {"USER_SET_BET", "LOTTERY"}, {}, {"toast: Bạn đã đặt cược thất bại vui lòng đặt cược lại"}},
        // Records with a follow-up
        {116, 0, "{}", {}, {"OnGetTopWinerDone"}},
        {117, 0, "{}", {"GITF_CODE_NEW"}, {"OnGiftCodeNewDone"}},
        {120, 0, "{}", {}, {"OnGetTopRankDone"}},
        {120, 6, "{}", {}, {"OnGetTopRankDone"}},
        {123, 0, "{}", {}, {"OnMessageCategoryDone"}},
        {118, 0, R"({"type":0})", {}, {"OnGetListAgentDone"}},
        {118, 0, R"({"type":1})", {}, {"OnGetAgentDetailDone"}},
        {118, 0, R"({"type":2})", {}, {"OnConvertCashInWinDone"}},
        {118, 0, R"({"type":3})", {}, {"OnGetListCashInAgentDone"}},
        {118, 0, R"({"type":4})", {}, {"OnBuyWinFromAgentDone"}},
        {118, 0, R"({"type":5})", {}, {"OnConvertCashOutWinDone"}},
        {118, 0, R"({"type":6})", {}, {"OnGetListCashOutAgentDone"}},
        {118, 0, R"({"type":7})", {}, {"OnSellWinFromAgentDone"}},
        {118, 0, R"({"type":8})", {}, {"OnOTPSellWinFromAgentDone"}},
        {118, 0, R"({"type":9})", {}, {"OnGivingWinToUserDone"}},
        {118, 0, R"({"type":10,"success":true})", {}, {}, {"HandleStatusIconAgent 1"}},
        {118, 0, R"({"type":11})", {}, {"OnGetListAgentCountry"}},
        {118, 0, R"({"type":12})", {}, {"OnGetListAgentCountryDetail"}},
        {118, 0, R"({"type":13})", {}, {"OnGetListCurrency"}},
        {118, 0, R"({"type":14})", {}, {"OnSellXuToAgent"}},
        {118, 0, R"({"type":15})", {}, {}},
        {119, 0, R"({"type":0})", {}, {"OnGetMoneyWalletDone"}},
        {119, 0, R"({"type":1})", {}, {}},
        {119, 0, R"({"type":3})", {}, {"OnSendMoneyWalletDone"}},
        {119, 0, R"({"type":4})", {}, {"OnWithdrawWalletDone"}},
        {119, 0, R"({"type":6})", {}, {"OnGetOTPWalletDone"}},
        {121, 0, R"({"type":2})", {}, {"OnGetOTPAccuracyPhoneDone"}},
        {121, 0, R"({"type":4})", {}, {"OnCheckEventGamesTop"}},
        {121, 0, R"({"type":5})", {}, {"OnListUserTopGameEvent"}},
        {122, 0, R"({"type":23})", {}, {"OnJoinJackPotSuperDone"}},
        {122, 0, R"({"type":202})", {}, {"OnJackPotSuperResultDone"}},
        {122, 0, R"({"type":221})", {}, {"OnJackPotSuperHistoryDone"}},
        {122, 0, R"({"type":223})", {}, {"OnJackPotSuperRatingDone"}},
        {126, 0, R"({"type":1})", {}, {"OnCardPaymentDone"}},
        {126, 0, R"({"type":2})", {}, {"OnListCashinWinDone"}},
        {126, 0, R"({"type":3})", {}, {"OnSendCardToServerDone"}},
        {126, 0, R"({"type":4})", {}, {"OnHistoryCashInCardPaymentDone"}},
        {126, 0, R"({"type":5})", {}, {"OnVerifyCashOutWinDone"}},
        {126, 0, R"({"type":6})", {}, {"OnListCardPaymentCashOutDone"}},
        {126, 0, R"({"type":7})", {}, {"OnListCashOutWinDone"}},
        {126, 0, R"({"type":8})", {}, {"OnGetOTPCashOutWinDone"}},
        {126, 0, R"({"type":9})", {}, {"OnSubmitCashOutDone"}},
        {126, 0, {}, {}, {}},
    };
    for (const Row& row : rows) {
        pendAll();
        raised.clear();
        // told() reads these lines, so those of the previous row have to go before the next reply.
        feedback.lines.clear();
        respond(row.code, row.result, row.json);
        // Names the failing row. data() of a null QByteArray still points to an empty string, so
        // the rows with undecodable bytes can be joined too.
        const std::string name = std::to_string(row.code) + " " + std::to_string(row.result) + " " + row.json.data();
        EXPECT_EQ(cancelled(), row.cancelled) << name;
        EXPECT_EQ(raised, row.events) << name;
        EXPECT_EQ(told(), row.told) << name;
        // Some rows cancel nothing, and their keys would stay pending into the next row.
        for (const QString& key : candidateKeys)
            client->StopTimeOut(key);
    }
}

// Each block subscribes or sets a known value first, then replies, so that the comparison shows
// what this reply changed.
TEST_F(TypedResponseTest, RepliesCarryTheGameTheResultAndTheWholeBalance)
{
    // Two events write to this one list, which makes their relative order visible. History entries
    // carry -1 in place of a status.
    QList<std::pair<LobbyId, int>> games;
    client->OnUserHistory.subscribe(owner, [&](const QList<HistoryBase>&, LobbyId id) { games << std::pair{id, -1}; });
    QList<qint32> codes;
    client->OnMinigameResponse.subscribe(
        owner, [&](std::shared_ptr<Mini_RootData> reply, qint32 status, WarpRequestTypeCode code) {
            // A missing reply is stored as NONE, so the test can record it without dereferencing a
            // null pointer.
            games << std::pair{reply ? fromNumber<LobbyId>(reply->type) : LobbyId::NONE, status};
            codes << qint32(code);
        });
    respond(98, 0, R"({"type":222,"history":[{"id":1}]})");
    respond(98, 4, "{}");
    respond(110, 24, R"({"type":202})");
    // The first reply gives two entries: type 222 with status 0, then its history under
    // MINI_POKER. The second has an empty payload and result 4, and arrives with type 24. The
    // third has result 24 and is recorded as NONE, although its payload says 202.
    EXPECT_EQ(games, (QList<std::pair<LobbyId, int>>{{fromNumber<LobbyId>(222), 0},
                                                     {LobbyId::MINI_POKER, -1},
                                                     {fromNumber<LobbyId>(24), 4},
                                                     {LobbyId::NONE, 24}}))
        << "the reply first, then the history under the game that asked";
    EXPECT_EQ(codes, (QList<qint32>{98, 98, 110})) << "each reply tells the game that asked";

    // A known small balance, so that an unwanted update by the refused bet would be seen.
    ShellState::me->gold = 7;
    respond(99, 1, R"({"type":214,"gold":1500})");
    EXPECT_EQ(ShellState::me->gold, 7) << "a refused bet leaves the balance";
    // The new balance exceeds 32 bits and must arrive undivided in the player's record as well as
    // in the displayed line.
    respond(99, 0, R"({"type":214,"gold":5000000000})");
    EXPECT_EQ(ShellState::me->gold, 5'000'000'000);
    EXPECT_TRUE(feedback.lines.contains("fillOwnMoney 5000000000"));

    std::shared_ptr<BaseTopRank> ranking;
    client->OnGetTopRankDone.subscribe(owner, [&](std::shared_ptr<BaseTopRank> data, const auto&) { ranking = data; });
    // With a result other than 0 the listener still gets a record, but not the payload's: code 5
    // and message x are replaced by -1 and an empty text.
    respond(120, 3, R"({"code":5,"message":"x"})");
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->code, -1);
    EXPECT_TRUE(ranking->message.isEmpty());

    // The table checks the icon update for this reply; here the same answer must also be kept on
    // the client.
    respond(118, 0, R"({"type":10,"success":true})");
    EXPECT_TRUE(client->statusHideBtUIAgent);
    // Result 9 raises no event, so this log line is the trace it leaves.
    respond(98, 9, "{}");
    EXPECT_TRUE(feedback.lines.contains("MINIGAME requestType: MINI_POKER    resultCode: 9"));
}
