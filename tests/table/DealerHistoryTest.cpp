/*
 * Feeds lists of results to the two history strips and checks their counters, pictures and fading.
 * Results go into a strip's listData, oldest first, and FillData then brings the rows and the
 * counter texts in line with that list. The counters cover the whole list, while shownItems limits
 * the rows to the newest results. Later tests check that the table keeps a bounded history and
 * that a strip reuses its rows when a result is added, instead of making new ones.
 */
#include "BAUCUA_HistoryListView.h"
#include "DealerTableFixture.h"
#include "XOCDIA_HistoryListView.h"

namespace {
/// Both strips with their item templates, as the table draws them.
const QByteArray stripsQml = R"(
import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Table
Item {
    readonly property string art: "qrc:/qt/qml/Halvex/Table/dealer/art/"
    ScrollView { id: xocScroll; width: 200; height: 50; horizontal: true; content: HorizontalGroup { id: xocRow } }
    ScrollView { id: bauScroll; width: 200; height: 50; horizontal: true; content: HorizontalGroup { id: bauRow } }
    Label { id: chan } Label { id: le } Label { id: first } Label { id: last }
    UIListView {
        id: xocList; scrollRect: xocScroll; horizontalContent: xocRow; autoFade: false
        detailView: Component {
            Item {
                width: 50; height: 50
                Picture { id: coins }
                XOCDIA_HistoryItemView { image: coins; spriteVis: [0, 1, 2, 3, 4].map(k => art + "coins-" + k + ".svg") }
            }
        }
    }
    UIListView {
        id: bauList; scrollRect: bauScroll; horizontalContent: bauRow; autoFade: false
        detailView: Component {
            Item {
                width: 100; height: 40
                Picture { id: d1 } Picture { id: d2 } Picture { id: d3 }
                BAUCUA_HistoryItemView {
                    image: [d1, d2, d3]
                    spriteVis: ["deer", "gourd", "rooster", "fish", "crab", "shrimp"].map(a => art + "pot-" + a + ".svg")
                }
            }
        }
    }
    XOCDIA_HistoryListView { objectName: "xoc"; uiListView: xocList; hisChanTxt: chan; hisLeTxt: le }
    BAUCUA_HistoryListView { objectName: "bau"; uiListView: bauList; hisChanTxt: first; hisLeTxt: last }
}
)";

// Pot and coins are set independently, so a result may name a pot that its coins do not match.
// That tells apart what the counters read (mainPot) from what the picture reads (face).
CasinoVi coins(qint32 mainPot, QList<qint32> face)
{
    CasinoVi vi;
    vi.mainPot = mainPot;
    vi.face = std::move(face);
    return vi;
}

CasinoVi dice(QList<qint32> faces)
{
    CasinoVi vi;
    vi.faces = std::move(faces);
    return vi;
}

class DealerHistoryTest : public DealerTableFixture {
protected:
    XOCDIA_HistoryListView* xoc = nullptr;
    BAUCUA_HistoryListView* bau = nullptr;

    void SetUp() override
    {
        load(stripsQml);
        xoc = find<XOCDIA_HistoryListView>(QStringLiteral("xoc"));
        bau = find<BAUCUA_HistoryListView>(QStringLiteral("bau"));
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use both pointers without checking them again.
        ASSERT_TRUE(xoc && bau);
    }
    // Gives both strips fresh lists, calling Get_Data before the list is set and FillData after
    // it. A test that wants to see a result added to a strip already drawn changes listData and
    // calls FillData itself.
    void draw(QList<CasinoVi> xocResults, QList<CasinoVi> bauResults)
    {
        xoc->Get_Data(true);
        xoc->listData = std::move(xocResults);
        xoc->FillData();
        bau->Get_Data(true);
        bau->listData = std::move(bauResults);
        bau->FillData();
    }
};
}  // namespace

