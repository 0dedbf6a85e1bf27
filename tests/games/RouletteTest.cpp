/*
 * Checks the roulette board from its area rules up to what the player sees: which numbers win on
 * which area, how taps become bets, chips and a total, how a spin is asked for and answered, and
 * where the ball, the history strip and the chips' amounts end up. Board tests mostly choose a
 * chip by index, tap an area by name, then run the stepped clock until the moment to be measured.
 * The chips by index are 500, 10 000, 50 000 and 500 000, and the sums expected below follow from
 * them.
 */
#include "RouletteFixture.h"
#include "RoulletPotType.h"
#include "RoulltetGameManager.h"
#include "roulette/RouletteRules.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

namespace {
using namespace std::chrono_literals;

// A single number is stored in numbetPot itself. The helpers below store a marker there instead
// and put the choice in a field of its own, so zero stays an ordinary number here.
RoulletArea number(qint32 n) { return {.numbetPot = n}; }
RoulletArea dozen(Roullet_Group g) { return {.numbetPot = RoulletArea::dozen, .groupPot = g}; }
RoulletArea column(Roullet_Col c) { return {.numbetPot = RoulletArea::column, .colPot = c}; }
RoulletArea half(bool down) { return {.numbetPot = RoulletArea::half, .isHalfDown = down}; }
RoulletArea colour(bool red) { return {.numbetPot = RoulletArea::colour, .isRedColor = red}; }
RoulletArea parity(bool even) { return {.numbetPot = RoulletArea::parity, .isEvenPot = even}; }
}  // namespace

