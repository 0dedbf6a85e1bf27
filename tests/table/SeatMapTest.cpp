/*
 * Checks two pure lookups of IGUIM without a scene: which view another player gets from the two
 * seat orders, and which game and panel kind a lobby stands for.
 */
#include "IGUIM.h"

#include <gtest/gtest.h>

namespace {
// One call of seatView with the view expected from it.
struct SeatCase {
    qint32 own;
    qint32 other;
    LobbyId lobby;
    int view;  // -1: no seat, the table is left
};

// Views: 0 across the table, 1 and 2 the sides.
constexpr SeatCase seatCases[] = {
    {2, 0, LobbyId::TLMNDL, 0}, {2, 1, LobbyId::TLMNDL, 1},       {2, 3, LobbyId::TLMNDL, 2},
    {0, 1, LobbyId::TLMNDL, 2}, {0, 2, LobbyId::TLMNDL, 0},       {0, 3, LobbyId::TLMNDL, 1},
    {0, 2, LobbyId::PHOM_SOLO, 0},                                 // Phỏm for two faces across
    {0, 3, LobbyId::TLMNDL_SOLO, 0}, {1, -1, LobbyId::TLMNDL_SOLO, 0},  // for two, the other is across whatever his order
    {0, -1, LobbyId::TLMNDL, -1},    {0, 4, LobbyId::TLMNDL, -1},       {1, 1, LobbyId::TLMNDL, -1},
    {4, 0, LobbyId::TLMNDL, -1},     {-1, 0, LobbyId::TLMNDL_SOLO, -1},
};
}  // namespace

// At four-seat lobbies the view follows (other - own) modulo 4: 1 gives view 2, 2 gives 0 and 3
// gives 1. With own 2 and other 1 the difference is -1, so 3, and the view is 1. An order outside
// 0 to 3, or one equal to the player's own, gives -1. A two-player lobby accepts even -1 for the
// other, but not for the player himself.
TEST(SeatMap, EachOtherSitsByHisPlaceRoundTheTableAndAnOrderOffTheTableHasNoSeat)
{
    for (const SeatCase& c : seatCases)
        EXPECT_EQ(IGUIM::seatView(c.own, c.other, c.lobby), c.view)
            << "own " << c.own << ", other " << c.other << ", lobby " << static_cast<int>(c.lobby);
}

TEST(SeatMap, TheGameIsTheLobbysNameWithoutItsModeAndChipGamesPlayAsCasino)
{
    EXPECT_EQ(IGUIM::gameName(QStringLiteral("TLMNDL_SOLO")), "TLMNDL");
    EXPECT_EQ(IGUIM::gameName(QStringLiteral("BACAY_GA")), "BACAY");
    EXPECT_EQ(IGUIM::gameName(QStringLiteral("MAUBINH")), "MAUBINH");
    // BACAY_GA is listed beside BACAY because the mode must not change the kind of game.
    for (const LobbyId casino : {LobbyId::BACAY, LobbyId::LIENG, LobbyId::BACAY_GA, LobbyId::XIDACH, LobbyId::POKER})
        EXPECT_TRUE(IGUIM::isCasinoLobby(casino)) << static_cast<int>(casino);
    for (const LobbyId card : {LobbyId::TLMNDL, LobbyId::PHOM_SOLO, LobbyId::SAM, LobbyId::MAUBINH, LobbyId::TLMNDL_SOLO})
        EXPECT_FALSE(IGUIM::isCasinoLobby(card)) << static_cast<int>(card);
}
