#include "RouletteFixture.h"
#include "widgets/StillLayer.h"

using namespace std::chrono_literals;

// The board's felt, frames, captions and glows are one image: taken once, again when a caption or a
// glow comes, goes or moves, and never for a chip flying over the board; it shows the captions as
// they stand, and the board as it is drawn live.
TEST_F(RouletteTest, TheBoardsArtIsOneImageTakenAgainWhenACaptionOrAGlowChangesAndNeverForAChip)
{
    window->show();
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            window->grabWindow();
            step();
        }
    };
    auto* art = find<StillLayer>(QStringLiteral("board_art_image"));
    ASSERT_TRUE(art);
    for (int i = 0; i < 20 && !art->isDrawn(); ++i)
        frames(1);
    ASSERT_TRUE(art->isDrawn());
    const QImage live = [&] {
        art->source()->setVisible(true);
        art->setVisible(false);
        const QImage shown = window->grabWindow();
        art->setVisible(true);
        art->redraw();
        return shown;
    }();
    frames(6);
    ASSERT_TRUE(art->isDrawn());
    const QRect box = art->mapRectToScene(art->boundingRect()).toRect();
    const QImage image = window->grabWindow().copy(box), drawn = live.copy(box);
    int apart = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor a = image.pixelColor(x, y), b = drawn.pixelColor(x, y);
            apart = std::max({apart, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    EXPECT_LE(apart, 2) << "the image is the board drawn live";

    const auto caption = [&](const char* cell) {
        for (Label* label : named(board, QString::fromLatin1(cell))->findChildren<Label*>())
            if (!label->text().isEmpty())
                return label;
        return static_cast<Label*>(nullptr);
    };
    struct Case {
        const char* tap;
        /// The image is taken again: a caption goes or rises.
        bool retaken;
        const char* caption;
        bool captionShown;
    };
    const Case cases[] = {
        {"roulette_17", true, "roulette_17", true},        // the number rises over its chip
        {"roulette_17", false, "roulette_17", true},       // a second chip changes nothing there
        {"roulette_dozen2", true, "roulette_dozen2", false},  // the dozen's caption goes under it
        {"roulette_red", false, "roulette_even", true},    // the red's diamond lies under its chip, no caption
    };
    manager->SellectCurrentBet(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        const int before = art->rasterCount();
        ASSERT_TRUE(tapArea(c.tap));
        // The chip's flight over the board, frame by frame.
        frames(40);
        EXPECT_EQ(art->rasterCount(), before + (c.retaken ? 1 : 0));
        EXPECT_TRUE(art->isDrawn());
        Label* label = caption(c.caption);
        ASSERT_TRUE(label);
        EXPECT_EQ(StillLayer::drawsInImage(label), c.captionShown);
    }
    EXPECT_LE(caption("roulette_17")->height(), 30) << "raised over its chips";

    // The win lights 17 and its dozen together: one image for both, and one as the board clears.
    manager->OnClickSpin();
    reply(17, 340000, 1040000);
    int before = art->rasterCount();
    for (int i = 0; i < 200 && !area("roulette_17")->won(); ++i)
        frames(4);
    ASSERT_TRUE(area("roulette_17")->won());
    frames(6);
    EXPECT_EQ(art->rasterCount(), before + 1);
    const auto glow = [&](const char* cell) { return named(board, QString::fromLatin1(cell))->findChild<QQuickItem*>("Win efx"); };
    EXPECT_TRUE(StillLayer::drawsInImage(glow("roulette_17")));
    EXPECT_TRUE(StillLayer::drawsInImage(glow("roulette_dozen2")));
    EXPECT_FALSE(StillLayer::drawsInImage(glow("roulette_red")));
    before = art->rasterCount();
    for (int i = 0; i < 200 && area("roulette_17")->won(); ++i)
        frames(4);
    frames(6);
    EXPECT_FALSE(area("roulette_17")->won());
    EXPECT_EQ(art->rasterCount(), before + 1) << "captions back and glows out in one image";
    EXPECT_TRUE(StillLayer::drawsInImage(caption("roulette_dozen2")));
    EXPECT_FALSE(StillLayer::drawsInImage(glow("roulette_17")));
}