TEST(RoulletAreaTest, EachAreaWinsOnItsNumbersAndZeroTakesEveryOutsideArea)
{
    // The six numbers sit on the borders between areas: 1 and 36 end the board, 18 and 19 part the
    // halves, and 17 is the black one among them. Columns follow the remainder by three: 19 = 3 ×
    // 6 + 1 is in column 1, 17 = 3 × 5 + 2 in column 2, and 18 and 36 divide evenly, so they are
    // in column 3.
    const struct {
        RoulletArea area;
        const char* name;
        std::array<bool, 6> wins;  // on 0, 1, 17, 18, 19, 36
    } cases[] = {
        {number(0), "zero", {true, false, false, false, false, false}},
        {number(17), "17", {false, false, true, false, false, false}},
        {dozen(Roullet_Group::Group1), "dozen 1", {false, true, false, false, false, false}},
        {dozen(Roullet_Group::Group2), "dozen 2", {false, false, true, true, true, false}},
        {dozen(Roullet_Group::Group3), "dozen 3", {false, false, false, false, false, true}},
        {column(Roullet_Col::Col1), "column 1", {false, true, false, false, true, false}},
        {column(Roullet_Col::Col2), "column 2", {false, false, true, false, false, false}},
        {column(Roullet_Col::Col3), "column 3", {false, false, false, true, false, true}},
        {half(true), "1-18", {false, true, true, true, false, false}},
        {half(false), "19-36", {false, false, false, false, true, true}},
        {colour(true), "red", {false, true, false, true, true, true}},
        {colour(false), "black", {false, false, true, false, false, false}},
        {parity(true), "even", {false, false, false, true, false, true}},
        {parity(false), "odd", {false, true, true, false, true, false}},
    };
    const std::array<qint32, 6> numbers{0, 1, 17, 18, 19, 36};
    // wins gives an optional, and an empty one is not equal to false, so an area that gives no
    // answer fails here even where a loss is expected.
    for (const auto& c : cases)
        for (std::size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(c.area.wins(numbers[i]), c.wins[i]) << c.name << " on " << numbers[i];
    EXPECT_EQ(RoulletArea{.numbetPot = -9}.wins(17), std::nullopt) << "an area that takes nothing stays as it is";
}

TEST_F(RouletteTest, TheAreasThatLightAreTheBetsThePortalPays)
{
    // Every area of the board, bet as its handler bets, against the portal's own rules for every number.
    QList<RoulletPotNumber*> areas = manager->LstPotView;
    // 128 areas: 37 numbers, 33 splits between n and n + 3, 24 splits between neighbours in a row
    // of three, 22 corners, 3 dozens, 3 columns, and the 6 halves, colours and parities.
    ASSERT_EQ(areas.size(), 37 + 33 + 24 + 22 + 3 + 3 + 6);
    manager->SellectCurrentBet(0);
    // One tap must leave exactly one bet. It is taken off the list before the cancel, so the check
    // has its own copy and the next area starts from an empty board.
    for (RoulletPotNumber* pot : areas) {
        ASSERT_TRUE(tapArea(pot->parentItem()->objectName()));
        ASSERT_EQ(manager->LstPotBet.size(), 1) << pot->parentItem()->objectName().toStdString();
        const PotBet placed = manager->LstPotBet.takeFirst();
        manager->OnClickCancelBet();
        const RouletteRules::Bet paid{placed.pot, placed.bet, placed.type};
        // An area without an answer counts as not winning. For roulette_17 both sides must be true
        // at n = 17 alone; for every area, lighting without pay and pay without lighting both
        // fail.
        for (qint32 n = 0; n <= 36; ++n)
            EXPECT_EQ(pot->area.wins(n).value_or(false), *RouletteRules::returns(paid, n) > 0)
                << pot->parentItem()->objectName().toStdString() << " on " << n;
    }
}

TEST_F(RouletteTest, OneTapIsOneBetAndItsChipWithinTheBalance)
{
    manager->SellectCurrentBet(0);
    ASSERT_TRUE(tapArea("roulette_17_18_20_21"));
    ASSERT_TRUE(tapArea("roulette_17_20"));
    // The numbers come from the text and the place from the area given with it. So 1, 2, 3 is the
    // bet while its chip joins the one already on 17_20, which is why that area holds two chips
    // below.
    EXPECT_TRUE(manager->OnClickBetRoulletText("1,2,3", area("roulette_17_20")));
    ASSERT_TRUE(tapArea("roulette_col2"));
    ASSERT_EQ(manager->LstPotBet.size(), 4);
    EXPECT_EQ(manager->LstPotBet[0].type, RoulletPotType::BON_SO);
    EXPECT_EQ(manager->LstPotBet[1].type, RoulletPotType::HAI_SO);
    EXPECT_EQ(manager->LstPotBet[2].type, RoulletPotType::HAI_SO) << "three numbers bet as a split";
    // The second column starts at 2 and goes up by three, twelve numbers in all.
    EXPECT_EQ(manager->LstPotBet[3].pot, (QList<qint32>{2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35}));
    EXPECT_EQ(manager->LstChipOnBoard.size(), 4);
    EXPECT_EQ(area("roulette_17_20")->chipInPot.size(), 2);
    // A chip reads its amount, and covers the area it lies on until the board clears.
    EXPECT_EQ(area("roulette_col2")->chipInPot.first()->property("amount").toString(), "500");
    EXPECT_TRUE(area("roulette_col2")->covered());
    EXPECT_FALSE(area("roulette_17")->covered());

    manager->OnClickCancelBet();
    EXPECT_FALSE(area("roulette_col2")->covered());
    // The later choice replaces the earlier one: six taps at 50 000 make 300 000, where the 500
    // 000 chip would have fitted only once.
    manager->SellectCurrentBet(3);
    manager->SellectCurrentBet(2);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(tapArea("roulette_red"));
    EXPECT_EQ(manager->totalBet, 300000);
    // 400 000 of the 700 000 is still free, so a 500 000 bet is refused whole: neither the total
    // nor the count of chips may move.
    manager->SellectCurrentBet(3);
    EXPECT_FALSE(manager->OnClickBetPotType(RoulletPotType::BLACK, area("roulette_black")))
        << "500 000 more does not fit 700 000 with 300 000 placed";
    EXPECT_EQ(manager->totalBet, 300000);
    EXPECT_EQ(manager->LstChipOnBoard.size(), 6);
    EXPECT_EQ(find<Label>("roulette_total")->text(), "300.000");
    {
        // The total's plate stands whole beside the chip tray, not under its rim.
        const QQuickItem* plate = find<Label>("roulette_total")->parentItem();
        const QQuickItem* tray = named(board, "roulette_chips");
        ASSERT_TRUE(plate && tray);
        // Both items have their own parents, so their boxes are compared only after mapping to the
        // scene, which is 1280 by 720.
        const QRectF plateBox = plate->mapRectToScene(QRectF(QPointF(), plate->size()));
        EXPECT_FALSE(plateBox.intersects(tray->mapRectToScene(QRectF(QPointF(), tray->size()))));
        EXPECT_TRUE(QRectF(0, 0, 1280, 720).contains(plateBox));
    }
    // A sum that would leave the range of an amount is past any balance.
    ZODIR::me->gold = std::numeric_limits<qint64>::max();
    // Gold alone would cover this bet, but 300 000 is already placed, and adding the two passes
    // the largest qint64. A check that adds first and compares after could overflow and let the
    // bet through.
    manager->CurrentBet = std::numeric_limits<qint64>::max();
    EXPECT_FALSE(manager->OnClickBetPotType(RoulletPotType::BLACK, area("roulette_black")));
    EXPECT_EQ(manager->totalBet, 300000);
}

TEST_F(RouletteTest, ANumbersChipsLieAtItsFootAndItsNumberStillReads)
{
    manager->SellectCurrentBet(1);
    for (const char* cell : {"roulette_17", "roulette_0"}) {
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(tapArea(cell));
        // The chips fly to their cell, so their places are measured once the flight has ended.
        run(1s);
        QQuickItem* item = named(board, cell);
        const Label* number = nullptr;
        // A cell holds several labels, among them the chips' amounts. The number's own is known by
        // its text: the part after the underscore, "17" for roulette_17.
        for (const Label* label : item->findChildren<Label*>())
            if (label->text() == QString::fromLatin1(cell).section(u'_', 1))
                number = label;
        ASSERT_TRUE(number && number->isVisible()) << cell << ": the number shows over its chips";
        // The number's letters, as its label draws them in its frame.
        const QRectF frame = number->mapRectToScene(QRectF(QPointF(), number->size()));
        // The label's frame is larger than what it draws, so the letters' box is rebuilt from the
        // content's size around the frame's centre. This holds for text centred both ways.
        const QRectF letters(frame.center().x() - number->contentWidth() / 2,
                             frame.center().y() - number->contentHeight() / 2, number->contentWidth(),
                             number->contentHeight());
        const QRectF cellBox = item->mapRectToScene(QRectF(QPointF(), item->size()));
        for (const QPointer<QQuickItem>& chip : area(cell)->chipInPot) {
            ASSERT_TRUE(chip);
            const QRectF face = chip->mapRectToScene(QRectF(QPointF(), chip->size()));
            EXPECT_TRUE(cellBox.adjusted(-6, -1, 6, 1).contains(face)) << cell << ": a chip lies on its cell";
            // The round face against the letters' box, a few pixels' touch allowed.
            const QPointF centre = face.center();
            // Clamping the chip's centre into the letters' box gives the point of the box nearest
            // to it. A round face overlaps the box only if that point is closer than its radius,
            // so a face 30 wide must keep at least 11 away. A centre inside the box gives a
            // distance of zero and fails.
            const QPointF nearest(std::clamp(centre.x(), letters.left(), letters.right()),
                                  std::clamp(centre.y(), letters.top(), letters.bottom()));
            EXPECT_GE(QLineF(centre, nearest).length(), face.width() / 2 - 4) << cell << ": a chip over its number";
        }
    }
}

TEST_F(RouletteTest, ASpinIsOneRequestAndATimeOutOrRefusalKeepsTheBets)
{
    manager->OnClickSpin();
    EXPECT_EQ(spins(), 0) << "nothing placed";
    manager->SellectCurrentBet(1);
    tapArea("roulette_17");
    // The second click falls while the first request is waiting and must send nothing.
    manager->OnClickSpin();
    manager->OnClickSpin();
    EXPECT_EQ(spins(), 1);
    // The tap itself reports true because the button exists, so it is the size of the list that
    // decides this check.
    EXPECT_FALSE(tapArea("roulette_18") && manager->LstPotBet.size() > 1) << "no bets while the spin waits";
    // No reply is raised, so the spin has to give up by itself within these 3.2 seconds.
    run(3.2s);
    EXPECT_FALSE(manager->isSpinning);
    EXPECT_EQ(manager->LstPotBet.size(), 1) << "the time-out keeps the bets";
    manager->OnClickSpin();
    EXPECT_EQ(spins(), 2);
    // The refusal ends the second spin at once, without any time being run.
    client->OnSlotStartFailed.raise();
    EXPECT_FALSE(manager->isSpinning);
    EXPECT_EQ(manager->LstChipOnBoard.size(), 1);
    tapArea("roulette_red");
    EXPECT_EQ(manager->LstPotBet.size(), 2) << "bets change after a refusal";
}

// Times from the reply, as run below: nothing in the history at 7.9 s, the result at 8.1 s, the
// floating text still there at 10.8 s and gone at 11.2 s, the board cleared by 14.2 s. Each pair
// of runs brackets one moment, so changing one run shifts all the later checks.
TEST_F(RouletteTest, TheResultPaysTheAreasAndTheBoardClearsSixSecondsAfterTheWheel)
{
    manager->SellectCurrentBet(1);
    tapArea("roulette_17");
    tapArea("roulette_red");
    manager->OnClickSpin();
    run(3.2s);
    // A reply after the time-out: shown, and no bet is taken while the wheel turns.
    reply(17, 340000, 1040000);
    EXPECT_TRUE(manager->isSpinning);
    EXPECT_FALSE(tapArea("roulette_5") && manager->LstPotBet.size() > 2);
    // The gold is taken over as soon as the reply arrives, while the history and the lights wait
    // for the wheel to stop.
    EXPECT_EQ(ZODIR::me->gold, 1040000);
    run(7.9s);
    EXPECT_TRUE(manager->history.isEmpty()) << "the wheel still turns";
    run(0.2s);
    ASSERT_EQ(manager->history.size(), 1);
    // A point is 0 for red, 1 for black and 2 for zero.
    EXPECT_EQ(manager->history[0].point, 1) << "17 is black";
    EXPECT_TRUE(area("roulette_17")->won());
    EXPECT_FALSE(area("roulette_red")->won());
    // The chips leave both the winning and the losing area when the wheel stops, but the light on
    // 17 stays until the board clears.
    EXPECT_TRUE(area("roulette_17")->chipInPot.isEmpty());
    EXPECT_TRUE(area("roulette_red")->chipInPot.isEmpty());
    // Several texts may carry this name, so the one on show is found by whether its parent is
    // visible.
    const QList<Label*> texts = board->findChildren<Label*>("floating");
    const auto shown = std::find_if(texts.begin(), texts.end(), [](Label* text) { return text->parentItem()->isVisible(); });
    ASSERT_NE(shown, texts.end());
    const Label* won = *shown;
    EXPECT_EQ(won->text(), "+340.000 Xu");
    // Over the wheel's hub, within its gold, where it covers none of the board's numbers.
    const QQuickItem* wheel = manager->WheelView->parentItem();
    const QPointF hub = wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2));
    const QQuickItem* word = won->parentItem();
    EXPECT_LT(word->scale(), 1);
    EXPECT_EQ(word->mapToScene(QPointF(word->width() / 2, word->height() / 2)), hub);
    EXPECT_LT(word->mapRectToScene(won->boundingRect()).width(), 200);
    run(2.7s);
    EXPECT_TRUE(won->parentItem()->isVisible()) << "it floats for three seconds";
    run(0.4s);
    EXPECT_FALSE(won->parentItem()->isVisible());
    run(3s);
    EXPECT_FALSE(manager->isSpinning);
    EXPECT_FALSE(area("roulette_17")->won());
    EXPECT_TRUE(manager->LstPotBet.isEmpty());
    EXPECT_EQ(find<Label>("roulette_total")->text(), "0");

    // A reply off the wheel: logged, the board cleared, nothing spun.
    tapArea("roulette_5");
    // 40 is past the last number, 36. The bet just placed goes with the rest of the board, and the
    // history keeps its single entry.
    reply(40, 0, 1030000);
    EXPECT_FALSE(manager->isSpinning);
    EXPECT_TRUE(manager->LstChipOnBoard.isEmpty());
    EXPECT_EQ(manager->history.size(), 1);
}

