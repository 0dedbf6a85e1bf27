/*
 * Checks how single cards travel: dealt, drawn, taken, discarded and put back in order after a
 * change from the server. Each test calls a handler of the manager, lets the clock run for the
 * length of the motion, and reads position, order, highlight and pool use. A card lives in the
 * hand map or the board map, and a take or a discard moves it from one to the other. Takes and
 * discards also build on the seat's own lists, so the order of the calls in a test matters.
 */
#include "PhomFixture.h"

namespace {
class PhomMoves : public PhomFixture {
protected:
    void SetUp() override { openTable(); }

    // Counts the flying backs too, so a back that never returned to the pool would show up here.
    int cardsInUse() const { return phom()->pool()->size() - phom()->pool()->idleCount(); }
    Card* board(const CardData& card) const { return phom()->cardsOnBoard.value(card.ToString()); }
    Card* inHand(const CardData& card) const { return phom()->cardsOnHand.value(card.ToString()); }
    QPointF rowOf(qint32 id) const { return at(seatOf(id)->PHOM_submitCardsTransform); }

    // The first list is what is thrown now, the second the seat's discards including it. A single
    // card finds its place in the row from the length of the second list.
    void discard(qint32 id, QList<CardData> cards, QList<CardData> played)
    {
        phom()->Instance_OnSubmitTurn(TurnData{.cards = std::move(cards), .playedCards = std::move(played), .userId = id});
        run(0.5s);
    }

    // Ranks 1 to 10 are all different, so no two cards share a key, whatever suit rank % 4 gives
    // them.
    static QList<CardData> ten()
    {
        QList<CardData> cards;
        for (qint32 rank = 1; rank <= 10; ++rank)
            cards << CardData(rank, rank % 4);
        return cards;
    }
};
}  // namespace

TEST_F(PhomMoves, TenDealtCardsLandAroundTheMiddle08ApartTheLastLeavingAfter09sAndTheOthersBacksGoBack)
{
    const QList<CardData> cards = ten();
    phom()->StartMatch(cards, false);
    // Stops just short of the last card's 0.9 s delay, when it must still lie at the origin, where
    // the pile is.
    run(0.85s);
    EXPECT_EQ(at(inHand(cards.last())), QPointF()) << "the last card waits 0.9 s at the pile";
    run(0.4s);
    // The row is centred: ten cards 0.8 apart span 7.2, from -3.6 for the first to 3.6 for the
    // last.
    const double handY = at(table->cardOnHandTransform).y() + 1.2;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const QPointF place = inHand(cards[i])->worldPosition();
        EXPECT_NEAR(place.x(), -3.6 + 0.8 * static_cast<double>(i), 1e-6) << i;
        EXPECT_NEAR(place.y(), handY, 1e-6) << i;
    }
    EXPECT_EQ(cardsInUse(), 10) << "the backs that flew to the three others are back in the pool";
    EXPECT_TRUE(std::all_of(phom()->cardsOnHand.begin(), phom()->cardsOnHand.end(), [](const Card* c) { return c->canTouch; }));
}

TEST_F(PhomMoves, OwnDrawAndTakeComeIntoTheHandTheTakeLitAndOffersDiscardAndArrange)
{
    holding({CardData(5, 3), CardData(6, 3), CardData(12, 0)});
    discard(right, {CardData(7, 3)}, {CardData(7, 3)});
    IGUIM::SetAllButtons(false, {QStringLiteral("PHOM_an_btn"), QStringLiteral("PHOM_boc_btn")});

    phom()->_wc_OnUserTakeCard(PHOM_TurnData{.userId = ownId, .card = CardData(7, 3)});
    // Read before the clock runs: the buttons change with the notice itself, not when the card
    // arrives.
    EXPECT_EQ(shownButtons(), (QStringList{"submit_btn", "PHOM_xep_btn"}));
    run(0.6s);
    Card* taken = inHand(CardData(7, 3));
    ASSERT_TRUE(taken);
    // A taken card leaves the board map as it enters the hand, so it is never found in both.
    EXPECT_FALSE(board(CardData(7, 3)));
    EXPECT_TRUE(taken->isHighlight && taken->canTouch);

    phom()->_wc_OnUserGetCard(PHOM_TurnData{.userId = ownId, .card = CardData(9, 1)});
    run(0.8s);
    Card* drawn = inHand(CardData(9, 1));
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->property("isUp").toBool());
    // Highlight marks a card taken from another player; one drawn from the pile is face up but not
    // lit.
    EXPECT_FALSE(drawn->isHighlight);
    EXPECT_EQ(phom()->cardsOnHand.size(), 5);
}

