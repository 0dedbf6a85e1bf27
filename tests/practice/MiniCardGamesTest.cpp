/*
 * Tests two card games, a five-card poker spin (game 98) and a higher-or-lower guess (game 110),
 * first as pure rules and then through a portal. The wire tests subscribe to a stake level, fix
 * the coming cards with `fixPoker` or `fixDraws`, and then compare the answer, the pushed frames,
 * the balance and the level's fund. A subscription has to come before a play, and the cards have
 * to be fixed before the request that deals them. The last test leaves the cards to a seeded
 * generator and checks the books after many rounds.
 */
#include "RawClient.h"

#include "PortalDice.h"
#include "mini/MiniCardRules.h"

#include <QJsonArray>

namespace {
using MiniCardRules::Hand;

// Reads cards written as rank_face and separated by commas, where 1 is the ace and 11 to 13 are
// jack, queen and king. Each piece has to parse, because the result is dereferenced without a
// check.
QList<PortalCard> cards(const char* texts)
{
    QList<PortalCard> list;
    for (const QString& text : QString::fromLatin1(texts).split(QLatin1Char(',')))
        list << *MiniCardRules::fromText(text);
    return list;
}

class MiniCardGamesTest : public HostilePortalFixture {
protected:
    RawClient minh;

    void SetUp() override
    {
        HostilePortalFixture::SetUp();
        player(minh, "minh", 100'000);
    }
    std::optional<RawClient::Frame> ask(quint8 game, const QByteArray& json)
    {
        minh.send(game, json);
        return minh.await(false, game);
    }
    // The assertions in here leave only this helper, not the calling test, but they still mark the
    // test as failed.
    void subscribe(quint8 game, qint64 level)
    {
        const std::optional<RawClient::Frame> joined =
            ask(game, R"({"type":23,"chipType":1,"bet":)" + QByteArray::number(level) + "}");
        ASSERT_TRUE(joined);
        ASSERT_EQ(joined->result, 0);
    }
    // With `multiple` at 0 only the pending win rides on the guess; a larger one takes more from
    // the balance.
    std::optional<RawClient::Frame> guess(bool high, int multiple = 0)
    {
        return ask(110, R"({"type":202,"isHigh":)" + QByteArray(high ? "true" : "false") + R"(,"multiple":)"
                            + QByteArray::number(multiple) + "}");
    }
    // The level must be one that the game keeps a fund for, since the result is dereferenced
    // directly.
    qint64 fund(quint8 game, qint64 level) { return *portal.miniCards().fund(game, level); }
};
}  // namespace

TEST(MiniCardRulesTest, FiveCardsPayByTheirHandAndAPairOnlyFromTheJacks)
{
    // The rows sit on the borders between hands. A pair of tens pays nothing while jacks and aces
    // pay 2, and the ace closes a straight at either end. A suited run up to the king is still a
    // plain straight flush at 1000; only 10 to ace is the royal hand, which pays 0 by this table
    // because its prize is the fund.
    const struct {
        const char* cards;
        Hand hand;
        qint64 pays;
    } table[] = {{"1_1,1_3,12_2,12_4,7_2", Hand::TwoPairs, 4},
                 {"11_1,11_2,3_3,5_4,9_1", Hand::JacksOrBetter, 2},
                 {"1_1,1_2,3_3,5_4,9_1", Hand::JacksOrBetter, 2},
                 {"10_1,10_2,3_3,5_4,9_1", Hand::Nothing, 0},
                 {"4_1,4_2,4_3,5_4,9_1", Hand::Three, 8},
                 {"1_1,2_2,3_3,4_4,5_1", Hand::Straight, 15},
                 {"10_1,11_2,12_3,13_4,1_1", Hand::Straight, 15},
                 {"2_3,6_3,9_3,11_3,13_3", Hand::Flush, 20},
                 {"6_1,6_2,6_3,9_4,9_1", Hand::FullHouse, 50},
                 {"8_1,8_2,8_3,8_4,2_1", Hand::Four, 150},
                 {"1_2,2_2,3_2,4_2,5_2", Hand::StraightFlush, 1000},
                 {"9_4,10_4,11_4,12_4,13_4", Hand::StraightFlush, 1000},
                 {"10_4,11_4,12_4,13_4,1_4", Hand::Royal, 0}};
    for (const auto& row : table) {
        EXPECT_EQ(MiniCardRules::hand(cards(row.cards)), row.hand) << row.cards;
        EXPECT_EQ(MiniCardRules::pays(row.hand), row.pays) << row.cards;
    }
}

TEST(MiniCardRulesTest, AGuessPaysTwelveOverTheRanksThatWinItRoundedDown)
{
    // The ace is the top rank. From a 7, seven ranks are higher (8 to king, and the ace) and five
    // are lower, so 1,000 becomes 12,000 / 7 = 1,714 or 12,000 / 5 = 2,400. From a king only the
    // ace is higher, which gives 12,000. A side that no rank can win offers 0, as low does on a 2
    // and high on an ace.
    const struct {
        int rank;
        qint64 high, low;
    } table[] = {{7, 1714, 2400}, {2, 1000, 0}, {1, 0, 1000}, {13, 12000, 1090}, {8, 2000, 2000}};
    for (const auto& row : table) {
        const auto offer = MiniCardRules::offer(1000, row.rank);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->high, row.high) << row.rank;
        EXPECT_EQ(offer->low, row.low) << row.rank;
    }
    // Half the largest 64-bit value times 12 does not fit, so there is no offer at all instead of
    // a wrapped one.
    EXPECT_FALSE(MiniCardRules::offer(std::numeric_limits<qint64>::max() / 2, 7)) << "an offer that would wrap is none";
    EXPECT_FALSE(MiniCardRules::wins(7, 7, true)) << "a tie wins neither way";
    EXPECT_FALSE(MiniCardRules::wins(7, 7, false));
    // The card on the table is the first argument and the drawn card the second.
    EXPECT_TRUE(MiniCardRules::wins(13, 1, true)) << "the ace stands above the king";
    EXPECT_FALSE(MiniCardRules::fromText("7_0")) << "faces run 1 to 4";
}

