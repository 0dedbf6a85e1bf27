/*
 * Checks what the slot screen sends and which balance it shows, without loading a scene. SetUp
 * puts a player and a room into the static state that the screen reads, and the frames caught by
 * the fixture's link show what went out. A spin depends on the chosen lines, the trial and free
 * settings and isSpining, so the tests set these before calling Spin().
 */
#include "../../net/dispatch/DispatchFixture.h"
#include "ZODIR.h"
#include "mini/slot/UISlot.h"

namespace {
/// The slot screen with no scene: what it sends, and the balance it shows, for each way of spinning.
class UISlotTest : public DispatchFixture {
protected:
    UISlot slot;
    Label balance;

    void SetUp() override
    {
        auto me = std::make_shared<UserData>();
        me->gold = 100'000;
        ZODIR::me = me;
        auto room = std::make_shared<Room>();
        room->room.id = 18001;
        room->room.bet = 100;
        PlaceState::currentRoom = room;
        slot.moneyLabel = &balance;
        // With every line chosen a spin costs 20 lines at 100, or 2.000, which is where the 98.000
        // shown after a paid spin comes from.
        slot.Select_Tat();
    }
    void TearDown() override
    {
        ZODIR::me.reset();
        ZODIR::listRoomSlot.clear();
    }
    QList<int> sentCodes()
    {
        QList<int> codes;
        for (const QByteArray& frame : link.frames)
            codes << wireCode(frame);
        return codes;
    }
};
}  // namespace

TEST_F(UISlotTest, PresetsChooseTheirLines)
{
    const struct {
        void (UISlot::*preset)();
        QList<qint32> first;
        int count;
    } cases[] = {{&UISlot::Select_Tat, {1, 2, 3}, 20}, {&UISlot::Select_Le, {1, 3, 5}, 10},
                 {&UISlot::Select_Chan, {2, 4, 6}, 10}, {&UISlot::Select_Bo, {}, 0}};
    for (const auto& c : cases) {
        (slot.*c.preset)();
        // mid() on an empty list gives an empty list, so the preset without lines passes through
        // the same check.
        EXPECT_EQ(slot.listLineSelected.mid(0, 3), c.first);
        EXPECT_EQ(slot.totalLine, c.count);
        EXPECT_EQ(slot.totalBet, c.count * 100);
    }
}

TEST_F(UISlotTest, EachSpinSendsItsDealAndShowsWhatItTakes)
{
    const struct {
        const char* what;
        bool trial;
        qint32 free;
        const char* deal;
        const char* shown;
    } cases[] = {
        {"a paid spin takes the total at once", false, 0, "\"deal\":1", "98.000"},
        {"a trial moves nothing", true, 0, "\"deal\":0", "100.000"},
        {"a free spin takes nothing", false, 2, "\"deal\":1", "100.000"},
    };
    for (const auto& c : cases) {
        // The checks below expect exactly one frame, so each case has to start with none left from
        // the case before.
        renew();
        slot.isSpining = false;
        slot.freeValue = c.free;
        slot.setTrial(c.trial);
        slot.Spin();
        ASSERT_EQ(sentCodes(), QList<int>{28}) << c.what;
        EXPECT_TRUE(lastText().contains(c.deal)) << c.what << lastText().constData();
        EXPECT_EQ(balance.text(), QString::fromLatin1(c.shown)) << c.what;
        // A second tap while the spin is asked for sends nothing.
        slot.Spin();
        EXPECT_EQ(link.frames.size(), 1) << c.what;
        // Refused, the screen is free again and shows the true balance.
        slot.OnSpinRefused();
        EXPECT_FALSE(slot.isSpining) << c.what;
        EXPECT_EQ(balance.text(), QStringLiteral("100.000")) << c.what;
    }
}

TEST_F(UISlotTest, WithoutALineNothingIsSent)
{
    // No line means a total bet of 0; isSpining must stay false as well, or the screen would
    // ignore later taps.
    slot.Select_Bo();
    slot.Spin();
    EXPECT_TRUE(link.frames.isEmpty());
    EXPECT_FALSE(slot.isSpining);
}

TEST_F(UISlotTest, TheNextLevelGoesRoundTheRoomsAndFromAnUnknownBetToTheCheapest)
{
    ZODIR::listRoomSlot = {RoomSlot{.id = 1, .bet = 100}, RoomSlot{.id = 2, .bet = 1000}, RoomSlot{.id = 3, .bet = 10000}};
    // An index of -1 asks for the bet after the joined one: 100 leads to 1000, 10000 wraps to 100,
    // and 500, which no room has, also leads to 100. Any other index here picks a room by its
    // place in the list, and picking the room already joined sends nothing.
    const struct {
        qint64 joined;
        int index;
        qint64 next;
        bool leaves;
    } cases[] = {{100, -1, 1000, true}, {10000, -1, 100, true}, {500, -1, 100, true},
                 {1000, 2, 10000, true}, {1000, 1, 0, false}};
    for (const auto& c : cases) {
        renew();
        slot.betRoomValue = c.joined;
        // Cleared first, so that the 0 expected in the last case means ChangeBetRoom left it
        // alone.
        slot.nextBetRoomValue = 0;
        slot.ChangeBetRoom(c.index);
        EXPECT_EQ(slot.nextBetRoomValue, c.next) << c.joined << " " << c.index;
        EXPECT_EQ(!link.frames.isEmpty(), c.leaves) << c.joined << " " << c.index;
    }
}
