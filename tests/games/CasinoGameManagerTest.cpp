#include "../table/DealerTableFixture.h"
#include "dealer/CasinoGameManager.h"

namespace {
class CasinoGameManagerTest : public DealerTableFixture {
protected:
    CasinoGameManager* manager = nullptr;

    void SetUp() override
    {
        templates = QStringLiteral("Component { CasinoGameManager {} }, Component { CasinoGameManager {} }");
        imports = QStringLiteral("import Halvex.Games");
        open(29);
        manager = qobject_cast<CasinoGameManager*>(table->gameManager);
        ASSERT_TRUE(manager) << "the Bầu Cua table makes the second template's controller";
        IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat, "Nhà cái"), user(101, 0, "Lan"),
                                user(ownId, UserData::standing, "Minh Khôi")});
    }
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
    EXPECT_EQ(seat(1)->avatarView->displayName->text(), "Gà 10K");
    ASSERT_EQ(chipsOn(3).size(), 1);
    EXPECT_EQ(chipsOn(3).front()->userId, 101) << "the bettor owns the chip";

    // Another's cancel brings his chips home and his name back, without the player's toast.
    CasinoTurnData cancel;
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
    EXPECT_EQ(table->allUsers.size(), 2);
}