TEST_F(RouletteTest, TheBallStopsInTheNumbersPocketWithoutAJump)
{
    auto* wheel = manager->WheelView.data();
    for (const qint32 n : {0, 32, 17}) {
        bool done = false;
        double last = wheel->ObjBgBall->rotation();
        double largest = 0;
        wheel->StartSpin(n, [&done] { done = true; });
        // The angle is read again after StartSpin, so that a change made by the start itself is
        // not counted as a jump between frames.
        last = wheel->ObjBgBall->rotation();
        // At 60 frames a second this allows 510 frames, or 8.5 seconds, for a spin of about eight.
        // The loop ends early once the callback sets done.
        for (int frame = 0; frame < 8 * 60 + 30 && !done; ++frame) {
            run(Seconds(1.0 / 60));
            const double now = wheel->ObjBgBall->rotation();
            // The fast spin turns further than a frame can show; from its slow end on, the ball must glide.
            if (frame > 58 * 6)
                largest = std::max(largest, std::abs(std::remainder(now - last, 360.0)));
            last = now;
        }
        ASSERT_TRUE(done) << n;
        // The ball's angle is taken relative to the wheel's, less the angle listed for the
        // number's pocket. Whole turns drop out in the remainder, so 0 means the ball is in its
        // pocket however often either has gone round.
        const double off = std::remainder(wheel->ObjBgBall->rotation() - wheel->ObjWheel->rotation()
                                              - RoulletWheelView::LstEulerNumber[std::size_t(n)],
                                          360.0);
        EXPECT_NEAR(off, 0, 0.01) << n;
        EXPECT_LT(largest, 20) << "the carrier never jumps between frames, at " << n;
    }
}

