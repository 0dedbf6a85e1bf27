/*
 * Exercises the dealer tables' controller on a table loaded from QML. SetUp opens lobby 29 with a
 * dealer, Lan (101) in a seat and the player standing. The tests call the controller's handlers
 * directly with records from state() and betBy(), let time pass with run(), then read chips, pot
 * totals, seats, buttons and the bowl. Toasts are read from the log, so a LogCapture must exist
 * before the call that shows them. Tests of another numbering call openAt again with lobby 20 or
 * 33.
 */
#include "../table/DealerTableFixture.h"
#include "KivoMessagePack.h"
#include "LogCapture.h"
#include "Space.h"
#include "TableWords.h"
#include "TextEffext.h"
#include "UIAnimation.h"
#include "dealer/CasinoGameManager.h"
#include "dealer/taixiu/TaiXiuGameManager.h"

namespace {
// `manager` belongs to the table opened last. Each openAt looks it up again, so a copy kept from
// before such a call must not be used.
class CasinoGameManagerTest : public DealerTableFixture {
protected:
    CasinoGameManager* manager = nullptr;

    void SetUp() override { openAt(29); }
    void openAt(qint32 lobby)
    {
        templates = QStringLiteral("Component { XocdiaGameManager {} }, Component { BAUCUAGameManager {} }, "
                                   "Component { TaiXiuGameManager {} }");
        imports = QStringLiteral("import Halvex.Games");
        open(lobby);
        // Lobby 29's toasts open with this description, as in "Bầu cua mới: Ván mới sắp bắt đầu";
        // those expected of lobbies 20 and 33 have no such prefix.
        PlaceState::currentLobby->desc = lobby == 29 ? QStringLiteral("Bầu cua mới") : QStringLiteral("Bầu cua");
        manager = qobject_cast<CasinoGameManager*>(table->gameManager);
        ASSERT_TRUE(manager) << "the table makes its game's controller";
        // A seatOrder counts from 0 beside the dealer, who has seat(0): seatOrder 0 is seat(1) and
        // seatOrder 1 is seat(2).
        IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat, "Nhà cái"), user(101, 0, "Lan"),
                                user(ownId, UserData::standing, "Minh Khôi")});
    }
    // A label out of sight reads as "hidden", so one string comparison covers both the number and
    // whether it shows.
    QString countdown() const
    {
        return bowl()->txtCoolDown->isVisible() ? bowl()->txtCoolDown->text() : QStringLiteral("hidden");
    }
    /// The toasts shown since `log` began, without a toast widget: the log has them.
    static QStringList toasts(const LogCapture& log)
    {
        QStringList shown;
        // The marker is seven characters long, so "toast: Lan" gives "Lan". A line with nothing
        // after the marker is not counted as a toast.
        for (const QString& line : log.lines())
            if (const qsizetype at = line.indexOf(QLatin1String("toast: ")); at >= 0 && line.size() > at + 7)
                shown << line.mid(at + 7);
        return shown;
    }
    // Fills only the fields that lobby 29 reads. Tests of lobbies 20 and 33 must also set `state`
    // and `timeCountDown`, which are left at their defaults here.
    static RoomInfo state(qint32 stateNew, qint32 countdown = 0)
    {
        RoomInfo room;
        room.id = 29002;
        room.bet = 1000;
        room.stateNew = stateNew;
        room.timeCountDownNew = countdown;
        room.potSlots = {{1, 0}};
        return room;
    }
    static CasinoTurnData betBy(const UserData& who, qint32 pot, qint64 amount, qint64 total)
    {
        CasinoTurnData turn;
        turn.user = who;
        turn.pot = pot;
        turn.bet = amount;
        turn.room = state(2);
        // The slot carries the pot's total after the bet, while `amount` is this one bet. The
        // controller gets both, as a pot may already hold others' chips.
        turn.room.potSlots = {{pot, total}};
        return turn;
    }
};
}  // namespace

