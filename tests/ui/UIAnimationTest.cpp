#include "UIAnimation.h"
#include "UiFixture.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"
#include "widgets/PictureCache.h"

#include <QFile>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using State = UIAnimation::State;

namespace {
class UIAnimationTest : public UiFixture {
protected:
    UIAnimation* panel = nullptr;
    QStringList calls;

    void loadPanel(const QByteArray& settings, const QByteArray& more = {})
    {
        loadUi("Canvas { width: 1280; height: 720\n UIAnimation { objectName: \"panel\"; x: 100; y: 50; width: 400; height: 300\n"
               + settings + "\n}\n" + more + "}");
        panel = find<UIAnimation>("panel");
        ASSERT_TRUE(panel);
    }
    UIAnimation::Action record(QString name)
    {
        return [this, name] { calls << name + ":" + QString::number(int(panel->state())); };
    }
    void show() { panel->Show(record("start"), record("shown")); }
    /// The address of a square of `colour` drawn as an SVG in `dir`; empty if it cannot be written.
    static QByteArray artIn(const QTemporaryDir& dir, const char* colour)
    {
        QFile svg(dir.filePath(QStringLiteral("art.svg")));
        if (!svg.open(QIODevice::WriteOnly))
            return {};
        svg.write(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill=")")
                  + colour + "\"/></svg>");
        return QUrl::fromLocalFile(svg.fileName()).toString().toUtf8();
    }
};
}  // namespace

TEST_F(UIAnimationTest, SlideInThenOutRunsItsCallbacksInOrderAndAHideWaitsForTheShow)
{
    loadPanel("navigation: UIAnimation.Navigation; animationIn: UIAnimation.SlideIn; startPos: UIAnimation.RightScreenEdge\n"
              "animationOut: UIAnimation.SlideOut; endPos: UIAnimation.BottomScreenEdge");
    EXPECT_FALSE(panel->isVisible());
    show();
    panel->Hide(record("hidden"));
    EXPECT_EQ(panel->state(), State::IsAnimation);
    EXPECT_DOUBLE_EQ(panel->x(), 1280);  // placed off the right edge before it moves
    run(0.2s);
    EXPECT_GT(panel->x(), 100);
    EXPECT_LT(panel->x(), 1280);
    EXPECT_DOUBLE_EQ(panel->y(), 50) << "the hide waits while the panel slides in";
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 0.2s));
    EXPECT_EQ(panel->position(), QPointF(100, 50));
    EXPECT_TRUE(panel->isVisible());
    // The hide looks again within 0.1 s, then slides for 0.3 s.
    run(0.45s);
    EXPECT_EQ(panel->state(), State::IsHide);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_DOUBLE_EQ(panel->y(), 720);
    // After a slide the state is set before the callback runs; onStart comes while moving.
    EXPECT_EQ(calls, QStringList({"start:1", "shown:2", "hidden:0"}));
    EXPECT_EQ(panels.names(PanelLists::List::Navigation), QStringList{"panel"});
}

TEST_F(UIAnimationTest, AFadeRunsItsCallbackBeforeTheStateChangesAndStaysActiveWithoutHideAtEnd)
{
    loadPanel("navigation: UIAnimation.Menu; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut\n"
              "hideAtEnd: false; timeDelayIn: 0.2; texturedTextOut: true\n"
              "Item { Label { objectName: \"text\"; text: \"Chơi ngay\" } }");
    // Its text draws from a texture while it fades out, and from glyphs again once it is hidden.
    auto* text = find<Label>("text");
    show();
    run(0.15s);
    EXPECT_TRUE(calls.isEmpty());  // still in its delay
    EXPECT_FALSE(text->layered());
    run(0.4s);
    EXPECT_EQ(panel->state(), State::IsShow);
    EXPECT_DOUBLE_EQ(panel->opacity(), 1);
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_FALSE(text->layered());
    panel->Hide(record("hidden"));
    run(0.1s);
    EXPECT_TRUE(text->layered());
    run(0.4s);
    EXPECT_FALSE(text->layered());
    EXPECT_EQ(calls, QStringList({"start:1", "shown:1", "hidden:1"}));
    EXPECT_EQ(panel->state(), State::IsHide);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_DOUBLE_EQ(panel->opacity(), 0);
    EXPECT_TRUE(panels.names(PanelLists::List::Menu).isEmpty()) << "a fading menu is not listed";
}

