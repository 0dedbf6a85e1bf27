#include "AlphaCanvasGroupTween.h"
#include "AnimaMoveListPoint.h"
#include "CanvasGroupAnim.h"
#include "ControlTimeAnimation.h"
#include "EffectEnableUI.h"
#include "EffectPopup.h"
#include "ExclamationMarkAnimation.h"
#include "ImageCanvasAnimator.h"
#include "SceneFixture.h"

#include <QPointer>
#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {
class TweenEffectsTest : public SceneFixture {
protected:
    QQuickItem* scene(const QByteArray& body)
    {
        return load("import QtQuick\nimport Halvex.Engine\nimport Halvex.Ui\nItem { width: 1280; height: 720\n" + body +
                    "\n}");
    }
    Lifetime life;
};

TEST_F(TweenEffectsTest, AHideFadeStartsOpaqueWaitsItsDelayAndSaysWhenDone)
{
    scene(R"(Item { objectName: "panel"
        AlphaCanvasGroupTween { objectName: "fade"; type: AlphaCanvasGroupTween.Hide; timeDeloy: 0.5; duration: 2 } })");
    auto* panel = find<QQuickItem>("panel");
    auto* fade = find<AlphaCanvasGroupTween>("fade");
    ASSERT_TRUE(panel && fade);
    int hidden = 0;
    fade->EventHideComplete.subscribe(life, [&] { ++hidden; });
    EXPECT_DOUBLE_EQ(panel->opacity(), 1);
    run(0.45s);
    EXPECT_DOUBLE_EQ(panel->opacity(), 1);
    run(0.2s);
    EXPECT_LT(panel->opacity(), 1);
    run(1.8s);
    EXPECT_GT(panel->opacity(), 0);
    EXPECT_EQ(hidden, 0);
    run(0.1s);
    EXPECT_DOUBLE_EQ(panel->opacity(), 0);
    EXPECT_EQ(hidden, 1);
}

TEST_F(TweenEffectsTest, ARowFadesInAfterItsDelayWhileItsContentSlidesInFromTheLeft)
{
    scene(R"(Item { objectName: "row"; width: 600; height: 80
        Item { id: body; objectName: "body"; x: 20; y: 4; width: 560; height: 72 }
        EffectEnableUI { timeDeloy: 0.1; targetMove: body } })");
    auto* row = find<QQuickItem>("row");
    auto* body = find<QQuickItem>("body");
    ASSERT_TRUE(row && body);
    step();
    EXPECT_DOUBLE_EQ(row->opacity(), 0);
    EXPECT_DOUBLE_EQ(body->x(), -80);
    run(0.09s);
    EXPECT_DOUBLE_EQ(row->opacity(), 0);
    run(0.03s);  // 0.12 s: the fade has begun, the slide begins at 0.11 s
    EXPECT_GT(row->opacity(), 0);
    run(0.03s);
    EXPECT_GT(body->x(), -80);
    run(0.5s);
    EXPECT_DOUBLE_EQ(body->x(), 20);
    EXPECT_LT(row->opacity(), 1);
    run(0.5s);
    EXPECT_DOUBLE_EQ(row->opacity(), 1);
    EXPECT_DOUBLE_EQ(body->y(), 4);

    row->setVisible(false);  // shown again, the row plays its entrance again
    row->setVisible(true);
    step();
    EXPECT_DOUBLE_EQ(row->opacity(), 0);
    EXPECT_DOUBLE_EQ(body->x(), -80);
}

TEST_F(TweenEffectsTest, AGlowFadesInHoldsFadesOutAndThenEndsItsObject)
{
    scene(R"(Item { objectName: "burst"
        Item { id: glow; objectName: "glow"; opacity: 0 }
        EffectPopup { typeend: EffectPopup.DES; backGroundLucky: glow; speedBackGroundLucky: 4
                      timeShowBackGroundLucky: 0.5 } }
      Item { objectName: "notice"
        EffectPopup { typeend: EffectPopup.HIDE; timeShowBackGroundLucky: 0.2 } })");
    QPointer<QQuickItem> burst = find<QQuickItem>("burst");
    auto* glow = find<QQuickItem>("glow");
    auto* notice = find<QQuickItem>("notice");
    ASSERT_TRUE(burst && glow && notice);
    run(0.1s);
    EXPECT_GT(glow->opacity(), 0.2);
    EXPECT_LT(glow->opacity(), 1);
    run(0.2s);
    EXPECT_DOUBLE_EQ(glow->opacity(), 1);
    EXPECT_FALSE(notice->isVisible());  // no backdrop: it hides after the hold
    run(0.5s);
    EXPECT_GT(glow->opacity(), 0);
    ASSERT_TRUE(burst);
    run(0.3s);
    EXPECT_TRUE(!burst || !burst->isVisible());
    step();
    EXPECT_FALSE(burst);
}

