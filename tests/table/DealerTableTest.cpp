/*
 * Drives a whole dealer table through the calls that deliver server data, such as SetUsers,
 * SetRoomData, SetRoomBet and SetResult, and checks what the player would see. Most tests open a
 * lobby first, because its id decides whether seats are filled and which chip levels apply.
 * Requests to the server are checked by counting the frames recorded on the link, and chips by the
 * pool's idle count. Numbering differs between calls: pots, results and chip choices count from 1,
 * but the lucky pot and the lists on the table count from 0.
 */
#include "DealerSprite.h"
#include "DealerTableFixture.h"
#include "LogCapture.h"
#include "PopUpPlayersInRoom.h"

namespace {
class DealerTableTest : public DealerTableFixture {};
}  // namespace

TEST_F(DealerTableTest, TheDealerAndTheSeatsTakeTheirViewsAndTheStandingNone)
{
    open(29);
    // View 0 is the dealer's, so a seat order is shown one view higher: order 0 fills view 1 and
    // order 4 fills view 5. User 102 stands and is not the player, so he gets no view.
    IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat, "Nhà cái"), user(101, 0), user(105, 4),
                            user(102, UserData::standing), user(ownId, UserData::standing)});
    EXPECT_EQ((QList<bool>{filled(0), filled(1), filled(2), filled(3), filled(4), filled(5), filled(6)}),
              (QList<bool>{true, true, false, false, false, true, false}));
    EXPECT_EQ(seat(0)->userData()->id, dealerId);
    EXPECT_EQ(seat(5)->userData()->id, 105);
    EXPECT_EQ(table->playersOnBoard.value(ownId), table->currentUser.data()) << "standing, his own widget stands for him";
    EXPECT_FALSE(table->playersOnBoard.contains(102));
    // The records made by user() leave these three fields unset, so the values here must have been
    // carried over from the record that open() made.
    EXPECT_EQ(ZODIR::me->username, "minh") << "the table's record keeps the account's own fields";
    EXPECT_EQ(ZODIR::me->mobile, "0912345678");
    EXPECT_EQ(ZODIR::me->verified, 1);

    IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat), user(ownId, 2)});
    EXPECT_EQ(table->playersOnBoard.value(ownId), seat(3)) << "seat 2 is view 3";
    EXPECT_FALSE(filled(1)) << "a seat nobody holds now empties";

    // A seat order beyond the six seats: the player is told and the table is left.
    const qsizetype sent = link.frames.size();
    // Order 6 would need view 7, but the list of players ends at view 6.
    IGUIM_Casino::SetUsers({user(ownId, UserData::standing), user(106, 6)});
    EXPECT_GT(link.frames.size(), sent) << "the leave request goes out";
}

TEST_F(DealerTableTest, ThePoolsMakeNothingOnTheFramesOfTheEntranceAndFillAfterIt)
{
    // Skips the wait for full pools that open() does by default, since the test has to see them
    // empty first.
    open(29, false);
    const ObjectPool* chips = table->chipPool();
    ASSERT_TRUE(chips);
    // The lobby fades out over the table for its first frames: nothing of the pools is made meanwhile.
    step(3);
    // Stops at nine tenths of the delay, while the pool must still be empty. The next wait allows
    // three tenths more, so the filling has to begin near the delay itself.
    driver->run(IGUIM_Casino::poolFillDelay * 0.9);
    EXPECT_EQ(chips->size(), 0);
    ASSERT_TRUE(driver->runUntil([chips] { return chips->size() > 0; }, IGUIM_Casino::poolFillDelay * 0.3))
        << "the pools fill once the entrance is over";
    // Checked as soon as the first chips exist; a pool filled in one go would already have its
    // full size here.
    EXPECT_LT(chips->size(), IGUIM_Casino::chipPoolSize) << "a few objects a frame";
    ASSERT_TRUE(driver->runUntil([chips] { return chips->size() == IGUIM_Casino::chipPoolSize; }, Seconds(2)));
}

TEST_F(DealerTableTest, TheOldTablesSeatNobodyAndAListWithoutThePlayerChangesNothing)
{
    open(20);
    IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat), user(101, 0), user(ownId, 3)});
    for (int view = 0; view < 7; ++view)
        EXPECT_FALSE(filled(view)) << view;
    // Though no seat is filled in this lobby, the player's own record still takes its seat order
    // from the list.
    EXPECT_EQ(ZODIR::me->seatOrder, 3);

    const std::shared_ptr<UserData> before = ZODIR::me;
    IGUIM_Casino::SetUsers({user(101, 0)});
    // This compares pointers, so even an equal copy put in its place would fail.
    EXPECT_EQ(ZODIR::me, before);
}

