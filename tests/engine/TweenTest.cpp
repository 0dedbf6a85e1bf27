/*
 * Runs tweens on plain QQuickItems with a hand-driven Clock and checks where the items stand, when
 * completions fire and what a kill leaves behind. TweenBuilder sets up a tween on a target under
 * an owner, the Tweener moves it at each update, and it ends by running out, by a kill, or with
 * its owner or target. Kills go by id or by target, and may stop a tween where it is or jump it to
 * its end.
 */
#include "Tween.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// Members are destroyed in reverse, so the item and the owner go while the tweener still exists.
struct Frames {
    Clock clock;
    Tweener tweener{clock};
    Lifetime owner;
    QQuickItem item;
    void run(double seconds)
    {
        // The small margin keeps rounding in the summed t from adding a frame.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            clock.beginFrame(Seconds(1.0 / 60));
            tweener.update();
        }
    }
};
}  // namespace

TEST(Tween, MovesWithDelayAndCallsBackOnCompletion)
{
    Frames f;
    bool done = false;
    TweenBuilder(f.tweener, f.owner, &f.item).moveX(100, 1s).delay(0.5s).ease(QEasingCurve::Linear).onComplete([&] { done = true; });
    f.run(0.5);
    EXPECT_NEAR(f.item.x(), 0, 1e-6);
    f.run(0.5);
    // 1.0 s less the 0.5 s delay is half of the linear move, so 50. One frame covers about 1.7,
    // hence the tolerance of 2.
    EXPECT_NEAR(f.item.x(), 50, 2);
    f.run(0.6);
    EXPECT_DOUBLE_EQ(f.item.x(), 100);
    EXPECT_TRUE(done);
}

TEST(Tween, KilledByIdStopsWhereItIsOrJumpsToTheEnd)
{
    Frames f;
    TweenBuilder(f.tweener, f.owner, &f.item).scale(2, 1s).id("pulse").ease(QEasingCurve::Linear);
    TweenBuilder(f.tweener, f.owner, &f.item).fade(0, 2s).id("fade");
    f.run(0.5);
    EXPECT_EQ(f.tweener.kill("pulse"), 1);
    const double at = f.item.scale();
    f.run(0.5);
    EXPECT_DOUBLE_EQ(f.item.scale(), at);
    EXPECT_TRUE(f.tweener.isTweening("fade"));
    // True takes the tween to its end value: the fade is only halfway through its 2 s, yet opacity
    // becomes 0 at once.
    f.tweener.kill("fade", true);
    EXPECT_DOUBLE_EQ(f.item.opacity(), 0);
    EXPECT_EQ(f.tweener.count(), 0u);
}

TEST(Tween, YoyoLoopsAndUnscaledTimeIgnoresPause)
{
    Frames f;
    f.clock.setTimeScale(0);
    // Two loops of 0.5 s: up to 90 in the first, back to 0 in the second. The time scale of 0 does
    // not hold it, as it runs on unscaled time.
    TweenBuilder(f.tweener, f.owner, &f.item).rotate(90, 0.5s).loops(2, LoopType::Yoyo).unscaled();
    std::vector<double> values;
    f.tweener.value(f.owner, 0, 1, 0.5s, [&](double v) { values.push_back(v); });
    f.run(0.5);
    EXPECT_NEAR(f.item.rotation(), 90, 1e-6);
    f.run(0.5);
    EXPECT_NEAR(f.item.rotation(), 0, 1e-6);
    EXPECT_TRUE(values.empty() || values.back() == 0);  // game time stood still
}

TEST(Tween, EndsWithItsOwnerOrTarget)
{
    Frames f;
    auto owner = std::make_unique<Lifetime>();
    auto target = std::make_unique<QQuickItem>();
    // One tween loses its owner and keeps its target, the other the reverse, so each ending is
    // tested apart.
    TweenBuilder(f.tweener, *owner, &f.item).moveY(10, 1s);
    TweenBuilder(f.tweener, f.owner, target.get()).moveY(10, 1s);
    owner.reset();
    target.reset();
    f.run(0.1);
    EXPECT_EQ(f.item.y(), 0);
    EXPECT_EQ(f.tweener.count(), 0u);
}

TEST(Tween, CompletingByHandRunsTheCompletion)
{
    Frames f;
    int completed = 0;
    TweenBuilder(f.tweener, f.owner, &f.item).moveX(10, 1s).id("slide").onComplete([&] { ++completed; });
    f.run(0.2);
    f.tweener.kill("slide", true);
    EXPECT_EQ(f.item.x(), 10);
    EXPECT_EQ(completed, 1);
    f.tweener.kill("slide", true);
    // The first kill removed the tween, so a second finds nothing to complete.
    EXPECT_EQ(completed, 1);
}

TEST(Tween, KillingATargetsTweensLooksAtItsOwnAloneHoweverManyRun)
{
    Frames f;
    std::vector<std::unique_ptr<QQuickItem>> cards;
    for (int i = 0; i < 1000; ++i) {
        cards.push_back(std::make_unique<QQuickItem>());
        TweenBuilder(f.tweener, f.owner, cards.back().get()).moveX(100, 1s);
        TweenBuilder(f.tweener, f.owner, cards.back().get()).fade(0, 1s);
    }
    f.run(0.1);
    // The counter only grows, so the checks compare against its value here.
    const std::size_t before = f.tweener.examinedByTarget();
    EXPECT_EQ(f.tweener.kill(cards[500].get()), 2);
    EXPECT_EQ(f.tweener.examinedByTarget() - before, 2u) << "one card's two tweens, not the 2,000 live";
    // Clearing the whole board looks at each tween once.
    for (const auto& card : cards)
        f.tweener.kill(card.get());
    // 2 for the card killed above and 2 for each of the other 999 make 2,000; that card's second
    // kill examines none.
    EXPECT_EQ(f.tweener.examinedByTarget() - before, 2000u);
    EXPECT_EQ(f.tweener.count(), 0u);
}

TEST(Tween, AKilledTargetTakesNewTweensAndAGoneOnesAddressServesAnother)
{
    Frames f;
    int completed = 0;
    // A completion that starts the target's next tween: the kill ends the old one alone.
    TweenBuilder(f.tweener, f.owner, &f.item).moveX(10, 1s).onComplete([&] {
        // Runs inside the kill, so a tween is added for the very target being cleared. The kill
        // must return 1 and leave the new tween to run.
        ++completed;
        TweenBuilder(f.tweener, f.owner, &f.item).moveY(10, 1s);
    });
    EXPECT_EQ(f.tweener.kill(&f.item, true), 1);
    EXPECT_EQ(completed, 1);
    f.run(1.1);
    EXPECT_DOUBLE_EQ(f.item.y(), 10);
    // Tweens that ran out leave no trace under their target.
    EXPECT_EQ(f.tweener.kill(&f.item), 0);
    auto gone = std::make_unique<QQuickItem>();
    TweenBuilder(f.tweener, f.owner, gone.get()).moveX(10, 1s);
    // No update follows before the next item is made, so the tweener gets no frame in which to
    // drop the old tween first.
    gone.reset();
    // The allocator may well give the next item the gone one's address.
    auto next = std::make_unique<QQuickItem>();
    TweenBuilder(f.tweener, f.owner, next.get()).moveX(10, 1s);
    EXPECT_EQ(f.tweener.kill(next.get()), 1) << "the gone item's tween is none of the new one's";
}
