#include "LoneTableFixture.h"
#include "CardGameManager.h"
#include "PortalPlaces.h"
#include "SettingsStore.h"
#include "UIManager.h"
#include "audio/Vibration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr quint8 updatePeers = 28, getRoomInfo = 29;
constexpr qint32 readyAction = 201;

struct CountingVibration : Vibration {
    void vibrate() override { ++count; }
    int count = 0;
};

/// The player alone at a table of his own lobby: no bot sits down, so no match
/// comes and every clock runs only as the test starts it.
class TableClocks : public LoneTableFixture {
protected:
    /// Requests of a code, and of an in-room action when `type` is given.
    int requests(quint8 code, qint32 type = 0)
    {
        int count = 0;
        for (const PortalRequest& request : site.game().game().requests()) {
            const QJsonObject body = QJsonDocument::fromJson(request.json.value_or(QByteArray())).object();
            count += request.code == code && (type == 0 || body.value(QLatin1String("type")).toInt() == type) ? 1 : 0;
        }
        return count;
    }

    QString readyText() const { return table()->readyText->text(); }
};
}  // namespace

TEST_F(TableClocks, TheRoomCountdownCountsToTheMatchAndReadiesThePlayerOnItsSecondToLast)
{
    sitAlone(7, "TLMNDL");
    table()->roomData->state = static_cast<qint32>(CardRoomState::STOP);
    // While the first ready request waits, the ready presses of every further frame are dropped.
    site.game().game().withholdNext(updatePeers);
    table()->updateRoomState(CardRoomState::WAIT, 5, false);
    const struct {
        Seconds at;
        const char* text;
        int readies;
    } seconds[] = {{0.5s, "Ván mới sẽ bắt đầu sau 5 giây", 0},
                   {1.0s, "Ván mới sẽ bắt đầu sau 4 giây", 0},
                   {1.0s, "Ván mới sẽ bắt đầu sau 3 giây", 0},
                   {1.0s, "Ván mới sẽ bắt đầu sau 2 giây", 1},
                   {1.0s, "Ván mới sẽ bắt đầu sau 1 giây", 1},
                   {1.2s, "Ván mới bắt đầu", 1}};
    for (const auto& second : seconds) {
        idleWithheld(second.at);
        EXPECT_EQ(readyText(), QString::fromUtf8(second.text));
        EXPECT_EQ(requests(updatePeers, readyAction), second.readies) << second.text;
    }
    EXPECT_EQ(table()->roomData->state, static_cast<qint32>(CardRoomState::WAIT));

    // The same state again changes nothing.
    table()->updateRoomState(CardRoomState::WAIT, 5, false);
    idleWithheld(1s);
    EXPECT_EQ(readyText(), QStringLiteral("Ván mới bắt đầu"));

    // The old version's build counts nothing down outside Poker.
    table()->roomData->state = static_cast<qint32>(CardRoomState::STOP);
    table()->updateRoomState(CardRoomState::WAIT, 5, true);
    idleWithheld(4s);
    EXPECT_EQ(readyText(), QString());
    EXPECT_EQ(requests(updatePeers, readyAction), 1);
    EXPECT_FALSE(IGUIM::roomCountdownRuns(true, LobbyId::TLMNDL));
    EXPECT_TRUE(IGUIM::roomCountdownRuns(true, LobbyId::POKER));
    EXPECT_TRUE(IGUIM::roomCountdownRuns(false, LobbyId::TLMNDL));
}

TEST_F(TableClocks, PokerCountsItsRoomStateAndStartCountdownAndNeverReadiesByItself)
{
    sitAlone(35, "POKER");
    RoomInfo room;
    room.id = table()->roomData->id;
    room.state = static_cast<qint32>(CardRoomState::PLAY);
    room.timeCountDown = 9;
    room.roomState = static_cast<qint32>(CardRoomState::WAIT);
    room.startCountDown = 4;
    const int before = requests(updatePeers, readyAction);
    table()->ShowHideSlidePoker(true);
    CardGameManager::applyRoomCountdown(room);
    EXPECT_EQ(room.state, static_cast<qint32>(CardRoomState::WAIT));
    idle(0.5s);
    EXPECT_EQ(readyText(), QStringLiteral("Ván mới sẽ bắt đầu sau 4 giây"));
    idle(3s);
    EXPECT_EQ(requests(updatePeers, readyAction), before) << "Poker's player readies himself";
    EXPECT_FALSE(table()->isSliderPokerShow) << "a new room state closes the raise slider";
    // The next count shows its own number from its first frame, not the last one's "1".
    EXPECT_EQ(readyText(), QStringLiteral("Ván mới sẽ bắt đầu sau 1 giây"));
    room.startCountDown = 5;
    CardGameManager::applyRoomCountdown(room);
    EXPECT_EQ(readyText(), QStringLiteral("Ván mới sẽ bắt đầu sau 5 giây"));
}

