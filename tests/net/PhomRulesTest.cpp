/*
 * Checks the Phỏm rules as plain functions over card lists, with no portal or sockets. Most tests
 * walk a table of cases whose cards are rank_suit texts, turned into lists by cards() when the
 * test runs; a hand includes the cards taken, which are also listed apart. The last test joins the
 * functions into whole matches of bots, so that deal, take, draw, lay-down, attachment, discard
 * and placing work on each other's results.
 */
#include "PhomRules.h"
#include "PortalCards.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace {
using PhomRules::Place;
using PhomRules::Standing;

/// Melds written apart by "|": "5_3 6_3 7_3 | 9_0 9_1 9_2".
QList<QList<PortalCard>> suites(const QString& texts)
{
    QList<QList<PortalCard>> list;
    // Skipping empty parts turns an empty text into no melds at all instead of one empty meld; the
    // last row of laysCases depends on it.
    for (const QString& text : texts.split('|', Qt::SkipEmptyParts))
        list.append(cards(text));
    return list;
}

int sum(const QList<Place>& places)
{
    return std::accumulate(places.begin(), places.end(), 0, [](int total, const Place& p) { return total + p.bets; });
}

struct MeldCase {
    const char* cards;
    bool meld;
};
constexpr MeldCase meldCases[] = {
    {"7_0 7_1 7_2", true}, {"7_0 7_1 7_2 7_3", true}, {"7_0 7_1", false}, {"7_0 7_1 8_1", false},
    // Runs of one suit, in any order, the ace only below the 2.
    {"7_3 5_3 6_3", true}, {"5_3 6_3 7_3 8_3 9_3", true}, {"1_0 2_0 3_0", true}, {"12_0 13_0 1_0", false},
    {"13_0 1_0 2_0", false}, {"5_3 6_3 8_3", false}, {"5_3 6_2 7_3", false}, {"5_3 5_3 6_3 7_3", false},
};

struct TakeCase {
    const char* hand;
    const char* taken;
    const char* card;
    bool takes;
};
// In the last two rows 5_3 is tied to the run that holds the taken 7_3. So 5_2 finds only 5_0 and
// is refused, but with 5_1 in hand the set 5_0 5_1 5_2 stands without 5_3.
constexpr TakeCase takeCases[] = {
    {"7_0 7_1 2_2 9_3", "", "7_3", true},
    {"5_3 6_3 12_0", "", "7_3", true},
    {"5_3 6_3 12_0", "", "4_3", true},
    {"2_0 3_0 9_1", "", "1_0", true},
    {"12_0 13_0 9_1", "", "1_0", false},
    {"5_3 9_3 9_0", "", "7_3", false},
    // Earlier takes keep their melds, and no meld holds two.
    {"5_3 6_3 7_3", "7_3", "8_3", false},
    {"5_3 6_3 7_3 9_0 9_1", "7_3", "9_2", true},
    {"5_3 6_3 7_3 5_0", "7_3", "5_2", false},
    {"5_3 6_3 7_3 5_0 5_1", "7_3", "5_2", true},
};

struct LayCase {
    const char* hand;
    const char* taken;
    /// Points left after the best lay-down and after laying only the taken
    /// cards' melds; −1 when there is none.
    int left;
    int takenLeft;
};
// Points are the ranks added up, from ace 1 to king 13. In the jack rows the run 9 to 12 leaves 11
// + 11 = 22 and the set of jacks 9 + 10 + 12 = 31; once 11_1 is taken only the set can hold it, so
// 31 is the best. The rows with −1 have a take that fits no meld or is not in the hand.
constexpr LayCase layCases[] = {
    {"1_0 5_1 9_2", "", 15, 15},
    // The run of four would leave both sevens.
    {"4_0 5_0 6_0 7_0 7_1 7_2", "", 0, 36},
    {"5_3 6_3 7_3 7_0 7_1 7_2 13_1", "", 13, 52},
    // A taken jack holds the jacks together though the run would leave less.
    {"9_3 10_3 11_3 12_3 11_1 11_2", "", 22, 64},
    {"9_3 10_3 11_3 12_3 11_1 11_2", "11_1", 31, 31},
    {"5_3 6_3 7_3 9_0 9_1 9_2 13_1", "7_3", 13, 40},
    {"9_3 2_0", "9_3", -1, -1},
    {"9_3 2_0", "8_3", -1, -1},
};