TEST_F(UIAnimationTest, WhatFadesWithAStillPanelHoldsItsLabelsTexturesThroughEachFadeOnly)
{
    // A strip outside the panel that follows its opacity, as the lobby's ticker does over its image.
    loadPanel("navigation: UIAnimation.Menu; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut\n"
              "id: panel; hideAtEnd: false; stillOut: true; fadingWith: [strip]\n"
              "Label { objectName: \"own\"; text: \"Nổi bật\" }",
              "Item { id: strip; opacity: panel.opacity; Label { objectName: \"ticker\"; text: \"12.345.678\" } }\n");
    auto* ticker = find<Label>("ticker");
    auto* own = find<Label>("own");
    ASSERT_TRUE(ticker && own);
    show();
    run(0.1s);
    EXPECT_TRUE(ticker->layered()) << "held as the panel fades in";
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 1s));
    EXPECT_FALSE(ticker->layered()) << "glyphs again once the panel stands";
    panel->Hide(record("hidden"));
    run(0.1s);
    EXPECT_TRUE(ticker->layered()) << "held as it fades out";
    EXPECT_FALSE(own->layered()) << "the panel's own labels are in its image, not held";
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsHide; }, 1s));
    EXPECT_FALSE(ticker->layered());
    // One deleted since is passed over by the next fade.
    delete ticker->parentItem();
    show();
    EXPECT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 1s));
}

TEST_F(UIAnimationTest, SlidesRunWhileThePauseHoldsFades)
{
    loadPanel("animationIn: UIAnimation.SlideIn; startPos: UIAnimation.LeftScreenEdge",
              "UIAnimation { objectName: \"fader\"; animationIn: UIAnimation.FadeIn }");
    auto* fader = find<UIAnimation>("fader");
    ASSERT_TRUE(fader);
    engine->clock().setTimeScale(0);
    panel->Play(UIAnimation::Type::SlideIn);
    fader->Play(UIAnimation::Type::FadeIn);
    run(0.4s);
    EXPECT_EQ(panel->state(), State::IsShow);
    EXPECT_EQ(fader->state(), State::IsAnimation);
    EXPECT_DOUBLE_EQ(fader->opacity(), 0);
    engine->clock().setTimeScale(1);
    run(0.4s);
    EXPECT_EQ(fader->state(), State::IsShow);
    // A hastened app (a driving tool's pace) slides in that much sooner, pause or no pause.
    engine->clock().setTimeScale(0);
    engine->clock().setPace(5);
    panel->Play(UIAnimation::Type::SlideIn);
    run(0.1s);
    EXPECT_EQ(panel->state(), State::IsShow) << "0.3 s of slide in a fifth of the time";
}

TEST_F(UIAnimationTest, PlayIsRefusedWhileAnimatingButAToastRestartsAtOnce)
{
    loadPanel("animationIn: UIAnimation.SlideIn; startPos: UIAnimation.TopScreenEdge\n"
              "animationOut: UIAnimation.SlideOut; endPos: UIAnimation.TopScreenEdge");
    panel->Play(UIAnimation::Type::SlideIn);
    step();
    panel->Play(UIAnimation::Type::SlideOut);
    run(0.4s);
    EXPECT_EQ(panel->state(), State::IsShow) << "the slide out was refused";

    panel->navigation = UIAnimation::NavigationType::Toast;
    panel->Hide();
    run(0.1s);
    panel->Show(record("start"), record("shown"));
    run(0.4s);
    EXPECT_EQ(panel->state(), State::IsShow);
    EXPECT_EQ(panel->position(), QPointF(100, 50));
    EXPECT_EQ(panels.names(PanelLists::List::Toast), QStringList{"panel"});
}

TEST_F(UIAnimationTest, ASlideThatCannotBeSetUpLeavesTheStateAsItWas)
{
    UIAnimation loose;  // outside any scene: no engine, no screen
    loose.startPos = UIAnimation::MovePosition::BottomScreenEdge;
    loose.Play(UIAnimation::Type::SlideIn, {}, {}, {});
    EXPECT_EQ(loose.state(), State::IsHide);
}

