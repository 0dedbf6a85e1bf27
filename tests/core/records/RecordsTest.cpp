#include "QtPrinters.h"
#include "records/TableRecords.h"
#include "records/Json.h"

#include <gtest/gtest.h>

TEST(Records, APlayerWithoutASeatOrderHoldsSeatZero)
{
    struct Case {
        const char* json;
        bool standing;
    } cases[] = {{R"({"id": 5})", true}, {R"({"seatOrder": -1})", false}, {R"({"seatOrder": -2})", true}};
    for (const auto& c : cases)
        EXPECT_EQ(Json::read<UserData>(QByteArray(c.json)).isStanding(), c.standing) << c.json;
}

TEST(Records, CopyDataIfEmptyFillsOnlyRealGaps)
{
    auto mine = Json::read<UserData>(QByteArray(R"({"displayName": "", "faceBookId": ""})"));
    const auto other =
        Json::read<UserData>(QByteArray(R"({"displayName": "Minh", "faceBookId": "88", "mobile": "0901", "avatar": "7"})"));
    mine.CopyDataIfEmpty(&other);
    EXPECT_EQ(mine.displayName, "Minh");
    EXPECT_EQ(mine.faceBookId, "");  // an empty text is present
    EXPECT_EQ(mine.mobile, "0901");
    EXPECT_EQ(mine.avatar, "7");
    mine.CopyDataIfEmpty(nullptr);
}

TEST(Records, InstantWinsOfMauBinhLeaveOutTheSetResults)
{
    EXPECT_FALSE(Json::read<Properties>(QByteArray(R"({"sap_lang": true, "binhlung": true})")).isMaubinh());
    EXPECT_TRUE(Json::read<Properties>(QByteArray(R"({"sau_doi": true})")).isMaubinh());
}

TEST(Records, ARealRoomPayloadDecodes)
{
    const QByteArray reply = R"({"intervalPlay": 12, "userId": 1001, "message": "Chào mừng",
        "room": {"id": 77, "bet": 5000, "stateNew": 2, "timeCountDownNew": 15, "type": {"x": 1},
                 "slots": [{"pot": 1, "bet": 3000000000}], "luckySlot": {"pot": 2, "rate": 5}, "name": "Bàn 7"},
        "users": [{"id": 1001, "displayName": "Minh", "gold": 12500000, "seatOrder": 0,
                   "properties": {"pot_bet_1": 2000, "suites": [{"card": 1, "face": 2, "suite": 1.5}]},
                   "extra": {"TuQuy": 1, "bestHand": [{"card": 14, "face": 3}]}}]})";
    const auto room = Json::read<Room>(reply);
    EXPECT_EQ(room.room.id, 77);
    EXPECT_EQ(room.room.stateNew, 2);
    ASSERT_EQ(room.room.potSlots.size(), 1);
    EXPECT_EQ(room.room.potSlots[0].bet, 3000000000);  // money beyond 32 bits
    EXPECT_EQ(room.room.luckySlot.rate, 5);
    ASSERT_EQ(room.users.size(), 1);
    EXPECT_EQ(room.users[0].properties.suites[0].suite, 1.5f);
    EXPECT_EQ(room.users[0].extra.bestHand[0], CardData(14, 3));
    EXPECT_TRUE(Json::write(room).contains(R"("slots":[{"pot":1,"bet":3000000000}])"));

    const auto turn = Json::read<TurnData>(QByteArray(R"({"userId": 3, "newTurn": true})"));
    EXPECT_TRUE(turn.pots.isEmpty());
    const auto vi = Json::read<CasinoVi>(QByteArray(R"({"face": [0, 1, 1, 0]})"));
    EXPECT_EQ(vi.face.size(), 4);
    EXPECT_TRUE(vi.faces.isEmpty());
}
