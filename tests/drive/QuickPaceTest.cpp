#include "QuickPace.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QVariantAnimation>
#include <gtest/gtest.h>

// In real time a hastened road's Qt Quick animations run as many times as fast as the road asks,
// and at their own pace again after, taking up where they were.
TEST(QuickPaceTest, AnimationsRunAtThePaceSetAndTakeUpWhereTheyWereAfter)
{
    QuickPace pace;
    QVariantAnimation slide;
    slide.setStartValue(0.0);
    slide.setEndValue(1.0);
    slide.setDuration(60'000);
    const auto runUntil = [&](int animationMs) {
        QElapsedTimer real;
        real.start();
        QEventLoop loop;
        QObject::connect(&slide, &QVariantAnimation::valueChanged, &loop, [&] {
            if (slide.currentTime() >= animationMs)
                loop.quit();
        });
        QTimer::singleShot(20'000, &loop, &QEventLoop::quit);
        loop.exec();
        return real.elapsed();
    };
    pace.setPace(8);
    slide.start();
    // 1.6 s of the animation's time: 0.2 s of real time at eight times the pace, however late a
    // busy machine's frames come, well before the 1.6 s it takes at its own.
    EXPECT_LT(runUntil(1600), 1200);
    EXPECT_EQ(pace.pace(), 8);
    pace.setPace(1);
    const int hastenedTo = slide.currentTime();
    // At its own pace: 0.3 s of the animation's time takes at least 0.3 s, from where it was.
    EXPECT_GE(runUntil(hastenedTo + 300), 280);
    EXPECT_GE(slide.currentTime(), hastenedTo + 300);
    EXPECT_LT(slide.currentTime(), 60'000);
}
