/*
 * Feeds the Tài Xỉu boards replies on wire code 96 and checks what they then show and ask for. The
 * replies share that code and are told apart by their type. One scene holds all five widgets, so
 * the history list can hand the runs it receives to the trend board beside it. Requests are read
 * back from link.frames, which is cleared before a step whose requests are counted.
 */
#include "../../net/dispatch/DispatchFixture.h"
#include "HistoryListView.h"
#include "SceneFixture.h"
#include "events/ManagerEventKPDT.h"
#include "taixiu/ManagerHistoryMatchTaiXiu.h"
#include "taixiu/ManagerHistorySoiCau.h"
#include "taixiu/PopupTopUserRank.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
struct Stage : SceneFixture {
    void TestBody() override {}
    using SceneFixture::find;
    using SceneFixture::load;
    using SceneFixture::step;
};

/// Mini Tài Xỉu's boards in a hidden scene, fed the server's replies as wire bytes.
class TaiXiuBoardsTest : public DispatchFixture {
protected:
    Stage stage;
    ManagerHistoryMatchTaiXiu* matches = nullptr;
    ManagerHistorySoiCau* trend = nullptr;
    HistoryListView* trendList = nullptr;
    PopupTopUserRank* rank = nullptr;
    ManagerEventKPDT* streaks = nullptr;

    void SetUp() override
    {
        // rowCount 4 gives the four dot rows the trend test counts, and the list's lobbyId matches
        // the wire code its request goes out with.
        stage.load("import QtQuick\nimport Halvex.Games\nimport Halvex.Social\n"
                   "Item { ManagerHistoryMatchTaiXiu { objectName: \"matches\" }\n"
                   "  ManagerHistorySoiCau { objectName: \"trend\"; rowCount: 4 }\n"
                   "  HistoryListView { objectName: \"trendList\"; lobbyId: 96 }\n"
                   "  PopupTopUserRank { objectName: \"rank\" }\n"
                   "  ManagerEventKPDT { objectName: \"streaks\" } }\n");
        matches = stage.find<ManagerHistoryMatchTaiXiu>("matches");
        trend = stage.find<ManagerHistorySoiCau>("trend");
        trendList = stage.find<HistoryListView>("trendList");
        rank = stage.find<PopupTopUserRank>("rank");
        streaks = stage.find<ManagerEventKPDT>("streaks");
        ASSERT_TRUE(matches && trend && trendList && rank && streaks);
        link.frames.clear();
    }
    void board(const QByteArray& json) { respond(96, 0, json); }
    static QJsonObject bodyOf(const QByteArray& frame) { return QJsonDocument::fromJson(payloadText(frame)).object(); }
    // An id of 0 in pre or next means there is no such match. big defaults to an empty list, which
    // lets a second reply show that the earlier rows are cleared.
    static QByteArray matchReply(int id, const char* point, int pre, int next, const QByteArray& big = "[]")
    {
        return R"({"type":6,"data":{"match_id":)" + QByteArray::number(id) + R"(,"date":"01/03/2024 10:00","point":")"
               + point + R"(","pre_match_id":)" + QByteArray::number(pre) + R"(,"next_match_id":)"
               + QByteArray::number(next)
               + R"(,"total_big":{"win_amount":15000,"bet":20000,"money_back":5000},"total_small":{"win_amount":0,"bet":15000,"money_back":0},"big":)"
               + big + R"(,"small":[]}})";
    }
    // Reduces nested lists to their sizes, so a whole layout can be compared in one line.
    static QList<int> lengths(const QVariantList& lists)
    {
        QList<int> sizes;
        for (const QVariant& list : lists)
            sizes << int(list.toList().size());
        return sizes;
    }
};
}  // namespace