TEST_F(RouletteTest, TheStripFadesTheOlderNumbersAndColoursZeroItsOwn)
{
    RoulletHistoryListView* strip = manager->HistoryListView;
    // Get_Data(true) comes first so that each fill replaces the last: the second call below
    // expects five discs, not six.
    const auto fill = [strip](QList<qint32> numbers) {
        strip->Get_Data(true);
        for (const qint32 n : numbers) {
            CasinoVi vi;
            vi.mainPot = n;
            // IsRedNumber only tells red from the rest, so zero goes in as 1, like a black number.
            // The strip has to turn it into 2 itself, which is checked below.
            vi.point = RoulletBoard::IsRedNumber(n) ? 0 : 1;
            strip->listData.append(vi);
        }
        strip->FillData();
    };
    fill({3});
    ASSERT_EQ(strip->listView.size(), 1);
    EXPECT_EQ(strip->listView[0]->image->opacity(), 1);
    fill({3, 17, 0, 36, 5});
    ASSERT_EQ(strip->listView.size(), 5);
    // The newest number is last in the list and the only one at full opacity, and a lone number
    // counts as the newest.
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(strip->listView[i]->image->opacity(), 0.8) << i;
    EXPECT_EQ(strip->listView[4]->image->opacity(), 1);
    EXPECT_EQ(strip->listData[2].point, 2);
    EXPECT_EQ(strip->listView[2]->image->property("color").value<QColor>(), strip->listView[2]->spriteVis[2]);
    EXPECT_EQ(strip->listView[1]->txtNumber->text(), "17");

    // A spin once the strip is full: the zero's disc, as the strip took it back, keeps its row.
    for (const qint32 n : {7, 8, 9, 10, 11, 12, 13, 14}) {
        CasinoVi vi;
        vi.mainPot = n;
        vi.point = RoulletBoard::IsRedNumber(n) ? 0 : 1;
        strip->listData.append(vi);
        strip->FillData();
    }
    ASSERT_EQ(strip->listView.size(), 13);
    // The discs are held by pointer, so the checks below can tell a disc that moved from one that
    // was merely given another number. The zero is third in 3, 17, 0, so when the oldest leaves it
    // must move from index 2 to 1.
    const QPointer<RoulletItemHistoryView> zero = strip->listView[2], oldest = strip->listView[0];
    const qsizetype made = strip->uiListView->objectList.size();
    CasinoVi next;
    next.mainPot = 32;
    strip->listData.append(next);
    strip->FillData();
    // The count of discs stays the same because the one that leaves the front is used again at the
    // back. There it must take on the new text and full opacity, while the disc before it fades to
    // 0.8.
    EXPECT_EQ(strip->uiListView->objectList.size(), made) << "no disc made for the spin";
    EXPECT_EQ(strip->listView[1], zero);
    EXPECT_EQ(strip->listView[12], oldest) << "the oldest disc shows the newest number";
    EXPECT_EQ(strip->listView[12]->txtNumber->text(), "32");
    EXPECT_EQ(strip->listView[12]->image->opacity(), 1);
    EXPECT_DOUBLE_EQ(strip->listView[11]->image->opacity(), 0.8);
}