struct LaysCase {
    const char* hand;
    const char* taken;
    const char* suites;
    bool stands;
};
// A lay-down fails if it leaves out a take's meld, uses a card twice or one not in hand, puts two
// takes in one meld, or is empty, even with nothing taken.
constexpr LaysCase laysCases[] = {
    {"5_3 6_3 7_3 9_0 9_1 9_2 13_1", "7_3", "5_3 6_3 7_3 | 9_0 9_1 9_2", true},
    {"5_3 6_3 7_3 9_0 9_1 9_2 13_1", "7_3", "9_0 9_1 9_2", false},
    {"5_3 6_3 7_3 9_0 9_1 9_2 13_1", "", "5_3 6_3 13_1", false},
    {"5_3 6_3 7_3 9_0 9_1 9_2 13_1", "", "9_0 9_1 9_3", false},
    {"5_3 6_3 7_3 7_0 7_1", "", "5_3 6_3 7_3 | 7_3 7_0 7_1", false},
    {"5_3 6_3 7_3 8_3", "7_3 8_3", "5_3 6_3 7_3 8_3", false},
    {"5_3 6_3 7_3", "", "", false},
};

struct WinCase {
    const char* hand;
    const char* taken;
    bool u;
};
// 4_3 to 9_3 can split into 4 5 6 and 7 8 9, with one take in each. When 5_3 and 6_3 are the takes
// no split parts them, as there is no 3_3 for a run ending in 5_3.
constexpr WinCase uCases[] = {
    {"1_0 2_0 3_0 7_0 7_1 7_2 10_3 11_3 12_3 13_3", "", true},
    {"1_0 2_0 3_0 7_0 7_1 7_2 10_3 11_3 12_3 9_1", "", false},
    {"4_3 5_3 6_3 7_3 8_3 9_3 1_0 1_1 1_2 1_3", "6_3 9_3", true},
    {"4_3 5_3 6_3 7_3 8_3 9_3 1_0 1_1 1_2 1_3", "5_3 6_3", false},
};
// Cards are related by equal rank or by lying at most two apart in one suit: 10_0 and 10_1 fail,
// and so do 1_0 and 3_0, which 2_0 would join, while 1_0 and 4_0 pass.
constexpr WinCase uKhanCases[] = {
    {"1_0 4_0 7_0 10_0 13_0 2_1 5_1 8_1 11_1", "", true},
    {"1_0 4_0 7_0 10_0 13_0 2_1 5_1 8_1 11_1 3_2", "", true},
    {"1_0 4_0 7_0 10_0 13_0 2_1 5_1 8_1 10_1", "", false},
    {"1_0 3_0 7_0 10_0 13_0 2_1 5_1 8_1 11_1", "", false},
};

struct AttachCase {
    const char* meld;
    const char* cards;
    bool attaches;
};
// Several cards are judged together, so 8_3 9_3 goes on 5_3 6_3 7_3 though 9_3 alone does not. An
// empty attachment fails, and so does a base that is not yet a meld.
constexpr AttachCase attachCases[] = {
    {"7_0 7_1 7_2", "7_3", true},       {"5_3 6_3 7_3", "8_3", true},       {"5_3 6_3 7_3", "4_3", true},
    {"2_3 3_3 4_3", "1_3", true},       {"5_3 6_3 7_3", "8_3 9_3", true},   {"11_0 12_0 13_0", "1_0", false},
    {"5_3 6_3 7_3", "9_3", false},      {"5_3 6_3 7_3", "8_2", false},      {"5_3 6_3 7_3", "7_3", false},
    {"7_0 7_1 7_2 7_3", "8_0", false},  {"5_3 6_3 7_3", "", false},         {"5_3 6_3", "7_3", false},
};

struct DiscardCase {
    const char* hand;
    const char* taken;
    const char* card;
    bool may;
};
// In the run of four 4_3 is spare, since 5_3 6_3 7_3 still holds the take; throwing 5_3 would
// leave only 6_3 7_3 beside it. A card not in the hand is refused.
constexpr DiscardCase discardCases[] = {
    {"5_3 6_3 7_3 9_0", "", "5_3", true},   {"5_3 6_3 7_3 9_0", "7_3", "9_0", true},
    {"5_3 6_3 7_3 9_0", "7_3", "7_3", false}, {"5_3 6_3 7_3 9_0", "7_3", "5_3", false},
    {"4_3 5_3 6_3 7_3", "7_3", "4_3", true},  {"4_3 5_3 6_3 7_3", "7_3", "5_3", false},
    {"5_3 6_3 7_3 9_0", "", "9_1", false},
};

// Both lists go by seat. Order 0 is the first, −1 the last, and 1 or 2 those between; bets is what
// the seat wins or, below 0, pays.
struct PlacesCase {
    QList<Standing> players;
    QList<Place> places;
};
}  // namespace