TEST_F(TaiXiuBoardsTest, TheMatchBoardShowsTheServersMatchAndStepsByItsIds)
{
    matches->OpenPopup();
    EXPECT_FALSE(matches->nextEnabled());
    const QByteArray mine = R"([{"time":"10:00:05","name":"minh","win_amount":15000,"bet":20000,"money_back":5000}])";
    // The sum decides: 10 is not tai, 11 is. In the third text the 9 is skipped, then 2, 5 and 6
    // are taken and the 1 is left over, which makes 13.
    const struct {
        const char* point;
        QVariantList faces;
        bool tai;
    } dice[] = {{"3-3-4", {3, 3, 4}, false}, {"4-3-4", {4, 3, 4}, true}, {"2-9-5-6-1", {2, 5, 6}, true}};
    for (const auto& d : dice) {
        board(matchReply(12, d.point, 11, 0, mine));
        EXPECT_EQ(matches->faces(), d.faces) << d.point;
        EXPECT_EQ(matches->taiLit(), d.tai) << d.point;
    }
    // The loop's last reply still stands, so these checks read the throw of 2, 5 and 6.
    EXPECT_EQ(matches->matchText(), "#12");
    EXPECT_EQ(matches->sumText(), "13") << "a face past 6 and a fourth are skipped";
    EXPECT_EQ(matches->rowsTai().value(0).toStringList(), (QStringList{"10:00:05", "minh", "15.000", "20.000", "5.000"}));
    EXPECT_EQ(matches->totalTai(), (QStringList{"15.000", "20.000", "5.000"}));
    EXPECT_FALSE(matches->nextEnabled()) << "the newest has no next";
    EXPECT_TRUE(matches->preEnabled());

    link.frames.clear();
    matches->Pre_MathId();
    ASSERT_EQ(link.frames.size(), 1);
    EXPECT_EQ(bodyOf(link.frames[0]).value("match_id").toInt(), 11);
    board(matchReply(11, "1-2-3", 0, 12));
    EXPECT_TRUE(matches->nextEnabled()) << "lit again after a step back";
    EXPECT_FALSE(matches->preEnabled());
    EXPECT_TRUE(matches->rowsTai().isEmpty()) << "another match's bets never stand under this header";
    board(R"({"type":6})");
    EXPECT_EQ(matches->matchText(), "#11") << "a reply without a match leaves the board";
}

TEST_F(TaiXiuBoardsTest, TheTrendBoardTakesTheRunsTheHistoryListHandsOn)
{
    trendList->GetHistoryEnema();
    ASSERT_EQ(link.frames.size(), 1);
    EXPECT_EQ(wireCode(link.frames[0]), 96);
    respond(96, 0, R"({"type":235,"list":[{"Tai":[12,15]},{"Xiu":[7]},{"Tai":[11,13,16]}],"totalTai":5,"totalXiu":1})");
    // Each entry of the list is one run and makes one column. The same 2 + 1 + 3 points also go
    // into the dot strip singly, which puts 6 in its bottom row.
    EXPECT_EQ(lengths(trend->columns()), (QList<int>{2, 1, 3}));
    EXPECT_EQ(lengths(trend->dotRows()), (QList<int>{0, 0, 0, 6})) << "the strip fills from its bottom row";
    EXPECT_EQ(trend->textLength().value(0), ": 5");
    EXPECT_EQ(trend->textLength().value(2), ": 1");

    // 26 points: 25 in the bottom row, the newest above; 33 runs show the newest 32.
    QList<ValueTaiXiu> runs;
    // Even indices are tai runs of 12 and odd ones xiu runs of 5. That makes 13 and 13 in the
    // first 26 and 17 and 16 in all 33, the totals passed below.
    for (int i = 0; i < 33; ++i)
        runs.append(i % 2 == 0 ? ValueTaiXiu{{12}, {}} : ValueTaiXiu{{}, {5}});
    trend->FillDataNumber(runs.mid(0, 26), 13, 13, {});
    EXPECT_EQ(lengths(trend->dotRows()), (QList<int>{0, 0, 1, 25}));
    trend->FillDataNumber(runs, 17, 16, {});
    EXPECT_EQ(trend->columns().size(), 32);
    // With run 0 and its 12 dropped, run 1 and its 5 stand first.
    EXPECT_EQ(trend->columns().first().toList(), (QVariantList{5})) << "the oldest run is the one left out";
    // More points than the rows hold: the newest.
    QList<ValueTaiXiu> long_{ValueTaiXiu{{}, QList<qint32>(30, 4)}, ValueTaiXiu{QList<qint32>(80, 14), {}}};
    // 30 fours and 80 fourteens are 110 points for 4 rows of 25, so the 10 oldest go. The bottom
    // row starts with the oldest point left, a 4, and the top row ends with the newest, a 14.
    trend->FillDataNumber(long_, 80, 30, {});
    EXPECT_EQ(lengths(trend->dotRows()), (QList<int>{25, 25, 25, 25}));
    EXPECT_EQ(trend->dotRows().first().toList().last().toInt(), 14);
    EXPECT_EQ(trend->dotRows().last().toList().first().toInt(), 4);
}

