/*
 * Runs the mini games' layer in a scene on a stepped clock, with MiniGames as the object the tests
 * question and the layer's controls act upon. SetUp loads the layer, shows its group and waits
 * until the menu button has settled. From there press() plays a finger on the button, ShowGame
 * opens games, and SpawnTextEfx and jackpotEfx raise effects. Game windows and the jackpot panel
 * are made on first need, so two tests begin by checking that nothing is there yet.
 */
#include "SceneFixture.h"
#include "TextEffext.h"
#include "effects/Effect_Jackpot.h"
#include "widgets/Label.h"
#include "UIAnimation.h"
#include "mini/AutoMoveMenuMiniGame.h"
#include "mini/InfoIconMinigame.h"
#include "mini/MenuButtonMoves.h"
#include "mini/MiniGames.h"

namespace {
using namespace std::chrono_literals;

/// A window that is there and does nothing, so its game's icon takes taps.
class QuietWindow : public MiniGameWindow {
public:
    void Show() override {}
    void Hide() override {}
    bool isShow() const override { return false; }
    void Close() override {}
    void SetJackpot(qint64) override {}
    void StartMatch(const Mini_RootData&) override {}
    void EndMatch(const Mini_RootData&) override {}
    void OnSubDone(const Mini_RootData&) override {}
    void OnAddBetDone(const Mini_RootData&) override {}
    void OnClearBetDone() override {}
    void OnTaiXiuNotifyDone(const Mini_RootData&) override {}
    void Notification(const QString&, float) override {}
};

/// Whether `a` draws over `b`: of their ancestors that share a parent, the higher z, or the later of one z.
bool stacksOver(const QQuickItem* a, const QQuickItem* b)
{
    // Compares each ancestor of one item, itself included, with those of the other until two
    // different ones share a parent, since z orders only siblings in Qt Quick.
    for (const QQuickItem* up = a; up; up = up->parentItem())
        for (const QQuickItem* other = b; other; other = other->parentItem())
            if (up != other && up->parentItem() && up->parentItem() == other->parentItem()) {
                if (up->z() != other->z())
                    return up->z() > other->z();
                const QList<QQuickItem*> siblings = up->parentItem()->childItems();
                return siblings.indexOf(up) > siblings.indexOf(other);
            }
    // Reached when no such pair exists, as when one item contains the other or they stand in
    // separate trees.
    return false;
}

/// The mini games' layer of the main scene, shown, on the stepped clock.
class MiniGameCanvasTest : public SceneFixture {
protected:
    // Built before SetUp loads the layer, so it is there when the layer's items are created.
    MiniGames host;
    QQuickItem* layer = nullptr;
    QQuickItem* button = nullptr;
    AutoMoveMenuMiniGame* mover = nullptr;

    void SetUp() override
    {
        layer = load("import QtQuick\nimport Halvex.Games\nMiniGameCanvas {}\n");
        ASSERT_TRUE(layer);
        button = find<QQuickItem>("minigame_menu_btn");
        mover = layer->findChild<AutoMoveMenuMiniGame*>();
        ASSERT_TRUE(button && mover);
        auto* group = find<UIAnimation>("miniGameGroup");
        ASSERT_TRUE(group);
        // As the shell shows it with the lobby.
        group->setVisible(true);
        run(0.3s);
        settle();
    }
    // Gives up after 5 s. A fatal assertion here leaves only this helper, so the code that called
    // it runs on after the failure.
    void settle() { ASSERT_TRUE(driver->runUntil([this] { return !mover->isMove(); }, 5s)); }
    /// A press that lasts `held` and lifts where it went down.
    void press(Seconds held)
    {
        // Under 0.2 s counts as a tap, so the tests hold 0.05 s for one and 0.3 s for a long
        // press. The two steps let the release be acted on before settle() asks whether the button
        // moves.
        mover->pointerDown();
        run(held);
        mover->pointerUp();
        step(2);
        settle();
    }
    static QList<QQuickItem*> items(QQuickItem* under)
    {
        // Walks the visual tree depth first, each child ahead of its own children, whichever
        // object owns them.
        QList<QQuickItem*> all;
        for (QQuickItem* child : under->childItems())
            all << child << items(child);
        return all;
    }
    InfoIconMinigame* icon(int kind)
    {
        for (QQuickItem* item : items(layer))
            if (auto* info = qobject_cast<InfoIconMinigame*>(item); info && info->kind == kind)
                return info;
        return nullptr;
    }
};
}  // namespace