TEST_F(DealerTableTest, TheChipsReadTheRoomBetByTheLevelsOfTheLobby)
{
    open(33);
    room(0, 1000);
    // The levels 1, 20, 100 and 1000 times the bet of 500 give 500, 10,000, 50,000 and 500,000.
    // Taken from the 1000 that was sent, each chip would read double.
    EXPECT_EQ(chipTexts(), (QStringList{"500", "10K", "50K", "500K"})) << "the bet is taken as 500";
    EXPECT_EQ(table->roomData->bet, 500);
    EXPECT_EQ(table->currentBet, 500);
    EXPECT_EQ(IGUIM_Casino::betLevels, (std::array<qint32, 4>{1, 20, 100, 1000}));
}

TEST_F(DealerTableTest, AChipChosenBetsItsLevelAndTheDealerSendsNoBet)
{
    open(29);
    IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat), user(ownId, UserData::standing)});
    room(2, 2000);
    EXPECT_EQ(chipTexts(), (QStringList{"2.000", "10K", "20K", "40K"}));
    // room() fills stateNew and does not touch state, so the 2 read here must come from stateNew.
    EXPECT_EQ(table->roomData->state, 2) << "the new numbering's state is the one read";
    table->CASINO_betSelect(3);
    // Chips are chosen by number from 1 but kept by index from 0: chip 3 is index 2, worth 10 *
    // 2000 = 20000, the 20K on its face.
    EXPECT_EQ(table->currentBet, 20000);
    EXPECT_EQ(table->indexChip, 2);

    qsizetype sent = link.frames.size();
    table->CASINO_potBtn_Click(3);
    EXPECT_EQ(link.frames.size(), sent + 1);
    // Written straight into the player's record, which makes him the dealer without a new user
    // list. The frame count is then read afresh, because the bet above has added one.
    ZODIR::me->seatOrder = UserData::dealerSeat;
    sent = link.frames.size();
    table->CASINO_potBtn_Click(3);
    EXPECT_EQ(link.frames.size(), sent) << "the dealer does not bet";
}

TEST_F(DealerTableTest, TheButtonsFollowTheStateAndWhoDeals)
{
    open(29);
    LogCapture log;
    IGUIM_Casino::SetUIWithEachOwnerRule();
    EXPECT_EQ(log.count("SetUIWithEachOwnerRule: roomData is null"), 1) << "no room yet: only a line";

    IGUIM_Casino::SetUsers({user(ownId, UserData::standing), user(101, 0)});
    // The test calls SetUIWithEachOwnerRule after each change of users or room and before it reads
    // the buttons; keep that order when adding a step.
    room(0);
    IGUIM_Casino::SetUIWithEachOwnerRule();
    QQuickItem* chips = find<QQuickItem>(QStringLiteral("chips"));
    EXPECT_TRUE(shown("CASINO_lamcai_btn")) << "nobody deals: he may";
    EXPECT_TRUE(shown("CASINO_seat_btn"));
    EXPECT_FALSE(shown("CASINO_huycuoc_btn"));
    EXPECT_TRUE(chips->isVisible());
    EXPECT_FALSE(table->CASINO_seatToggle->isOn()) << "he stands";

    IGUIM_Casino::SetUsers({user(ownId, UserData::standing), user(dealerId, UserData::dealerSeat)});
    IGUIM_Casino::SetUIWithEachOwnerRule();
    EXPECT_FALSE(shown("CASINO_lamcai_btn")) << "the house deals";

    room(2);
    IGUIM_Casino::SetUIWithEachOwnerRule();
    EXPECT_TRUE(shown("CASINO_huycuoc_btn"));
    EXPECT_FALSE(shown("CASINO_seat_btn"));

    // A state outside the table leaves everything as it is.
    room(7);
    IGUIM_Casino::SetUIWithEachOwnerRule();
    EXPECT_TRUE(shown("CASINO_huycuoc_btn"));

    // He deals: the own bets hide, and at STOP_SET_BET he takes all or sells any of the six pots.
    IGUIM_Casino::SetUsers({user(ownId, UserData::dealerSeat)});
    room(0);
    IGUIM_Casino::SetUIWithEachOwnerRule();
    EXPECT_TRUE(shown("CASINO_bo_btn"));
    EXPECT_FALSE(shown("CASINO_seat_btn"));
    EXPECT_FALSE(chips->isVisible());
    EXPECT_FALSE(table->BAUCUA_pots[0]->txtOwnerBet->isVisible());
    room(3);
    IGUIM_Casino::SetUIWithEachOwnerRule();
    EXPECT_TRUE(shown("CASINO_cancua_btn"));
    for (UIToggle* toggle : table->BAUCUA_sellBuyPotsToggle->toggles) {
        EXPECT_TRUE(toggle->parentItem()->isVisible());
        EXPECT_FALSE(toggle->toggle->isOn());
    }
}