TEST_F(CasinoGameManagerTest, ABetFliesAChipAndTheSeatSaysWhereAndHowMuch)
{
    manager->HandleRoomState(state(2), true);
    manager->_wc_OnSetBet(betBy(user(101, 0), 3, 10000, 10000));
    EXPECT_EQ(total(3), "10.000");
    // Pot 3 is Gà. The same 10000 reads "10.000" on the pot but "10K" in the seat's tag.
    EXPECT_EQ(seat(1)->avatarView->displayName->text(), "Gà 10K");
    ASSERT_EQ(chipsOn(3).size(), 1);
    EXPECT_EQ(chipsOn(3).front()->userId, 101) << "the bettor owns the chip";

    // Another's cancel brings his chips home and his name back, without the player's toast.
    CasinoTurnData cancel;
    // The cancel carries the name, which the seat must show again in place of the bet's tag.
    cancel.user = user(101, 0, "Lan");
    cancel.room = state(2);
    manager->_wc_OnClearBet(cancel);
    EXPECT_TRUE(table->allChipsOnBoard.isEmpty());
    EXPECT_EQ(seat(1)->avatarView->displayName->text(), "Lan");
}

TEST_F(CasinoGameManagerTest, TheRoundsStatesClearTheBoardWhenTheyShould)
{
    manager->HandleRoomState(state(2), true);
    EXPECT_TRUE(shown("CASINO_huycuoc_btn")) << "bets are open";
    manager->_wc_OnSetBet(betBy(user(101, 0), 1, 5000, 5000));

    manager->HandleRoomState(state(6), true);
    EXPECT_EQ(chipsOn(1).size(), 1) << "the settling shows the board a while";
    run(2.6s);
    EXPECT_TRUE(table->allChipsOnBoard.isEmpty()) << "and clears it 2.5 s in";

    // The first chip went with the settling, so state 1 needs a new one to prove that it clears
    // the board itself.
    manager->_wc_OnSetBet(betBy(user(101, 0), 2, 5000, 5000));
    manager->HandleRoomState(state(1), true);
    EXPECT_TRUE(table->allChipsOnBoard.isEmpty()) << "a new deal clears it at once";
    EXPECT_EQ(total(2), "0");
}

TEST_F(CasinoGameManagerTest, SittingAndStandingMoveTheSeatsAndTheButtons)
{
    manager->HandleRoomState(state(0, 3), true);
    EXPECT_TRUE(shown("CASINO_seat_btn"));
    EXPECT_FALSE(table->CASINO_seatToggle->isOn());

    CasinoData sat;
    // The notice brings the full list of users, with the player now at seatOrder 1.
    sat.users = {user(dealerId, UserData::dealerSeat), user(101, 0), user(ownId, 1)};
    manager->Wc_OnUserSitDownDone(sat);
    EXPECT_EQ(table->playersOnBoard.value(ownId), seat(2));
    EXPECT_TRUE(table->CASINO_seatToggle->isOn()) << "seated: the button stands him up";

    CasinoData stood;
    stood.userId = ownId;
    manager->Wc_OnUserStandUpDone(stood);
    EXPECT_FALSE(filled(2));
    EXPECT_EQ(ZODIR::me->seatOrder, UserData::standing);
    EXPECT_FALSE(table->CASINO_seatToggle->isOn());

    // The other leaves: his seat empties and the board forgets him.
    Room left;
    left.userId = 101;
    manager->_wc_OnLeaveRoom(left, 0);
    EXPECT_FALSE(filled(1));
    EXPECT_FALSE(table->playersOnBoard.contains(101));
    // Three users less the one who left: the player stood up but is still in the room.
    EXPECT_EQ(table->allUsers.size(), 2);
}

