/*
 * Checks what a payout does over time: when chips move, which pots glow, which texts come up and
 * what is left at the end. The tests open a lobby, lay bets, hand end() a JSON record and then
 * call run() in steps that stop just short of or past the marks at 2, 4 and 6 seconds. The waits
 * add up from the end of the match, so changing one shifts every later check in that test.
 */
#include "DealerPayoutFixture.h"

using namespace dealerpayout;

TEST_F(DealerPayoutTest, XocDiaPaysTheMainAndTheSidePotTwiceThenEachSeatsResultAndTheChipsHome)
{
    openAt(28);
    // Pots 1 and 4 are the record's mainPot and smallPot and so win, while the player's two chips
    // lie on pot 2, which loses.
    bet(101, 1, 1);
    bet(101, 4, 1);
    bet(ownId, 2, 2);
    end(R"({"vi":{"face":[0,0,0,0],"mainPot":1,"smallPot":4},"mainPot":1000,"smallPot":12000,
            "users":[{"id":101,"seatOrder":0,"chipChange":13000},{"id":7,"seatOrder":1,"chipChange":-2000},
                     {"id":100,"seatOrder":-2,"chipChange":-11000}],
            "user":{"id":7,"seatOrder":1,"chipChange":-2000,"properties":{"pot_bet_2":2000}}})");
    EXPECT_TRUE(bowl()->isOpen);
    EXPECT_EQ(table->history.size(), 1);
    // 1.9 s and then 0.2 s straddle the 2 s step: the first look must find pot 2 untouched, the
    // second, at 2.1 s, must find it empty.
    run(1.9s);
    EXPECT_EQ(chipsOn(2).size(), 2) << "nothing moves for 2 s";
    run(0.2s);
    EXPECT_TRUE(chipsOn(2).isEmpty()) << "the losing pot's chips go to the dealer";
    EXPECT_TRUE(glows(1) && glows(4));
    EXPECT_FALSE(glows(2));
    run(2s);
    EXPECT_EQ(chipsOn(1).size(), 4) << "paid on the main pot, and once more for the player's own record";
    EXPECT_EQ(chipsOn(4).size(), 4);
    EXPECT_TRUE(words().isEmpty());
    // Brings the total to 6.4 s (1.9 + 0.2 + 2 + 2.3), past the step that shows the results.
    run(2.3s);
    // Each seat's result at its avatar: the word above, the amount below; the dealer's too.
    const QList<Floating> texts = floating();
    // Returns a copy of the first text with this wording, or nothing if none shows. The assertion
    // below has to come first, as the later lines dereference the results unchecked.
    const auto at = [&texts](const char* word) {
        for (const Floating& text : texts)
            if (text.text == QString::fromUtf8(word))
                return std::optional(text);
        return std::optional<Floating>();
    };
    ASSERT_TRUE(at("THẮNG") && at("+13.000 Xu") && at("THUA") && at("-2.000 Xu") && at("-11.000 Xu"))
        << words().join(", ").toStdString();
    EXPECT_TRUE(at("THẮNG")->light);
    EXPECT_FALSE(at("THUA")->light);
    EXPECT_FALSE(at("-2.000 Xu")->light);
    EXPECT_NEAR(at("THẮNG")->centre.x(), at("+13.000 Xu")->centre.x(), 1);
    // Over his own plate, in place of his name and balance while it reads.
    const QRectF plate = table->mapRectFromItem(seat(1)->avatarView->displayName->parentItem(),
                                                QRectF(QPointF(), seat(1)->avatarView->displayName->parentItem()->size()));
    EXPECT_TRUE(plate.contains(at("THẮNG")->centre) && plate.contains(at("+13.000 Xu")->centre));
    EXPECT_LT(at("THẮNG")->centre.y(), at("+13.000 Xu")->centre.y()) << "the word over the amount";
    EXPECT_EQ(seat(1)->avatarView->displayName->opacity(), 0);
    EXPECT_TRUE(table->allChipsOnBoard.isEmpty()) << "the winning chips go home";
}

TEST_F(DealerPayoutTest, EachGamesStepsComeTwoSecondsApartWithWhatTheRecordHolds)
{
    struct Case {
        const char* name;
        qint32 lobby, betOn;
        const char* record;
        QList<int> chipsAt4;        // chips on pots 1 to 3 after the payment's step
        // Written in sorted order to match words(): '+' and '-' sort before letters, so the amount
        // precedes the word. An empty wordsAt4 demands that no text shows, whereas an empty
        // wordsAt6 skips the comparison.
        QStringList wordsAt4, wordsAt6;
    };
    const Case cases[] = {
        {"two of each colour: no side pot, the texts and the chips still come", 28, 1,
         R"({"vi":{"face":[1,0,1,0],"mainPot":1,"smallPot":0},"mainPot":1000,
             "users":[{"id":101,"seatOrder":0,"chipChange":1000},{"id":7,"seatOrder":1}]})",
         {2, 0, 0}, {}, {"+1.000 Xu", "THẮNG"}},
        {"Bầu Cua paying nothing: the texts come at 4 s", 29, 1,
         R"({"vi":{"faces":[3,3,5]},"pots":[{"pot":3,"bet":0},{"pot":5,"bet":0}],
             "users":[{"id":101,"seatOrder":0,"chipChange":-1000},{"id":7,"seatOrder":1,"chipChange":0}]})",
         {0, 0, 0}, {"-1.000 Xu", "THUA"}, {}},
        {"Bầu Cua paying Gà", 29, 3,
         R"({"vi":{"faces":[3,3,5]},"pots":[{"pot":3,"bet":2000},{"pot":5,"bet":0}],
             "users":[{"id":101,"seatOrder":0,"chipChange":1000},{"id":7,"seatOrder":1}]})",
         {0, 0, 2}, {}, {"+1.000 Xu", "THẮNG"}},
        {"the old Bầu Cua shows the player's own result alone", 20, 1,
         R"({"vi":{"faces":[1,2,3]},"pots":[{"pot":1,"bet":1000},{"pot":2,"bet":0},{"pot":3,"bet":0}],
             "users":[{"id":101,"seatOrder":0,"chipChange":5000},{"id":7,"seatOrder":-1,"chipChange":1000}],
             "user":{"id":7,"seatOrder":-1,"chipChange":1000}})",
         {2, 0, 0}, {}, {"+1.000 Xu", "THẮNG"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openAt(c.lobby);
        bet(101, c.betOn, 1);
        end(c.record);
        // 4.1 s takes in both the collecting step at 2 s and the paying step at 4 s, so a single
        // chip has become two on a paid pot and is gone from an unpaid one.
        run(4.1s);
        EXPECT_EQ((QList<int>{static_cast<int>(chipsOn(1).size()), static_cast<int>(chipsOn(2).size()),
                              static_cast<int>(chipsOn(3).size())}),
                  c.chipsAt4);
        EXPECT_EQ(words(), c.wordsAt4);
        run(2s);
        if (!c.wordsAt6.isEmpty()) {
            EXPECT_EQ(words(), c.wordsAt6);
        }
        EXPECT_TRUE(table->allChipsOnBoard.isEmpty());
    }
}