TEST_F(DealerTableTest, PotsShowTheirTotalsLuckAndWins)
{
    open(29);
    IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat), user(ownId, 1)});
    UserData own = user(ownId, 1);
    own.properties.pot_bet_3 = 10000;
    // The board has six pots, so the entry for pot 9 has no place and must be passed over. The
    // player's own bets come from the second argument: pot_bet_3 shows at index 2, and a pot he
    // has not bet on reads 0.
    IGUIM_Casino::SetRoomBet({{1, 1499}, {3, 25000}, {9, 1}}, own);
    EXPECT_EQ(total(1), "1.499");
    EXPECT_EQ(total(3), "25.000");
    EXPECT_EQ(table->BAUCUA_pots[2]->txtOwnerBet->text(), "10.000");
    EXPECT_EQ(table->BAUCUA_pots[0]->txtOwnerBet->text(), "0");

    IGUIM_Casino::SetLucky(0, 2, false);
    EXPECT_TRUE(table->BAUCUA_pots[0]->txtLucky->isVisible()) << "the lucky pot counts from 0";
    EXPECT_EQ(table->BAUCUA_pots[0]->txtLucky->text(), "x2");
    IGUIM_Casino::SetResult({1});
    EXPECT_TRUE(table->BAUCUA_pots[0]->winEfx->isVisible()) << "results count from 1";
    EXPECT_FALSE(table->BAUCUA_pots[1]->winEfx->isVisible());

    // Puts two chips out so that the clearing has something to return. The idle count below is
    // read without running the clock, so the chips must be back in the pool at once, with no
    // flight.
    bet(ownId, 2, 2);
    IGUIM_Casino::SetRoomBet({}, std::nullopt);
    EXPECT_EQ(total(1), "0") << "an empty pot list clears the board";
    EXPECT_TRUE(table->allChipsOnBoard.isEmpty());
    EXPECT_EQ(table->chipPool()->idleCount(), IGUIM_Casino::chipPoolSize);
}

TEST_F(DealerTableTest, ALuckyRunLandsOnItsPotButNeverOnABoardClearedBeforeIt)
{
    open(20);
    const auto shown = [this] {
        QList<bool> lucky;
        for (const PotInfo* pot : table->BAUCUA_pots)
            lucky << pot->txtLucky->isVisible();
        return lucky;
    };
    const QList<bool> none(table->BAUCUA_pots.size(), false);
    QList<bool> landed = none;
    landed[3] = true;
    IGUIM_Casino::SetLucky(3, 2, true);
    // Shows that 4 s is enough for a run to land, which gives the same wait after the reset below
    // its meaning: a run still alive would have lit its pot by then.
    run(4s);
    EXPECT_EQ(shown(), landed) << "the run ends on the server's pot";

    table->ResetBoard();
    ASSERT_EQ(shown(), none);
    IGUIM_Casino::SetLucky(3, 2, true);
    run(1s);
    table->ResetBoard();
    run(4s);
    EXPECT_EQ(shown(), none) << "the match's reset ends its run";
}

TEST_F(DealerTableTest, ChipsGoHomeOneAfterAnotherWithinTwoSeconds)
{
    open(29);
    IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat), user(101, 0), user(ownId, UserData::standing)});
    // Five chips leave 0.2 s apart and are away within a second. Forty at that pace would need 8
    // s, so the gap shrinks to 2 / 40 = 0.05 s.
    const struct {
        int count;
        double apart;
    } cases[] = {{5, 0.2}, {40, 0.05}};
    for (const auto& c : cases) {
        bet(101, 2, c.count);
        const QList<ChipSprite*> chips = chipsOn(2);
        ASSERT_EQ(chips.size(), c.count);
        const QPointF landed = at(chips[1]), third = at(chips[2]);
        IGUIM_Casino::TakeChipToUser(true, {2});
        EXPECT_TRUE(table->allChipsOnBoard.isEmpty());
        // The two samples fall at 0.7 and 1.3 gaps. With five chips that is 0.14 s and 0.26 s, on
        // either side of the second chip's start at 0.2 s and before the third's at 0.4 s.
        run(Seconds(c.apart * 0.7));
        EXPECT_EQ(at(chips[1]), landed) << c.count << " chips: the second waits its turn";
        run(Seconds(c.apart * 0.6));
        EXPECT_NE(at(chips[1]), landed) << c.count << " chips: then leaves";
        EXPECT_EQ(at(chips[2]), third) << c.count << " chips: the third still waits";
        // The last of forty chips leaves at 39 * 0.05 = 1.95 s and flies for half a second, so it
        // is home at about 2.45 s. The full pool is also what the next case starts from.
        run(2.6s);
        EXPECT_EQ(table->chipPool()->idleCount(), IGUIM_Casino::chipPoolSize) << "all home within two and a half seconds";
    }
}