TEST_F(CasinoGameManagerTest, EachStateOfEachNumberingActsByItsRow)
{
    // The same number means different things in different lobbies: state 1 clears the board in
    // lobby 29, opens the bets in lobby 20 and closes them in lobby 33.
    struct Case {
        qint32 lobby, state, count;
        const char* toast;  // shown at once, or after the second when `later`
        bool later;
        const char* countdown;
        bool open, clears;
    };
    // With a count of 0 a state that shows a countdown falls back on its own length, so lobby 29
    // expects 20 in state 2 and 10 in state 4. A count above 0 is shown as given, like the 8 in
    // state 5. Lobby 20's state 0 shows none even when sent 7.
    const Case cases[] = {
        {29, -1, 0, "Bầu cua mới: Vui lòng đợi đủ người chơi", true, "hidden", false, false},
        {29, 0, 3, "Bầu cua mới: Ván mới sắp bắt đầu", true, "3", false, false},
        {29, 1, 0, nullptr, false, "hidden", false, true},
        {29, 2, 0, "Bầu cua mới: Nhà cái bắt đầu nhận cược", false, "20", false, false},
        {29, 3, 0, "Bầu cua mới: Chờ nhà cái cân cửa", false, "5", false, false},
        {29, 4, 0, "Bầu cua mới: Chờ người chơi mua cửa", false, "10", false, false},
        {29, 5, 8, nullptr, false, "8", true, false},
        {29, 6, 0, nullptr, false, "5", false, false},
        {20, 0, 7, nullptr, false, "hidden", false, true},
        {20, 1, 0, "Nhà cái bắt đầu nhận cược", false, "20", false, false},
        {20, 2, 5, "Nhà cái kết thúc nhận cược", false, "5", false, false},
        {20, 3, 8, nullptr, false, "8", true, false},
        {33, 0, 17, "Nhà cái bắt đầu nhận cược", false, "17", false, true},
        {33, 1, 0, "Nhà cái ngừng nhận cược", false, "20", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lobby " << c.lobby << " state " << c.state);
        openAt(c.lobby);
        // A chip must lie on the board beforehand, or an empty board would pass for a cleared one.
        bet(101, 2, 1);
        LogCapture log;
        RoomInfo room = state(c.state, c.count);
        room.state = c.state;
        room.timeCountDown = c.count;
        if (c.lobby == 29)
            room.state = 99, room.timeCountDown = 99;  // the new tables read their own fields
        manager->HandleRoomState(room, true);
        const QStringList atOnce = toasts(log);
        EXPECT_EQ(countdown(), QLatin1String(c.countdown));
        run(1.1s);
        // The log still holds what was shown at once, so the second reading must equal the first
        // when a toast is not put off. A repeat within the second would fail here.
        const QStringList after = toasts(log);
        if (!c.toast) {
            EXPECT_TRUE(after.isEmpty()) << after.join(", ").toStdString();
        } else {
            EXPECT_EQ(atOnce, c.later ? QStringList{} : QStringList{QString::fromUtf8(c.toast)});
            EXPECT_EQ(after, QStringList{QString::fromUtf8(c.toast)});
        }
        EXPECT_EQ(bowl()->isOpen, c.open);
        // Only 1.1 s have passed, so state 6 still counts as not clearing: its reset comes 2.5 s
        // in.
        EXPECT_EQ(table->allChipsOnBoard.isEmpty(), c.clears);
    }
}

TEST_F(CasinoGameManagerTest, TheSettlingClearsTheBoardLaterButNotAfterTheTableIsGone)
{
    bet(101, 2, 2);
    manager->HandleRoomState(state(6), true);
    run(2.4s);
    EXPECT_EQ(chipsOn(2).size(), 2) << "the board shows a while";
    run(0.2s);
    EXPECT_TRUE(table->allChipsOnBoard.isEmpty());

    // A toast put off goes with the table: nothing shows over the lobby.
    LogCapture log;
    manager->HandleRoomState(state(-1), true);
    // Replaces the table while the waiting toast still has its second to run; the 1.5 s that
    // follow go past the moment it was due.
    load("import QtQuick\nItem {}");
    run(1.5s);
    EXPECT_TRUE(toasts(log).isEmpty()) << toasts(log).join(", ").toStdString();
}

TEST_F(CasinoGameManagerTest, AToastPutOffGivesWayToTheNextStateThatComesBeforeIt)
{
    openAt(29);
    LogCapture log;
    RoomInfo waiting = state(0, 3);
    waiting.state = 99, waiting.timeCountDown = 99;  // the new tables read their own fields
    manager->HandleRoomState(waiting, true);
    run(0.4s);
    // The deal and the bets open within the second the waiting state's word was put off.
    for (const qint32 next : {1, 2}) {
        RoomInfo room = state(next, 0);
        room.state = 99, room.timeCountDown = 99;
        manager->HandleRoomState(room, true);
    }
    // This ends 1.9 s after the waiting state, well past its toast's second, so a toast that was
    // not called off would be in the list. State 1 has no toast of its own, which leaves only that
    // of state 2.
    run(1.5s);
    EXPECT_EQ(toasts(log), QStringList{QStringLiteral("Bầu cua mới: Nhà cái bắt đầu nhận cược")});
}

TEST_F(CasinoGameManagerTest, ASettledPotStaysEmptyAndTheLastWinnerGoesOutAsTheNextDealBegins)
{
    manager->HandleRoomState(state(2), true);
    manager->_wc_OnSetBet(betBy(user(101, 0), 1, 5000, 5000));
    manager->_wc_OnSetBet(betBy(user(101, 0), 3, 5000, 5000));
    RoomInfo open = state(5);
    open.potSlots = {{1, 5000}, {3, 5000}};
    manager->HandleRoomState(open, true);
    // Pot 1 has a bet but is not among the listed pots, so it loses; pot 3 is listed and wins.
    manager->_wc_OnEndMatch(KivoMessagePack::SerializeObject(
        QByteArrayLiteral(R"({"vi":{"faces":[3,3,5]},"pots":[{"pot":3,"bet":10000},{"pot":5,"bet":0}]})")));
    run(2.1s);
    EXPECT_EQ(total(1), "0") << "the losing pot went to the dealer";
    // Pots are numbered from 1 and this list from 0, so index 2 is pot 3.
    PotInfo* won = table->BAUCUA_pots[2];
    EXPECT_TRUE(won->winEfx->isVisible());

    // The settling state's room still lists the round's bets: what the dealer took stays taken.
    RoomInfo settling = state(6);
    // The room repeats 5000 for both pots. Pot 1 must stay at 0 because it was already paid to the
    // dealer, while pot 3 takes its 5000 from the room.
    settling.potSlots = open.potSlots;
    manager->HandleRoomState(settling, true);
    EXPECT_EQ(total(1), "0");
    EXPECT_EQ(total(3), "5.000");
    run(2.6s);
    EXPECT_EQ(total(3), "0") << "the board's reset";

    // The glow outlives the reset a moment, but never into the next deal.
    EXPECT_TRUE(won->winEfx->isVisible());
    manager->HandleRoomState(state(1), true);
    EXPECT_FALSE(won->winEfx->isVisible());
}

// The second argument of HandleRoomState tells a notice (true) from a reply (false). A repeated
// notice of the same state is dropped, so the countdown stays at 20 when 12 arrives; the reply
// with the same room is applied in full and sets 12.
TEST_F(CasinoGameManagerTest, TheDealersTaiXiuIgnoresARepeatedNoticeButNotAReply)
{
    openAt(33);
    RoomInfo room = state(0, 20);
    room.state = 0;
    room.timeCountDown = 20;
    manager->HandleRoomState(room, true);
    LogCapture log;
    room.timeCountDown = 12;
    manager->HandleRoomState(room, true);
    EXPECT_TRUE(toasts(log).isEmpty()) << "the same state again changes nothing";
    EXPECT_EQ(countdown(), "20");
    manager->HandleRoomState(room, false);
    EXPECT_EQ(toasts(log), QStringList{"Nhà cái bắt đầu nhận cược"}) << "a reply sets it all";
    EXPECT_EQ(countdown(), "12");
    EXPECT_EQ(bowl()->canvasBat->opacity(), 0) << "the dealer's Tài Xỉu keeps its bowl out of sight";

    // The player's bet comes to the game's own controller, the server's pot 0 onto pot 1.
    CasinoTurnData mine;
    // The notice names no user, yet the chip must come out as the player's own.
    mine.pot = 0;
    mine.bet = 500;
    mine.total = 1500;
    manager->_wc_OnSetBet(mine);
    ASSERT_EQ(chipsOn(1).size(), 1);
    EXPECT_EQ(chipsOn(1).front()->userId, ownId);
    EXPECT_TRUE(shown("CASINO_huycuoc_btn"));
    TaiXiuGameManager::Api->OnClearBet({});
    run(0.6s);
    EXPECT_TRUE(table->allChipsOnBoard.isEmpty());
    EXPECT_FALSE(shown("CASINO_huycuoc_btn"));
}

TEST_F(CasinoGameManagerTest, TheDealersNoticesMoveTheSeatTheTogglesAndThePots)
{
    manager->HandleRoomState(state(0), true);
    LogCapture log;
    // The dealer stands up: anyone may take the seat.
    IGUIM_Casino::SetButtonActive(QStringLiteral("CASINO_lamcai_btn"), false);
    CasinoData stood;
    stood.userId = dealerId;
    manager->Wc_OnUserStandUpDone(stood);
    EXPECT_TRUE(shown("CASINO_lamcai_btn"));

    // Lan takes it, and sells a pot: the player may buy it.
    CasinoData took;
    took.userId = 101;
    took.users = {user(101, UserData::dealerSeat, "Lan"), user(ownId, 1, "Minh Khôi")};
    manager->Wc_OnUserTakeOwnerDone(took);
    EXPECT_EQ(seat(0)->userData()->id, 101);
    EXPECT_TRUE(toasts(log).contains("Lan đã trở thành cái"));
    CasinoData sold;
    sold.pot = 2;
    manager->Wc_OnOwnerSellPotDone(sold);
    // The toggles are listed from 0 as well: index 1 belongs to pot 2, and index 3 further down to
    // pot 4.
    UIToggle* second = table->BAUCUA_sellBuyPotsToggle->toggles[1];
    EXPECT_TRUE(second->parentItem()->isVisible());
    EXPECT_TRUE(second->toggle->isOn()) << "shown switched on, for the player to buy";

    // The player buys it: the toggle goes and the pot's chips are his to pay.
    CasinoData bought;
    bought.pot = 2;
    bought.userId = ownId;
    manager->Wc_OnUserBuyPotDone(bought);
    EXPECT_FALSE(second->parentItem()->isVisible());
    EXPECT_EQ(table->sellPotsAndUser.value(2), ownId);
    run(0.3s);
    QStringList floating;
    // Texts whose item is hidden or whose words are fully faded are passed over, so only what a
    // player would see at this moment is gathered.
    for (TextEffext* text : table->findChildren<TextEffext*>())
        if (text->parentItem()->isVisible() && text->contentTxt->opacity() > 0)
            floating << text->contentTxt->text();
    EXPECT_EQ(floating, QStringList{"MUA CỬA BẦU"}) << "at the buyer's avatar";

    // As the dealer, the player's own sale hides the pot's toggle and the take-all button.
    ZODIR::me->seatOrder = UserData::dealerSeat;
    table->BAUCUA_sellBuyPotsToggle->ShowAll(false);
    IGUIM_Casino::SetButtonActive(QStringLiteral("CASINO_cancua_btn"), true);
    sold.pot = 4;
    manager->Wc_OnOwnerSellPotDone(sold);
    EXPECT_FALSE(table->BAUCUA_sellBuyPotsToggle->toggles[3]->parentItem()->isVisible());
    EXPECT_TRUE(table->BAUCUA_sellBuyPotsToggle->toggles[2]->parentItem()->isVisible());
    EXPECT_FALSE(shown("CASINO_cancua_btn"));
}

TEST_F(CasinoGameManagerTest, AWordOverASeatByTheEdgeMovesInUntilItsPlateIsWhole)
{
    // Two units from the left and the right edge, where a word centred on the point would run off
    // the table.
    for (const double x : {2.0, table->width() - 2}) {
        IGUIM_Casino::SpawnTextEfx(QStringLiteral("Mua cửa Bầu"), Space::fromCanvas({x, 360}), true);
        run(0.3s);
        for (TextEffext* text : table->findChildren<TextEffext*>()) {
            QQuickItem* item = text->parentItem();
            if (!item->isVisible() || text->contentTxt->text() != "MUA CỬA BẦU")
                continue;
            const double centre = item->x() + item->width() / 2;
            // Half the plate's width on the table: the text plus its margin, no wider than the
            // item, at the small text's scale.
            const double half = std::min(text->contentTxt->contentWidth() + TableWords::plateMargin, item->width())
                                * IGUIM_Casino::smallTextScale / 2;
            EXPECT_GE(centre - half, TableWords::edgeMargin - 0.01) << x;
            EXPECT_LE(centre + half, table->width() - TableWords::edgeMargin + 0.01) << x;
            EXPECT_NEAR(item->y() + item->height() / 2, 360, 0.01) << "it moves only across";
            // Hidden so that the search for the second edge does not find the first edge's word
            // again.
            item->setVisible(false);
        }
    }
}

TEST_F(CasinoGameManagerTest, ReturnedPotsGoHomeAndTheirWordsStandInAColumn)
{
    bet(101, 1, 1);
    bet(101, 3, 2);
    bet(102, 5, 1);
    CasinoData back;
    back.pots = {{1}, {3}, {5}};
    manager->Wc_OnReturnBetDone(back);
    EXPECT_TRUE(table->allChipsOnBoard.isEmpty());
    EXPECT_EQ(total(3), "0");
    QList<double> heights;
    QStringList words;
    for (TextEffext* text : table->findChildren<TextEffext*>())
        if (QQuickItem* item = text->parentItem(); item && item->isVisible() && text->contentTxt) {
            const QPointF centre = item->position() + QPointF(item->width() / 2, item->height() / 2);
            // Turned into scene units and rounded to two decimals, so that the three heights can
            // be compared exactly. They lie 0.75 apart, which keeps the words from covering each
            // other.
            heights << std::round(Space::fromCanvas(centre).y() * 100) / 100;
            words << text->contentTxt->text();
        }
    // findChildren promises nothing about height, so the values are sorted before the comparison.
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights, (QList<double>{-0.74, 0.01, 0.76}));
    EXPECT_TRUE(words.contains("NHÀ CÁI HOÀN TRẢ CỬA GÀ")) << words.join(", ").toStdString();
}

