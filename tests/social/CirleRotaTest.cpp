#include "../support/SceneFixture.h"
#include "rewards/CirleRota.h"

#include <QtQml/qqmlregistration.h>

// A wheel on the stepped clock: it rests in its target's window, whichever
// way it turns and however many slices it has, and says so once.
namespace {

class CirleRotaTest : public SceneFixture {
protected:
    CirleRota* wheel = nullptr;
    QQuickItem* disc = nullptr;

    void make(int countNumber, int sign, double speed = 360, double braking = 400)
    {
        const QByteArray qml = QByteArrayLiteral("import QtQuick\nimport Halvex.Social\nItem {\n"
                                                 " Item { id: disc; objectName: \"disc\"; width: 100; height: 100 }\n"
                                                 " CirleRota { objectName: \"wheel\"; cirle: disc; timeStop: 0.5; countNumber: ")
                               + QByteArray::number(countNumber) + "; sign: " + QByteArray::number(sign)
                               + "; speedRota: " + QByteArray::number(speed)
                               + "; brakingSpeed: " + QByteArray::number(braking) + " }\n}\n";
        ASSERT_TRUE(load(qml));
        wheel = find<CirleRota>("wheel");
        disc = find<QQuickItem>("disc");
        ASSERT_TRUE(wheel && disc);
        step();
    }
    /// Spins to `target` and steps until the wheel rests; how often it said so.
    int spinTo(int target, int mostFrames = 60 * 60)
    {
        int finished = 0;
        wheel->numberStop = target;
        wheel->Run([&finished] { ++finished; });
        for (int i = 0; i < mostFrames && wheel->turning(); ++i)
            step();
        step(3);
        return finished;
    }
};

TEST_F(CirleRotaTest, RestsInsideItsTargetsWindowEitherWayRound)
{
    struct Case {
        int countNumber, sign, target;
        double from, to;
    } const cases[] = {
        {11, 1, 5, 5.0, 5.5},
        {11, -1, 5, 4.5, 5.0},
        {11, 1, 0, -1.0, 0.05},
        {11, 1, 11, 11.0, 11.5},
        // Fourteen slices of 25 degrees, not 25.7.
        {13, 1, 7, 7.0, 7.5},
    };
    for (const Case& c : cases) {
        make(c.countNumber, c.sign);
        EXPECT_EQ(spinTo(c.target), 1) << c.target;
        EXPECT_FALSE(wheel->turning());
        const double p = wheel->position();
        EXPECT_GE(p, c.from) << "count " << c.countNumber << " sign " << c.sign << " target " << c.target;
        EXPECT_LE(p, c.to) << "count " << c.countNumber << " sign " << c.sign << " target " << c.target;
    }
    EXPECT_FLOAT_EQ(wheel->sliceAngle(), 25.0f);
}

TEST_F(CirleRotaTest, LongFramesLandItAsShortOnesDoWithinSecondsOfTheArming)
{
    // The lucky wheel's two wheels as they stand, on frames of a slow device: no
    // target may cost the crawl a whole extra turn, 36 s.
    struct Wheel {
        int sign;
        double speed, braking;
    } const wheels[] = {{1, 360, 174}, {-1, 300, 144}};
    for (const Wheel& w : wheels)
        for (const double frame : {1.0 / 60, 0.05, 0.1, 0.2})
            for (int target = 0; target <= 11; ++target) {
                make(11, w.sign, w.speed, w.braking);
                int finished = 0;
                wheel->numberStop = target;
                wheel->Run([&finished] { ++finished; });
                step(40);  // past its arming, on the stepped clock
                double seconds = 0;
                while (wheel->turning() && seconds < 60) {
                    wheel->RotaCirle(disc, frame);
                    seconds += frame;
                }
                const double p = wheel->position();
                const bool inWindow = target == 0 ? (p <= 0.05 || p >= 11.5) : w.sign > 0 ? (p >= target && p <= target + 0.5)
                                                                                          : (p >= target - 0.5 && p <= target);
                EXPECT_EQ(finished, 1);
                EXPECT_LT(seconds, 8) << "sign " << w.sign << " frame " << frame << " target " << target;
                EXPECT_TRUE(inWindow) << "sign " << w.sign << " frame " << frame << " target " << target << " at " << p;
            }
}

TEST_F(CirleRotaTest, TooFastInTheWindowGoesRoundAgainAndStillRestsThere)
{
    // Braking so gently that the crawl is not reached before the first pass through the window.
    make(11, 1, 720, 150);
    EXPECT_EQ(spinTo(3, 60 * 120), 1);
    EXPECT_GE(wheel->position(), 3.0);
    EXPECT_LE(wheel->position(), 3.5);
}

TEST_F(CirleRotaTest, ANewRunBeforeTheRestReplacesTheFinishAction)
{
    make(11, 1);
    int first = 0, second = 0;
    wheel->numberStop = 2;
    wheel->Run([&first] { ++first; });
    step(10);
    wheel->numberStop = 8;
    wheel->Run([&second] { ++second; });
    for (int i = 0; i < 3600 && wheel->turning(); ++i)
        step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_GE(wheel->position(), 8.0);
    EXPECT_LE(wheel->position(), 8.5);
}
}  // namespace
