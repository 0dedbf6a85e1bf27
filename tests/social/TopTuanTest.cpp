#include "RankingFixture.h"
#include "rankings/TopTuanHeader.h"
#include "widgets/Toggle.h"

namespace {

/// The weekly top's window, shown, on the stepped clock, its requests going to a recording link.
class TopTuanTest : public RankingFixture {
protected:
    QQuickItem* root = nullptr;
    TopTuanHeader* header = nullptr;
    static constexpr qint32 me = 104;

    void SetUp() override
    {
        root = loadAs(me, "PopupTopTuanView {}");
        ASSERT_TRUE(root);
        header = root->findChild<TopTuanHeader*>();
        ASSERT_TRUE(header);
        find<QQuickItem>("toptuan_window")->setVisible(true);
        step(2);
    }
    qsizetype requests(bool lastWeek) const { return sent(lastWeek ? "\"last_week\":true" : "\"last_week\":false"); }
    static QByteArray twenty(qint32 kind = 4, double userRank = 4) { return RankingFixture::twenty(kind, userRank, 26000); }
    void answer(const QByteArray& json, quint8 result = 0) { RankingFixture::answer(WarpRequestTypeCode::TOP_RANK, json, result); }
    /// This week's rows by rank, the own row apart.
    QMap<int, TopTuanRowView*> rows() const
    {
        QMap<int, TopTuanRowView*> byRank;
        for (TopTuanRowView* row : find<QQuickItem>("toptuan_list")->findChildren<TopTuanRowView*>())
            byRank[static_cast<int>(row->viewModel().STT)] = row;
        return byRank;
    }
    TopTuanRowView* own() const { return find<QQuickItem>("toptuan_own")->findChild<TopTuanRowView*>(); }
    bool ownShown() const { return find<QQuickItem>("toptuan_own")->isVisible(); }
    TopTuanListView* thisWeek() const { return header->m_topTuanListView; }
    void scrollTo(double contentY)
    {
        thisWeek()->scrollView->flickable()->setProperty("contentY", contentY);
        step();
    }
};
}  // namespace

TEST_F(TopTuanTest, TwentyRowsMedalsOnTheFirstFiveBandsOnEvenRanksAndTheOwnRowAsTheListMoves)
{
    EXPECT_EQ(requests(false), 1) << "the list in front loads as the window opens";
    answer(twenty());
    const QMap<int, TopTuanRowView*> shown = rows();
    ASSERT_EQ(shown.size(), 20);
    const double scales[] = {0.7, 0.6, 0.5, 0.8, 0.8};
    for (int rank = 1; rank <= 6; ++rank) {
        TopTuanRowView* row = shown[rank];
        EXPECT_EQ(row->RankIcon->isVisible(), rank <= 5) << rank;
        EXPECT_EQ(row->TxtRankText->isVisible(), rank > 5) << rank;
        EXPECT_EQ(row->Background->isVisible(), rank % 2 == 0) << rank;
        if (rank <= 5) {
            EXPECT_DOUBLE_EQ(row->RankIcon->scale(), scales[rank - 1]) << rank;
        }
    }
    EXPECT_EQ(shown[4]->RankIcon->size(), QSizeF(35, 44));
    EXPECT_EQ(shown[6]->TxtRankText->text(), QStringLiteral("6"));
    EXPECT_EQ(shown[1]->TxtSoXuThang->text(), QStringLiteral("29.000"));
    EXPECT_EQ(own()->TxtFullname->text(), QStringLiteral("Minh"));
    EXPECT_EQ(own()->TxtSoXuThang->text(), QStringLiteral("26.000"));

    // Fourth, he is in view at the top and out of it once the list has moved four rows on.
    scrollTo(0);
    EXPECT_FALSE(ownShown());
    scrollTo(4 * thisWeek()->m_itemHeight);
    EXPECT_TRUE(ownShown());

    // The top players' board's reply and an error record are not the weekly top's.
    answer(twenty(7, 9));
    answer("{}", 3);
    EXPECT_EQ(rows().size(), 20);
    EXPECT_EQ(own()->viewModel().STT, 4);
    EXPECT_TRUE(own()->RankIcon->isVisible()) << "his fourth place wears its medal on the own row too";
}

TEST_F(TopTuanTest, APullReloadsOnlyOnceShownAndAfterADragEnds)
{
    // Before the first ranking shows, a pull does nothing.
    thisWeek()->OnEndDrag();
    scrollTo(-70);
    EXPECT_EQ(requests(false), 1);
    answer(twenty());
    scrollTo(-70);
    EXPECT_EQ(requests(false), 2) << "the drag that ended before still counts, once";
    answer(twenty());
    scrollTo(-80);
    EXPECT_EQ(requests(false), 2) << "no drag has ended since";
    thisWeek()->OnEndDrag();
    scrollTo(-65);
    EXPECT_EQ(requests(false), 3);
}

TEST_F(TopTuanTest, TheTabsLayOutTheirPartsAndLastWeekShowsNoRankAsNA)
{
    answer(twenty());
    auto* rulesTab = qobject_cast<Toggle*>(find<QQuickItem>("toptuan_tab_rules"));
    auto* lastTab = qobject_cast<Toggle*>(find<QQuickItem>("toptuan_tab_last"));
    auto* weekTab = qobject_cast<Toggle*>(find<QQuickItem>("toptuan_tab_week"));
    ASSERT_TRUE(rulesTab && lastTab && weekTab);

    rulesTab->setIsOn(true);
    step(2);
    EXPECT_TRUE(find<QQuickItem>("toptuan_rules")->isVisible());
    for (const char* hidden : {"toptuan_list", "toptuan_last_list", "toptuan_own", "toptuan_columns"})
        EXPECT_FALSE(find<QQuickItem>(hidden)->isVisible()) << hidden;
    EXPECT_EQ(header->currentTab(), TopTuanHeader::TabIndex::TheLe);

    lastTab->setIsOn(true);
    step(2);
    EXPECT_EQ(requests(true), 1);
    EXPECT_TRUE(find<QQuickItem>("toptuan_last_list")->isVisible());
    EXPECT_TRUE(find<QQuickItem>("toptuan_columns")->isVisible());
    EXPECT_EQ(rows().size(), 0) << "this week's list was cleared";
    for (const double rank : {-1.0, 0.0, -5.0}) {
        answer(QStringLiteral(R"({"success":true,"code":0,"type":4,"data":{"userRank":%1,"userGold":0,"users":[]}})")
                   .arg(rank).toUtf8());
        EXPECT_TRUE(ownShown()) << rank;
        EXPECT_EQ(own()->TxtRankText->text(), QStringLiteral("N/A")) << rank;
    }

    weekTab->setIsOn(true);
    step(2);
    EXPECT_EQ(requests(false), 2) << "back on this week, its list loads again";
}