TEST_F(CasinoGameManagerTest, EveryonesCancelledBetLeavesThePotsAlsoWithoutASeat)
{
    bet(102, 4, 2);  // standing: his chips come from the others' spot
    CasinoTurnData cancel;
    // A standing user has no seat to fly chips to or to restore a name on; the chips and the pot's
    // total must go all the same.
    cancel.user = user(102, UserData::standing);
    cancel.room = state(2);
    cancel.room.potSlots = {{4, 0}};
    LogCapture log;
    manager->_wc_OnClearBet(cancel);
    EXPECT_TRUE(table->allChipsOnBoard.isEmpty());
    EXPECT_EQ(total(4), "0");
    EXPECT_FALSE(toasts(log).contains("Hủy cược thành công")) << "another's cancel is not the player's";
}

TEST_F(CasinoGameManagerTest, TheEndOfAMatchShowsTheThrowAndLeavesWhenAsked)
{
    manager->HandleRoomState(state(3), true);
    table->BAUCUA_sellBuyPotsToggle->ShowAll(false);
    // The wish to leave is read as the match ends, so the flag can be put back right after the
    // call and the leave still goes out 3 s later. Left set, this shared flag would reach the
    // tests that follow.
    PlaceState::autoLeaveRoom = true;
    const qsizetype sent = link.frames.size();
    manager->_wc_OnEndMatch(KivoMessagePack::SerializeObject(QByteArrayLiteral(R"({"vi":{"faces":[1,2,3]}})")));
    PlaceState::autoLeaveRoom = false;
    EXPECT_FALSE(table->BAUCUA_sellBuyPotsToggle->toggles[0]->parentItem()->isVisible());
    EXPECT_TRUE(bowl()->isOpen);
    // The third die shows face 3, the rooster, as pot 3 is Gà.
    EXPECT_EQ(bowl()->vis[2]->source().fileName(), "pot-rooster.svg");
    EXPECT_EQ(table->history.size(), 1);
    run(2.9s);
    EXPECT_EQ(link.frames.size(), sent) << "the leave waits 3 s";
    run(0.2s);
    EXPECT_GT(link.frames.size(), sent);
}