TEST_F(PhomMoves, AnothersDrawFliesFaceDownToHisSeatAndGoesBack)
{
    // The card carries no real rank or suit, as another's draw stays hidden, yet one back must
    // fly.
    phom()->_wc_OnUserGetCard(PHOM_TurnData{.userId = across, .card = CardData(-1, -1)});
    EXPECT_EQ(cardsInUse(), 1);
    run(0.6s);
    EXPECT_EQ(cardsInUse(), 0);
    // Here the card field is not set at all, which is not the same as a card of -1, -1: no back
    // leaves the pool.
    phom()->_wc_OnUserGetCard(PHOM_TurnData{.userId = across});
    EXPECT_EQ(cardsInUse(), 0) << "a notice without a card moves nothing";
}

TEST_F(PhomMoves, TwoTakesByOneBotStack04ApartTheSecondAboveAndBehindBothLit)
{
    discard(across, {CardData(4, 0)}, {CardData(4, 0)});
    phom()->_wc_OnUserTakeCard(PHOM_TurnData{.userId = right, .card = CardData(4, 0)});
    discard(across, {CardData(8, 2)}, {CardData(8, 2)});
    phom()->_wc_OnUserTakeCard(PHOM_TurnData{.userId = right, .card = CardData(8, 2)});
    run(0.4s);
    Card* first = board(CardData(4, 0));
    Card* second = board(CardData(8, 2));
    ASSERT_TRUE(first && second);
    // Negative orders put the takes behind whatever is drawn at 0 and above, and the second, at
    // -2, behind the first.
    EXPECT_EQ(first->orderOnCanvas, -1);
    EXPECT_EQ(second->orderOnCanvas, -2);
    EXPECT_NEAR(second->worldPosition().y() - first->worldPosition().y(), 0.4, 1e-6);
    EXPECT_EQ(first->worldPosition(), seatOf(right)->badgePosition());
    EXPECT_TRUE(first->isHighlight && second->isHighlight);
    EXPECT_EQ(seatOf(right)->userData()->acquiredCards.size(), 2);
}

TEST_F(PhomMoves, ASeatThatEmptiesTakesItsRowAndItsTakesWithIt)
{
    discard(across, {CardData(4, 0)}, {CardData(4, 0)});
    phom()->_wc_OnUserTakeCard(PHOM_TurnData{.userId = right, .card = CardData(4, 0)});
    discard(right, {CardData(9, 1)}, {CardData(9, 1)});
    discard(left, {CardData(7, 3)}, {CardData(7, 3)});
    run(0.4s);
    // Proves that all three cards were there, so that a later absence is due to the seat emptying.
    ASSERT_TRUE(board(CardData(4, 0)) && board(CardData(9, 1)) && board(CardData(7, 3)));
    // The bot at the right gets up: his row and what he took go; the others' rows stay.
    seatOf(right)->FillData(nullptr, false);
    // No time runs after the seat is emptied: its cards must be gone from the map at once.
    EXPECT_FALSE(board(CardData(9, 1))) << "his discard";
    EXPECT_FALSE(board(CardData(4, 0))) << "the card he took";
    EXPECT_TRUE(board(CardData(7, 3))) << "another's discard";
}

TEST_F(PhomMoves, DiscardsLieInTheSeatsRowASingleByItsCountAPlayByItsOrderAceLast)
{
    struct Case {
        QList<CardData> cards;
        QList<CardData> played;
        QList<double> offsets;
    };
    // The step is 0.46. The king is the third discard, so it lies two steps along, at 0.92. In the
    // play the cards are ranked 2, 3, ace, which gives offsets 0, 0.46 and 0.92, listed here in
    // the order the cards were sent.
    const Case cases[] = {
        {{CardData(13, 1)}, {CardData(2, 0), CardData(3, 0), CardData(13, 1)}, {0.92}},
        {{CardData(1, 2), CardData(3, 2), CardData(2, 2)}, {}, {0.92, 0.46, 0}},
    };
    for (const Case& c : cases) {
        discard(left, c.cards, c.played);
        for (qsizetype i = 0; i < c.cards.size(); ++i) {
            Card* card = board(c.cards[i]);
            ASSERT_TRUE(card);
            EXPECT_NEAR(card->worldPosition().x() - rowOf(left).x(), c.offsets[i], 1e-6) << qPrintable(c.cards[i].ToString());
            EXPECT_NEAR(card->worldPosition().y(), rowOf(left).y(), 1e-6);
            EXPECT_TRUE(card->property("isUp").toBool());
        }
    }
    // A single's order is its count in the row, 3 here, while a card in a play gets its index
    // after sorting, so the ace as the last of three has 2.
    EXPECT_EQ(board(CardData(13, 1))->orderOnCanvas, 3);
    EXPECT_EQ(board(CardData(1, 2))->orderOnCanvas, 2) << "the ace counts 14";
}

