/*
 * Plays the notices of a running match into the table and checks the buttons on offer, the words
 * at the seats, the turn flags and the cards held. Most notices are raised by calling the
 * manager's handlers directly with filled-in turn data; the match start goes in as bytes, so a
 * record that cannot be decoded can be tried too. The tests share no state, since each opens a
 * fresh table of four, but within a test the notices build on each other.
 */
#include "PhomFixture.h"
#include "TextEffext.h"

namespace {
class PhomFlow : public PhomFixture {
protected:
    void SetUp() override { openTable(); }
    // The defaults make an ordinary turn, which for the player himself offers taking or drawing a
    // card. With newTurn he goes straight to the discard.
    void turnOf(qint32 id, bool newTurn = false, bool keyTurn = false)
    {
        phom()->Instance_OnSetTurn(TurnData{.userId = id, .newTurn = newTurn, .keyTurn = keyTurn});
    }
};
}  // namespace

TEST_F(PhomFlow, EachMomentShowsItsButtonsAndHidesTheRest)
{
    using Moment = PHOM_GameManager::Moment;
    struct Case {
        // Kept as a function so that the notice is raised after the buttons are reset, not while
        // the table of cases is built.
        std::function<void()> moment;
        QStringList shown;
    };
    const Case cases[] = {
        {[&] { turnOf(ownId, true); }, {"submit_btn", "PHOM_xep_btn"}},
        {[&] { turnOf(ownId); }, {"PHOM_an_btn", "PHOM_boc_btn"}},
        {[&] { turnOf(right); }, {"PHOM_xep_btn"}},
        {[&] { phom()->_wc_OnUserGetCard(PHOM_TurnData{.userId = ownId, .card = CardData(4, 2)}); },
         {"submit_btn", "PHOM_xep_btn"}},
        {[&] { PHOM_GameManager::showButtons(Moment::AttachOffered); }, {"submit_btn", "PHOM_xep_btn", "PHOM_gui_btn"}},
        {[&] { phom()->_wc_CanNotAttachAnyCard(); }, {"submit_btn", "PHOM_xep_btn"}},
        {[&] { phom()->_wc_OnShowHand(TurnData{.userId = ownId}); }, {"PHOM_ha_btn"}},
    };
    for (const Case& c : cases) {
        // Gives each case the same starting point, so it cannot pass on buttons the case before it
        // left.
        IGUIM::SetAllButtons(true, {});
        c.moment();
        QStringList shown = shownButtons(), expected = c.shown;
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}

// With isPlayer cleared, a turn must leave the button set alone, yet the seat still marks whose
// turn it is.
TEST_F(PhomFlow, AnOnlookerKeepsHisButtonsOnAnothersTurn)
{
    ZODIR::me->isPlayer = false;
    IGUIM::SetAllButtons(false, {QStringLiteral("invite_btn")});
    turnOf(right);
    EXPECT_EQ(shownButtons(), QStringList{"invite_btn"});
    EXPECT_TRUE(seatOf(right)->isTurn);
}

// The two spellings tell the states apart: "Chốt" marks who holds the key, "CHỐT" the turn played
// with it. At most one seat carries either.
TEST_F(PhomFlow, TheKeyGoesToTheLastDiscarderThenAKeyTurnReadsChotAndClearsTheOthers)
{
    phom()->_wc_OnSetKeyTurn(TurnData{.userId = left});
    EXPECT_EQ(action(left), QStringLiteral("Chốt"));
    turnOf(ownId, false, true);
    EXPECT_EQ(action(ownId), QStringLiteral("CHỐT"));
    EXPECT_EQ(action(left), QString());
    EXPECT_TRUE(seatOf(ownId)->isTurn);
    EXPECT_FALSE(seatOf(left)->isTurn);
    turnOf(right);
    EXPECT_EQ(action(ownId), QString()) << "a turn without the key clears it";
}

// No seat holds user 555, so each handler finds no player. It must then return without floating a
// word, laying the card or marking someone else's seat.
TEST_F(PhomFlow, NoticesAboutAnUnseatedUserChangeNoSeat)
{
    phom()->_wc_OnSetKeyTurn(TurnData{.userId = 555});
    phom()->_wc_OnSetSubmitSuite(TurnData{.userId = 555});
    phom()->_wc_OnUK(TurnData{.userId = 555});
    phom()->_wc_OnUserTakeCard(PHOM_TurnData{.userId = 555, .card = CardData(3, 3)});
    phom()->Instance_OnSubmitTurn(TurnData{.cards = {CardData(3, 3)}, .userId = 555});
    step(3);
    EXPECT_TRUE(floatingWords().isEmpty());
    EXPECT_TRUE(phom()->cardsOnBoard.isEmpty());
    for (const qint32 id : {ownId, right, across, left})
        EXPECT_EQ(action(id), QString());
}

TEST_F(PhomFlow, UkFloatsFromTheAvatarsLowerRimAsTheSeatsOwnBadge)
{
    // Covers both seat layouts, as the seat across has its plate beside the avatar and the left
    // one does not.
    for (const qint32 id : {across, left}) {
        SCOPED_TRACE(id);
        phom()->_wc_OnUK(TurnData{.userId = id});
        step(2);
        const QQuickItem* avatar = seatOf(id)->avatarView->imageAvatar;
        const QPointF face = avatar->mapToScene(QPointF(avatar->width(), avatar->height()) / 2);
        QQuickItem* word = nullptr;
        for (TextEffext* effect : table->findChildren<TextEffext*>())
            if (effect->parentItem()->isVisible() && effect->contentTxt->text() == QStringLiteral("Ù K"))
                word = effect->parentItem();
        ASSERT_TRUE(word);
        // Drawn in the seat, so that the seat's face check counts it as the seat's own; on the rim under its face.
        EXPECT_TRUE(seatOf(id)->seat->isAncestorOf(word));
        const QPointF centre = word->mapToScene(QPointF(word->width(), word->height()) / 2);
        EXPECT_NEAR(centre.x(), face.x(), 1);
        // At least a quarter of the avatar's height below its centre: for one 80 high, more than
        // 60 down from its top.
        EXPECT_GT(centre.y(), face.y() + avatar->height() / 4);
        EXPECT_EQ(floatingWords(), QStringList{"Ù K"});
        run(std::chrono::seconds(4));
        EXPECT_TRUE(floatingWords().isEmpty()) << "it goes back to the table's words";
    }
}

// Leaves a meld count, an eaten card and a laid suite behind, then starts twice, first with bytes
// that do not decode. The clearing must not depend on the decoding.
TEST_F(PhomFlow, AStartResetsMeldsSpotsAndStacksAndDealsEvenWhenItCannotDecode)
{
    seatOf(right)->suiteCount = 2;
    seatOf(right)->userData()->acquiredCards = {CardData(1, 1)};
    phom()->AddSuiteOnGame({CardData(1, 0), CardData(1, 1), CardData(1, 2)});
    phom()->Instance_OnStartMatch(QByteArray("not a record"));
    EXPECT_TRUE(phom()->suitesOnGame()->isEmpty());
    EXPECT_EQ(seatOf(right)->suiteCount, 0);
    EXPECT_TRUE(seatOf(right)->userData()->acquiredCards.isEmpty());
    EXPECT_FALSE(PlaceState::isGameStarted) << "a leave mid-match goes out at once";

    // A proper record straight after the bad one shows that the failed start does not block the
    // next deal.
    TurnData start;
    start.cards = {CardData(2, 0), CardData(3, 0)};
    phom()->Instance_OnStartMatch(KivoMessagePack::SerializeObject(start));
    EXPECT_EQ(phom()->cardsOnHand.size(), 2);
    EXPECT_TRUE(IGUIM::GetRoomData()->started);
}

// Raises the whole hand first, so that each card has something to lower. The sorting order is
// compared because laying the hand out again must not switch it.
TEST_F(PhomFlow, ARefusedDiscardLowersEveryCardInTheOrderShown)
{
    holding({CardData(5, 3), CardData(6, 3), CardData(7, 3), CardData(7, 0)});
    const auto order = phom()->sortingType;
    for (Card* card : std::as_const(phom()->cardsOnHand))
        card->SetSelected(true);
    phom()->_wc_OnSubmitFailed();
    EXPECT_EQ(phom()->sortingType, order);
    for (const Card* card : std::as_const(phom()->cardsOnHand))
        EXPECT_FALSE(card->isSelected);
}

TEST_F(PhomFlow, TheTestersJumpDealsTenHereAloneAndRaisesTheirMelds)
{
    // Drops the frames sent while the table opened, so that those checked at the end come from the
    // jump alone.
    link.frames.clear();
    phom()->FakeStart();
    run(2.5s);
    EXPECT_EQ(phom()->cardsOnHand.size(), 10);
    int raised = 0;
    for (const Card* card : std::as_const(phom()->cardsOnHand))
        raised += card->isSelected;
    EXPECT_EQ(raised, 6) << "the run of hearts and the three nines";
    QStringList shown = shownButtons();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"PHOM_ha_btn", "PHOM_xep_btn"}));
    for (const QByteArray& frame : std::as_const(link.frames))
        EXPECT_EQ(static_cast<quint8>(frame.at(1)), 30) << "nothing but keep-alives goes to the server";
}