TEST_F(CasinoGameManagerTest, OnlyTheFirstRoomReplyFadesTheTableIn)
{
    auto* shownTable = find<UIAnimation>(QStringLiteral("dealer_table"));
    ASSERT_TRUE(shownTable);
    CasinoTurnData reply;
    reply.users = {user(dealerId, UserData::dealerSeat, "Nhà cái"), user(ownId, UserData::standing, "Minh Khôi")};
    reply.room = state(2, 20);
    manager->_wc_OnGetRoomInfo(29, 0, KivoMessagePack::SerializeObject(reply));
    run(1s);
    ASSERT_EQ(shownTable->state(), UIAnimation::State::IsShow);

    // A later reply (a seat taken, a reconnection) rebuilds the room under a table that stays up.
    reply.users << user(101, 0, "Lan");
    manager->_wc_OnGetRoomInfo(29, 0, KivoMessagePack::SerializeObject(reply));
    // A fade that started over would be complete again by the end, so the opacity is checked on
    // each of 30 frames and not just once.
    for (int frame = 0; frame < 30; ++frame) {
        step();
        ASSERT_EQ(shownTable->opacity(), 1.0) << "frame " << frame;
    }
    EXPECT_EQ(shownTable->state(), UIAnimation::State::IsShow);
    EXPECT_TRUE(filled(1)) << "the reply's new player sits";
}

