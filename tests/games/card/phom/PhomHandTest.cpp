/*
 * Checks how a hand is split into melds and laid out, and how a suggestion raises those melds.
 * Cards are dealt through holding(), after which SortSuite marks each card in `pair` and gives
 * meld cards a group in `suite`; SuggestSuite picks the order that melds more and selects its
 * cards. There are two orders, runs first (ByFace) and sets first (ByCard), and the current one is
 * kept in sortingType. The clock must run on after a deal or suggestion before the hand is read.
 */
#include "PhomFixture.h"

namespace {
// In a card's text the suits read 0, 1, 2 and 3 in this order, so the five of hearts is "5_3".
constexpr qint32 S = CardData::SPADES, C = CardData::CLUBS, D = CardData::DIAMONDS, H = CardData::HEARTS;
using Sort = PHOM_GameManager::SortingType;

class PhomHand : public PhomFixture {
protected:
    void SetUp() override { openTable(); }

    /// Each card's mark after marking the hand in `order`, by its text.
    QMap<QString, int> marks(const QList<CardData>& hand, Sort order)
    {
        holding(hand);
        // Keyed by card text, so the comparison looks at the marks and not at where the cards lie.
        QMap<QString, int> found;
        for (const CardData& card : phom()->SortSuite(static_cast<int>(order)))
            found.insert(card.ToString(), card.pair);
        return found;
    }
    QStringList raised() const
    {
        QStringList texts;
        for (const Card* card : std::as_const(phom()->cardsOnHand))
            if (card->isSelected)
                texts << card->cardData.ToString();
        texts.sort();
        return texts;
    }
    // The flag matters only for a hand without melds: true brings up the discard buttons, false
    // leaves the buttons as they were.
    void suggest(bool fallback)
    {
        phom()->SuggestSuite(fallback);
        run(1.1s);
    }
    // Sorts as text, so "13_2" comes before "5_3". That is enough, since both sides of a
    // comparison are sorted alike.
    static QStringList texts(QStringList list)
    {
        list.sort();
        return list;
    }
};
}  // namespace