TEST_F(MiniGameCanvasTest, TheButtonRestsAtAnEdgeATapMovesItInForTheMenuAndTheNextTapSendsItBack)
{
    const QSizeF canvas{1280, 720}, menu = find<QQuickItem>("minigame_menu")->size();
    const QPointF rest = mover->anchoredPosition();
    EXPECT_DOUBLE_EQ(rest.x(), -60) << "at the right edge, whole";

    press(0.05s);
    EXPECT_TRUE(host.menuIsShow());
    // The resting place is kept as the menu opens; the next tap needs it to send the button back.
    EXPECT_EQ(mover->lastAnchor(), rest);
    const QPointF open = MenuButtonMoves::menuTarget(rest, menu, canvas);
    EXPECT_NEAR(mover->anchoredPosition().x(), open.x(), MenuButtonMoves::arrived);
    EXPECT_NEAR(mover->anchoredPosition().y(), open.y(), MenuButtonMoves::arrived);

    press(0.05s);
    EXPECT_FALSE(host.menuIsShow());
    EXPECT_NEAR(mover->anchoredPosition().x(), rest.x(), MenuButtonMoves::arrived);
    EXPECT_NEAR(mover->anchoredPosition().y(), rest.y(), MenuButtonMoves::arrived);

    // A long press is no tap: the menu stays closed.
    press(0.3s);
    EXPECT_FALSE(host.menuIsShow());

    // Dragged into the left half and let go, it glides to the left edge at the height it was left at.
    press(0.05s);
    ASSERT_TRUE(host.menuIsShow());
    mover->pointerDown();
    // The drag is played by hand: the position is set, then dragged() reports it. The centre lands
    // at 300 + 60 - 1280 = -920, left of the middle at -640, so the edge is the left one; the
    // height is -(200 + 60) = -260.
    button->setPosition({300, 200});
    mover->dragged();
    run(0.3s);
    mover->pointerUp();
    step(2);
    settle();
    EXPECT_FALSE(host.menuIsShow()) << "a drag closes the open menu";
    EXPECT_NEAR(mover->anchoredPosition().x(), 60 - canvas.width(), MenuButtonMoves::arrived);
    EXPECT_NEAR(mover->anchoredPosition().y(), -260, MenuButtonMoves::arrived);

    // A screen that keeps its corners for its own buttons sends it to a spot of its own, whole, and a tap
    // there still opens the menu and brings it back to that spot.
    mover->glideTo({300, 96});
    step(2);
    settle();
    EXPECT_NEAR(button->x(), 300, 1);
    EXPECT_NEAR(button->y(), 96, 1);
    const QPointF spot = mover->anchoredPosition();
    press(0.05s);
    EXPECT_TRUE(host.menuIsShow());
    press(0.05s);
    EXPECT_NEAR(mover->anchoredPosition().x(), spot.x(), MenuButtonMoves::arrived);
    EXPECT_NEAR(mover->anchoredPosition().y(), spot.y(), MenuButtonMoves::arrived);
}

TEST_F(MiniGameCanvasTest, AnIconTakesTapsOnlyWhileItsGameHasAWindow)
{
    QuietWindow poker;
    host.miniPoker().setWindow(&poker);
    press(0.05s);
    ASSERT_TRUE(host.menuIsShow());
    // Mini poker by the window set here, the others by the layer that makes theirs; the lottery has no panel here.
    for (const int kind : {0, 2, 3, 4}) {
        InfoIconMinigame* info = icon(kind);
        ASSERT_TRUE(info) << kind;
        const bool on = kind != 4;
        EXPECT_EQ(info->isOn(), on) << kind;
        EXPECT_EQ(info->button->interactable(), on) << kind;
        EXPECT_EQ(info->icon->color() == QColor(Qt::white), on) << kind;
    }
    // The window dies with this test body while the host lives on in the fixture, so the popup
    // must let go of it here.
    host.miniPoker().setWindow(nullptr);
}