TEST_F(MiniCardGamesTest, ASpinDealsTheFixedCardsPaysTheHandAndFeedsTheFund)
{
    subscribe(98, 100);
    const qint64 before = fund(98, 100);
    // Two pairs pay 4 times the stake of 100, so the balance goes 100,000 - 100 + 400 = 100,300.
    ASSERT_TRUE(portal.miniCards().fixPoker(cards("1_1,1_3,12_2,12_4,7_2")));
    const std::optional<RawClient::Frame> spun = ask(98, R"({"type":202})");
    ASSERT_TRUE(spun);
    ASSERT_EQ(spun->result, 0);
    EXPECT_EQ(spun->body.value("cards").toArray().size(), 5);
    EXPECT_EQ(spun->body.value("cards")[1].toObject().value("face").toInt(), 3);
    EXPECT_EQ(spun->body.value("winChips").toInteger(), 400);
    EXPECT_EQ(spun->body.value("chips").toInteger(), 100'300);
    EXPECT_EQ(gold("minh"), 100'300);
    // The spin adds 1 to the fund from its stake of 100.
    EXPECT_EQ(fund(98, 100), before + 1);
    const std::optional<RawClient::Frame> told = minh.await(true, 62);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->body.value("jackpot").toInteger(), before + 1);

    // The royal hand takes the fund, and the house seeds it again.
    ASSERT_TRUE(portal.miniCards().fixPoker(cards("10_4,11_4,12_4,13_4,1_4")));
    const std::optional<RawClient::Frame> royal = ask(98, R"({"type":202})");
    ASSERT_TRUE(royal);
    EXPECT_TRUE(royal->body.value("isWinJackpot").toBool());
    // The royal spin's own share goes in before the fund is paid out, so the win is `before` + 2:
    // one from each spin.
    EXPECT_EQ(royal->body.value("winChips").toInteger(), before + 2);
    // The new fund is exactly the seed, with nothing carried over from the spin that won it.
    EXPECT_EQ(fund(98, 100), 100 * MiniCardGames::pokerSeed);
    const std::optional<RawClient::Frame> wins = ask(98, R"({"type":221})");
    ASSERT_TRUE(wins);
    EXPECT_EQ(wins->body.value("history").toArray().size(), 1);
    EXPECT_EQ(wins->body.value("history")[0].toObject().value("displayName").toString(), "minh");
    const std::optional<RawClient::Frame> mine = ask(98, R"({"type":222})");
    ASSERT_TRUE(mine);
    const QJsonArray lines = mine->body.value("history").toArray();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].toObject().value("add").toInteger(), 400) << "newest first";
    // The history keeps the net result, 400 won less the 100 staked.
    EXPECT_EQ(lines[1].toObject().value("total").toInteger(), 300);
    expectBookWhole();
}