TEST_F(UIAnimationTest, ShowWithoutAUIManagerIsRefused)
{
    load("import QtQuick\nimport Halvex.Ui\nItem { UIAnimation { objectName: \"panel\"; animationIn: UIAnimation.FadeIn } }");
    panel = find<UIAnimation>("panel");
    ASSERT_TRUE(panel);
    panel->Show();
    run(0.5s);
    EXPECT_EQ(panel->state(), State::IsHide);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(UIAnimationTest, AHiddenPanelDrawsItsArtWhenShownAndAPanelWithArtAheadBeforeIt)
{
    QTemporaryDir dir;
    const QByteArray art = artIn(dir, "#00ff00");
    ASSERT_FALSE(art.isEmpty());
    loadPanel("navigation: UIAnimation.Navigation; animationIn: UIAnimation.FadeIn\n"
              "Picture { objectName: \"face\"; width: 50; height: 50; source: \"" + art + "\" }",
              "UIAnimation { objectName: \"first\"; artAhead: true\n"
              "Picture { objectName: \"ahead\"; width: 60; height: 60; source: \"" + art + "\" } }");
    PictureCache& cache = PictureCache::shared();
    ASSERT_TRUE(cache.settle(5s));
    auto* face = find<Picture>("face");
    auto* ahead = find<Picture>("ahead");
    ASSERT_TRUE(face && ahead);
    EXPECT_FALSE(find<UIAnimation>("first")->isVisible());
    EXPECT_FALSE(face->isReady()) << "nothing drawn for a panel nobody opened";
    const int renders = cache.renders();
    // A frame, with what its pictures asked for drawn, and the next that shows it.
    const auto frame = [&] {
        window->grabWindow();
        EXPECT_TRUE(cache.settle(5s));
        window->grabWindow();
    };

    find<UIAnimation>("first")->Show();
    frame();
    EXPECT_TRUE(ahead->isReady()) << "drawn while it was hidden, whole on its first frame";
    EXPECT_EQ(cache.renders(), renders);

    show();
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 1s));
    frame();
    EXPECT_TRUE(face->isReady()) << "asked for as the panel showed";
    EXPECT_EQ(cache.renders(), renders + 1);
}

TEST_F(UIAnimationTest, AStillFadeOutDrawsOneImageOfThePanelAndShowsItLiveWhenUndone)
{
    window->setColor(Qt::black);
    window->show();  // the image is taken from a drawn frame
    loadPanel("navigation: UIAnimation.Toast; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut\n"
              "stillOut: true; timeAnimationOut: 1\n"
              "Rectangle { objectName: \"face\"; width: 400; height: 300; color: \"#00ff00\" }");
    const auto frame = [&] {
        window->grabWindow();
        step();
    };
    const auto drawnAt = [&] {
        for (int i = 0; i < 10 && !(panel->stillImage() && panel->stillImage()->isDrawn()); ++i)
            frame();
        return panel->stillImage() && panel->stillImage()->isDrawn();
    };
    const auto green = [&] { return window->grabWindow().pixelColor(300, 200).green(); };

    panel->Show();
    run(0.4s);
    ASSERT_EQ(panel->state(), State::IsShow);
    EXPECT_FALSE(panel->stillImage()) << "no image while it stands shown";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        panel->Hide(record("hidden"));
        EXPECT_FALSE(panel->stillImage()) << "the fade's first frame is drawn live";
        EXPECT_FALSE(panel->standIn()) << "a panel whose image is taken on one frame needs no copy of the screen";
        ASSERT_TRUE(drawnAt());
        // The live panel is hidden under its image, which fades as the panel would: once, not twice over.
        EXPECT_FALSE(panel->isVisible());
        EXPECT_NEAR(green(), 255 * panel->opacity(), 8);
        EXPECT_GT(panel->opacity(), 0.05);
        if (round == 0) {
            // Undone: the panel is live again at once, and the image gone.
            panel->Show();
            EXPECT_FALSE(panel->stillImage());
            EXPECT_TRUE(panel->isVisible());
            run(0.4s);
            EXPECT_EQ(panel->state(), State::IsShow);
            EXPECT_EQ(green(), 255);
            continue;
        }
        // Run out: the image goes with the fade, and the panel stays hidden as it ends.
        run(1.1s);
        EXPECT_EQ(panel->state(), State::IsHide);
        EXPECT_FALSE(panel->stillImage());
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(green(), 0);
    }
    EXPECT_EQ(calls, QStringList({"hidden:1"}));
}