TEST_F(TweenEffectsTest, AHighlightSlidesBetweenItsPointsAndStaysAtEitherEnd)
{
    scene(R"(Item { objectName: "mark"
        AnimaMoveListPoint { objectName: "move"; duradian: 600; isRun: false
            listPointMove: [Qt.point(0, 0), Qt.point(136, 0), Qt.point(272, 0)] } })");
    auto* mark = find<QQuickItem>("mark");
    auto* move = find<AnimaMoveListPoint>("move");
    ASSERT_TRUE(mark && move);
    move->RunLast();
    EXPECT_EQ(move->moveReview, 0);
    move->SetMoveReview(2);
    move->RunNext();
    EXPECT_EQ(move->moveReview, 2);
    step();
    EXPECT_NEAR(mark->x(), 600 * 0.016, 1e-6);  // steady: duradian units a second
    run(0.5s);
    EXPECT_DOUBLE_EQ(mark->x(), 272);
    EXPECT_FALSE(move->isRun);

    move->isSmooth = true;
    move->duradian = 0.5;
    move->RunLast();
    step();
    EXPECT_DOUBLE_EQ(mark->x(), 272 - 68);  // smooth: half the way each frame
}

TEST_F(TweenEffectsTest, ALabelCyclesItsTextsUntilStopped)
{
    scene(R"(Label { id: mark; objectName: "mark" }
      ExclamationMarkAnimation { objectName: "cycle"; txt: mark; contentAnis: ["A", "B", "C"] })");
    auto* mark = find<Label>("mark");
    auto* cycle = find<ExclamationMarkAnimation>("cycle");
    ASSERT_TRUE(mark && cycle);
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        run(0.1s);
        seen << mark->text();
    }
    EXPECT_EQ(seen, (QStringList{"A", "B", "C", "A"}));
    cycle->StopAnimation();
    run(0.5s);
    EXPECT_EQ(mark->text(), "A");
}

TEST_F(TweenEffectsTest, ALayerFollowsAToggleInTapsAndOpacity)
{
    scene(R"(Item { objectName: "layer"; opacity: 0
        CanvasGroupAnim { objectName: "anim" } })");
    auto* layer = find<QQuickItem>("layer");
    auto* anim = find<CanvasGroupAnim>("anim");
    ASSERT_TRUE(layer && anim);
    anim->UpdateCanvasAsToggle(true);
    EXPECT_TRUE(layer->isEnabled());
    run(0.55s);
    EXPECT_DOUBLE_EQ(layer->opacity(), 1);
    anim->UpdateCanvasAsToggleReverse(true);
    EXPECT_FALSE(layer->isEnabled());
    run(0.35s);
    EXPECT_DOUBLE_EQ(layer->opacity(), 0);
}

TEST_F(TweenEffectsTest, ASpriteAnimationComesInLateShowsInItsPictureAndReplays)
{
    scene(R"(ControlTimeAnimation { animator: sprites; timeDeplay: 0.5; timeReplace: 1; nameAni: "wave" }
      Item { objectName: "character"
        Picture { id: image; objectName: "image" }
        Picture { id: renderer; objectName: "renderer" }
        ImageCanvasAnimator { }
        SpriteAnimator { id: sprites; objectName: "sprites"; target: renderer
            clips: [ SpriteClip { name: "idle"; frames: ["qrc:/qt/qml/Halvex/Ui/art/drum.svg"] },
                     SpriteClip { name: "wave"; frameRate: 10; loop: false
                                  frames: ["qrc:/qt/qml/Halvex/Ui/art/check.svg", "qrc:/qt/qml/Halvex/Ui/art/corner.svg"] } ] } })");
    auto* character = find<QQuickItem>("character");
    auto* image = find<Picture>("image");
    auto* sprites = find<SpriteAnimator>("sprites");
    ASSERT_TRUE(character && image && sprites);
    step();
    EXPECT_FALSE(character->isVisible());
    run(0.5s);
    EXPECT_TRUE(character->isVisible());
    EXPECT_EQ(sprites->state(), "wave");
    step();
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(image->source(), QUrl("qrc:/qt/qml/Halvex/Ui/art/check.svg"));
    run(0.3s);
    EXPECT_EQ(image->source(), QUrl("qrc:/qt/qml/Halvex/Ui/art/corner.svg"));  // played once, it holds its last frame
    run(0.75s);
    EXPECT_EQ(image->source(), QUrl("qrc:/qt/qml/Halvex/Ui/art/check.svg"));  // played again from the start
}
}  // namespace