TEST_F(TableClocks, TheStartCountdownShowsItsLastSecondsAndKeepsThePlayerUntilTheServerStopsIt)
{
    sitAlone(7, "TLMNDL");
    QQuickItem* plaque = table()->coundownTimeStartMatch;
    IGUIM::showCountdownEachSecond(6);
    EXPECT_FALSE(plaque->isVisible());
    EXPECT_EQ(PlaceState::countDownNumber, -1);
    for (int second = 5; second >= 1; --second) {
        site.game().game().push(PortalPlaces::notice(80, {{QStringLiteral("timeCountDown"), second}}));
        // The notice crosses a real socket: the plaque's clock starts when it arrives.
        const QString shown = QStringLiteral("Ván mới sẽ bắt đầu sau %1 giây").arg(second);
        ASSERT_TRUE(settle([&] { return table()->coundownTimeStartMatchText->text() == shown; })) << second;
        idle(second == 1 ? 0.7s : 1s);
        EXPECT_TRUE(plaque->isVisible()) << second;
    }
    idle(0.2s);
    EXPECT_FALSE(plaque->isVisible()) << "gone 0.8 s after its last second";

    for (const qint32 number : {-1, 0, 1, 2})
        EXPECT_EQ(IGUIM::leavingRefused(number), number == 0 || number == 1) << number;
    const int leaves = requests(25);
    table()->goBack();
    EXPECT_EQ(UIToast::instance()->message->text(), QStringLiteral("Không thể rời bàn"));
    idle(1s);
    EXPECT_TRUE(table()) << "still at the table";
    EXPECT_EQ(requests(25), leaves);

    // A player leaves, the countdown stops: the table can be left again.
    site.game().game().push(PortalPlaces::notice(81, {}));
    ASSERT_TRUE(settle([] { return PlaceState::countDownNumber == -1; }));
    idle(1s);  // the refusal's toast has gone: a back press under a loading toast is dropped
    table()->goBack();
    ASSERT_TRUE(settle([&] { return !table(); })) << "back at the room list";
}

TEST_F(TableClocks, TheOwnRingBuzzesAsItRunsOutAndNoOtherRingDoes)
{
    sitAlone(7, "TLMNDL");
    CountingVibration vibration;
    UIManager::Services services = UIManager::services();
    const UIManager::Services kept = services;
    services.vibration = &vibration;
    UIManager::setServices(services);
    services.settings->setInt(QStringLiteral("vibrateState"), 1);

    AvatarView* own = table()->currentUser->avatarView;
    AvatarView* other = table()->players.first()->avatarView;
    own->SetTurn(true, 30, 30);
    other->SetTurn(true, 30, 30);
    EXPECT_TRUE(own->imageCoolDown->isVisible());
    const struct {
        Seconds until;
        int buzzes;
    } marks[] = {{25.1s, 0}, {25.3s, 1}, {25.75s, 1}, {25.9s, 2}, {30.1s, 8}};
    Seconds at{0};
    for (const auto& mark : marks) {
        idle(mark.until - at);
        at = mark.until;
        EXPECT_EQ(vibration.count, mark.buzzes) << mark.until.count();
    }
    EXPECT_NEAR(other->imageCoolDown->fillAmount(), 0, 1e-6);

    // No interval: the ring goes even on a turn.
    own->SetTurn(true, 0, 30);
    EXPECT_FALSE(own->imageCoolDown->isVisible());
    EXPECT_EQ(own->imageCoolDown->fillAmount(), 0);
    UIManager::setServices(kept);
}

TEST_F(TableClocks, TheArrangementCountsItsOwnLengthKeepsItsEndOnATakeBackAndAsksTheRoomWhenNothingCame)
{
    sitAlone(7, "TLMNDL");
    Label* counter = table()->countdownMaubinhText;
    IGUIM::MAUBINH_KickoffCounter(true, 90, 91);
    IGUIM::showMAUBINH_KickoffCounter();
    EXPECT_EQ(counter->text(), QStringLiteral("90"));
    idle(1.02s);
    EXPECT_EQ(counter->text(), QStringLiteral("89"));
    IGUIM::MAUBINH_KickoffCounter(true, 30, 31);
    idle(39s);
    EXPECT_EQ(counter->text(), QStringLiteral("50")) << "a second start while it runs is ignored";

    // Taken back: it counts on to the same end.
    IGUIM::MAUBINH_KickoffCounter(false, 0, 60);
    EXPECT_FALSE(table()->countdownMaubinh->isVisible());
    IGUIM::MAUBINH_KickoffCounter(true, 50, 72);
    IGUIM::showMAUBINH_KickoffCounter();
    EXPECT_EQ(counter->text(), QStringLiteral("50"));
    idle(50s);
    EXPECT_EQ(counter->text(), QStringLiteral("0"));
    idle(1.1s);
    EXPECT_FALSE(table()->countdownMaubinh->isVisible());

    // Five seconds past its end with neither comparison nor end, the room's information is asked again.
    const int asked = requests(getRoomInfo);
    idle(3.5s);
    EXPECT_EQ(requests(getRoomInfo), asked);
    idle(0.6s);
    EXPECT_EQ(requests(getRoomInfo), asked + 1);
    EXPECT_FALSE(IGUIM::isMauBinhGameStarted);
    EXPECT_TRUE(table()) << "the table stays loaded";
}