TEST_F(PhomHand, CardsAreMarkedAsMeldsPartialsNearAMeldOrLoose)
{
    struct Case {
        const char* what;
        QList<CardData> hand;
        Sort order;
        QMap<QString, int> marks;
    };
    // The seven of hearts fits both the run and the set, and can go to only one. Runs first leaves
    // 7_0 and 7_1 as a pair; sets first leaves 5_3 and 6_3 as the start of a run.
    const QList<CardData> sevens{CardData(5, H), CardData(6, H), CardData(7, H), CardData(7, S), CardData(7, C)};
    // Mark 1 is a meld, 2 a partial, 3 a card near a meld and 4 a loose one. The nine of hearts is
    // one gap from 5-6-7 and gets 3, but beside another nine it gets 2, so a partial outranks
    // nearness. Queen and king do not join the ace, which stays loose.
    const Case cases[] = {
        {"runs first", sevens, Sort::ByFace, {{"5_3", 1}, {"6_3", 1}, {"7_3", 1}, {"7_0", 2}, {"7_1", 2}}},
        {"sets first", sevens, Sort::ByCard, {{"5_3", 2}, {"6_3", 2}, {"7_3", 1}, {"7_0", 1}, {"7_1", 1}}},
        {"ace low", {CardData(1, S), CardData(2, S), CardData(3, S)}, Sort::ByFace, {{"1_0", 1}, {"2_0", 1}, {"3_0", 1}}},
        {"no wrap", {CardData(12, S), CardData(13, S), CardData(1, S)}, Sort::ByFace, {{"12_0", 2}, {"13_0", 2}, {"1_0", 4}}},
        {"a nine near the run", {CardData(5, H), CardData(6, H), CardData(7, H), CardData(9, H)}, Sort::ByFace,
         {{"5_3", 1}, {"6_3", 1}, {"7_3", 1}, {"9_3", 3}}},
        {"a nine beside another",
         {CardData(5, H), CardData(6, H), CardData(7, H), CardData(9, H), CardData(9, C)},
         Sort::ByFace,
         {{"5_3", 1}, {"6_3", 1}, {"7_3", 1}, {"9_3", 2}, {"9_1", 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marks(c.hand, c.order), c.marks) << c.what;
}

// A group other than 0 and mark 1 must go together. The hand has all three parts: the heart run,
// the two black sevens as a partial, and the loose 9_1 at the end.
TEST_F(PhomHand, OnlyMeldCardsCarryAGroupAndTheHandLiesMeldsFirst)
{
    holding({CardData(9, C), CardData(7, S), CardData(5, H), CardData(6, H), CardData(7, H), CardData(7, C)});
    const QList<CardData> order = phom()->SortSuite(static_cast<int>(Sort::ByFace));
    for (const CardData& card : order)
        EXPECT_EQ(card.suite != 0, card.pair == 1) << qPrintable(card.ToString());
    EXPECT_EQ(order.first().pair, 1);
    EXPECT_EQ(order.last().ToString(), QStringLiteral("9_1"));
}

// Two clicks come back to the first order, so the button switches between just two. A card
// received later must keep the order on show.
TEST_F(PhomHand, TheArrangeButtonSwitchesTheOrderAndMovesLayOutInTheOrderShown)
{
    holding({CardData(5, H), CardData(6, H), CardData(7, H), CardData(7, S), CardData(7, C)});
    const Sort first = phom()->sortingType;
    table->PHOM_xepBtn_Click();
    EXPECT_NE(phom()->sortingType, first);
    table->PHOM_xepBtn_Click();
    EXPECT_EQ(phom()->sortingType, first);
    phom()->_wc_OnUserGetCard(PHOM_TurnData{.userId = ownId, .card = CardData(13, D)});
    run(0.8s);
    EXPECT_EQ(phom()->sortingType, first);
    run(0.4s);
    QList<Card*> cards = phom()->cardsOnHand.values();
    // The map's own order says nothing about the screen, so the cards are sorted by their x
    // position.
    std::sort(cards.begin(), cards.end(), [](Card* a, Card* b) { return a->coordinate.x() < b->coordinate.x(); });
    EXPECT_EQ(cards.last()->cardData.ToString(), QStringLiteral("13_2")) << "a loose card lies last";
}

TEST_F(PhomHand, TheSuggestionLaysOutTheOrderThatMeldsMoreRaisesItsMeldsAndOffersTheLayDown)
{
    struct Case {
        const char* what;
        QList<CardData> hand;
        Sort shown;
        QStringList raised;
    };
    // In the first hand runs meld 5-6-7 and three sevens, six cards, while sets take all four
    // sevens and leave two hearts over. In the second both orders meld three. In the third, sets
    // meld three fours and three sixes, where runs use up one of each and meld only three.
    const Case cases[] = {
        {"runs meld six, sets four",
         {CardData(5, H), CardData(6, H), CardData(7, H), CardData(7, S), CardData(7, C), CardData(7, D)},
         Sort::ByFace,
         {"5_3", "6_3", "7_0", "7_1", "7_2", "7_3"}},
        {"a tie lies runs first",
         {CardData(5, H), CardData(6, H), CardData(7, H), CardData(7, S), CardData(7, C)},
         Sort::ByFace,
         {"5_3", "6_3", "7_3"}},
        {"sets meld more",
         {CardData(4, H), CardData(5, H), CardData(6, H), CardData(6, S), CardData(6, C), CardData(4, S), CardData(4, C)},
         Sort::ByCard,
         {"4_0", "4_1", "4_3", "6_0", "6_1", "6_3"}},
    };
    for (const Case& c : cases) {
        holding(c.hand);
        IGUIM::SetAllButtons(false, {});
        suggest(true);
        EXPECT_EQ(phom()->sortingType, c.shown) << c.what;
        EXPECT_EQ(raised(), texts(c.raised)) << c.what;
        EXPECT_EQ(texts(shownButtons()), texts({"PHOM_ha_btn", "PHOM_xep_btn"})) << c.what;
    }
}

// Ace, five and nine of different suits share no meld. The lay-down button is put up beforehand so
// that "left as they were" can be told from "hidden".
TEST_F(PhomHand, ASuggestionWithoutMeldsOffersTheDiscardOnlyWhenAsked)
{
    holding({CardData(1, S), CardData(5, H), CardData(9, C)});
    IGUIM::SetAllButtons(false, {QStringLiteral("PHOM_ha_btn")});
    suggest(false);
    EXPECT_TRUE(raised().isEmpty());
    EXPECT_EQ(shownButtons(), QStringList{"PHOM_ha_btn"}) << "left as they were";
    suggest(true);
    EXPECT_EQ(texts(shownButtons()), texts({"submit_btn", "PHOM_xep_btn"}));
}

TEST_F(PhomHand, LoweringACardOfASuggestedMeldLeavesItsPartnersOutOfTheOtherMelds)
{
    holding({CardData(5, H), CardData(6, H), CardData(7, H), CardData(9, S), CardData(9, C), CardData(9, D)});
    suggest(false);
    ASSERT_EQ(raised().size(), 6);
    Card* nine = phom()->cardsOnHand.value(QStringLiteral("9_0"));
    // Lowers the card by a touch at its centre in scene coordinates, so the regrouping that
    // follows a real tap is what gets tested.
    phom()->touchAt(nine->mapToScene(QPointF(nine->width() / 2, nine->height() / 2)));
    ASSERT_FALSE(nine->isSelected);
    // Collects the distinct groups among the five cards still raised. Were the two nines to end up
    // under the hearts' number, the set would hold one entry. The last check makes sure the
    // hearts' own group is not 0.
    QSet<float> groups;
    for (const CardData& card : phom()->GetSubmitCards())
        groups.insert(card.suite);
    EXPECT_EQ(groups.size(), 2) << "the hearts keep their group, the two nines lose theirs: two melds go, not one";
    EXPECT_NE(phom()->cardsOnHand.value(QStringLiteral("5_3"))->cardData.suite, 0.f);
}
