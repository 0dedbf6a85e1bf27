/*
 * Drives the lottery panel straight through its handlers, with a bare input field as its stake and
 * a log capture to read what the player is told. Numbers go into grids by toggle; the chosen kind
 * and sub-kind then decide which grids chosenBet reads and which type it sends. The stake buttons
 * rewrite the field's text, SendBet checks it, and OnServerResponse fills the results that the day
 * buttons page through.
 */
#include "../../net/dispatch/DispatchFixture.h"
#include "LogCapture.h"
#include "mini/lottery/GameNumberController.h"
#include "widgets/InputField.h"

namespace {
using Panel = GameNumberController;

/// The lottery panel with no scene: its kinds, grids and stake, what a bet is
/// refused for, and the results it shows day by day.
class LotteryPanelTest : public DispatchFixture {
protected:
    Panel panel;
    InputField stake;
    LogCapture log;

    void SetUp() override { panel.inputBet = &stake; }
    void choose(int grid, QList<int> numbers)
    {
        for (const int number : numbers)
            panel.toggle(grid, number);
    }
    LotteryHistory day(const QDate& date, const QString& special)
    {
        // The lesser prizes are the same for each day, so a test tells entries apart by the
        // special number.
        return {Panel::dayKey(date), special, {"11111", "22222", "33333"}, {"27", "45"}};
    }
};
}  // namespace

TEST_F(LotteryPanelTest, EachKindSendsItsTypeAndTheNumbersOfItsGrids)
{
    // De and Lo share this grid. 27 goes in before 5 yet chosenBet gives 5, 27, so the numbers
    // come out in ascending order.
    choose(Panel::LstNumberLo, {27, 5});
    choose(Panel::LstNumberDauDuoi, {3});
    // Xien numbers sit one to a grid in three grids in a row: Xien2 reads the first two, Xien3 all
    // three.
    choose(Panel::LstNumberXien, {10});
    choose(Panel::LstNumberXien + 1, {20});
    choose(Panel::LstNumberXien + 2, {30});
    const struct {
        int kind;
        int sub;
        qint32 sent;
        QList<qint32> numbers;
    } cases[] = {
        {Panel::De, 0, 0, {5, 27}},           {Panel::Lo, 0, 1, {5, 27}},
        {Panel::Xien, Panel::Xien2, 2, {10, 20}}, {Panel::Xien, Panel::Xien3, 3, {10, 20, 30}},
        {Panel::Dau, Panel::Dau, 5, {3}},       {Panel::Dau, Panel::Duoi, 6, {3}},
    };
    for (const auto& c : cases) {
        panel.OnClickSellectBet(c.kind);
        if (c.kind == Panel::Xien)
            panel.OnClickSellectXienType(c.sub);
        if (c.kind == Panel::Dau)
            panel.OnClickSellectDauDuoi(c.sub);
        const auto [sent, numbers] = panel.chosenBet();
        EXPECT_EQ(sent, c.sent) << c.kind << " " << c.sub;
        EXPECT_EQ(numbers, c.numbers) << c.kind << " " << c.sub;
    }
    // A kind's rule follows it; the choices stay when the kind changes, and go on a reset.
    EXPECT_TRUE(panel.ruleText().contains(QStringLiteral("1 ăn 8")));
    // The loop last chose Xien3, yet the rule reads xiên 2: choosing the kind anew goes back to
    // Xien2.
    panel.OnClickSellectBet(Panel::Xien);
    EXPECT_EQ(panel.ruleText(), QStringLiteral("Tỉ lệ trúng xiên 2 là 1 ăn 9"));
    panel.ResetAll();
    EXPECT_TRUE(panel.chosenBet().second.isEmpty());
    EXPECT_TRUE(stake.text().isEmpty());
}