TEST_F(RouletteTest, TheTopChipOfANumberShowsItsAmountAtTheBodySizeWithinTheCell)
{
    const char* cell = "roulette_17";
    QQuickItem* item = named(board, cell);
    const QRectF cellBox = item->mapRectToScene(QRectF(QPointF(), item->size()));
    // The widest amount last: each chip of the tray, laid one on another.
    for (int chipIndex = 0; chipIndex < 4; ++chipIndex) {
        manager->SellectCurrentBet(chipIndex);
        ASSERT_TRUE(tapArea(cell));
    }
    run(1s);
    const QList<QPointer<QQuickItem>>& chips = area(cell)->chipInPot;
    ASSERT_EQ(chips.size(), 4);
    for (qsizetype i = 0; i < chips.size(); ++i) {
        const auto* amount = chips[i]->findChild<Label*>(QStringLiteral("board_chip_amount"));
        ASSERT_TRUE(amount);
        EXPECT_EQ(amount->isVisible(), i == chips.size() - 1) << i << ": only the top chip's amount shows";
    }
    const auto* amount = chips.last()->findChild<Label*>(QStringLiteral("board_chip_amount"));
    // The top chip shows its own 500 000 and not the sum of the pile.
    EXPECT_EQ(amount->text(), QStringLiteral("500K"));
    EXPECT_GE(amount->property("fontSize").toInt(), 22);
    EXPECT_GE(amount->property("minimumFontSize").toInt(), 22) << "never shrunk under the body size";
    const QRectF frame = amount->mapRectToScene(QRectF(QPointF(), amount->size()));
    const QRectF letters(frame.center().x() - amount->contentWidth() / 2, frame.center().y() - amount->contentHeight() / 2,
                         amount->contentWidth(), amount->contentHeight());
    EXPECT_TRUE(cellBox.adjusted(-3, 0, 3, 0).contains(letters)) << "the amount's letters stay on the cell";
    for (const Label* label : item->findChildren<Label*>())
        if (label->text() == QStringLiteral("17")) {
            const QRectF numberFrame = label->mapRectToScene(QRectF(QPointF(), label->size()));
            const QRectF number(numberFrame.center().x() - label->contentWidth() / 2,
                                numberFrame.center().y() - label->contentHeight() / 2, label->contentWidth(),
                                label->contentHeight());
            // Boxes that don't meet give an empty intersection of height 0, so only a real overlap
            // of more than 3 fails.
            EXPECT_LE(number.intersected(letters).height(), 3) << "the amount leaves the number to be read";
            EXPECT_GE(label->contentHeight(), 26) << "the number keeps the body size over its chips";
        }
}