TEST_F(MiniGameCanvasTest, AGamesWindowIsMadeOnItsGamesFirstOpeningOnce)
{
    const std::vector<std::pair<int, QString>> windows{
        {0, QStringLiteral("minipoker_window")}, {2, QStringLiteral("taixiu_window")}, {3, QStringLiteral("trenduoi_window")}};
    for (const auto& [kind, name] : windows) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(find<QQuickItem>(name)) << "no window is made before its game opens";
        EXPECT_TRUE(host.hasWindow(kind)) << "its icon takes taps all the same";
        host.ShowGame(kind);
        ASSERT_TRUE(find<QQuickItem>(name));
        EXPECT_TRUE(host.popup(kind).window()) << "the popup hands its replies to the window made";
        // A second opening must reuse the window; the count below would be 2 if another were made.
        host.ShowGame(kind);
        EXPECT_EQ(layer->findChildren<QQuickItem*>(name).size(), 1);
    }
}

TEST_F(MiniGameCanvasTest, FloatingTextsComeFromAPoolOfTenAndAnEleventhTakesTheOldestsPlace)
{
    host.SpawnTextEfx("thắng lớn", {}, true);
    step();
    QList<QQuickItem*> shown = host.textsShown();
    ASSERT_EQ(shown.size(), 1);
    QQuickItem* first = shown.front();
    EXPECT_DOUBLE_EQ(first->scale(), 1) << "whole at the origin";
    EXPECT_EQ(first->findChild<TextEffext*>()->contentTxt->text(), QStringLiteral("THẮNG LỚN"));
    EXPECT_TRUE(stacksOver(first, host.jackpotEfx())) << "a fund's win reads over its panel";
    // Starts at 1 because one text is already out, so nine more fill the pool of ten.
    for (int i = 1; i < MiniGames::textPoolSize; ++i)
        host.SpawnTextEfx(QString::number(i), {1, 1, 0}, false);
    EXPECT_EQ(host.textsShown().size(), MiniGames::textPoolSize);
    EXPECT_DOUBLE_EQ(host.textsShown().back()->scale(), 0.6) << "smaller away from the origin";

    // textsShown lists the oldest first. With ten out, the first text is taken back and comes out
    // again as the newest, so the same pointer moves from front to back.
    host.SpawnTextEfx("eleventh", {0, -1, 0}, true);
    shown = host.textsShown();
    EXPECT_EQ(shown.size(), MiniGames::textPoolSize);
    EXPECT_NE(shown.front(), first) << "the oldest gave its place";
    EXPECT_EQ(shown.back(), first) << "the pool made no eleventh text";
    run(5s);
    EXPECT_TRUE(host.textsShown().isEmpty()) << "each text goes back to the pool once it has faded";
}

TEST_F(MiniGameCanvasTest, AFundWonWithoutAnAmountRaisesItsTitleOverTheWinFloatingAtTheMiddle)
{
    EXPECT_FALSE(find<Effect_Jackpot>("mini_jackpot")) << "the panel is made when a fund is first won";
    auto* panel = host.jackpotEfx();
    ASSERT_TRUE(panel && panel == find<Effect_Jackpot>("mini_jackpot"));
    panel->Active();
    host.SpawnTextEfx("+100.030 Xu", {}, true);
    run(0.5s);
    const QList<QQuickItem*> shown = host.textsShown();
    ASSERT_EQ(shown.size(), 1);
    // Both rectangles are brought into scene coordinates, since the title and the win hang under
    // different items.
    const auto box = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(QPointF(), item->size())); };
    QQuickItem* title = nullptr;
    for (QQuickItem* item : items(panel))
        if (auto* label = qobject_cast<Label*>(item); label && label->isVisible() && label->text() == QStringLiteral("NỔ HŨ"))
            title = label;
    ASSERT_TRUE(title);
    const TextEffext* win = shown.first()->findChild<TextEffext*>();
    EXPECT_FALSE(box(title).intersects(box(win->contentTxt))) << "the win over the title";
}
