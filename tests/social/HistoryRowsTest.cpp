/*
 * Runs hand-made history entries through HistoryListView::rowOf and compares the complete row of
 * column texts with the expected one. The cases share one base entry, id 9 at 10:00, and change
 * just the fields that matter to their game, so a differing column points at those fields. After
 * the table come a lobby that yields no row at all and the headers of one lobby.
 */
#include "HistoryListView.h"
#include "FaceConverter.h"

#include <gtest/gtest.h>

TEST(HistoryRows, EachGamesPlayReadsInItsOwnColumns)
{
    // The filler runs last, so a case can override the shared id and time as well as add its own
    // fields.
    const auto entry = [](auto fill) {
        HistoryBase e;
        e.id = 9;
        e.time = QStringLiteral("10:00");
        fill(e);
        return e;
    };
    const struct {
        const char* what;
        LobbyId lobby;
        HistoryBase entry;
        QStringList row;
    } cases[] = {
        {"a lottery bet of no kind is Đề", LobbyId::LOTTERY_GAMES, entry([](HistoryBase& e) { e.type = 0; e.value = 5000; }),
         {"3", "", "Đề", "", "5.000", "0"}},
        {"kind 9 is Đề too", LobbyId::LOTTERY_GAMES, entry([](HistoryBase& e) { e.type = 9; e.numbers = "12"; }),
         {"3", "", "Đề", "12", "0", "0"}},
        {"kind 4", LobbyId::LOTTERY_GAMES, entry([](HistoryBase& e) { e.type = 4; }), {"3", "", "Xiên 4", "", "0", "0"}},
        {"a match with a refund", LobbyId::MINI_TAIXIU,
         entry([](HistoryBase& e) { e.payback = 1; e.win = 5000; e.betMax = 20000; }),
         {"9", "10:00", "20.000", "0", "5.000", "Hoàn trả 5.000"}},
        {"a lost match", LobbyId::MINI_TAIXIU, entry([](HistoryBase& e) { e.win = -2000; }),
         {"9", "10:00", "0", "0", "-2.000", "Thua"}},
        {"no side taken at Trên Dưới", LobbyId::MINI_CAOTHAP, entry([](HistoryBase& e) { e.isHigh = 2; e.turn = 3; }),
         {"9", "10:00", "0", "3 - " + FaceConverter::ToString(CardData()), "", "0"}},
        {"a slot spin of its own kind", LobbyId::SLOT4, entry([](HistoryBase& e) { e.code = 7; e.desc = "Thưởng"; }),
         {"9", "10:00", "0", "0", "0", "Thưởng"}},
        {"a mini poker draw", LobbyId::MINI_POKER, entry([](HistoryBase& e) { e.bet = 100; }),
         {"9", "10:00", " ", "100", "0", "Hòa"}},
    };
    for (const auto& c : cases) {
        // The closing 3 turns up as the first column of the lottery rows, where the other games
        // print the entry's id 9. The ASSERT that follows keeps an empty optional from being
        // dereferenced.
        const std::optional<QStringList> row = HistoryListView::rowOf(c.entry, c.lobby, nullptr, 3);
        ASSERT_TRUE(row) << c.what;
        EXPECT_EQ(*row, c.row) << c.what;
    }
    EXPECT_FALSE(HistoryListView::rowOf(entry([](HistoryBase&) {}), LobbyId::MINI_POKER2)) << "no columns of its own";
    // mid(2) drops the first two headers; the four left stand over columns three to six of the
    // match rows above.
    EXPECT_EQ(HistoryRows::headers(LobbyId::MINI_TAIXIU)->mid(2),
              (QStringList{"Tài", "Xỉu", "Nhận", "Mô tả"}));
}