TEST_F(UIAnimationTest, AStillFadeInComingBackDrawsOneImageOfThePanelHeldUnseenTillItIsIn)
{
    window->setColor(Qt::black);
    window->show();
    loadPanel("navigation: UIAnimation.Toast; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut\n"
              "stillIn: true; timeAnimationIn: 1; timeAnimationOut: 0.1\n"
              "Rectangle { objectName: \"face\"; width: 400; height: 300; color: \"#00ff00\" }");
    auto* face = find<QQuickItem>("face");
    const auto green = [&] { return window->grabWindow().pixelColor(300, 200).green(); };
    const auto frame = [&] {
        window->grabWindow();
        step();
    };
    const auto hidden = [&] {
        panel->Hide();
        ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsHide; }, 1s));
    };

    // Shown the first time, its contents perhaps still coming: it fades in live.
    panel->Show();
    frame();
    EXPECT_FALSE(panel->stillImage());
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 2s));
    hidden();

    // Coming back: the first frame draws nothing of it, the next ones its image alone, fading.
    face->setProperty("color", QColor(0, 200, 0));
    panel->ShowBack();
    EXPECT_EQ(green(), 0);
    for (int i = 0; i < 10 && !(panel->stillImage() && panel->stillImage()->isDrawn()); ++i) {
        EXPECT_DOUBLE_EQ(panel->opacity(), 0) << "unseen until its image is in";
        frame();
    }
    ASSERT_TRUE(panel->stillImage() && panel->stillImage()->isDrawn());
    EXPECT_FALSE(panel->isVisible()) << "the live panel is hidden under its image";
    run(0.7s);
    ASSERT_EQ(panel->state(), State::IsAnimation);
    EXPECT_GT(panel->opacity(), 0.1);
    EXPECT_NEAR(green(), 200 * panel->opacity(), 8) << "the image shows the panel as it came back, faded once";

    // What changes during the fade shows once it ends, live again.
    face->setProperty("color", QColor(0, 255, 0));
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 1s));
    EXPECT_FALSE(panel->stillImage());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(green(), 255);

    // A way back hidden before its image is in shows the panel live again and leaves no image.
    hidden();
    panel->ShowBack();
    panel->Hide();
    EXPECT_FALSE(panel->stillImage());
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsHide; }, 1s));
    EXPECT_FALSE(panel->stillImage());
    // Then a plain show again fades in live.
    panel->Show();
    frame();
    frame();
    EXPECT_FALSE(panel->stillImage());
}

// A panel shown with its contents in place fades in as one image each time it shows, held unseen until
// its art is in and the image taken, then live again on the frame the fade ends.
TEST_F(UIAnimationTest, AStillShowWaitsUnseenForItsArtAndFadesInAsOneImageOfThePanel)
{
    QTemporaryDir dir;
    const QByteArray art = artIn(dir, "#0000ff");
    ASSERT_FALSE(art.isEmpty());
    window->setColor(Qt::black);
    window->show();
    loadPanel("navigation: UIAnimation.Toast; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut\n"
              "stillShow: true; timeAnimationIn: 1; timeAnimationOut: 0.1\n"
              "Rectangle { width: 400; height: 300; color: \"#00ff00\" }\n"
              "Picture { objectName: \"leaf\"; x: 300; y: 200; width: 80; height: 80; source: \"" + art + "\" }");
    auto* leaf = find<Picture>("leaf");
    ASSERT_TRUE(leaf);
    const auto at = [&](int x, int y) { return window->grabWindow().pixelColor(x, y); };
    const auto frame = [&] {
        window->grabWindow();
        step();
    };

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        show();
        int frames = 0;
        for (; frames < 40 && !(panel->stillImage() && panel->stillImage()->isDrawn()); ++frames) {
            EXPECT_DOUBLE_EQ(panel->opacity(), 0) << "unseen until its image is in, frame " << frames;
            frame();
        }
        ASSERT_TRUE(panel->stillImage() && panel->stillImage()->isDrawn());
        EXPECT_TRUE(leaf->isReady()) << "the image waited for the art";
        EXPECT_FALSE(panel->isVisible()) << "the live panel is hidden under its image";
        run(0.6s);
        ASSERT_EQ(panel->state(), State::IsAnimation);
        EXPECT_GT(panel->opacity(), 0.05);
        // Faded once, as one image: the picture over the face shows, not the face through it.
        EXPECT_NEAR(at(200, 100).green(), 255 * panel->opacity(), 8);
        EXPECT_NEAR(at(440, 290).blue(), 255 * panel->opacity(), 8);
        EXPECT_LE(at(440, 290).green(), 8);
        ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 1s));
        EXPECT_FALSE(panel->stillImage());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(at(200, 100).green(), 255);
        EXPECT_EQ(at(440, 290).blue(), 255);
        panel->Hide();
        ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsHide; }, 1s));
    }
    EXPECT_EQ(calls, QStringList({"start:1", "shown:1", "start:1", "shown:1"}));
}