TEST_F(DealerPayoutTest, TheDealersTaiXiuPaysTheWinnerCountsTheBalanceAndOthersBetsAreTheirOwn)
{
    openAt(33);
    // The player's bet flies from his widget and is his; another's leaves his total and button alone.
    CasinoTurnData mine;
    // Pots in these bets count from 0 while chipsOn() counts from 1: pot 1 here is looked up as
    // chipsOn(2), and pot 0 as chipsOn(1). No user is set on this bet, and its chip has to come
    // out as the player's.
    mine.pot = 1;
    mine.bet = 10000;
    mine.total = 10000;
    TaiXiuGameManager::Api->OnSetBet(mine);
    CasinoTurnData theirs;
    theirs.user = user(555, UserData::standing);
    theirs.pot = 0;
    theirs.bet = 5000;
    theirs.total = 5000;
    TaiXiuGameManager::Api->OnSetBet(theirs);
    run(0.6s);
    EXPECT_EQ(find<Label>(QStringLiteral("own_total"))->text(), "10.000");
    ASSERT_EQ(chipsOn(1).size(), 1);
    EXPECT_EQ(chipsOn(1).front()->userId, 555);
    ASSERT_EQ(chipsOn(2).size(), 1);
    EXPECT_EQ(chipsOn(2).front()->userId, ownId);
    // His cancel takes his own chips alone.
    TaiXiuGameManager::Api->OnClearBet({});
    EXPECT_TRUE(chipsOn(2).isEmpty());
    EXPECT_EQ(chipsOn(1).size(), 1);
    EXPECT_EQ(find<Label>(QStringLiteral("own_total"))->text(), "0");
    // Laid again after the cancel, so that there is a chip on the winning side for the house to
    // match.
    TaiXiuGameManager::Api->OnSetBet(mine);
    run(0.6s);

    // mainPot counts from 1, so 2 is the side where his bet with pot = 1 lies.
    end(R"({"vi":{"faces":[4,5,6],"results":[0,1],"mainPot":2,"smallPot":0},"chipChange":10000,"gold":110000})");
    EXPECT_FALSE(shown("CASINO_huycuoc_btn"));
    run(2.1s);
    EXPECT_TRUE(chipsOn(1).isEmpty()) << "Xỉu's chips go to the house";
    EXPECT_TRUE(glows(2));
    EXPECT_TRUE(find<QQuickItem>(QStringLiteral("dice_panel"))->isVisible());
    run(2s);
    EXPECT_EQ(chipsOn(2).size(), 2) << "the house pays Tài";
    const QList<Floating> paid = floating();
    ASSERT_EQ(paid.size(), 1);
    EXPECT_EQ(paid.front().text, "+10.000 Xu");
    EXPECT_EQ(paid.front().centre, Space::canvasCentre) << "at the table's middle";
    run(2s);
    EXPECT_EQ(ZODIR::me->gold, 110000);
    EXPECT_EQ(find<Label>(QStringLiteral("own_total"))->text(), "0");
    EXPECT_TRUE(table->allChipsOnBoard.isEmpty());

    // A record without a balance leaves it alone.
    end(R"({"vi":{"faces":[1,1,2],"results":[1,0],"mainPot":1,"smallPot":0},"chipChange":0})");
    run(6.1s);
    EXPECT_EQ(ZODIR::me->gold, 110000);
    EXPECT_TRUE(words().isEmpty()) << "no change, no text";
}

TEST_F(DealerPayoutTest, TheSequenceGoesWithTheTable)
{
    openAt(29);
    bet(101, 3, 1);
    end(R"({"vi":{"faces":[3,3,5]},"pots":[{"pot":3,"bet":2000}],"users":[{"id":101,"seatOrder":0,"chipChange":2000},{"id":7,"seatOrder":1}]})");
    // Stops between the 2 s and 4 s steps, so the sequence is still pending when load() replaces
    // the scene. The next 4 s run past both remaining marks, which must pass without the table.
    run(3s);
    load("import QtQuick\nItem {}");
    run(4s);
    EXPECT_FALSE(IGUIM_Casino::instance());
}
