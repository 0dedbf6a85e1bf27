/*
 * Feeds numbered notifications to the client and checks which pending keys they cancel, which
 * events they raise and what data the listeners receive. The listeners set up by the fixture
 * append event names to raised, while tests about content subscribe lambdas of their own. A check
 * first sets the lobby or the listeners, then makes keys pending and clears the record where those
 * are compared, and only then notifies. Delayed effects are reached by running the fixture's time
 * forward or stepping it. Static state such as PlaceState and the feedback lines carries over
 * between the steps of a test, so the order of its blocks matters.
 */
#include "LogCapture.h"
#include "DispatchFixture.h"

namespace {
class NotifyDispatchTest : public DispatchFixture {
protected:
    // The recording listeners are in place before each test body runs. A test whose result depends
    // on who listens calls renew() first to start without them.
    void SetUp() override { recordEvents(); }
};

// One notification with its complete expected outcome. An empty list asserts that nothing was
// cancelled or raised; it does not mean the point is left unchecked.
struct Row {
    int code;
    QByteArray json;  // null: bytes that do not decode
    QStringList cancelled;
    // Order counts, because the lists are compared whole: code 59 must raise OnMiniRoomChanged
    // before OnHeadlineTaiXiuMiniGameDone.
    QStringList events;
    // Decides the outcome of code 32: nothing happens in TLMNDL, OnUserSubmitSuite is raised in
    // MAUBINH and OnPHOMUserSubmitSuite in PHOM_SOLO. Other rows leave it at NONE.
    LobbyId lobby = LobbyId::NONE;
};
}  // namespace