// A full screen's image is taken a band a frame: its fade stands at its start
// meanwhile (going, as the panel stood; coming back, unseen), then runs in the
// time it has left, from where it stood, and ends when it would have.
TEST_F(UIAnimationTest, AFullScreenStillFadeStandsAtItsStartWhileItsImageIsTakenInBands)
{
    window->setColor(Qt::black);
    window->show();
    loadUi("Canvas { width: 1280; height: 720\n UIAnimation { objectName: \"panel\"; width: 1280; height: 628\n"
           "navigation: UIAnimation.Toast; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut\n"
           "stillOut: true; stillIn: true; timeAnimationIn: 1; timeAnimationOut: 1\n"
           "Rectangle { anchors.fill: parent; color: \"#00ff00\" } } }");
    panel = find<UIAnimation>("panel");
    ASSERT_TRUE(panel);
    const auto frame = [&] {
        window->grabWindow();
        step();
    };
    const auto green = [&] { return window->grabWindow().pixelColor(640, 300).green(); };
    // No budget to spend: its first image a fifth of a screen and then the fewest rows a band, the next all of them so.
    StillLayer::setFrameBudget(0);
    const int rows = StillLayer::partRows(1280);
    ASSERT_LT(rows, 628);
    constexpr int fewest = 32;
    int bands = 1 + (628 - rows + fewest - 1) / fewest;
    int frames = 0;
    const auto heldWhileTaken = [&](double standing) {
        frames = 0;
        for (; frames < 40 && !(panel->stillImage() && panel->stillImage()->isDrawn()); ++frames) {
            EXPECT_DOUBLE_EQ(panel->opacity(), standing) << "frame " << frames;
            frame();
        }
        EXPECT_GT(frames, bands) << "the fade's first frame, then a band a frame";
        return panel->stillImage() && panel->stillImage()->isDrawn() && panel->stillImage()->partCount() == bands;
    };

    panel->Show();
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 2s));
    panel->Hide(record("hidden"));
    ASSERT_TRUE(heldWhileTaken(1));
    EXPECT_FALSE(panel->isVisible()) << "the live panel is hidden under its image";
    frame();
    EXPECT_GT(panel->opacity(), 0.9) << "the fade goes on from where it stood";
    EXPECT_LT(panel->opacity(), 1);
    run(0.3s);
    EXPECT_NEAR(green(), 255 * panel->opacity(), 8);
    // A frame or two past its second, not the frames it stood longer.
    run(Seconds(1.0 - 0.3 - (frames + 1 - 2) * SteppedDriver::stepMs / 1000.0));
    EXPECT_EQ(calls, QStringList({"hidden:1"})) << "hidden in the fade's own time";
    EXPECT_FALSE(panel->stillImage());

    bands = (628 + fewest - 1) / fewest;
    panel->ShowBack();
    ASSERT_TRUE(heldWhileTaken(0));
    StillLayer::setFrameBudget(6);
    run(0.6s);
    ASSERT_EQ(panel->state(), State::IsAnimation);
    EXPECT_GT(panel->opacity(), 0.05);
    EXPECT_NEAR(green(), 255 * panel->opacity(), 8) << "its image, faded once";
    run(0.45s);
    EXPECT_EQ(panel->state(), State::IsShow);
    EXPECT_FALSE(panel->stillImage());
    EXPECT_EQ(green(), 255);
}

