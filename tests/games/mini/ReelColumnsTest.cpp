/*
 * Spins a slot column and a card column built from QML and checks where they land, when they stop
 * and how many items they make. Both take their strip items from a pool, and three stay in the
 * column at rest. SetUp has to load the picture bundle before the scene and choose a skin with
 * UpdateUI before any slot picture is looked up. Time moves through run, so a column stands still
 * between calls.
 */
#include "ImageSheet.h"
#include "LogCapture.h"
#include "RegistryBundles.h"
#include "SceneFixture.h"
#include "mini/reels/LoopingList.h"
#include "mini/reels/MiniPokerLoopingList.h"

using namespace std::chrono_literals;

namespace {
/// A slot column and a card column of three cells, with the game's own pictures in the registry.
class ReelColumnsTest : public SceneFixture {
protected:
    void SetUp() override
    {
        // Without this wrapper a fatal failure inside add would end add alone, and the scene would
        // still be loaded without its pictures.
        ASSERT_NO_FATAL_FAILURE(bundles.add(ImageSheet::bundleName, Seconds(5)));
        load(R"(
import QtQuick
import Halvex.Engine
import Halvex.Table
import Halvex.Games
Item {
    width: 400; height: 400
    LoopingListResult {
        id: panel
        resultImages: [p0, p1, p2]
        Picture { id: p0; objectName: "p0" }
        Picture { id: p1; objectName: "p1" }
        Picture { id: p2; objectName: "p2" }
    }
    LoopingList {
        objectName: "slots"
        visible: false
        resultPanel: panel
        rect: strip
        cellHeight: 118; spacing: 8
        itemTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Games/mini/slot/SlotSymbol.qml")
        Item { id: strip }
    }
    MiniPokerLoopingListResult {
        id: cardPanel
        cards: [c0, c1, c2]
        TableCard { id: c0 }
        TableCard { id: c1 }
        TableCard { id: c2 }
    }
    MiniPokerLoopingList {
        objectName: "cards"
        visible: false
        resultPanel: cardPanel
        rect: cardStrip
        cellHeight: 104; spacing: 6
        itemTemplate: Qt.createComponent("qrc:/qt/qml/Halvex/Table/cards/TableCard.qml")
        Item { id: cardStrip }
    }
}
)");
        symbols = find<LoopingList>(QStringLiteral("slots"));
        cards = find<MiniPokerLoopingList>(QStringLiteral("cards"));
        ASSERT_TRUE(symbols && cards);
        // The number becomes part of the picture names: with 794, result 5 is looked up as
        // slot_794_5.
        symbols->UpdateUI(794);
    }
    void TearDown() override { bundles.restore(); }

    // Gives the bare file name of the picture a result cell shows, or an empty string if the scene
    // has no such cell.
    QString shown(const char* name) const
    {
        const Picture* picture = find<Picture>(QLatin1String(name));
        return picture ? ImageSheet::getNameFileFromPath(picture->source().path()) : QString();
    }

    RegistryBundles bundles{engine->scheduler(), *driver};
    ImageSheet sheet;
    LoopingList* symbols = nullptr;
    MiniPokerLoopingList* cards = nullptr;
};
}  // namespace

TEST_F(ReelColumnsTest, ASlotSpinLandsOnItsResultsForItsTimeAndGivesItsItemsBack)
{
    EXPECT_EQ(shown("p0"), QStringLiteral("slot_794_1"));
    symbols->Spin(2.0, {5, 2, 7});
    EXPECT_TRUE(symbols->IsSpinning());
    // That is 37 items during the spin. Three stay afterwards and the other 34 go back to the
    // pool, which is what the idle count below checks.
    EXPECT_EQ(symbols->items().size(), 3 + 30 + 3 + 1);
    // The spin takes 2.0 s after a wait of 0.1 s, so it ends at 2.1 s: still turning at 2.05 s and
    // at rest by 2.15 s.
    run(2.05s);
    EXPECT_TRUE(symbols->IsSpinning()) << "the strip waits 0.1 s before it moves";
    run(0.1s);
    EXPECT_FALSE(symbols->IsSpinning());
    EXPECT_EQ(shown("p0"), QStringLiteral("slot_794_5"));
    EXPECT_EQ(shown("p1"), QStringLiteral("slot_794_2"));
    EXPECT_EQ(shown("p2"), QStringLiteral("slot_794_7"));
    EXPECT_EQ(symbols->items().size(), 3);
    EXPECT_EQ(symbols->poolIdle(), symbols->spinItems() - 3);
    // The strip stands where it stood, on its resting cells.
    EXPECT_EQ(symbols->rect->y(), 0);
    // The first item stands lowest: two cells of 118 + 8 down, at y 252, since y grows downwards.
    EXPECT_EQ(symbols->items().front()->y(), 2 * (118 + 8));
}