TEST_F(MiniCardGamesTest, AStartTakesTheStakeAndARightGuessGrowsThePendingWinToItsOffer)
{
    subscribe(110, 1000);
    // These cards go to the start, the first guess and the second guess in turn. The two refused
    // requests below draw none of them, as the 7 is still there for the start.
    ASSERT_TRUE(portal.miniCards().fixDraws(cards("7_1,9_2,9_3")));
    EXPECT_EQ(ask(110, R"({"type":202,"isHigh":true})")->result, MiniCardGames::notNow) << "a guess with no game";
    EXPECT_EQ(ask(110, R"({"type":233})")->result, MiniCardGames::notNow) << "a collect with no game";
    const std::optional<RawClient::Frame> started = ask(110, R"({"type":202,"isNew":true})");
    ASSERT_TRUE(started);
    ASSERT_EQ(started->result, 0);
    EXPECT_EQ(started->body.value("high").toInteger(), 1714);
    EXPECT_EQ(started->body.value("low").toInteger(), 2400);
    // The stake itself is the first pending win, so collecting without a guess returns it.
    EXPECT_EQ(started->body.value("winChips").toInteger(), 1000);
    EXPECT_EQ(started->body.value("timeCountDown").toInt(), 120);
    EXPECT_EQ(gold("minh"), 99'000);
    EXPECT_EQ(ask(110, R"({"type":202,"isNew":true})")->result, MiniCardGames::notNow) << "a start mid-game";

    // The 9 beats the 7, and the pending win becomes the 1,714 offered for high.
    const std::optional<RawClient::Frame> higher = guess(true);
    ASSERT_TRUE(higher);
    EXPECT_EQ(higher->body.value("winChips").toInteger(), 1714);
    EXPECT_EQ(higher->body.value("cards")[0].toObject().value("card").toInt(), 9);

    // A lucky ×3 puts twice what rides in, and a tie loses it all.
    const std::optional<RawClient::Frame> tie = guess(true, 3);
    ASSERT_TRUE(tie);
    EXPECT_EQ(tie->body.value("winChips").toInteger(), 0);
    // With ×3, a further 2 × 1,714 = 3,428 leaves the balance before the card is drawn, and the
    // tie does not give it back: 99,000 - 3,428 = 95,572.
    EXPECT_EQ(gold("minh"), 99'000 - 2 * 1714);
    const std::optional<RawClient::Frame> end = minh.await(true, MiniCardGames::ended);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->body.value("winChips").toInteger(), 0);
    EXPECT_EQ(end->body.value("chips").toInteger(), 99'000 - 2 * 1714);
    EXPECT_FALSE(portal.miniCards().gameOf(minh.session));
    expectBookWhole();
}

TEST_F(MiniCardGamesTest, TheThirdAceWinsTheFundAndACollectPaysWhatRides)
{
    subscribe(110, 1000);
    const qint64 seeded = fund(110, 1000);
    // The start shows the first ace. Low wins with the 5 at an offer of 1,000 (all twelve other
    // ranks are below an ace), and high then wins with the second ace. The last card ties ace with
    // ace, which loses the guess but makes the third ace.
    ASSERT_TRUE(portal.miniCards().fixDraws(cards("1_1,5_2,1_3,1_4")));
    ASSERT_EQ(ask(110, R"({"type":202,"isNew":true})")->body.value("numA").toInt(), 1);
    ASSERT_EQ(guess(false)->body.value("winChips").toInteger(), 1000);
    ASSERT_EQ(guess(true)->body.value("numA").toInt(), 2);
    const std::optional<RawClient::Frame> third = guess(false);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->body.value("numA").toInt(), 3);
    EXPECT_TRUE(third->body.value("isWinJackpot").toBool());
    const std::optional<RawClient::Frame> end = minh.await(true, MiniCardGames::ended);
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->body.value("isWinJackpot").toBool());
    // The 10 is this game's own share, put into the fund from its stake of 1,000 before the
    // payout.
    EXPECT_EQ(end->body.value("winChips").toInteger(), seeded + 10) << "the ace lost its guess, but the fund is his";
    EXPECT_EQ(fund(110, 1000), 1000 * MiniCardGames::highLowSeed);

    ASSERT_TRUE(portal.miniCards().fixDraws(cards("7_1")));
    ASSERT_EQ(ask(110, R"({"type":202,"isNew":true})")->result, 0);
    // This is read after the start has taken its stake, so the collect must raise it by exactly
    // that 1,000.
    const qint64 before = gold("minh");
    ASSERT_EQ(ask(110, R"({"type":233})")->result, 0);
    const std::optional<RawClient::Frame> paid = minh.await(true, MiniCardGames::ended);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->body.value("winChips").toInteger(), 1000);
    EXPECT_EQ(gold("minh"), before + 1000);
    expectBookWhole();
}