TEST_F(TaiXiuBoardsTest, TheTopBoardShowsEachPeriodAndAFailureSaysTheServersWord)
{
    board(R"({"type":7,"success":true,"data":{"day":[{"displayName":"minh","amount":1500000}],"week":[{"displayName":"lan","amount":20000},{"displayName":"minh","amount":1000}],"month":[]}})");
    EXPECT_EQ(rank->rows().value(0).toStringList(), (QStringList{"1", "minh", "1.500.000"}));
    // Tab 1 is the week, filled from the reply already held, with no new one needed. The number in
    // front is the row's place, counted from 1.
    rank->FillDataToUI(1);
    EXPECT_EQ(rank->rows().size(), 2);
    EXPECT_EQ(rank->rows().value(1).toStringList().value(0), "2");
    rank->FillDataToUI(5);
    EXPECT_EQ(rank->tab(), 1) << "no such tab";
    board(R"({"type":7,"success":false,"message":"Hệ thống bận"})");
    EXPECT_EQ(rank->rows().size(), 2) << "a failure keeps the board";
}

TEST_F(TaiXiuBoardsTest, TheStreakBoardsStepADayAtATimeAndReloadTheBoardShown)
{
    // 2024 is a leap year, so one day back from 1 March has to cross the month's end and land on
    // 29 February.
    streaks->setDate(QDate(2024, 3, 1));
    streaks->GetListTopSeriLoseMount();
    board(R"({"type":4,"data":[{"name":"an","win_count":12,"win_amount":1500000,"reward":0,"status":"Đang diễn ra"},{"name":"bao","win_count":3,"win_amount":1000,"reward":0,"status":""},{"name":"chi","win_count":1,"win_amount":0,"reward":0,"status":""}]})");
    const QVariantList rows = streaks->rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toStringList(), (QStringList{"1", "an", "12", "1.500.000", "0", "Đang diễn ra"}));
    EXPECT_EQ(rows[2].toStringList().value(0), "3");

    link.frames.clear();
    // A positive step goes back in time: 1 leads from 1 March to 29 February, and the -1 below
    // returns to 1 March. The old rows go at once, before the reply for the new day arrives.
    streaks->DateSelect(1);
    EXPECT_EQ(streaks->date(), "29/02/2024");
    ASSERT_EQ(link.frames.size(), 1) << "the board shown, and only it, is asked again";
    EXPECT_EQ(bodyOf(link.frames[0]).value("type").toInt(), 4);
    EXPECT_EQ(bodyOf(link.frames[0]).value("date").toString(), "29/02/2024");
    EXPECT_TRUE(streaks->rows().isEmpty()) << "another day's rows never stand under the new date";
    board(R"({"type":4,"data":[]})");
    EXPECT_TRUE(streaks->rows().isEmpty());
    streaks->DateSelect(-1);
    EXPECT_EQ(streaks->date(), "01/03/2024");
}
