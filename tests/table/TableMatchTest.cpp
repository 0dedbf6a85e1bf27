/*
 * Plays a match from the table's side: a test seats the player with two others, raises the
 * client's events by hand and reads the seats, hand, board, effects and frames that result. State
 * that a running match would have built up, such as a dealt hand, card badges or the started flag,
 * is set first where the event needs something to change.
 */
#include "LogCapture.h"
#include "TableFixture.h"
#include "TextEffext.h"
#include "UIToast.h"

namespace {
class TableMatch : public TableFixture {
protected:
    void openThreeSeats(qint32 lobby = 7, const QString& code = QStringLiteral("TLMNDL"))
    {
        openTable(lobby, code, {player(7, 1), player(8, 2)});
    }
    static QList<CardData> thirteen(qint32 suit)
    {
        QList<CardData> cards;
        for (qint32 rank = 1; rank <= 13; ++rank)
            cards << CardData(rank, suit);
        return cards;
    }
};
}  // namespace

TEST_F(TableMatch, ThePlayersOwnWhiteWinRainsCoinsEmptiesTheOthersBadgesAndEndsEveryButton)
{
    openThreeSeats();
    manager()->StartMatch(thirteen(0), true);
    // The badges start at 13, so the 0 read below comes from the event.
    seatOf(7)->SetRemainCard(13);
    seatOf(8)->SetRemainCard(13);
    IGUIM::SetAllButtons(true, {});
    client.OnWhiteWin.raise(turn(ownId, thirteen(0)));
    step(2);
    EXPECT_EQ(floatingWords(), (QStringList{"THẮNG TRẮNG", "THẮNG TRẮNG"})) << "over the table and over his seat";
    EXPECT_EQ(shownRains(), 1);
    EXPECT_TRUE(manager()->cardsOnBoard.isEmpty()) << "his own cards are in his hand already";
    EXPECT_EQ(seatOf(7)->cardView->remainCardCount, 0);
    EXPECT_EQ(seatOf(8)->cardView->remainCardCount, 0);
    EXPECT_TRUE(table->cardGameUI->GetCurrentBtnState().isEmpty());
}

TEST_F(TableMatch, AnothersWhiteWinLaysHisCardsAtHisSeatWithoutTheRain)
{
    openThreeSeats();
    seatOf(8)->SetRemainCard(13);
    // The thirteen cards on the board come from the notice itself, as no match was started here
    // and no hand dealt.
    client.OnWhiteWin.raise(turn(7, thirteen(3)));
    step(2);
    EXPECT_EQ(shownRains(), 0);
    EXPECT_EQ(manager()->cardsOnBoard.size(), 13);
    EXPECT_TRUE(manager()->cardsOnBoard.contains("1_3"));
    EXPECT_EQ(seatOf(8)->cardView->remainCardCount, 0);
    EXPECT_EQ(floatingWords().count("THẮNG TRẮNG"), 2);
}

TEST_F(TableMatch, APassShowsOnTheSeatUntilTheNextSeriesAndTheTurnMovesSeatToSeat)
{
    openThreeSeats();
    manager()->StartMatch(thirteen(1), true);
    // One card is raised so that the player's own pass has something to lower.
    manager()->cardsOnHand.value("5_1")->SetSelected(true);
    client.OnSetTurn.raise(turn(7));
    EXPECT_TRUE(seatOf(7)->isTurn);
    EXPECT_FALSE(seatOf(ownId)->isTurn);
    client.OnPassTurn.raise(turn(7));
    {
        const LogCapture log;
        client.OnPassTurn.raise(turn(ownId));
        EXPECT_EQ(log.count("cardsOnHand.Keys"), 0) << "a player's log names none of his cards";
        // The flag is static and outlives the test, so it goes back to false right after the one
        // pass that needs it. The capture runs on from the pass before, whose count was 0, so all
        // 13 come from this one.
        CardGameManager::tester = true;
        client.OnPassTurn.raise(turn(ownId));
        CardGameManager::tester = false;
        EXPECT_EQ(log.count("cardsOnHand.Keys"), 13) << "a tester's names each";
    }
    EXPECT_EQ(action(7), QStringLiteral("Bỏ lượt"));
    EXPECT_EQ(plate(7), QStringLiteral("Người 7")) << "the name stays on the plate";
    EXPECT_TRUE(manager()->GetSubmitCards().isEmpty()) << "his own pass lowers his cards";
    client.OnSetTurn.raise(turn(8));
    EXPECT_EQ(action(7), QStringLiteral("Bỏ lượt")) << "the series goes on";
    EXPECT_TRUE(seatOf(8)->isTurn);
    EXPECT_FALSE(seatOf(7)->isTurn);
    // Same user as in the turn before; only newTurn differs, so it is the flag that clears the
    // pass.
    client.OnSetTurn.raise(turn(8, {}, true));
    EXPECT_EQ(action(7), QString());
}

TEST_F(TableMatch, AtXiDachAPassIsAStand)
{
    openThreeSeats(34, QStringLiteral("XIDACH"));
    client.OnPassTurn.raise(turn(8));
    EXPECT_EQ(action(8), QStringLiteral("Dằn bài"));
}

TEST_F(TableMatch, ALeaveAskedDuringAMatchWaitsForItsEndThenGoesOnceASecondLater)
{
    openThreeSeats();
    PlaceState::isGameStarted = true;
    table->BackBtn_Click();
    EXPECT_TRUE(PlaceState::autoLeaveRoom);
    EXPECT_FALSE(link.codes().contains(25)) << "mid-match it only registers";
    client.OnEndMatch.raise(QByteArray());
    EXPECT_FALSE(PlaceState::isGameStarted);
    EXPECT_EQ(UIToast::instance()->icon->source(), UIToast::ToastIcon(UIToast::ToastType::Loading));
    // The checks stand at 0.9 s and 1.1 s after the end; the count of code 25 also shows that the
    // leave went out once and not twice.
    run(0.9s);
    EXPECT_FALSE(link.codes().contains(25));
    run(0.2s);
    EXPECT_EQ(link.codes().count(25), 1);
}