TEST_F(LotteryPanelTest, TheStakeStepsByTheKindAndNeverBelowAStep)
{
    // Lo steps by 10.000: 15.000 less a step would be 5.000, so it stops at 10.000. De leaves
    // 15.000 alone both ways. 2147480000 plus 10.000 would pass the 32-bit limit of 2147483647, so
    // the text stays as typed, without grouping.
    const struct {
        int kind;
        const char* typed;
        bool plus;
        const char* shown;
    } cases[] = {
        {Panel::Lo, "", true, "10.000"},        {Panel::Lo, "10.000", true, "20.000"},
        {Panel::Lo, "15.000", false, "10.000"}, {Panel::Lo, "5 000", false, "10.000"},
        {Panel::De, "15.000", true, "15.000"},  {Panel::De, "15.000", false, "15.000"},
        {Panel::Lo, "2147480000", true, "2147480000"},
    };
    for (const auto& c : cases) {
        panel.OnClickSellectBet(c.kind);
        stake.setText(QString::fromUtf8(c.typed));
        c.plus ? panel.OnClickPlusBet() : panel.OnClickSubBet();
        EXPECT_EQ(stake.text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST_F(LotteryPanelTest, ABetOutsideTheRulesIsToldAndNothingIsSent)
{
    const struct {
        int kind;
        QList<int> numbers;
        const char* typed;
        const char* told;
    } cases[] = {
        {Panel::Lo, {27}, "", "Bạn chưa đặt tiền cược."},
        {Panel::Lo, {27}, "7.999", "Mức cược tối thiểu 8.000 Đồng, vui lòng đặt cược thêm"},
        {Panel::Lo, {}, "10.000", "Bạn chưa chọn số để cược"},
        {Panel::Xien, {27, 45}, "10.000", "Bạn chưa chọn số để cược"},  // Xiên 3 with two
        {Panel::Lo, {27}, "2.147.483.648", "Bạn đã đặt cược thất bại vui lòng đặt cược lại"},
        {Panel::Lo, {27}, "mười nghìn", "Bạn đã đặt cược thất bại vui lòng đặt cược lại"},
    };
    for (const auto& c : cases) {
        // Rows share one panel, so without this the 27 of the row before would still be chosen and
        // the row with no numbers would not be refused for that.
        panel.ResetAll();
        panel.OnClickSellectBet(c.kind);
        if (c.kind == Panel::Xien) {
            panel.OnClickSellectXienType(Panel::Xien3);
            for (int i = 0; i < c.numbers.size(); ++i)
                panel.toggle(Panel::LstNumberXien + i, c.numbers[i]);
        } else {
            choose(Panel::LstNumberLo, c.numbers);
        }
        stake.setText(QString::fromUtf8(c.typed));
        // Two of the messages recur and the log is kept for the whole test, so the check is for
        // one more line than before.
        const int before = log.count(QString::fromUtf8(c.told));
        panel.SendBet();
        EXPECT_EQ(log.count(QString::fromUtf8(c.told)), before + 1) << c.typed;
    }
    EXPECT_TRUE(link.frames.isEmpty());
}

TEST_F(LotteryPanelTest, ResultsShowByDayAndTheDayBeforeOpensOnlyWithResults)
{
    const QDate today = QDate::currentDate();
    panel.setCurrentDay(today);
    // The two entries for yesterday test that the later one wins; the one three days back leaves a
    // gap two days back, which is why no earlier day is offered from yesterday.
    panel.OnServerResponse({day(today.addDays(-1), "56727"), day(today.addDays(-3), "10000"),
                            day(today.addDays(-1), "99999")});
    // Today has none: its page says so, and the day before is always offered from today.
    EXPECT_FALSE(panel.hasResult());
    EXPECT_TRUE(panel.prevShown());
    EXPECT_FALSE(panel.nextShown());
    panel.ShowPrevDayResult();
    ASSERT_TRUE(panel.hasResult());
    EXPECT_EQ(panel.resultLines(), (QStringList{"99999", "11111 - 22222 - 33333", "27 - 45"})) << "the last of a day";
    EXPECT_TRUE(panel.nextShown());
    EXPECT_FALSE(panel.prevShown()) << "the day before it has no results";
    EXPECT_EQ(panel.curDay(), Panel::dayKey(today.addDays(-1)));
    panel.ShowNextDayResult();
    panel.ShowNextDayResult();
    EXPECT_EQ(panel.currentDay(), today) << "never past today";
}