// Runs each row against the same client, so the loop has to restore the starting state itself:
// keys pending, record empty, lobby set.
TEST_F(NotifyDispatchTest, EachCodeCancelsTheKeyItConfirmsAndRaisesItsEventOnce)
{
    // Codes appear twice where the payload changes the outcome. Code 5 raises nothing when its
    // bytes do not decode, and neither does 76, but 8 raises both of its events even then. Code 16
    // decodes with an empty user list and still raises nothing.
    const QList<Row> rows{
        // Rooms and matches
        {1, "{}", {}, {"OnJoinRoom"}},
        {2, "{}", {}, {"OnLeaveRoom"}},
        {5, R"({"userId":9})", {}, {"OnKickUser"}},
        {5, {}, {}, {}},
        {6, "{}", {"START_MATCH"}, {"OnStartMatch"}},
        {7, "{}", {"SET_READY"}, {"OnReady"}},
        {10, "{}", {"END_MATCH"}, {"OnEndMatch"}},
        {15, "{}", {"SET_UNREADY"}, {"OnUnready"}},
        {16, R"({"users":[{"id":3}]})", {}, {"OnChipChanged"}},
        {16, R"({"users":[]})", {}, {}},
        {17, "{}", {}, {"OnPassOwner"}},
        {18, "{}", {}, {"OnJoinRoom"}},
        {19, "{}", {}, {"OnLeaveRoom"}},
        {71, "{}", {}, {"OnRoomStateChanged"}},
        {80, R"({"timeCountDown":5})", {}, {"StartCountDownStartMatch"}},
        {81, "{}", {}, {"StopCountDownStartMatch"}},
        {83, "{}", {}, {"UserCreateNewRoomNotify"}},
        {84, "{}", {}, {"UserRemoveRoomNotify"}},
        // Card turns
        {11, "{}", {"SUBMIT_TURN"}, {"OnSubmitTurn"}},
        {12, "{}", {"PASS_TURN"}, {"OnPassTurn"}},
        {13, "{}", {"SET_TURN"}, {"OnSetTurn"}},
        {22, "{}", {}, {"OnWhiteWin"}},
        {26, "{}", {"REQUEST_TURN"}, {"OnRequestTurn"}},
        {27, "{}", {"CANCEL_TURN"}, {"OnCancelTurn"}},
        {28, "{}", {}, {"OnRedAlert"}},
        {29, "{}", {"GET_CARD"}, {"OnUserGetCard"}},
        {30, "{}", {"TAKE_CARD"}, {"OnUserTakeCard"}},
        {31, R"({"userId":4})", {"ATTACH_CARD_TO_SUITE"}, {"OnAttachCardToSuite"}},
        {32, "{}", {}, {}, LobbyId::TLMNDL},
        {32, "{}", {"SUBMIT_SUITE"}, {"OnUserSubmitSuite"}, LobbyId::MAUBINH},
        {32, R"({"userId":4,"suites":[]})", {"SUBMIT_SUITE"}, {"OnPHOMUserSubmitSuite"}, LobbyId::PHOM_SOLO},
        {33, "{}", {}, {"OnCardsChanged"}},
        {34, "{}", {}, {"OnCancelKeyTurn"}},
        {35, "{}", {}, {"OnShowHand"}},
        {36, "{}", {}, {"OnSetSubmitSuite"}},
        {37, "{}", {}, {"OnSetKeyTurn"}},
        {39, "{}", {}, {"OnNotifyChickenBet"}},
        {40, "{}", {"USER_RAISE"}, {"OnUserRaise"}},
        {41, "{}", {"USER_CALL"}, {"OnUserCall"}},
        {42, "{}", {"USER_FOLD"}, {"OnUserFold"}},
        {43, "{}", {}, {"OnCalculatePot"}},
        {44, "{}", {"CANCEL_SUBMIT_SUITE"}, {"OnUserCancelSubmitSuite"}},
        {45, "{}", {}, {"OnCompareChi"}},
        {48, "{}", {}, {"OnUK"}},
        {55, R"({"userId":2})", {}, {"OnDut3Bich"}},
        {56, "{}", {}, {"OnThoi3Bich"}},
        {73, "{}", {}, {"OnPokerRound"}},
        {74, "{}", {}, {"OnUserCheckCard"}},
        // Dealer tables: with both bet events heard, the dealer table's wins
        {14, "{}", {}, {"OnActionsInLobbyDone", "OnRoomStateChanged"}},
        {38, "{}", {"NOTIFY_USER_SET_BET"}, {"OnSetBet"}},
        {214, "{}", {"NOTIFY_USER_SET_BET"}, {"OnSetBet"}},
        {58, "{}", {"NOTIFY_USER_CLEAR_BET"}, {"OnClearBet"}},
        {63, "{}", {"NOTIFY_USER_SIT_CHANGED"}, {"OnUserSitDownDone"}},
        {64, "{}", {"NOTIFY_USER_TAKE_OWNER"}, {"OnUserTakeOwnerDone"}},
        {65, "{}", {"NOTIFY_USER_PASS_OWNER"}, {"OnUserPassOwnerDone"}},
        {66, "{}", {"NOTIFY_OWNER_SELL_POT"}, {"OnOwnerSellPotDone"}},
        {67, "{}", {"NOTIFY_USER_BUY_POT"}, {"OnUserBuyPotDone"}},
        {68, "{}", {"NOTIFY_OWNER_TAKE_ALL"}, {"OnOwnerTakeAllDone"}},
        {69, "{}", {}, {"OnReturnBetDone"}},
        {70, "{}", {"NOTIFY_USER_STAND_UP"}, {"OnUserStandUpDone"}},
        // Lobby, chat, money and mini games
        {8, "{}", {}, {"OnIAPInLobbyDone", "OnUpdatedMoneyDone"}},
        {8, {}, {}, {"OnIAPInLobbyDone", "OnUpdatedMoneyDone"}},
        {20, "{}", {}, {"OnChat"}},
        {21, "{}", {}, {"OnInvite"}},
        {25, "{}", {}, {"OnGeneralMessageNotificationDone"}},
        {49, "{}", {}, {"OnChatTextRoom"}},
        {53, "{}", {}, {"OnWorldChat"}},
        {59, "{}", {}, {"OnMiniRoomChanged", "OnHeadlineTaiXiuMiniGameDone"}},
        {60, "{}", {}, {"OnNewHeadLine"}},
        {62, "{}", {}, {"OnMiniRoomChanged"}},
        {72, "{}", {}, {"OnMiniRoomChanged"}},
        {75, "{}", {}, {"OnNotifiTicketDone"}},
        {76, "{}", {}, {"OnIconChatGameCardDone"}},
        {76, {}, {}, {}},
        {77, "{}", {}, {"OnChatBoxGameCardInLobbyDone"}},
        {79, "{}", {}, {}},
        // Ignored
        {0, "{}", {}, {}},
        {3, "{}", {}, {}},
        {47, "{}", {}, {}},
        {105, "{}", {}, {}},
        {200, "{}", {}, {}},
    };
    for (const Row& row : rows) {
        // Set before notify(), since the lobby selects how code 32 is read.
        inLobby(row.lobby);
        // With all candidate keys pending, a notification that cancels one key too many fails the
        // row just like one that misses its key.
        pendAll();
        raised.clear();
        notify(row.code, row.json);
        EXPECT_EQ(cancelled(), row.cancelled) << row.code;
        EXPECT_EQ(raised, row.events) << row.code << " " << row.json.data();
        // Holds for ignored codes such as 200 and for bytes that do not decode, so the code is
        // noted independently of whether an event follows.
        EXPECT_EQ(SessionState::notifyTypeLast, fromNumber<WarpNotifyTypeCode>(row.code)) << "every code is noted";
        // Keys the row did not cancel are still pending here. Stopping them gives the next row the
        // same start and keeps their time-outs from running on.
        for (const QString& key : candidateKeys)
            client->StopTimeOut(key);
    }
    // The journal is not cleared between rows, so these two counts span the whole table: a second
    // entry caused by any other row would fail them.
    EXPECT_EQ(journal().filter("checkAttachCard").size(), 1) << "the player's own attachment asks for another";
    EXPECT_EQ(journal().filter("showEventBadget").size(), 1);
}