TEST_F(RouletteTest, TheLastLineBetsAmountReadsOverTheBoardsEdgeAndCoversNoNumber)
{
    const auto sceneBox = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(QPointF(), item->size())); };
    // The box of what a label really draws: centred in height, and in width either centred or
    // starting at the left edge, as its alignment says. Without it the tag would be judged by
    // frames larger than their text.
    const auto letters = [&](const Label* label) {
        const QRectF frame = sceneBox(label);
        const double top = frame.center().y() - label->contentHeight() / 2;
        switch (label->property("horizontalAlignment").toInt()) {
        case Qt::AlignHCenter:
            return QRectF(frame.center().x() - label->contentWidth() / 2, top, label->contentWidth(), label->contentHeight());
        default:
            return QRectF(frame.left(), top, label->contentWidth(), label->contentHeight());
        }
    };
    // Every number's letters, and the chips of a number's own bets, which the tag must leave alone.
    manager->SellectCurrentBet(1);
    ASSERT_TRUE(tapArea("roulette_3"));
    ASSERT_TRUE(tapArea("roulette_36"));
    run(1s);
    // The letters' boxes are measured once, with chips already on 3 and 36, and used for every
    // case below. That is why both bets are placed again after each cancel. Having exactly 37
    // entries shows that every number was found, once and visible.
    QList<std::pair<QString, QRectF>> numbers;
    for (int n = 0; n <= 36; ++n)
        for (const Label* label : named(board, QStringLiteral("roulette_%1").arg(n))->findChildren<Label*>())
            if (label->isVisible() && label->text() == QString::number(n))
                numbers.append({label->text(), letters(label)});
    ASSERT_EQ(numbers.size(), 37);
    const QQuickItem* tag = named(board, "roulette_line_bet");
    const auto* amount = qobject_cast<const Label*>(named(board, "roulette_line_amount"));
    const auto* lineNumbers = qobject_cast<const Label*>(named(board, "roulette_line_numbers"));
    ASSERT_TRUE(tag && amount && lineNumbers);
    EXPECT_FALSE(tag->isVisible()) << "a number's bet carries its own amount";

    const struct {
        const char* line;
        const char* numbers;
    } cases[] = {
        {"roulette_17_20", "17, 20"},                   // a split across a column line
        {"roulette_8_9", "8, 9"},                       // a split across a row line
        {"roulette_25_26_28_29", "25, 26, 28, 29"},     // a corner
        {"roulette_1_2", "1, 2"},                       // at the board's left end
        {"roulette_32_33_35_36", "32, 33, 35, 36"},     // at its right end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The 500 000 chip goes down first and the 10 000 one on top, so an amount of 510K can
        // only be the line's sum and not that of its last chip.
        manager->SellectCurrentBet(3);
        ASSERT_TRUE(tapArea(c.line));
        manager->SellectCurrentBet(1);
        ASSERT_TRUE(tapArea(c.line));
        run(1s);
        const QList<QPointer<QQuickItem>>& chips = area(c.line)->chipInPot;
        ASSERT_EQ(chips.size(), 2);
        for (const QPointer<QQuickItem>& chip : chips)
            EXPECT_FALSE(chip->findChild<Label*>(QStringLiteral("board_chip_amount"))->isVisible())
                << "a line's chip is too small to carry an amount";
        ASSERT_TRUE(tag->isVisible());
        EXPECT_EQ(amount->text(), "510K") << "all the line holds";
        EXPECT_EQ(lineNumbers->text(), c.numbers);
        for (const Label* label : {amount, lineNumbers})
            EXPECT_GE(label->shownFontSize(), 22);
        const QRectF tagBox = sceneBox(tag);
        EXPECT_TRUE(sceneBox(named(board, "roulette_strip")).bottom() <= tagBox.top()) << "under the strip";
        EXPECT_TRUE(tagBox.contains(letters(amount)) && tagBox.contains(letters(lineNumbers)));
        // The tag may be shifted sideways, as at the board's ends, but its width must still span
        // the centre of the chip it speaks for.
        const double chipX = sceneBox(chips.last()).center().x();
        EXPECT_TRUE(tagBox.left() <= chipX && chipX <= tagBox.right()) << "above the line it names";
        for (const auto& [number, box] : numbers)
            EXPECT_FALSE(tagBox.intersects(box)) << "over the number " << number.toStdString();
        // These are all the chips on the board, so the line's own two are included along with
        // those on 3 and 36.
        for (const QPointer<QQuickItem>& chip : std::as_const(manager->LstChipOnBoard))
            EXPECT_FALSE(tagBox.intersects(sceneBox(chip))) << "over a chip";
        // A bet elsewhere is the last one: its own amount reads on its chip.
        ASSERT_TRUE(tapArea("roulette_red"));
        // The tag belongs to the last bet alone. Red hides it, and the next chip on the line
        // brings it back with the whole sum, 510K + 10K.
        EXPECT_FALSE(tag->isVisible());
        ASSERT_TRUE(tapArea(c.line));
        EXPECT_TRUE(tag->isVisible());
        EXPECT_EQ(amount->text(), "520K");
        manager->OnClickCancelBet();
        EXPECT_FALSE(tag->isVisible()) << "the cancel takes the line's chips";
        // The cancel also took the chips from 3 and 36. They go back so that the next case meets
        // the same board the boxes were measured on.
        manager->SellectCurrentBet(1);
        ASSERT_TRUE(tapArea("roulette_3"));
        ASSERT_TRUE(tapArea("roulette_36"));
    }
    // The spin's result takes the line's chips, won or lost.
    ASSERT_TRUE(tapArea("roulette_17_20"));
    EXPECT_TRUE(tag->isVisible());
    manager->OnClickSpin();
    reply(17, 170000, 800000);
    // One second into the turn the tag still stands; the next run reaches nine, past the stop of
    // the wheel at about eight, when the chips go.
    run(1s);
    EXPECT_TRUE(tag->isVisible()) << "while the wheel turns the bets stand";
    run(8s);
    EXPECT_FALSE(tag->isVisible());
}