TEST_F(DealerHistoryTest, TheStripsCountTheirResultsAndFadeAllButTheNewest)
{
    struct Case {
        const char* name;
        QList<CasinoVi> xoc, bau;
        const char* chan;  // the counters' plain texts
        const char* le;
        const char* first;
        const char* last;
        QList<QString> pictures;  // the Xóc Đĩa items' pictures
    };
    // In the first case the pots 1, 1 and 2 give Chẵn 2 and Lẻ 1, although the coins show 3, 0 and
    // 1 reds; the pictures follow the reds. Among the six dice, face 1 falls three times, hence
    // HƯƠU: 3, and faces 2, 3 and 6 once each.
    const Case cases[] = {
        {"two Chẵn and a Lẻ; three reds and none",
         {coins(1, {1, 1, 0, 1}), coins(1, {0, 0, 0, 0}), coins(2, {1, 0, 0, 0})},
         {dice({1, 1, 6}), dice({2, 3, 1})},
         " CHẴN: 2", "   LẺ: 1", " HƯƠU: 3 \nBẦU: 1 \nGÀ: 1", " CÁ: 0 \nCUA: 0 \nTÔM: 1",
         {"coins-3.svg", "coins-0.svg", "coins-1.svg"}},
        {"nothing yet", {}, {}, " CHẴN: 0", "   LẺ: 0", " HƯƠU: 0 \nBẦU: 0 \nGÀ: 0", " CÁ: 0 \nCUA: 0 \nTÔM: 0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw(c.xoc, c.bau);
        EXPECT_EQ(xoc->HisChanTxt->text(), QString::fromUtf8(c.chan));
        EXPECT_EQ(xoc->HisLeTxt->text(), QString::fromUtf8(c.le));
        EXPECT_EQ(bau->HisChanTxt->text(), QString::fromUtf8(c.first));
        EXPECT_EQ(bau->HisLeTxt->text(), QString::fromUtf8(c.last));
        QStringList pictures;
        QList<double> alphas;
        for (const QPointer<XOCDIA_HistoryItemView>& item : std::as_const(xoc->listView))
            pictures << item->image->source().fileName(), alphas << item->image->opacity();
        EXPECT_EQ(pictures, c.pictures);
        // The case without results has no first or last item to read.
        if (!alphas.isEmpty()) {
            EXPECT_EQ(alphas.last(), 1) << "the newest at full strength";
            EXPECT_EQ(alphas.first(), 0.5);
        }
        EXPECT_EQ(bau->count(), c.bau.size());
    }
    EXPECT_TRUE(xoc->HisChanTxt->markup().contains("<color=#FFC800FF>CHẴN:</color>")) << "in the counters' colours";

    // The dice of an older throw fade; a face outside 1 to 6 makes no item.
    draw({}, {dice({1, 1, 6}), dice({2, 7, 1}), dice({4, 5, 6})});
    // The throw with the 7 is left out whole, so row 0 is {1, 1, 6} and row 1 is {4, 5, 6}.
    ASSERT_EQ(bau->count(), 2);
    EXPECT_EQ(bau->uiListView->container()->childItems().size(), 2) << "nor an empty row in the strip";
    EXPECT_EQ(bau->listView[0]->image[2]->source().fileName(), "pot-shrimp.svg");
    EXPECT_EQ(bau->listView[0]->image[0]->opacity(), 0.5);
    EXPECT_EQ(bau->listView[1]->image[0]->opacity(), 1);

    // A strip that shows the newest two still counts every throw.
    bau->shownItems = 2;
    draw({}, {dice({1, 1, 6}), dice({2, 3, 1}), dice({4, 5, 6})});
    // {1, 1, 6} has no row now, so the first one shown is {2, 3, 1}, which starts with the gourd.
    // HƯƠU still comes to 3: two from the hidden throw and one from this one.
    ASSERT_EQ(bau->count(), 2);
    EXPECT_EQ(bau->listView[0]->image[0]->source().fileName(), "pot-gourd.svg");
    EXPECT_EQ(bau->listView[0]->image[0]->opacity(), 0.5);
    EXPECT_EQ(bau->HisChanTxt->text(), " HƯƠU: 3 \nBẦU: 1 \nGÀ: 1");
}

TEST_F(DealerHistoryTest, TheTableHoldsTheNewestThirtyResults)
{
    open(29);
    QList<CasinoVi> many;
    for (int i = 0; i < 29; ++i)
        many << dice({1, 1, 1});
    // 29 results set and 2 added make 31, one over the limit, so one of the leading {1, 1, 1}
    // results has to go.
    IGUIM_Casino::SetHistory(many);
    IGUIM_Casino::AddHistory(dice({2, 2, 2}));
    IGUIM_Casino::AddHistory(dice({3, 3, 3}));
    ASSERT_EQ(table->history.size(), IGUIM_Casino::historyKept);
    EXPECT_EQ(table->history.first().faces, (QList<qint32>{1, 1, 1}));
    EXPECT_EQ(table->history.last().faces, (QList<qint32>{3, 3, 3}));
}

TEST_F(DealerHistoryTest, ANewResultKeepsTheRowsStillInViewAndMovesTheOldestToTheRightForIt)
{
    xoc->shownItems = 3;
    bau->shownItems = 1;
    draw({coins(1, {0, 0, 0, 0}), coins(2, {1, 0, 0, 0}), coins(3, {1, 1, 0, 0})}, {dice({1, 2, 3})});
    ASSERT_EQ(xoc->count(), 3);
    // A QPointer turns null when its item is destroyed, so a new row that happened to get the
    // freed address could not pass for the old one.
    const QList<QPointer<XOCDIA_HistoryItemView>> before = xoc->listView;
    const QPointer<BAUCUA_HistoryItemView> throwBefore = bau->listView.value(0);
    const auto rowsMade = [](const ResultStripView* strip) { return strip->uiListView->objectList.size(); };
    const qsizetype xocRows = rowsMade(xoc), bauRows = rowsMade(bau);

    // As the table hands the strips each result: the whole list, the newest last.
    xoc->listData << coins(4, {1, 1, 1, 0});
    xoc->FillData();
    bau->listData << dice({6, 6, 5});
    bau->FillData();
    EXPECT_EQ(rowsMade(xoc), xocRows) << "no row made for the new result";
    EXPECT_EQ(rowsMade(bau), bauRows);
    // The row whose result left the view, before[0], is filled again for the new result and goes
    // to the end; the other two each move one place towards the front.
    ASSERT_EQ(xoc->listView, (QList<QPointer<XOCDIA_HistoryItemView>>{before[1], before[2], before[0]}));
    QStringList pictures;
    QList<double> alphas, lefts;
    // No frame runs between FillData and the reading of x, so the layout has to be forced here.
    LayoutGroup::layoutAll(xoc->uiListView->container());
    for (const QPointer<XOCDIA_HistoryItemView>& item : std::as_const(xoc->listView))
        pictures << item->image->source().fileName(), alphas << item->image->opacity(), lefts << item->parentItem()->x();
    EXPECT_EQ(pictures, (QStringList{"coins-1.svg", "coins-2.svg", "coins-3.svg"}));
    EXPECT_EQ(alphas, (QList<double>{0.5, 0.5, 1}));
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()) && lefts.first() < lefts.last()) << "laid out oldest to newest";
    ASSERT_EQ(bau->count(), 1);
    EXPECT_EQ(bau->listView[0], throwBefore) << "the one row of the newest throw shows the next";
    EXPECT_EQ(bau->listView[0]->image[0]->source().fileName(), "pot-shrimp.svg");
    EXPECT_EQ(bau->listView[0]->image[0]->opacity(), 1);
    // Counted over both throws, {1, 2, 3} and {6, 6, 5}, though the strip has a single row.
    EXPECT_EQ(bau->HisLeTxt->text(), QString::fromUtf8(" CÁ: 0 \nCUA: 1 \nTÔM: 2"));

    // Another table's results in their place: every row shows its own; fewer results let rows go.
    xoc->listData = {coins(5, {1, 1, 1, 1}), coins(6, {0, 0, 0, 0})};
    xoc->FillData();
    ASSERT_EQ(xoc->count(), 2);
    EXPECT_EQ(xoc->listView[0]->image->source().fileName(), "coins-4.svg");
    EXPECT_EQ(xoc->listView[1]->image->source().fileName(), "coins-0.svg");
    EXPECT_EQ(xoc->listView[0]->image->opacity(), 0.5);
    EXPECT_EQ(xoc->listView[1]->image->opacity(), 1);
    xoc->listData.clear();
    xoc->FillData();
    EXPECT_EQ(xoc->count(), 0);
    EXPECT_EQ(xoc->HisChanTxt->text(), " CHẴN: 0");
}
