/*
 * Checks the SheddingEnd functions against the tables the two managers supply, without opening a
 * table or raising an event. A play goes to callFor with each game's calls and yields a word or
 * nothing. An end goes to shown with a style, a reason, a specialty and a seat, and yields the
 * words to float and whether coins rain. Both tests walk an array of cases, so a new rule is
 * covered by adding a row.
 */
#include "card/sam/SAM_GameManager.h"
#include "card/tienlen/TLMN_GameManager.h"

#include <gtest/gtest.h>

using SheddingEnd::Float;
using SheddingEnd::Place;

namespace {
QList<CardData> cards(std::initializer_list<std::pair<qint32, qint32>> list)
{
    QList<CardData> made;
    for (const auto& [rank, suit] : list)
        made << CardData(rank, suit);
    return made;
}
}  // namespace

TEST(SheddingEnd, EachGameCallsOnlyItsOwnCombinations)
{
    struct Case {
        QList<CardData> play;
        // An empty optional expects no call, which is not equal to a call with an empty text.
        std::optional<QString> tienLen, sam;
    };
    const Case cases[] = {
        {cards({{8, 0}, {8, 1}, {8, 2}, {8, 3}}), QStringLiteral("TỨ QUÝ"), QStringLiteral("chặt tứ quý")},
        {cards({{3, 0}, {3, 1}, {4, 0}, {4, 2}, {5, 1}, {5, 3}}), QStringLiteral("BA ĐÔI THÔNG"), std::nullopt},
        {cards({{3, 0}, {3, 1}, {4, 0}, {4, 2}, {5, 1}, {5, 3}, {6, 0}, {6, 1}}), QStringLiteral("BỐN ĐÔI THÔNG"), std::nullopt},
        {cards({{3, 0}, {4, 1}, {5, 2}}), std::nullopt, std::nullopt},
        {cards({{2, 3}}), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The size tells which row failed, as the plays hold 4, 6, 8, 3 and 1 cards; a further row
        // should keep its size distinct.
        EXPECT_EQ(SheddingEnd::callFor(TLMN_GameManager::tienLenCalls(), c.play), c.tienLen) << c.play.size();
        EXPECT_EQ(SheddingEnd::callFor(SAM_GameManager::samCalls(), c.play), c.sam) << c.play.size();
    }
}

TEST(SheddingEnd, BothEndsReadFromOneTable)
{
    const SheddingEnd::Style& tl = TLMN_GameManager::tienLenStyle();
    const SheddingEnd::Style& sam = SAM_GameManager::samStyle();
    struct Case {
        const char* what;
        const SheddingEnd::Style* style;
        qint32 reason, specialty;
        // The rows fill it in order: seated, the player's own seat, took part in the match, signed
        // change. {true, false, false, 500} is thus another's seat that sat the match out.
        SheddingEnd::Seat seat;
        // Compared as a list, so order and repeats count: the missed one-card call expects the
        // same float twice. The flag is true on a gain and false on a loss.
        QList<Float> floats;
        // A row that leaves this out expects no rain. The two that set it are own seats that also
        // float a word at the centre.
        bool rain = false;
    };
    const Case cases[] = {
        {"Tiến Lên's winner, money in lower case", &tl, 0, 0, {true, true, true, 26'000},
         {{"Thắng +26.000 Xu", Place::Cards, true}}},
        {"Tiến Lên's loser", &tl, 0, 0, {true, false, true, -13'000}, {{"Thua -13.000 Xu", Place::Cards, false}}},
        {"no change, no word", &tl, 0, 0, {true, true, true, 0}, {}},
        {"an onlooker's change goes under his avatar", &tl, 0, 0, {true, false, false, 500},
         {{"+500 Xu", Place::BelowAvatar, true}}},
        {"a hand won as dealt: the loser beside his cards", &tl, 2, 0, {true, false, true, -13'000},
         {{"Thua -13.000 Xu", Place::BesideCards, false}}},
        {"a hand won as dealt: the winner's amount under his avatar", &tl, 2, 0, {true, false, true, 39'000},
         {{"+39.000 Xu", Place::BelowAvatar, true}}},
        {"nobody unseated is shown", &tl, 0, 0, {false, false, true, 1000}, {}},
        {"Sâm's ordinary win keeps the money's case", &sam, 0, 0, {true, true, true, 9500},
         {{"Thắng +9.500 Xu", Place::Cards, true}}},
        {"Sâm shows nothing at specialty 0 with a reason", &sam, 2, 0, {true, true, true, 9500}, {}},
        {"Sâm's declarer out untouched, his own", &sam, 0, 3, {true, true, true, 57'000},
         {{"Thắng sâm +57.000 Xu", Place::Cards, true}, {"Thắng sâm +57.000 Xu", Place::Centre, true}}, true},
        {"Sâm's declarer out, another's", &sam, 0, 3, {true, false, true, 57'000},
         {{"Thắng sâm +57.000 Xu", Place::Cards, true}}},
        {"Sâm's losers to a declarer", &sam, 0, 3, {true, false, true, -20'000}, {{"thua -20.000 Xu", Place::Cards, false}}},
        {"Sâm's beaten declarer", &sam, 0, 2, {true, true, true, -60'000}, {{"phạt sâm -60.000 Xu", Place::Cards, false}}},
        {"Sâm's own gain off a beaten declarer", &sam, 0, 2, {true, true, true, 19'000},
         {{"Thắng +19.000 Xu", Place::Cards, true}, {"phạt sâm +19.000 Xu", Place::Centre, true}}, true},
        {"Sâm's own fine for a missed one-card call, twice", &sam, 0, 4, {true, true, true, -1000},
         {{"Phạt báo -1.000 Xu", Place::Cards, false}, {"Phạt báo -1.000 Xu", Place::Cards, false}}},
        {"Sâm's caught 2", &sam, 0, 5, {true, false, true, -1000}, {{"Thối 2 -1.000 Xu", Place::Cards, false}}},
        {"Sâm's specialty 1 shows nothing", &sam, 0, 1, {true, true, true, 1000}, {}},
        {"Sâm shows an onlooker nothing", &sam, 0, 0, {true, false, false, 1000}, {}},
    };
    for (const Case& c : cases) {
        // The unit passed here ends each text: 26'000 becomes +26.000 Xu, signed and grouped by
        // dots.
        const SheddingEnd::Shown shown =
            SheddingEnd::shown(*c.style, c.reason, c.specialty, c.seat, QStringLiteral("Xu"));
        EXPECT_EQ(shown.floats, c.floats) << c.what;
        EXPECT_EQ(shown.coinRain, c.rain) << c.what;
    }
    // The limit belongs to the style: the same 1 stops Tiến Lên and lets Sâm go on.
    EXPECT_TRUE(SheddingEnd::stops(tl, 1));
    EXPECT_FALSE(SheddingEnd::stops(tl, 2));
    EXPECT_TRUE(SheddingEnd::stops(sam, 0));
    EXPECT_FALSE(SheddingEnd::stops(sam, 1));
}
