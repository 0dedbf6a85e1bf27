/*
 * Loads the balance badge over a real Wallet and checks what it shows as the wallet reports new
 * amounts. The first balance is reported before the scene exists and must appear without counting
 * up. Later reports reach a visible badge as a pulse and a short count, while a hidden badge
 * catches up when it is shown again.
 */
#include "BalanceBadge.h"
#include "SceneFixture.h"

using namespace std::chrono_literals;

namespace {
class BalanceBadgeTest : public SceneFixture {
protected:
    Wallet wallet;
    Label* amount = nullptr;

    void SetUp() override
    {
        wallet.report(1'000);
        load(R"(import QtQuick
import Halvex.Shell
BalanceBadgeView {})",
             {{"wallet", QVariant::fromValue(&wallet)}});
        amount = find<Label>("balance_amount");
        ASSERT_TRUE(amount);
    }
};
}  // namespace

TEST_F(BalanceBadgeTest, ShowsTheReportedBalanceAtOnceBesideTheMoneysName)
{
    step();
    EXPECT_EQ(amount->text(), "1.000");
    const auto* unit = find<Label>("balance_unit");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->text(), "Xu");
    EXPECT_GT(unit->x(), amount->x() + amount->contentWidth()) << "the name follows the figure";
}

TEST_F(BalanceBadgeTest, PulsesAndCountsTowardsANewBalanceThenShowsItExactly)
{
    step();
    int figures = 0;
    // Counts the changes of text, each of which costs a new layout, for the bounds at the end of
    // the test.
    QObject::connect(amount, &Label::textChanged, amount, [&figures] { ++figures; });
    wallet.report(2'500'000'000);
    run(0.15s);
    EXPECT_GT(amount->scale(), 1.1);
    // The grown figure pushes the money's name aside rather than running into it.
    const auto* unit = find<Label>("balance_unit");
    ASSERT_TRUE(unit);
    // The figure is scaled up at this moment, so its right end has to be mapped into the unit's
    // parent. The smaller of the two widths is taken because content can be wider than its label.
    const QPointF figureEnd = amount->mapToItem(unit->parentItem(), QPointF(std::min(amount->contentWidth(), amount->width()), 0));
    EXPECT_GT(unit->x(), figureEnd.x() + 4);
    const QString midway = amount->text();
    EXPECT_NE(midway, "1.000");
    EXPECT_NE(midway, "2.500.000.000");
    run(0.5s);
    EXPECT_EQ(amount->text(), "2.500.000.000");
    EXPECT_DOUBLE_EQ(amount->scale(), 1.0);
    // Each figure is a text laid out and drawn again: the count stands each for two frames.
    EXPECT_GE(figures, BalanceBadge::countSteps / 2);
    EXPECT_LE(figures, BalanceBadge::countSteps + 1);
}

TEST_F(BalanceBadgeTest, WhileHiddenItHearsNothingAndShowsTheTruthWhenBack)
{
    step();
    // The parent is hidden rather than the label, so the badge as a whole stops following the
    // wallet.
    amount->parentItem()->setVisible(false);
    wallet.report(42);
    run(1s);
    EXPECT_EQ(amount->text(), "1.000");
    amount->parentItem()->setVisible(true);
    step();
    EXPECT_EQ(amount->text(), "42");
}