TEST(PhomRules, MeldsAreSetsOrRunsOfOneSuitWithTheAceLow)
{
    for (const MeldCase& c : meldCases)
        EXPECT_EQ(PhomRules::isMeld(cards(c.cards)), c.meld) << c.cards;
}

TEST(PhomRules, ATakeMustCompleteAMeldWithTheTakersOwnCards)
{
    for (const TakeCase& c : takeCases)
        EXPECT_EQ(PhomRules::canTake(cards(c.hand), cards(c.taken), cards(c.card).first()), c.takes)
            << c.card << " to " << c.hand << " having taken " << c.taken;
}

TEST(PhomRules, TheBestLayDownLeavesTheFewestPointsAndHoldsEveryTakenCard)
{
    for (const LayCase& c : layCases) {
        const QList<PortalCard> hand = cards(c.hand), taken = cards(c.taken);
        // Each row runs twice, through bestLayDown for left and then through takenMelds for
        // takenLeft.
        for (const bool onlyTaken : {false, true}) {
            const auto lay = onlyTaken ? PhomRules::takenMelds(hand, taken) : PhomRules::bestLayDown(hand, taken);
            const int expected = onlyTaken ? c.takenLeft : c.left;
            ASSERT_EQ(lay.has_value(), expected >= 0) << c.hand << " taking " << c.taken;
            if (!lay)
                continue;
            EXPECT_EQ(PhomRules::points(lay->left), expected) << c.hand << " taking " << c.taken << " only " << onlyTaken;
            // What is laid and what is left are the hand again, and the lay-down is one a player may make.
            QList<PortalCard> all = lay->left;
            for (const QList<PortalCard>& meld : lay->melds)
                all.append(meld);
            EXPECT_EQ(all.size(), hand.size()) << c.hand;
            EXPECT_TRUE(PortalCard::distinct(all)) << c.hand;
            // laysDown refuses an empty list, so a lay-down without melds has to be let through
            // here.
            EXPECT_TRUE(lay->melds.isEmpty() || PhomRules::laysDown(hand, taken, lay->melds)) << c.hand;
        }
    }
}

TEST(PhomRules, ALayDownStandsOnlyAsMeldsOfHisOwnCardsThatHoldHisTakes)
{
    for (const LaysCase& c : laysCases)
        EXPECT_EQ(PhomRules::laysDown(cards(c.hand), cards(c.taken), suites(c.suites)), c.stands) << c.suites;
}

TEST(PhomRules, UIsEveryCardInMeldsAndUKhanNoTwoCardsRelated)
{
    for (const WinCase& c : uCases)
        EXPECT_EQ(PhomRules::isU(cards(c.hand), cards(c.taken)), c.u) << c.hand << " taking " << c.taken;
    for (const WinCase& c : uKhanCases)
        EXPECT_EQ(PhomRules::isUKhan(cards(c.hand)), c.u) << c.hand;
}

TEST(PhomRules, CardsAttachAsAFourOfTheRankOrALongerRun)
{
    for (const AttachCase& c : attachCases)
        EXPECT_EQ(PhomRules::attaches(cards(c.meld), cards(c.cards)), c.attaches) << c.cards << " on " << c.meld;
    const QList<QList<PortalCard>> laid = suites("5_3 6_3 7_3 | 9_0 9_1 9_2");
    EXPECT_TRUE(PhomRules::canAttach(cards("13_0 9_3"), laid));
    EXPECT_FALSE(PhomRules::canAttach(cards("13_0 8_2 4_0"), laid));
}

TEST(PhomRules, ADiscardNeverLeavesATakeWithoutItsMeld)
{
    for (const DiscardCase& c : discardCases)
        EXPECT_EQ(PhomRules::mayDiscard(cards(c.hand), cards(c.taken), cards(c.card).first()), c.may)
            << c.card << " from " << c.hand << " having taken " << c.taken;
}

TEST(PhomRules, TheDealGivesTenToTheOpenerAndNineToEachOtherInSeatOrder)
{
    const QList<PortalCard> deck = PortalCard::deck();
    // With four players and seat 2 opening, the seats get 9, 9, 10 and 9 cards, 37 in all, and the
    // rest is the pile.
    for (const auto& [players, opener] : {std::pair{4, 2}, std::pair{2, 0}, std::pair{3, 1}}) {
        const PhomRules::Deal dealt = PhomRules::deal(deck, players, opener);
        ASSERT_EQ(dealt.hands.size(), players);
        QList<PortalCard> again;
        for (int seat = 0; seat < players; ++seat) {
            EXPECT_EQ(dealt.hands[seat].size(), seat == opener ? 10 : 9) << players << " seat " << seat;
            again.append(dealt.hands[seat]);
        }
        again.append(dealt.pile);
        EXPECT_EQ(again, deck) << "hands by seat, then the pile, as the deck lies";
    }
}