TEST_F(MiniCardGamesTest, LeavingOrLettingTheClockRunOutCollectsForHim)
{
    subscribe(110, 10000);
    ASSERT_TRUE(portal.miniCards().fixDraws(cards("7_1")));
    ASSERT_EQ(ask(110, R"({"type":202,"isNew":true})")->result, 0);
    // Type 24 unsubscribes. The game still open is settled first, and with no guess made that
    // returns the full 10,000.
    ASSERT_EQ(ask(110, R"({"type":24})")->result, 0);
    ASSERT_TRUE(minh.await(true, MiniCardGames::ended));
    EXPECT_EQ(gold("minh"), 100'000) << "an unsubscribe collects";

    // The countdown is told as 120, too long to sit through, so the pace is raised before the game
    // starts. No card is fixed here: with no guess made, the stake comes back whatever is dealt.
    portal.miniCards().setPace(1000);
    subscribe(110, 1000);
    ASSERT_EQ(ask(110, R"({"type":202,"isNew":true})")->result, 0);
    ASSERT_TRUE(minh.await(true, MiniCardGames::ended)) << "the countdown's end collects";
    EXPECT_EQ(gold("minh"), 100'000);
    expectBookWhole();
}

TEST_F(MiniCardGamesTest, ThreeHundredSeededPlaysOfEachLeaveTheBookWhole)
{
    // The seed makes the run repeatable, so a failing round comes up again at the same index.
    PortalDice::seed(55);
    // The 300 rounds stake at least 300 × 2,000 = 600,000, far more than the 100,000 the player
    // starts with.
    ASSERT_TRUE(portal.accounts().book(portal.accounts().find("minh")->id, 10'000'000, AccountBook::smsTopUp));
    subscribe(98, 1000);
    subscribe(110, 1000);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(ask(98, R"({"type":202})")->result, 0) << i;
        const std::optional<RawClient::Frame> drawn = ask(110, R"({"type":202,"isNew":true})");
        ASSERT_TRUE(drawn);
        ASSERT_EQ(drawn->result, 0) << i;
        // Taking the side with the larger offer never picks one that cannot win: an ace offers 0
        // for high and 1,000 for low, so low is guessed.
        const bool high = drawn->body.value("high").toInteger() >= drawn->body.value("low").toInteger();
        const std::optional<RawClient::Frame> guessed = guess(high, i % 3 == 0 ? 2 : 0);
        ASSERT_TRUE(guessed);
        // A lost guess or a won fund has already ended the game, and a collect would then be
        // refused.
        if (guessed->body.value("winChips").toInteger() > 0 && !guessed->body.value("isWinJackpot").toBool()) {
            ASSERT_EQ(ask(110, R"({"type":233})")->result, 0);
        }
        // Each round ends with one such frame, whichever way it went. Taking it here keeps it from
        // being mistaken for the next round's.
        ASSERT_TRUE(minh.await(true, MiniCardGames::ended)) << i;
    }
    expectBookWhole();
    // The ledger's lines must add up to the balance, the starting chips and the top-up included.
    EXPECT_EQ(portal.accounts().ledgerTotal(portal.accounts().find("minh")->id), gold("minh"));
}