TEST_F(PhomMoves, OwnDiscardLeavesTheHandAndTheRowsCloseUpWhenTheServerChangesThem)
{
    holding({CardData(13, 3), CardData(2, 1), CardData(5, 0)});
    discard(ownId, {CardData(13, 3)}, {CardData(13, 3)});
    EXPECT_FALSE(inHand(CardData(13, 3)));
    // The first discard lies exactly at the start of the row, with offset 0.
    EXPECT_EQ(board(CardData(13, 3))->worldPosition(), rowOf(ownId));
    EXPECT_FALSE(board(CardData(13, 3))->canTouch);

    discard(left, {CardData(9, 0)}, {CardData(9, 0)});
    // As the second discard, the ten first lies one step along. When the nine is taken, the
    // server's new list names the ten alone, and it has to move back to the start.
    discard(left, {CardData(10, 0)}, {CardData(9, 0), CardData(10, 0)});
    phom()->_wc_OnUserTakeCard(PHOM_TurnData{.userId = across, .card = CardData(9, 0)});
    TurnData changed;
    changed.users = {UserData{}, UserData{}};
    changed.users[0].id = left;
    changed.users[0].playedCards = {CardData(10, 0)};
    changed.users[1].id = across;
    changed.users[1].acquiredCards = {CardData(9, 0)};
    phom()->_wc_OnCardsChanged(changed);
    run(0.6s);
    EXPECT_EQ(board(CardData(10, 0))->worldPosition(), rowOf(left)) << "the row closes up";
    EXPECT_EQ(seatOf(across)->userData()->acquiredCards, QList<CardData>{CardData(9, 0)});
}

TEST_F(PhomMoves, ARebuiltTakeStartsAtTheTakersRowAndARebuildReLaysOncePerCard)
{
    // No one discarded this six, so there is no card on the board to move and the take has to
    // create one.
    phom()->_wc_OnUserTakeCard(PHOM_TurnData{.userId = left, .card = CardData(6, 1)});
    Card* taken = board(CardData(6, 1));
    ASSERT_TRUE(taken);
    // Read before any time runs, as the card sets off for the badge on the next frames.
    EXPECT_EQ(taken->worldPosition(), rowOf(left)) << "created where the taker's row starts";
    run(0.4s);
    EXPECT_EQ(taken->worldPosition(), seatOf(left)->badgePosition());

    // Each re-lay flips the sorting between two orders. Three cards mean three flips, which end on
    // the other order; an extra or a missing re-lay would bring back the first one.
    const auto before = phom()->sortingType;
    holding({CardData(1, 0), CardData(2, 0), CardData(3, 0)});
    EXPECT_NE(phom()->sortingType, before) << "three re-lays switch the order an odd number of times";
}

namespace {
// Has no SetUp of its own, because the table must be opened with the flag for two players inside
// the test.
class PhomForTwo : public PhomFixture {};
}  // namespace

TEST_F(PhomForTwo, TheOtherSitsAcrossAndHisCardsUseTheAcrossRowAndSpots)
{
    openTable(true);
    ASSERT_EQ(IGUIM::GetPlayersOnBoard()->size(), 2);
    PlayerView* other = seatOf(across);
    ASSERT_EQ(other, table->players.value(0)) << "seat order 2 faces the player";
    phom()->Instance_OnSubmitTurn(TurnData{.cards = {CardData(9, 1)}, .playedCards = {CardData(9, 1)}, .userId = across});
    // Discard and meld are raised together and share one run, so neither may disturb the other's
    // motion.
    phom()->_wc_OnPHOMUserSubmitSuite(
        PHOM_TurnData{.userId = across, .suites = {{CardData(4, 0), CardData(4, 1), CardData(4, 2)}}});
    run(0.6s);
    EXPECT_EQ(phom()->cardsOnBoard.value("9_1")->worldPosition(), at(other->PHOM_submitCardsTransform));
    // The four of clubs is the middle of three cards and so lies on the spot itself.
    EXPECT_NEAR(phom()->cardsOnBoard.value("4_1")->worldPosition().x(), at(other->PHOM_suitesCardsTransform.value(0)).x(), 0.1);
}