TEST(PhomRules, PointsPlaceThePlayersAndEveryLoserPaysTheFirst)
{
    // In the first case 5 points win, and 12, 20 and 30 pay 1, 2 and 3, which makes 6. The last
    // pays 3 even when only two play. A loser who laid nothing pays 4 whatever his place, but if
    // nobody laid, the fewest points still win.
    const PlacesCase cases[] = {
        {{{12, true}, {5, true}, {30, true}, {20, true}}, {{1, -1}, {0, 6}, {-1, -3}, {2, -2}}},
        // Cháy comes after all who laid, however few its points, and pays 4.
        {{{12, true}, {5, true}, {3, false}, {20, true}}, {{1, -1}, {0, 7}, {-1, -4}, {2, -2}}},
        {{{40, true}, {20, false}, {10, false}}, {{0, 8}, {-1, -4}, {1, -4}}},
        // A tie goes to the earlier in turn; two players are the first and the last.
        {{{10, true}, {10, true}}, {{0, 3}, {-1, -3}}},
        {{{30, false}, {20, false}}, {{-1, -4}, {0, 4}}},
    };
    for (const PlacesCase& c : cases) {
        const QList<Place> places = PhomRules::byPoints(c.players);
        ASSERT_EQ(places.size(), c.places.size());
        for (qsizetype i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].order, c.places[i].order) << "seat " << i << " of " << places.size();
            EXPECT_EQ(places[i].bets, c.places[i].bets) << "seat " << i << " of " << places.size();
        }
        EXPECT_EQ(sum(places), 0);
    }
    const QList<Place> u = PhomRules::outright(4, 2);
    EXPECT_EQ(u[2].order, 0);
    EXPECT_EQ(u[2].bets, 15);
    for (const int loser : {0, 1, 3})
        EXPECT_EQ(u[loser].bets, -5);
    EXPECT_EQ(sum(u), 0);
}

TEST(PhomRules, BotsDiscardTheirHighestLooseCardAndAttachAllButTheLast)
{
    struct BotCase {
        const char* hand;
        const char* taken;
        const char* discard;
    };
    // Cards of the best lay-down are kept even when they are the highest: from the second hand 9_1
    // goes, not 13_0 out of its run.
    const BotCase discards[] = {
        {"5_3 6_3 7_3 13_0 12_1 2_2", "", "13_0"},
        {"11_0 12_0 13_0 9_1 3_2", "", "9_1"},
        // The run of four would leave the sevens; the best lay-down leaves only the 3.
        {"4_0 5_0 6_0 7_0 7_1 7_2 3_3", "", "3_3"},
        {"13_0 13_1 13_2 5_1", "13_2", "5_1"},
    };
    for (const BotCase& c : discards)
        EXPECT_EQ(PhomRules::botDiscard(cards(c.hand), cards(c.taken)), cards(c.discard).first()) << c.hand;

    // The 9 fits only once the 8 is on; the king fits nothing.
    const QList<PhomRules::Attachment> sent = PhomRules::botAttachments(cards("9_3 8_3 13_0"), suites("10_0 10_1 10_2 | 5_3 6_3 7_3"));
    ASSERT_EQ(sent.size(), 2);
    // meld is an index into the list passed in, here 1 for the run, and the attachments come in
    // the order in which they must be put down.
    EXPECT_EQ(sent[0].meld, 1);
    EXPECT_EQ(sent[0].card, cards("8_3").first());
    EXPECT_EQ(sent[1].meld, 1);
    EXPECT_EQ(sent[1].card, cards("9_3").first());
    EXPECT_EQ(PhomRules::botAttachments(cards("8_3 9_3"), suites("5_3 6_3 7_3")).size(), 1) << "one is kept to discard";
}