// Checks content rather than names: each lambda copies what it was given into a local, and the
// locals are compared after all notifications have gone out.
TEST_F(NotifyDispatchTest, TheSubscribersGetTheRecordAsTheServerSentIt)
{
    qint32 kicked = 0;
    std::pair<qint32, qint32> thoi{};
    QList<UserData> chips;
    std::shared_ptr<PHOM_TurnData> melds;
    QList<WarpNotifyTypeCode> miniRooms;
    QByteArray state;
    WarpContentTypeCode stateType{};
    client->OnKickUser.subscribe(owner, [&](qint32 user) { kicked = user; });
    client->OnThoi3Bich.subscribe(owner, [&](qint32 loser, qint32 winner) { thoi = {loser, winner}; });
    client->OnChipChanged.subscribe(owner, [&](const QList<UserData>& users) { chips = users; });
    client->OnPHOMUserSubmitSuite.subscribe(owner, [&](std::shared_ptr<PHOM_TurnData> turn) { melds = turn; });
    client->OnMiniRoomChanged.subscribe(
        owner, [&](std::shared_ptr<Mini_RootData>, WarpNotifyTypeCode code) { miniRooms << code; });
    client->OnRoomStateChanged.subscribe(owner, [&](const QByteArray& bytes, WarpContentTypeCode type) {
        state = bytes;
        stateType = type;
    });

    notify(5, R"({"userId":9})");
    notify(56, R"({"loserId":2,"winnerId":7})");
    // The gold value does not fit in 32 bits, so a narrowing anywhere on the way to the listener
    // would show in the comparison below.
    notify(16, R"({"users":[{"id":3,"gold":5000000000}]})");
    notify(11, R"({"userId":6,"type":204})");
    notify(62, "{}");
    notify(72, "{}");
    notify(71, R"({"state":1})");
    // Code 32 is read as a Phỏm record only in such a lobby, so this must come before the
    // notification.
    inLobby(LobbyId::PHOM);
    // The user id arrives as the floating-point number 4.0 and must still be read as 4. The suites
    // hold two melds, of two cards and one card, whose grouping has to survive.
    notify(
        32,
        R"({"userId":4.0,"suites":[[{"card":3,"face":0},{"card":4,"face":0}],[{"card":9,"face":2}]],"check":false})");

    EXPECT_EQ(kicked, 9);
    EXPECT_EQ(thoi, std::make_pair(2, 7));
    ASSERT_EQ(chips.size(), 1);
    EXPECT_EQ(chips[0].gold, 5'000'000'000);
    ASSERT_TRUE(SessionState::turnDataTemp);
    EXPECT_EQ(SessionState::turnDataTemp->userId, 6) << "the played turn is kept for the table";
    // Codes 62 and 72 raise the same event, and the code passed along is what lets a listener tell
    // them apart.
    EXPECT_EQ(miniRooms, (QList{WarpNotifyTypeCode::NOTIFY_MINI_ROOM_CHANGED, fromNumber<WarpNotifyTypeCode>(72)}));
    // The listener gets the encoded bytes, not a decoded record, so the expected value is encoded
    // the same way. The content type handed over with them says how to decode them.
    EXPECT_EQ(state, payload(R"({"state":1})"));
    EXPECT_EQ(stateType, WarpContentTypeCode::MESSAGE_PACK);
    ASSERT_TRUE(melds);
    EXPECT_EQ(melds->userId, 4);
    EXPECT_EQ(melds->suites, (QList<QList<CardData>>{{{3, 0}, {4, 0}}, {{9, 2}}}));
    EXPECT_TRUE(melds->check) << "the key's presence means yes, whatever its value";

    // Clearing the pointer first makes the next assertion prove a new delivery; otherwise the
    // earlier record would satisfy it.
    melds.reset();
    notify(32, R"({"userId":4,"suites":[]})");
    ASSERT_TRUE(melds);
    EXPECT_FALSE(melds->check);
    melds.reset();
    // A map in place of the list drops the whole record: no event is raised, and a feedback line
    // gives the reason.
    notify(32, R"({"userId":4,"suites":{"a":1}})");
    EXPECT_FALSE(melds);
    EXPECT_TRUE(feedback.lines.contains("PHOM_USER_SUBMIT_SUITE data in parsing: the melds are not a list"));
    // A list at the top level is a different failure from a malformed suites field, and it has its
    // own message.
    notify(32, "[]");
    EXPECT_TRUE(feedback.lines.contains("PHOM_USER_SUBMIT_SUITE data is null"));
}

// Which key a bet notification cancels depends on which event has a subscriber, so each case
// builds its own set of listeners.
TEST_F(NotifyDispatchTest, ABetConfirmsTheKeyOfTheTableThatListens)
{
    const struct {
        const char* name;
        bool dealer;
        bool seated;
        QStringList cancelled;
        QStringList events;
    } cases[] = {
        {"nobody listens: nothing is read or cancelled", false, false, {}, {}},
        {"a dealer table", true, false, {"NOTIFY_USER_SET_BET"}, {"OnSetBet"}},
        {"Ba Cây or Xì Dách", false, true, {"USER_SET_BET"}, {"OnNotifySetBet"}},
    };
    // Both codes announce a bet and must behave alike in all three cases.
    for (const int code : {38, 214}) {
        for (const auto& c : cases) {
            // Drops the listeners added by SetUp(), which hear both bet events and would hide the
            // difference between the cases.
            renew();
            // Declared inside the loop, so the subscriptions of one case do not reach the next.
            Lifetime listeners;
            raised.clear();
            if (c.dealer)
                client->OnSetBet.subscribe(listeners, [this](auto) { raised << "OnSetBet"; });
            if (c.seated)
                client->OnNotifySetBet.subscribe(listeners, [this](auto) { raised << "OnNotifySetBet"; });
            pendAll();
            notify(code, R"({"userId":3})");
            EXPECT_EQ(cancelled(), c.cancelled) << code << " " << c.name;
            EXPECT_EQ(raised, c.events) << code << " " << c.name;
        }
    }
}

// The leave needs two things together, a set autoLeaveRoom and a listener for the match end. The
// test takes them in turn, then repeats the match end with the flag spent.
TEST_F(NotifyDispatchTest, AMatchEndTakesAPlayerWhoAskedToLeaveOffTheTableASecondLater)
{
    PlaceState::autoLeaveRoom = true;
    renew();  // nobody listens to the end of the match
    notify(10, "{}");
    run(2s);
    EXPECT_TRUE(PlaceState::autoLeaveRoom) << "without a table that heard the end, nothing moves";
    EXPECT_EQ(navigation.backs, 0);

    recordEvents();
    notify(10, "{}");
    EXPECT_FALSE(PlaceState::autoLeaveRoom);
    // The logged value is the one from before the flag was cleared, although the flag already
    // reads false here.
    EXPECT_TRUE(feedback.lines.contains("------------END_MATCH--------------- ZODIR.autoLeaveRoom : True"));
    // Checks at 0.9 s and at 1.1 s enclose the one-second delay from both sides.
    run(0.9s);
    EXPECT_EQ(navigation.backs, 0);
    run(0.2s);
    EXPECT_EQ(navigation.backs, 1);
    notify(10, "{}");
    run(2s);
    EXPECT_EQ(navigation.backs, 1) << "the flag was cleared: the next match end stays";
}

// Two counts arrive while no counter exists. They are not queued: the 5 replaces the 2, and the
// listener hears one value once the counter appears.
TEST_F(NotifyDispatchTest, ATicketCountWaitsForTheCounterAndOnlyTheNewestIsTold)
{
    class Counter : public LuckyTicketCounter {
    public:
        int listens = 0;
        void AddListener() override { ++listens; }
    } counter;
    QList<qint32> counts;
    // A null record would be logged as -1, so it cannot pass for a real count.
    client->OnCountTicketLuckyDone.subscribe(
        owner, [&](std::shared_ptr<CountLuckyTicket> count, const auto&) { counts << (count ? count->tickets : -1); });
    notify(78, R"({"tickets":2})");
    notify(78, R"({"tickets":5})");
    step(3);
    EXPECT_TRUE(counts.isEmpty());

    // From here on the client can find a counter; the following steps give it the chance to
    // notice.
    LuckyTicketCounter::instance = &counter;
    step(2);
    // The wait registers with the counter one time, although two notifications had been held up.
    EXPECT_EQ(counter.listens, 1);
    EXPECT_EQ(counts, QList<qint32>{5});
    notify(78, R"({"tickets":6})");
    EXPECT_EQ(counts, (QList<qint32>{5, 6})) << "with the counter there, a count is told at once";
}

// The marker lines are written even when the event itself has no subscriber, as codes 73 and 12
// show.
TEST_F(NotifyDispatchTest, MarkersHeadTheHandlingAndUnknownCodesAreLoggedOnce)
{
    renew();
    Lifetime listeners;
    client->OnUserRaise.subscribe(listeners, [this](auto) { raised << "OnUserRaise"; });
    notify(73, "{}");
    EXPECT_TRUE(raised.isEmpty()) << "a Poker round at a table that hears only raises";
    EXPECT_TRUE(feedback.lines.contains("----------------DEAL_CARD_MATCH----------------------"));
    notify(12, "{}");
    EXPECT_TRUE(feedback.lines.contains("------------PASS_TURN---------------"));

    // Created after the earlier notifications, so it counts the log lines of the two below only.
    LogCapture logs;
    notify(47, "{}");
    notify(150, "{}");
    // One line for each of the two codes; the next check shows that 47 accounts for exactly one.
    EXPECT_EQ(logs.count("is not handled"), 2);
    EXPECT_EQ(logs.count("notifyType: 47 is not handled"), 1);
}