TEST_F(ReelColumnsTest, NoResultsOrAnUnknownPictureNeverLeaveTheColumnTurning)
{
    // With nothing to land on the spin does not start, and the three resting items stay as they
    // were.
    symbols->Spin(1.0, {});
    EXPECT_FALSE(symbols->IsSpinning());
    EXPECT_EQ(symbols->items().size(), 3);
    // A skin the registry lacks: each missing name is logged, the cells keep what they showed.
    LogCapture log;
    symbols->UpdateUI(999);
    symbols->Spin(0.5, {4, 4, 4});
    run(0.7s);
    EXPECT_FALSE(symbols->IsSpinning());
    // A lower bound: the three results of 4 each miss their picture.
    EXPECT_GE(log.count(QStringLiteral("LoopingList / CreateItem: slot_999_4 is not found in resourcesDics")), 3);
    EXPECT_EQ(shown("p0"), QStringLiteral("slot_794_1"));
}

TEST_F(ReelColumnsTest, ACardColumnShowsTheLastThreeOfItsTwentyCards)
{
    // Card numbers run four to a rank, both parts counted from 1. For 34, 34 / 4 is 8 with 2 left
    // over, which gives rank 9 and face 3.
    EXPECT_EQ(MiniPokerLoopingList::decode(0), std::make_pair(1, 1));
    EXPECT_EQ(MiniPokerLoopingList::decode(51), std::make_pair(13, 4));
    QList<int> numbers;
    // The numbers are 0, 2, 4 and so on up to 38, so the last three are 34, 36 and 38, and no
    // other place in the list could give the same cards.
    for (int n = 0; n < 20; ++n)
        numbers << n * 2;
    cards->Spin(1.5, numbers);
    run(1.7s);
    ASSERT_FALSE(cards->IsSpinning());
    QList<CardData> shownCards;
    for (const QPointer<QQuickItem>& item : cards->items())
        shownCards << qobject_cast<Card*>(item.data())->cardData;
    ASSERT_EQ(shownCards.size(), 3);
    // Numbers 34, 36 and 38: ranks 9, 10 and 10.
    EXPECT_EQ(shownCards[0], MiniPokerLoopingList::record(9, 3));
    EXPECT_EQ(shownCards[1], MiniPokerLoopingList::record(10, 1));
    EXPECT_EQ(shownCards[2], MiniPokerLoopingList::record(10, 3));
    EXPECT_EQ(cards->poolIdle(), cards->spinItems() - 3);
}

TEST_F(ReelColumnsTest, AColumnHoldsItsRestingItemsAloneUntilPreparedAndAPreparedSpinMakesNone)
{
    QList<int> twenty;
    for (int n = 0; n < MiniPokerLoopingList::spinCards; ++n)
        twenty << n;
    // Held as pointers to the shared base class, so one loop puts both kinds of column through the
    // same steps.
    const std::vector<std::pair<KivoLoopingList*, QList<int>>> columns{{symbols, {5, 2, 7}}, {cards, twenty}};
    for (const auto& [column, results] : columns) {
        // Adds the column's name to a failure message, as the checks are the same lines for both.
        SCOPED_TRACE(column->objectName().toStdString());
        EXPECT_EQ(column->poolMade(), 3) << "a column at rest makes its strip's items only when readied";
        // Makes the missing items ahead of time. For the slot column the pool grows from 3 to 37,
        // with 34 of them idle, and the spin below then draws on those.
        column->prepare();
        EXPECT_EQ(column->poolMade(), column->spinItems());
        EXPECT_EQ(column->poolIdle(), column->spinItems() - 3);
        column->prepare();
        EXPECT_EQ(column->poolMade(), column->spinItems()) << "readied once";
        column->Spin(1.0, results);
        EXPECT_EQ(column->items().size(), column->spinItems()) << "a spin holds at most what it was readied for";
        run(1.2s);
        ASSERT_FALSE(column->IsSpinning());
        EXPECT_EQ(column->poolMade(), column->spinItems()) << "nothing more was made";
    }
}