TEST_F(DealerTableTest, TheDealerTakesTheLosingPotsAndPaysTheWinningOnesChipForChip)
{
    open(29);
    IGUIM_Casino::SetUsers({user(dealerId, UserData::dealerSeat), user(101, 0), user(ownId, 1)});
    bet(101, 1, 2);
    bet(ownId, 2, 3);
    IGUIM_Casino::SetResult({1});
    // The list names the winning pots, not those to empty: pot 2 loses its three chips and pot 1
    // keeps its two.
    IGUIM_Casino::TakeChipToHost({1});
    EXPECT_EQ(table->allChipsOnBoard.size(), 2) << "the winning pot keeps its chips";
    EXPECT_TRUE(table->BAUCUA_pots[0]->winEfx->isVisible());
    run(0.6s);
    EXPECT_EQ(table->chipPool()->idleCount(), IGUIM_Casino::chipPoolSize - 2) << "the losing pot's chips went back";

    bet(101, 3, 2);
    bet(ownId, 3, 1);
    // The copies count as on the board at once, so their owners are read without running the
    // clock. The two chips still on pot 1 do not matter, as chipsOn picks by pot.
    IGUIM_Casino::AddChipFromHost(3);
    QList<qint32> owners;
    for (const ChipSprite* chip : chipsOn(3))
        owners << chip->userId;
    EXPECT_EQ(owners, (QList<qint32>{101, 101, ownId, 101, 101, ownId})) << "each new chip is owned as the one it copies";
    LogCapture log;
    IGUIM_Casino::AddChipFromHost(7);
    EXPECT_EQ(log.count("AddChipFromHost pot + 7 is not exist!"), 1);
}

// Needs no scene or engine: two bare items stand in for the pictures, and their own visible flags
// are read.
TEST(DealerPictures, AnIndexWithoutAPictureChangesNothing)
{
    DealerSprite sprite;
    QQuickItem a, b;
    sprite._listSprite = {&a, &b};
    sprite.setDealerIndex(1);
    EXPECT_EQ((QList<bool>{a.isVisible(), b.isVisible()}), (QList<bool>{false, true}));
    // One index below the range and one just past it. The second item, chosen before, must still
    // be the one showing after both calls.
    sprite.setDealerIndex(-1);
    sprite.setDealerIndex(2);
    EXPECT_EQ((QList<bool>{a.isVisible(), b.isVisible()}), (QList<bool>{false, true}));
}

TEST_F(DealerTableTest, TheClosedPlayersPanelAsksNothing)
{
    // Connects without opening a table, because the panel needs just the client; the fixture's
    // table pointer stays null in this test.
    connect();
    load("import QtQuick\nimport Halvex.Engine\nimport Halvex.Ui\nimport Halvex.Social\nItem {\n"
         "  UIAnimation { id: panel; visible: false\n"
         "    Item { id: column }\n"
         "    UIListView { id: rows; content: column; detailView: Component { Item {} } }\n"
         "    PlayersInRoomListView { id: list; uiListView: rows } }\n"
         "  PopUpPlayersInRoom { objectName: 'popup'; playersList: list; anim: panel }\n}");
    auto* popup = find<PopUpPlayersInRoom>(QStringLiteral("popup"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(ZODIR::popUpPlayersInRoom, popup) << "the shell holds it";
    // Read after the scene has loaded, so frames sent while connecting or loading do not count as
    // requests of the panel.
    const qsizetype sent = link.frames.size();
    popup->FillData();
    EXPECT_EQ(link.frames.size(), sent);
    // Visibility is what decides here: the same FillData call that sent nothing while the panel
    // was hidden now sends one request.
    popup->anim->setVisible(true);
    step();
    popup->FillData();
    EXPECT_EQ(link.frames.size(), sent + 1) << "shown, it asks for the room's players";
}
