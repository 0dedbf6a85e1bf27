#include "../net/RecordedClient.h"
#include "../ui/UiFixture.h"
#include "AchieItemView.h"
#include "AchieListView.h"
#include "DailyCalendar.h"
#include "GameBase.h"
#include "KivoMessagePack.h"
#include "LobbyViewListView.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "widgets/Label.h"

#include <QJsonArray>
#include <QJsonDocument>

// The rewards of play: the login calendar's rules, the achievements' and
// missions' rows and their claims, and the calendar's chests, on the stepped
// clock against a recording link.
namespace {
using namespace std::chrono_literals;
using Code = WarpRequestTypeCode;
using DailyCalendar::Chest;

TEST(DailyCalendar, TheBarSitsAtTheStreaksThresholdsAndTheChestsFollowTheDaysLoggedIn)
{
    struct Bar {
        int days;
        std::optional<double> scale;
    } const bars[] = {{0, std::nullopt}, {2, std::nullopt}, {3, 1.0 / 12}, {5, 0.25}, {10, 0.5},
                      {20, 0.75},        {29, 0.975},       {30, 1.0},     {31, 1.0}};
    for (const Bar& b : bars) {
        const std::optional<double> scale = DailyCalendar::xScale(b.days, 30);
        ASSERT_EQ(scale.has_value(), b.scale.has_value()) << b.days;
        if (scale) {
            EXPECT_NEAR(*scale, *b.scale, 1e-9) << b.days;
        }
    }

    const QJsonObject claimed{{"2", "1"}, {"5", 1}, {"10", "\"1\""}, {"20", 0}};
    struct Case {
        int index, days, entries;
        Chest chest;
    } const chests[] = {
        {0, 0, 30, Chest::Claimed}, {1, 0, 30, Chest::Claimed}, {2, 0, 30, Chest::Claimed},
        {3, 19, 30, Chest::Locked}, {3, 20, 30, Chest::Open},
        // "All" wants every entry of the calendar: 31 entries in a month of 30 days keep it shut.
        {4, 30, 31, Chest::Locked}, {4, 31, 31, Chest::Open}, {5, 31, 31, Chest::Locked},
    };
    for (const Case& c : chests)
        EXPECT_EQ(DailyCalendar::chest(c.index, claimed, c.days, c.entries), c.chest) << c.index << " at " << c.days;
    // Keys that are missing are not claimed.
    EXPECT_EQ(DailyCalendar::chest(0, {}, 2, 30), Chest::Open);
    EXPECT_EQ(DailyCalendar::chest(1, {}, 2, 30), Chest::Locked);
}

TEST(DailyCalendar, EachDayTakesItsTickAndItsRewardByPosition)
{
    DaysLogin calendar;
    for (int d = 1; d <= 28; ++d)
        calendar.days.append({.day = d, .amount = d * 100});
    const QJsonObject stats{{"2026-12-01", "1"}, {"2026-12-03", "1"}, {"2026-12-04", "0"}, {"2026-11-05", "1"}};
    const QList<DailyData> days = DailyCalendar::monthDays(stats, calendar, QDate(2026, 12, 15));
    ASSERT_EQ(days.size(), 31);
    EXPECT_TRUE(days[0].check);
    EXPECT_FALSE(days[1].check);
    EXPECT_TRUE(days[2].check);
    EXPECT_FALSE(days[3].check);
    EXPECT_FALSE(days[4].check) << "another month's day";
    EXPECT_EQ(days[27].koin, 2800);
    EXPECT_TRUE(days[27].rewarded);
    EXPECT_FALSE(days[28].rewarded) << "a day past the calendar has no reward";

    EXPECT_EQ(DailyCalendar::receivedText({.koin = 500, .gold = 1000}), QStringLiteral("Bạn đã nhận được 1.000 Xu 500 Xu"));
    EXPECT_EQ(DailyCalendar::receivedText({.koin = 500}), QStringLiteral("Bạn đã nhận được 500 Xu"));
    EXPECT_EQ(DailyCalendar::hintText({.gold = 2000}), QStringLiteral("Bạn sẽ nhận được 2.000 Xu "));
}

TEST(AchieItemView, ARowShowsItsGamesIconAndReadsGameInItsOwnWords)
{
    const std::pair<int, int> zones[] = {{25, 7}, {26, 9}, {27, 16}, {0, 0}, {36, 36}};
    for (const auto& [zone, icon] : zones)
        EXPECT_EQ(AchieItemView::iconZone(zone), icon) << zone;
    EXPECT_EQ(AchieItemView::statusText(QStringLiteral("  Thắng 1 ván game Roulette ")),
              QStringLiteral("Thắng 1 ván trò chơi Roulette"));
}

/// The rewards window on the stepped clock, its requests going to a recording link.
class RewardsTest : public WithRecordedClient<UiFixture> {
protected:
    QQuickItem* root = nullptr;

