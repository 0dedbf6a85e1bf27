/*
 * Checks the passing effects over a card table: floating words, coin rain, coin bursts, and the
 * pools they come from. An effect is started through a static call of IGUIM, a step lets it show,
 * and it is then found among the table's children by type or name. Pooled items stay children
 * while they rest, so visibility tells a running effect from a spare one. Positions are compared
 * after mapping both sides into one space.
 */
#include "CoinBurst.h"
#include "Space.h"
#include "TableFixture.h"
#include "TableSpace.h"
#include "TextEffext.h"

namespace {
class TableEffects : public TableFixture {
protected:
    /// The floating texts on the table, shown ones only.
    QList<TextEffext*> shownTexts() const
    {
        QList<TextEffext*> shown;
        for (TextEffext* effect : table->findChildren<TextEffext*>())
            if (effect->parentItem() && effect->parentItem()->isVisible())
                shown << effect;
        return shown;
    }
    // Hides the fixture's shownRains, which gives a count; this one returns the items, each being
    // the parent of its "coin_rain" emitter.
    QList<QQuickItem*> shownRains() const
    {
        QList<QQuickItem*> shown;
        for (QQuickItem* emitter : table->findChildren<QQuickItem*>(QStringLiteral("coin_rain")))
            if (emitter->parentItem()->isVisible())
                shown << emitter->parentItem();
        return shown;
    }
};
}  // namespace

TEST_F(TableEffects, AFloatingWordIsWhiteForAGainBlackForALossSmallerOffCentreAndGoesBack)
{
    openTable(7, QStringLiteral("TLMNDL"));
    IGUIM::SpawnTextEfx(QStringLiteral("+1.000 Xu"), {0, 0}, true);
    IGUIM::SpawnTextEfx(QStringLiteral("-1.000 Xu"), {-3, 2}, false);
    step();
    const QList<TextEffext*> shown = shownTexts();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->contentTxt->text(), QStringLiteral("+1.000 Xu"));
    EXPECT_EQ(shown[0]->contentTxt->color(), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(shown[0]->parentItem()->scale(), 1);
    EXPECT_EQ(shown[1]->contentTxt->color(), QColor(Qt::black));
    EXPECT_DOUBLE_EQ(shown[1]->parentItem()->scale(), 0.6);
    QQuickItem* word = shown[1]->parentItem();
    // Mapped into folderCard because the result is compared with toCanvas positions on that item.
    // There y grows downwards, so a smaller y below means higher up.
    const QPointF centre = table->folderCard->mapFromItem(word, QPointF(word->width() / 2, word->height() / 2));
    EXPECT_NEAR(centre.x(), Space::toCanvas({-3, 2}).x(), 1);
    EXPECT_LT(centre.y(), Space::toCanvas({-3, 2}).y()) << "it rises from where it shows";
    run(2.5s);
    EXPECT_TRUE(shownTexts().isEmpty()) << "both fade and go back to the pool";
    // x runs from -3 to 2.5 in steps of 0.5, so no two words share a place and none replaces
    // another. The word "0" stands at {-3, 1}, the very place the +950 word takes below: the count
    // stays 12 and "0" is gone.
    for (int k = 0; k < 12; ++k)
        IGUIM::SpawnTextEfx(QString::number(k), {0.5 * k - 3, 1}, true);
    step();
    EXPECT_EQ(shownTexts().size(), 12) << "a busy table takes more than the ten made ahead";
    // A word where another still floats takes its place.
    IGUIM::SpawnTextEfx(QStringLiteral("+950 Xu"), {-3, 1}, true);
    step();
    EXPECT_EQ(shownTexts().size(), 12);
    QStringList words;
    for (const TextEffext* effect : shownTexts())
        words << effect->contentTxt->text();
    EXPECT_FALSE(words.contains(QStringLiteral("0")));
    EXPECT_TRUE(words.contains(QStringLiteral("+950 Xu")));
}