namespace {
/// A card table by its lobby, at the end of a match with the player and one other.
class EndOfMatchCountdown : public TableClocks, public testing::WithParamInterface<std::pair<qint32, const char*>> {
protected:
    /// What the felt's countdowns read on each frame that changes them: the room's words and the plaque's.
    QStringList framesUntil(const std::function<bool()>& done)
    {
        QStringList frames;
        settle([&] {
            const Label* plaque = table()->coundownTimeStartMatchText;
            const QString now = readyText() + " | "
                                + (table()->coundownTimeStartMatch->isVisible() ? plaque->text() : QStringLiteral("-"));
            if (frames.isEmpty() || frames.last() != now)
                frames << now;
            return done();
        });
        return frames;
    }
};
}  // namespace

TEST_P(EndOfMatchCountdown, ShowsTheCountItWasGivenFromItsFirstFrame)
{
    const auto [lobby, name] = GetParam();
    sitAlone(lobby, name);
    const bool poker = lobby == 35;
    const QString one = QStringLiteral("Ván mới sẽ bắt đầu sau 1 giây"), five = QStringLiteral("Ván mới sẽ bắt đầu sau 5 giây");
    // The last match's countdown ran down to its last second, then the deal came.
    site.game().game().push(PortalPlaces::notice(80, {{QStringLiteral("timeCountDown"), 1}}));
    ASSERT_TRUE(settle([&] { return table()->coundownTimeStartMatchText->text() == one; }));
    if (poker) {
        table()->roomData->state = static_cast<qint32>(CardRoomState::STOP);
        table()->updateRoomState(CardRoomState::WAIT, 1, GameBase::isOldVersion);
        ASSERT_EQ(readyText(), one);
    }
    idle(1s);
    table()->updateRoomState(CardRoomState::PLAY, 3, GameBase::isOldVersion);

    // The match ends with another player at the table, who stays for the next; the server counts again.
    PortalPlaces::Table* seated = site.game().places().table(table()->roomData->id);
    ASSERT_TRUE(seated);
    QJsonObject end = PortalPlaces::users(*seated);
    QJsonArray users = end.value(QLatin1String("users")).toArray();
    ASSERT_EQ(users.size(), 1);
    QJsonObject other = users.first().toObject();
    other.insert(QStringLiteral("id"), 900001);
    other.insert(QStringLiteral("displayName"), QStringLiteral("Bot"));
    other.insert(QStringLiteral("seatOrder"), 1);
    users.append(other);
    end.insert(QStringLiteral("users"), users);
    site.game().game().push(PortalPlaces::notice(10, end));
    if (poker) {
        // Poker's count comes once, with the room's state.
        QJsonObject room = PortalPlaces::roomInfo(*seated);
        room.insert(QStringLiteral("roomState"), 0);
        room.insert(QStringLiteral("startCountDown"), 5);
        site.game().game().push(PortalPlaces::notice(71, {{QStringLiteral("room"), room}}));
        const QStringList frames = framesUntil([&] { return !readyText().isEmpty(); });
        EXPECT_EQ(frames.last(), five + " | -") << "the room's words, on the frame they first show";
        return;
    }
    site.game().game().push(PortalPlaces::notice(80, {{QStringLiteral("timeCountDown"), 5}}));
    const QStringList frames = framesUntil([&] { return table()->coundownTimeStartMatch->isVisible(); });
    EXPECT_TRUE(frames.last().endsWith(QStringLiteral("| ") + five)) << frames.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryCardTable, EndOfMatchCountdown,
                         testing::Values(std::pair{7, "TLMNDL"}, std::pair{16, "SAM"}, std::pair{9, "PHOM"},
                                         std::pair{13, "MAUBINH"}, std::pair{11, "BACAY"}, std::pair{17, "BACAY_GA"},
                                         std::pair{34, "XIDACH"}, std::pair{15, "LIENG"}, std::pair{35, "POKER"}),
                         [](const auto& info) { return std::string(info.param.second); });