// While a full screen's image is taken in bands, a copy of the screen as it stood stands over it: what
// changes beneath it stays unseen, what is drawn over it stays live, and the copy goes on the frame its
// image comes, or at once when the fade is undone; an image taken whole on one frame needs none.
TEST_F(UIAnimationTest, AFullScreenFadingOutStandsAsACopyOfTheScreenTillItsImageIsInWhatCrossesItDrawnLive)
{
    window->setColor(Qt::black);
    window->show();
    loadUi("Canvas { width: 1280; height: 720\n"
           "Rectangle { objectName: \"under\"; width: 200; height: 628; color: \"#ff0000\" }\n"
           "UIAnimation { objectName: \"panel\"; width: 1280; height: 628\n"
           "navigation: UIAnimation.Toast; animationIn: UIAnimation.FadeIn; animationOut: UIAnimation.FadeOut\n"
           "stillOut: true; timeAnimationIn: 0.2; timeAnimationOut: 1\n"
           "Rectangle { x: 200; width: 1080; height: 628; color: \"#f000ff00\" } }\n"
           "Rectangle { objectName: \"over\"; x: 600; y: 300; width: 100; height: 40; color: \"#0000ff\" } }");
    panel = find<UIAnimation>("panel");
    auto* under = find<QQuickItem>("under");
    auto* over = find<QQuickItem>("over");
    ASSERT_TRUE(panel && under && over);
    const auto frame = [&] {
        window->grabWindow();
        step();
    };
    const auto at = [&](int x, int y) { return window->grabWindow().pixelColor(x, y); };
    // No budget to spend: the image takes a band a frame, so the copy stands for some frames.
    StillLayer::setFrameBudget(0);

    panel->Show();
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 2s));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        under->setProperty("color", QColor(255, 0, 0));
        frame();
        panel->Hide();
        EXPECT_FALSE(panel->standIn()) << "the fade's first frame is drawn live";
        for (int i = 0; i < 5 && !panel->standIn(); ++i)
            frame();
        ASSERT_TRUE(panel->standIn());
        ASSERT_FALSE(panel->stillImage()->isDrawn());
        // Every band but the two the square over the panel crosses (rows 300 to 340).
        const std::vector<int>& bands = panel->standIn()->bands();
        EXPECT_EQ(bands.size(), size_t(20 - 2));
        EXPECT_EQ(std::count(bands.begin(), bands.end(), 288) + std::count(bands.begin(), bands.end(), 320), 0);
        EXPECT_EQ(panel->standIn()->image().pixelColor(100, 100), QColor(255, 0, 0));

        under->setProperty("color", QColor(255, 255, 0));
        over->setProperty("color", QColor(255, 255, 255));
        frame();
        EXPECT_EQ(at(100, 100), QColor(255, 0, 0)) << "what changes under the panel stays unseen";
        EXPECT_EQ(at(650, 320), QColor(255, 255, 255)) << "what lies over it is drawn live";
        EXPECT_EQ(at(100, 320), QColor(255, 255, 0)) << "and so are the rows it crosses";
        EXPECT_DOUBLE_EQ(panel->opacity(), 1);

        if (round == 0) {
            // Undone: the panel is live again at once.
            panel->Show();
            EXPECT_FALSE(panel->standIn());
            EXPECT_EQ(at(100, 100), QColor(255, 255, 0));
            ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 2s));
            continue;
        }
        for (int i = 0; i < 40 && !panel->stillImage()->isDrawn(); ++i) {
            EXPECT_TRUE(panel->standIn()) << "frame " << i;
            frame();
        }
        ASSERT_TRUE(panel->stillImage()->isDrawn());
        EXPECT_FALSE(panel->standIn()) << "the image stands in for it on the same frame";
        EXPECT_EQ(at(100, 100), QColor(255, 255, 0)) << "the panel's image over what is under it now";
    }

    // Known now to fit a frame's budget, its image comes whole on the frame after the first: no copy.
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsHide; }, 2s));
    StillLayer::setFrameBudget(1000);
    panel->Show();
    ASSERT_TRUE(driver->runUntil([&] { return panel->state() == State::IsShow; }, 2s));
    panel->Hide();
    for (int i = 0; i < 5 && !(panel->stillImage() && panel->stillImage()->isDrawn()); ++i) {
        EXPECT_FALSE(panel->standIn()) << "frame " << i;
        frame();
    }
    EXPECT_TRUE(panel->stillImage() && panel->stillImage()->isDrawn());
    frame();
    EXPECT_FALSE(panel->standIn());
    StillLayer::setFrameBudget(6);
}
