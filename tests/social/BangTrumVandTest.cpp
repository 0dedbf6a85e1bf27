#include "RankingFixture.h"
#include "rankings/BangTrumVand.h"

namespace {
using namespace std::chrono_literals;

/// The top players' board on the stepped clock, its requests going to a recording link.
class BangTrumVandTest : public RankingFixture {
protected:
    BangTrumVand* board = nullptr;
    static constexpr qint32 me = 105;

    void SetUp() override
    {
        QQuickItem* root = loadAs(me, "TopPlayersBoard {}");
        ASSERT_TRUE(root);
        board = root->findChild<BangTrumVand*>();
        ASSERT_TRUE(board);
        step();
    }
    qsizetype requests() const { return sent("\"max_num\":20"); }
    static QByteArray twenty(qint32 kind = 7, double userRank = 5) { return RankingFixture::twenty(kind, userRank, 900); }
    void answer(const QByteArray& json, quint8 result = 0) { RankingFixture::answer(WarpRequestTypeCode::TOP_RANK, json, result); }
    void scrollTo(double contentY)
    {
        board->m_scrollRect->flickable()->setProperty("contentY", contentY);
        step();
    }
};

TEST_F(BangTrumVandTest, RowsMedalsAndTheOwnRowAsTheListMoves)
{
    EXPECT_EQ(requests(), 1);
    answer(twenty());
    ASSERT_EQ(board->count(), 20);
    EXPECT_EQ(board->m_userIndex, 5);
    for (int i = 0; i < 4; ++i) {
        const TopItemListView* row = board->listItemView[i];
        EXPECT_EQ(row->iconTop->isVisible(), i < 3) << i;
        EXPECT_EQ(row->rank->isVisible(), i == 3) << i;
        EXPECT_TRUE(row->tileName->isVisible()) << i;
    }
    EXPECT_EQ(board->listItemView[3]->rank->text(), QStringLiteral("4"));
    EXPECT_EQ(board->listItemView[0]->amount->text(), QStringLiteral("29.000"));
    EXPECT_EQ(board->TrumVandMe->tileName->text(), QStringLiteral("Minh"));
    EXPECT_EQ(board->TrumVandMe->rank->text(), QStringLiteral("5"));

    // His row is in view over rows 1 to 7 and out of it once the list has moved five rows on.
    scrollTo(0);
    EXPECT_FALSE(board->ownRowShown());
    scrollTo(4 * board->m_itemHeight);
    EXPECT_FALSE(board->ownRowShown());
    scrollTo(5 * board->m_itemHeight);
    EXPECT_TRUE(board->ownRowShown());

    // A weekly reply and an error record leave the board as it is.
    answer(twenty(4, 1));
    answer("{}", 3);
    EXPECT_EQ(board->count(), 20);
    EXPECT_EQ(board->TrumVandMe->rank->text(), QStringLiteral("5"));
}

TEST_F(BangTrumVandTest, APlayerOffTheListKeepsHisRowAndAPullReloadsOnceAfterItsRest)
{
    answer(twenty(7, 42).replace("\"userId\":105", "\"userId\":905"));
    EXPECT_EQ(board->m_userIndex, -1);
    for (const double y : {0.0, 400.0, 900.0}) {
        scrollTo(y);
        EXPECT_TRUE(board->ownRowShown()) << y;
    }
    EXPECT_EQ(board->TrumVandMe->rank->text(), QStringLiteral("42"));

    scrollTo(-70);
    EXPECT_EQ(requests(), 1);
    scrollTo(0);
    run(2.1s);
    scrollTo(-70);
    EXPECT_EQ(requests(), 2);
    scrollTo(-80);
    EXPECT_EQ(requests(), 2);

    // The shell's reload while the board is hidden goes unheard, so the board asks again when shown.
    answer(twenty());
    QQuickItem* panel = board->parentItem();
    panel->setVisible(false);
    step();
    ASSERT_EQ(RankingBoard::instance, board);
    RankingBoard::instance->reloadBangTrumVand();
    EXPECT_EQ(requests(), 3);
    panel->setVisible(true);
    step();
    EXPECT_EQ(requests(), 4);
    answer(twenty());
    EXPECT_FALSE(board->loading->isVisible());
}

}  // namespace
