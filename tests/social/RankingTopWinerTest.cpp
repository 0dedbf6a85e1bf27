#include "../net/RecordedClient.h"
#include "../ui/UiFixture.h"
#include "KivoMessagePack.h"
#include "WarpClient.h"
#include "rankings/RankingTopWiner.h"

namespace {
/// The day's winners on the stepped clock, their requests going to a recording link.
class RankingTopWinerTest : public WithRecordedClient<UiFixture> {
protected:
    RankingTopWiner* board = nullptr;

    void SetUp() override
    {
        connectClient();
        QQuickItem* root = loadUi("WinnersBoard {}", "import Halvex.Social");
        ASSERT_TRUE(root);
        board = root->findChild<RankingTopWiner*>();
        ASSERT_TRUE(board);
        step(2);
    }
    static QByteArray winners(int count, const char* first = "W")
    {
        QByteArray rows;
        for (int i = 1; i <= count; ++i)
            rows += (i > 1 ? "," : "")
                    + QStringLiteral(R"({"user_id":%1,"user_name":"%2","total_gold":%3})")
                          .arg(i)
                          .arg(QLatin1String(first) + QString::number(i))
                          .arg(i * 1000)
                          .toUtf8();
        return R"({"success":true,"data":[)" + rows + "]}";
    }
    void answer(const QByteArray& json)
    {
        client->OnResponse(WarpRequestTypeCode::TOP_WINER, 0, KivoMessagePack::pack(json));
        step(40);
    }
};

TEST_F(RankingTopWinerTest, BuildsUpToItsMostAndOneAtLeastAndIgnoresALaterReply)
{
    EXPECT_TRUE(std::any_of(link.frames.begin(), link.frames.end(),
                            [](const QByteArray& frame) { return frame.contains("\"type\":1"); }));
    const struct {
        int maxItem;
        int rows;
    } cases[] = {{20, 20}, {0, 1}};
    for (const auto& c : cases) {
        board->setVisible(false);
        step();
        board->maxItem = c.maxItem;
        board->setVisible(true);
        step(2);
        answer(winners(25));
        ASSERT_EQ(board->count(), c.rows) << c.maxItem;
        EXPECT_EQ(board->listItemView[0]->tileName->text(), QStringLiteral("W1"));
        EXPECT_TRUE(board->listItemView[0]->tileName->isVisible());
        EXPECT_EQ(board->listItemView[0]->amount->text(), QStringLiteral("1.000"));
    }
    // A reply while rows are shown changes nothing.
    answer(winners(3, "X"));
    EXPECT_EQ(board->count(), 1);
    EXPECT_EQ(board->listItemView[0]->tileName->text(), QStringLiteral("W1"));
}

}  // namespace