// Whole matches of bots by the rules alone: every take stays layable, every
// discard and lay-down and attachment is one the rules let stand, and the bets add up.
TEST(PhomRules, SeededBotMatchesKeepEveryMoveWithinTheRules)
{
    // One generator serves all the matches, so each deal depends on those before it. mt19937 gives
    // the same numbers everywhere, but std::shuffle may use them differently from one library to
    // another, so exact counts would not carry over.
    std::mt19937 dice(2026);
    int outrightWins = 0, takes = 0, attachments = 0;
    for (const int players : {4, 2})
        for (int match = 0; match < 200; ++match) {
            QList<PortalCard> deck = PortalCard::deck();
            std::shuffle(deck.begin(), deck.end(), dice);
            PhomRules::Deal dealt = PhomRules::deal(deck, players, 0);
            // taken lists what each seat took and still has in hand; discards is each seat's row,
            // whose last card is on offer to the next seat.
            QList<QList<PortalCard>> taken(players), discards(players);
            QList<QList<QList<PortalCard>>> laid(players);
            bool over = std::any_of(dealt.hands.begin(), dealt.hands.end(), PhomRules::isUKhan);
            for (int turn = 0; !over && turn < PhomRules::rounds * players; ++turn) {
                // turn runs on through all seats: with four players turn 6 is seat 2 (6 % 4) in
                // the second round (6 / 4 = 1, counted from 0).
                const int seat = turn % players;
                QList<PortalCard>& hand = dealt.hands[seat];
                if (turn > 0) {
                    // Adding players - 1 keeps the index from going below 0: seat 0 of four looks
                    // at seat 3. The row cannot be empty here, as the seat before has just ended
                    // its turn with a discard.
                    QList<PortalCard>& before = discards[(seat + players - 1) % players];
                    if (PhomRules::botTakes(hand, taken[seat], before.last())) {
                        ++takes;
                        // The card goes into taken before takeLast removes it from the row; the
                        // other way round, last() would give an older card or none.
                        taken[seat].append(before.last());
                        hand.append(before.takeLast());
                    } else {
                        ASSERT_FALSE(dealt.pile.isEmpty()) << "turn " << turn << " of " << players;
                        hand.append(dealt.pile.takeFirst());
                    }
                    if (PhomRules::isU(hand, taken[seat])) {
                        ++outrightWins;
                        over = true;
                        break;
                    }
                }
                if (turn / players == PhomRules::rounds - 1) {
                    const std::optional<PhomRules::LayDown> lay = PhomRules::bestLayDown(hand, taken[seat]);
                    ASSERT_TRUE(lay) << "every take can still be laid";
                    ASSERT_TRUE(lay->melds.isEmpty() || PhomRules::laysDown(hand, taken[seat], lay->melds));
                    laid[seat] = lay->melds;
                    hand = lay->left;
                    // The takes now lie in melds on the table. Kept in this list, they would be
                    // sought in a hand that no longer has them when the discard is chosen and
                    // checked.
                    taken[seat].clear();
                    QList<QList<PortalCard>> others;
                    // owners runs parallel to others and points into laid, so an index from
                    // botAttachments leads to the real meld. The pointers stay good because laid
                    // and its lists keep their length while in use; only the melds themselves
                    // grow.
                    QList<QList<PortalCard>*> owners;
                    for (int other = 0; other < players; ++other)
                        for (QList<PortalCard>& meld : laid[other])
                            if (other != seat) {
                                others.append(meld);
                                owners.append(&meld);
                            }
                    for (const PhomRules::Attachment& a : PhomRules::botAttachments(hand, others)) {
                        // Checked against the meld as it stands now, with earlier attachments on
                        // it: 9_3 fits 5_3 6_3 7_3 only after 8_3.
                        ASSERT_TRUE(PhomRules::attaches(*owners[a.meld], {a.card}));
                        owners[a.meld]->append(a.card);
                        hand.removeOne(a.card);
                        ++attachments;
                    }
                }
                ASSERT_FALSE(hand.isEmpty());
                const PortalCard discard = PhomRules::botDiscard(hand, taken[seat]);
                ASSERT_TRUE(PhomRules::mayDiscard(hand, taken[seat], discard)) << discard.text().toStdString();
                hand.removeOne(discard);
                discards[seat].append(discard);
            }
            if (over)
                continue;
            QList<Standing> standings;
            // What counts is the hand left after the last discard and whether the seat laid melds
            // of its own; attaching to others lowers the points but does not count as laying.
            for (int seat = 0; seat < players; ++seat)
                standings.append({PhomRules::points(dealt.hands[seat]), !laid[seat].isEmpty()});
            const QList<Place> places = PhomRules::byPoints(standings);
            EXPECT_EQ(sum(places), 0);
            EXPECT_EQ(std::count_if(places.begin(), places.end(), [](const Place& p) { return p.order == 0; }), 1);
            EXPECT_EQ(std::count_if(places.begin(), places.end(), [](const Place& p) { return p.order == -1; }), 1);
        }
    // The seed plays the rules' rarer paths too.
    EXPECT_GT(takes, 0);
    EXPECT_GT(attachments, 0);
    EXPECT_GT(outrightWins, 0);
}