TEST_F(TableEffects, PoolsAreMadeAheadAndChipsOnlyWhereTheTablePlaysForChips)
{
    openTable(7, QStringLiteral("TLMNDL"));
    EXPECT_EQ(table->findChildren<TextEffext*>().size(), IGUIM::textPoolSize);
    EXPECT_EQ(table->findChildren<CoinBurst*>().size(), IGUIM::coinBurstPoolSize);
    EXPECT_EQ(table->findChildren<QQuickItem*>(QStringLiteral("coin_rain")).size(), IGUIM::coinRainPoolSize);
    EXPECT_EQ(IGUIM::SpawnChipEfx(), nullptr) << "no chips at a table without them";
    // The card template came from the scene's script, whose collector has run since: the pool still makes cards.
    ObjectPool* cards = manager()->pool();
    EXPECT_EQ(cards->size(), CardGameManager::poolSize);
    // The argument is a total and not an addition: the pool grows by two.
    cards->prewarm(CardGameManager::poolSize + 2);
    EXPECT_EQ(cards->size(), CardGameManager::poolSize + 2);
}

TEST_F(TableEffects, TheCoinRainShowsForTwoAndAHalfSecondsAndBurstsFlyToTheirSeat)
{
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 2)});
    answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    IGUIM::CreateCoinRainEfx();
    step();
    ASSERT_EQ(shownRains().size(), 1);
    run(2.4s);
    EXPECT_EQ(shownRains().size(), 1);
    run(0.2s);
    EXPECT_TRUE(shownRains().isEmpty());

    // Destination first, then source: the burst flies to 7 from the player's own seat.
    IGUIM::CreateCoinBurstEfx(7, ownId);
    step();
    CoinBurst* burst = nullptr;
    for (CoinBurst* each : table->findChildren<CoinBurst*>())
        if (each->parentItem()->isVisible())
            burst = each;
    ASSERT_TRUE(burst);
    const QPointF avatar = table->folderCard->mapToScene(Space::toCanvas(*IGUIM::avatarPosition(7)));
    EXPECT_NEAR(burst->destination.x(), avatar.x(), 1);
    EXPECT_NEAR(burst->destination.y(), avatar.y(), 1);
    // The start is turned back into table units, where the tolerance is 0.02, while the
    // destination above is compared in scene coordinates to within 1.
    const QPointF from = table->folderCard->mapFromItem(burst->parentItem(), QPointF());
    EXPECT_NEAR(Space::fromCanvas(from).x(), IGUIM::avatarPosition(ownId)->x(), 0.02) << "from the player's own avatar";
}

TEST_F(TableEffects, ASeatsMoneyWordStaysClearOfEveryAvatarWhileItShows)
{
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 1), player(8, 2), player(9, 3)});
    answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    const QList<qint32> seated{ownId, 7, 8, 9};
    const auto sceneBox = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(QPointF(), item->size())); };
    // The word's plate: its text and margins, at the word's scale.
    const auto plateOf = [&](const QQuickItem* word) {
        const QRectF whole = sceneBox(word);
        const auto* text = word->findChild<QQuickItem*>(QStringLiteral("floating_text"));
        // An item 400 wide with a text of 156 gives a plate of 200, or 120 at scale 0.6; a longer
        // text is capped at the item's width. Without this the item's empty sides would count as
        // touching an avatar.
        const double width = std::min(word->width(), text->property("contentWidth").toReal() + 44) * word->scale();
        return QRectF(whole.center().x() - width / 2, whole.top(), width, whole.height());
    };
    // Called twice for a word, since it rises and may be clear where it starts but not where it
    // ends. It tests against every seated avatar, the word's own included.
    const auto clear = [&](const QQuickItem* word, qint32 id, const char* when) {
        const QRectF box = plateOf(word);
        EXPECT_TRUE(QRectF(QPointF(), Space::canvasSize).contains(box)) << "the word of " << id << " " << when;
        for (const qint32 seat : seated)
            EXPECT_FALSE(box.intersects(sceneBox(seatOf(seat)->avatarView->imageAvatar)))
                << "the word of " << id << " over the avatar of " << seat << " " << when;
    };
    for (const qint32 id : seated) {
        IGUIM::SpawnMoneyEfx(QStringLiteral("+123.500 Xu"), id, true);
        step();
        const QList<TextEffext*> shown = shownTexts();
        ASSERT_EQ(shown.size(), 1) << "seat of " << id;
        QQuickItem* word = shown[0]->parentItem();
        clear(word, id, "as it shows");
        run(2.1s);
        clear(word, id, "at the top of its rise");
        // The word must be gone before the next seat's turn, because the loop expects exactly one
        // to show.
        run(0.3s);
        ASSERT_TRUE(shownTexts().isEmpty());
    }
    IGUIM::SpawnMoneyEfx(QStringLiteral("+1 Xu"), 99, true);
    step();
    EXPECT_TRUE(shownTexts().isEmpty()) << "no word for one who has no seat";
}
