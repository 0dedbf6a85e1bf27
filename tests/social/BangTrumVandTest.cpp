#include "../net/NetFixture.h"
#include "../ui/UiFixture.h"
#include "KivoMessagePack.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "rankings/BangTrumVand.h"

namespace {
using namespace std::chrono_literals;

/// The top players' board on the stepped clock, its requests going to a recording link.
class BangTrumVandTest : public UiFixture {
protected:
    RecordingLink link;
    RecordedFeedback feedback;
    std::unique_ptr<WarpClient> client;
    BangTrumVand* board = nullptr;
    static constexpr qint32 me = 105;

    void SetUp() override
    {
        ZODIR::me = std::make_shared<UserData>();
        ZODIR::me->id = me;
        ZODIR::me->displayName = QStringLiteral("Minh");
        ZODIR::me->avatar = QStringLiteral("4");
        client = std::make_unique<WarpClient>(engine->scheduler(), link, feedback);
        QQuickItem* root = loadUi("TopPlayersBoard {}", "import Halvex.Social");
        ASSERT_TRUE(root);
        board = root->findChild<BangTrumVand*>();
        ASSERT_TRUE(board);
        step();
    }
    void TearDown() override { ZODIR::me.reset(); }

    qsizetype requests() const
    {
        return std::count_if(link.frames.begin(), link.frames.end(),
                             [](const QByteArray& frame) { return frame.contains("\"max_num\":20"); });
    }
    /// Twenty players, ids 101 to 120, the best first.
    static QByteArray twenty(qint32 kind = 7, double userRank = 5)
    {
        QByteArray users;
        for (int i = 1; i <= 20; ++i)
            users += (i > 1 ? "," : "") + QStringLiteral(R"({"userId":%1,"fullname":"P%2","avatar":"%2","totalGold":%3,"position":%2})")
                                              .arg(100 + i).arg(i).arg(30000 - i * 1000).toUtf8();
        return QStringLiteral(R"({"success":true,"code":0,"type":%1,"data":{"userRank":%2,"userGold":900,"users":[)")
                   .arg(kind).arg(userRank).toUtf8()
               + users + "]}}";
    }
    void answer(const QByteArray& json, quint8 result = 0)
    {
        client->OnResponse(WarpRequestTypeCode::TOP_RANK, result, KivoMessagePack::pack(json));
        step(30);
    }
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