TEST_F(CasinoGameManagerTest, ANewDealOvertakingThePayoutLeavesItsBoardToTheNewBetsAndKeepsTheBalances)
{
    const auto shownWords = [this] {
        QStringList words;
        for (TextEffext* text : table->findChildren<TextEffext*>())
            if (QQuickItem* item = text->parentItem(); item && item->isVisible() && text->contentTxt)
                words << text->contentTxt->text();
        return words;
    };
    // The end of the match tells the new balances: 120000 for Lan and 50000 for id 7, the player.
    // Both must hold even when the payout that would show them is cut short.
    const QByteArray ended = KivoMessagePack::SerializeObject(QByteArrayLiteral(
        R"({"vi":{"faces":[3,3,5]},"pots":[{"pot":3,"bet":20000}],
            "users":[{"id":101,"seatOrder":0,"gold":120000,"chipChange":20000},{"id":7,"seatOrder":-1,"gold":50000}]})"));
    // An amount of 5000 is written out as "5.000" in the seat's tag, where 10000 is shortened to
    // "10K".
    const QString tag = IGUIM_Casino::GetPotName(1) + QStringLiteral(" 5.000");
    struct Case {
        const char* name;
        std::chrono::milliseconds dealtAfter;
    };
    // A table that runs faster than the payout's steps deals before the results, or while they read.
    for (const Case c : {Case{"dealt before the results", 2100ms}, Case{"dealt while they read", 6300ms}}) {
        SCOPED_TRACE(c.name);
        // Both cases run on the same table, so the users are set anew to replace the balances and
        // tags left by the first.
        IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat, "Nhà cái"), user(101, 0, "Lan"),
                                user(ownId, UserData::standing, "Minh Khôi")});
        manager->HandleRoomState(state(2), true);
        manager->_wc_OnSetBet(betBy(user(101, 0, "Lan"), 3, 10000, 10000));
        manager->_wc_OnEndMatch(ended);
        run(c.dealtAfter);
        manager->HandleRoomState(state(1), true);
        EXPECT_TRUE(shownWords().isEmpty()) << "the deal clears the last match's words";
        manager->HandleRoomState(state(2), true);
        manager->_wc_OnSetBet(betBy(user(101, 0, "Lan"), 1, 5000, 5000));
        // Long enough for the old payout's remaining steps to come due: the cases end 8.1 s and
        // 12.3 s after the match did. A step still pending would then show its words, change the
        // tag or send the new chip home.
        run(6s);
        EXPECT_TRUE(shownWords().isEmpty()) << "no result of the last match over the new bets: "
                                            << shownWords().join(", ").toStdString();
        EXPECT_EQ(seat(1)->avatarView->displayName->text(), tag) << "the new bet's tag stays";
        ASSERT_EQ(chipsOn(1).size(), 1) << "and its chip, none sent home";
        EXPECT_TRUE(chipsOn(3).isEmpty());
        EXPECT_EQ(seat(1)->userData()->gold, 120000) << "the balances the end told hold";
        EXPECT_EQ(ZODIR::me->gold, 50000);
    }
}