    void SetUp() override
    {
        connectClient();
        ZODIR::me = std::make_shared<UserData>();
        ZODIR::me->id = 1000001;
        ZODIR::me->gold = 50'000;
        DaysLogin calendar;
        for (int d = 1; d <= QDate::currentDate().daysInMonth(); ++d)
            calendar.days.append({.day = d, .amount = 1000});
        GameBase::days_login = calendar;
        GameBase::consecutive_days_login = ConsecutiveDaysLogin{.login2Day = {.gold = 2000}, .login5Day = {.gold = 5000}};
        root = loadUi("PopupRewardsView {}\n"
                      "PopupManager { popups: [ PopupObject { name: 1; sortingOrder: 120; popupTemplate: Component "
                      "{ PopupMessengerView {} } } ] }\nUIToastView {}",
                      "import Halvex.Social");
        ASSERT_TRUE(root);
    }
    void TearDown() override
    {
        ZODIR::me.reset();
        GameBase::days_login.reset();
        GameBase::consecutive_days_login.reset();
        LobbyViewListView::listSoloData.clear();
    }
    template <typename T>
    T* named(const char* name) const
    {
        return root->findChild<T*>(QString::fromLatin1(name));
    }
    AchieListView* list(const char* page) const
    {
        auto* holder = named<QQuickItem>(page);
        return holder ? holder->findChild<AchieListView*>() : nullptr;
    }
    void open(const char* tab)
    {
        QMetaObject::invokeMethod(named<QQuickItem>("popup_rewards"), "show");
        named<Toggle>(tab)->setIsOn(true);
        step(30);
    }
    void close()
    {
        named<UIAnimation>("rewards_window")->Hide();
        step(60);
    }
    int sent(Code code) const
    {
        return int(std::count_if(link.frames.cbegin(), link.frames.cend(), [code](const QByteArray& frame) {
            return frame.size() > 1 && static_cast<quint8>(frame.at(1)) == static_cast<quint8>(code);
        }));
    }
    void answer(Code code, int result, const QJsonObject& body = {})
    {
        client->OnResponse(code, result,
                           body.isEmpty() ? QByteArray() : KivoMessagePack::pack(QJsonDocument(body).toJson(QJsonDocument::Compact)));
        step(3);
    }
    QString toast() const { return named<Label>("toast_message") ? named<Label>("toast_message")->text() : QString(); }
    QString message() const { return named<Label>("message_text") ? named<Label>("message_text")->text().trimmed() : QString(); }
};

QJsonObject item(int id, int zone, int status, const char* desc = "Thắng 1 ván game Roulette")
{
    return {{"id", id}, {"desc", desc}, {"target", 1}, {"actual", status}, {"gold", 2000}, {"status", status}, {"zoneId", zone}};
}

TEST_F(RewardsTest, MissionsListAllButSoloLobbiesAndAClaimDropsItsRowOnlyWhenTaken)
{
    auto solo = std::make_shared<Lobby>();
    solo->id = 99;
    LobbyViewListView::listSoloData = {solo};
    open("missions_tab");
    ASSERT_EQ(sent(Code::GET_DAILY_MISSION), 1);
    answer(Code::GET_DAILY_MISSION, 0,
           {{"data", QJsonArray{item(36, 36, 1), item(25, 25, 0), item(26, 26, 1), item(27, 27, 1), item(99, 99, 1)}}});
    AchieListView* missions = list("missions_page");
    ASSERT_EQ(missions->listView.size(), 4);
    AchieItemView* first = missions->listView[0];
    EXPECT_EQ(first->statusLabel->text(), QStringLiteral("Thắng 1 ván trò chơi Roulette"));
    EXPECT_EQ(first->statusSlider->sliderValue->text(), QStringLiteral("1/1"));
    EXPECT_EQ(first->rewardLabel->text(), QStringLiteral("2.000"));
    EXPECT_TRUE(first->buttonClaim->isVisible());
    EXPECT_FALSE(first->buttonGo->isVisible());
    EXPECT_TRUE(missions->listView[1]->buttonGo->isVisible());

    // A refusal, or a code the server has no word for, keeps the row to try again.
    struct Case {
        int result;
        const char* toast;
        qsizetype rows;
    } const claims[] = {
        {26, "Nhận thưởng thất bại...!", 4},
        {4, "Nhận thưởng thất bại (BAD_REQUEST)", 4},
        {27, "Bạn đã nhận thưởng...!", 3},
        {0, "Nhận thưởng thành công...!", 2},
    };
    for (const Case& c : claims) {
        AchieItemView* row = missions->listView.last();
        const qint32 id = row->achie.id;
        row->buttonClaim->clicked.raise();
        step();
        answer(Code::GET_DAILY_BONUS, c.result);
        EXPECT_EQ(toast(), QString::fromUtf8(c.toast)) << c.result;
        ASSERT_EQ(missions->listView.size(), c.rows) << c.result;
        EXPECT_EQ(missions->listData.last().id == id, c.rows == 4) << c.result;
    }
    EXPECT_EQ(sent(Code::GET_DAILY_BONUS), 4);
    EXPECT_EQ(sent(Code::GET_USER_INFO), 1) << "the success asks for the balance the book now holds";
    EXPECT_EQ(ZODIR::me->gold, 50'000);

    // Shown again, the missions keep their rows and ask nothing.
    close();
    open("missions_tab");
    EXPECT_EQ(sent(Code::GET_DAILY_MISSION), 1);
    EXPECT_EQ(missions->listView.size(), 2);
}

TEST_F(RewardsTest, TheCalendarTicksItsDaysScalesItsBarAndOpensAChestOnceItsReplyComes)
{
    const QDate today = QDate::currentDate();
    QJsonObject stats;
    for (int d = 1; d <= 5; ++d)
        stats.insert(DailyCalendar::dayKey(QDate(today.year(), today.month(), d)), "1");
    const QJsonObject tree{{"login_stats", stats}, {"claimed", QJsonObject{{"2", "1"}, {"5", 0}}}};
    auto* bar = named<QQuickItem>("daily_bar");
    const double width = bar->width();
    open("calendar_tab");
    ASSERT_EQ(sent(Code::CURRENT_DAILY_LOGIN), 1);
    answer(Code::CURRENT_DAILY_LOGIN, 0, tree);
    AchieListView* calendar = list("calendar_page");
    EXPECT_EQ(calendar->listDailyView.size(), today.daysInMonth());
    EXPECT_EQ(named<Label>("daily_count")->text(), QStringLiteral("05"));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_NEAR(bar->width(), width * 0.25, 0.5);
    EXPECT_EQ(toast(), QString()) << "the loading toast goes with the reply";
    EXPECT_FALSE(named<Button>("chest_2")->isVisible());
    EXPECT_TRUE(named<Button>("chest_open_2")->isVisible());
    EXPECT_FALSE(named<Button>("chest_10")->interactable());

    named<Button>("chest_5")->clicked.raise();
    step();
    ASSERT_EQ(sent(Code::CLAIM_REWARD), 1);
    EXPECT_TRUE(link.frames.last().contains("\"5\""));
    answer(Code::CLAIM_REWARD, 0, {{"koin", 0}, {"gold", 5000}});
    EXPECT_EQ(message(), QStringLiteral("Bạn đã nhận được 5.000 Xu"));
    EXPECT_FALSE(named<Button>("chest_5")->isVisible());
    EXPECT_TRUE(named<Button>("chest_open_5")->isVisible());
    EXPECT_EQ(ZODIR::me->gold, 50'000) << "the balance moves with the server's money notice";

    // Shown again, the calendar asks again and its bar is scaled afresh from its width.
    close();
    open("calendar_tab");
    EXPECT_EQ(sent(Code::CURRENT_DAILY_LOGIN), 2);
    answer(Code::CURRENT_DAILY_LOGIN, 0, tree);
    EXPECT_NEAR(bar->width(), width * 0.25, 0.5);

    GameBase::days_login.reset();
    answer(Code::CURRENT_DAILY_LOGIN, 0, tree);
    EXPECT_EQ(toast(), QStringLiteral("Vui lòng khởi động lại game để làm mới dữ liệu"));
}
}  // namespace
