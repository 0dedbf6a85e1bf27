// The frames of the lobby while its jackpot ticker counts to new funds, of the
// fund board over it while its rows count, and of the super jackpot's window
// while its three dice roll onto the server's faces; beside the idle lobby's
// frames and the still board's and window's, in turns with them, each stepped
// and drawn, as shares of a 60 Hz frame. No connection: the replies are handed to the screens as the
// connection would. Run by halvex-bench; prints its own lines.
#include "AppUtils.h"
#include "FrameTimes.h"
#include "Json.h"
#include "LobbyGames.h"
#include "UIAnimation.h"
#include "jackpot/ManagerAnimaResultFromSuperJackpot.h"
#include "jackpot/ManagerJackpotSuperBig.h"
#include "jackpot/ManagerNotifiJackPotAllMain.h"
#include "jackpot/MinigameSuperJackpot.h"
#include "jackpot/RunXiNgauToResultSuperJack.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <algorithm>
#include <cstdio>

namespace {
const QByteArray scene = lobbyScene("Halvex.Games", R"(    JackpotTicker { x: 356; y: lobbies.y + 12 }
    FundBoardView { objectName: "bench_board"; animated: false }
    SuperJackpotView { }
)");
constexpr int rounds = 3;
/// Frames a count takes each round: its count time of 4 s, and a little after.
constexpr int countFrames = 60 * 4 + 20;
constexpr int idleFrames = 120;

/// A fund reply whose every fund is `base` and up at its levels; six zones.
JackpotSuperBig fundsAt(qint64 base, qint16 next)
{
    const QByteArray level = R"({"fund_100":)" + QByteArray::number(base) + R"(,"fund_1k":)"
                             + QByteArray::number(base * 10) + R"(,"fund_10k":)" + QByteArray::number(base * 100) + "}";
    QByteArray zones;
    for (const char* zone : {"SIEUHUTHANTAI", "SLOT", "SLOT2", "SLOT3", "MINI_POKER", "CAOTHAP"})
        zones += (zones.isEmpty() ? "" : ",") + QByteArray("\"") + zone + "\":" + level;
    return Json::read<JackpotSuperBig>(R"({"type":0,"next":)" + QByteArray::number(next) + R"(,"zones":{)" + zones
                                       + R"(},"superJarTicketOfUser":{"bet_100":3,"bet_1k":0,"bet_10k":0},)"
                                         R"("givingGoldFee":0.05})");
}
}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    FrameTimes::Stage stage;
    SteppedDriver& driver = stage.driver;
    QQuickWindow& window = stage.window;

    QQuickItem* root = stage.place(scene, QUrl(QStringLiteral("qrc:/bench/Jackpots.qml")));
    if (!root)
        return 1;
    if (auto* screen = root->findChild<UIAnimation*>(QStringLiteral("mainLobiesCanvas")))
        screen->Show();
    auto* ticker = root->findChild<ManagerNotifiJackPotAllMain*>();
    auto* boardView = root->findChild<QQuickItem*>(QStringLiteral("bench_board"));
    auto* board = root->findChild<ManagerJackpotSuperBig*>();
    auto* game = root->findChild<MinigameSuperJackpot*>();
    auto* runner = root->findChild<ManagerAnimaResultFromSuperJackpot*>();
    if (!ticker || !boardView || !board || !game || !runner || runner->runXiNgauToResultSuperJacks.size() != 3)
        return 1;
    const auto rolling = [runner] {
        return std::ranges::any_of(runner->runXiNgauToResultSuperJacks, [](auto* reel) { return reel->rolling(); });
    };

    // The first figures, shown at once.
    qint64 base = 1'000'000;
    ticker->OnNotifiJackPotAlDone(ManagerNotifiJackPotAllMain::sceneOf(fundsAt(base, 4)));
    board->OnJackPotSuperBigDone(fundsAt(base, 4));
    FrameTimes::frames(driver, window, 60);

    bool sound = true;
    std::vector<double> idle, tickerCounts, boardStill, boardCounts, windowStill, diceRoll;
    for (int round = 0; round < rounds; ++round) {
        FrameTimes::add(idle, FrameTimes::frames(driver, window, idleFrames));

        base += 40'000;
        ticker->OnNotifiJackPotAlDone(ManagerNotifiJackPotAllMain::sceneOf(fundsAt(base, 4)));
        FrameTimes::add(tickerCounts, FrameTimes::frames(driver, window, countFrames / 2));
        sound = sound && ticker->text(ManagerJackpotSuperBig::MINI_POKER, 0) != AppUtils::FormatStringByComma(base);
        FrameTimes::add(tickerCounts, FrameTimes::frames(driver, window, countFrames - countFrames / 2));
        sound = sound && ticker->text(ManagerJackpotSuperBig::MINI_POKER, 0) == AppUtils::FormatStringByComma(base);

        // The board opens on the reply to its own ask, then counts to the next.
        boardView->setProperty("open", true);
        board->OnNotifiJackPotAllDone(fundsAt(base, 4));
        FrameTimes::frames(driver, window, 30);
        FrameTimes::add(boardStill, FrameTimes::frames(driver, window, idleFrames));
        const QString counted = AppUtils::FormatStringByComma((base + 20'000) * 100);
        board->OnNotifiJackPotAllDone(fundsAt(base + 20'000, 4));
        FrameTimes::add(boardCounts, FrameTimes::frames(driver, window, countFrames / 2));
        sound = sound && board->text(ManagerJackpotSuperBig::CAOTHAP, 2) != counted;
        FrameTimes::add(boardCounts, FrameTimes::frames(driver, window, countFrames - countFrames / 2));
        sound = sound && board->text(ManagerJackpotSuperBig::CAOTHAP, 2) == counted;
        boardView->setProperty("open", false);
        FrameTimes::frames(driver, window, 30);

        // The window joined at 100, then a play of a pair: the dice roll to the server's faces.
        game->Open();
        game->OnJoinJackPotSuperDone(
            Json::read<JackpotSuper<jackpotMoney>>(QByteArray(R"({"type":23,"bet":100,"data":{"jackpot":1000000,"bet_100":3}})")));
        FrameTimes::frames(driver, window, 30);
        FrameTimes::add(windowStill, FrameTimes::frames(driver, window, idleFrames));
        game->Play();
        game->OnJackPotSuperResultDone(Json::read<JackpotSuper<jackpotsupeResult>>(
            QByteArray(R"({"type":202,"bet":100,"data":{"faces":"2,5,2","winning_amount":200,"new_gold":1000200,)"
                       R"("new_ticket":2,"new_fund":1000100,"jackpot":false}})")));
        FrameTimes::frames(driver, window, 2);
        for (int frame = 0; frame < 60 * 10 && rolling(); ++frame)
            FrameTimes::add(diceRoll, FrameTimes::frames(driver, window, 1));
        sound = sound && !rolling() && !diceRoll.empty();
        for (auto* reel : runner->runXiNgauToResultSuperJacks)
            sound = sound && reel->shownFace() == (reel == runner->runXiNgauToResultSuperJacks[1] ? 5 : 2);
        FrameTimes::frames(driver, window, 120);
        game->closeGame();
        FrameTimes::frames(driver, window, 30);
    }
    if (diceRoll.empty())
        return 1;
    const double still = idle[idle.size() / 2];
    std::printf("the jackpots' screens over the lobby, stepped and drawn (%s)\n",
                qPrintable(QGuiApplication::platformName()));
    FrameTimes::print("idle lobby", idle);
    FrameTimes::print("the ticker counts", tickerCounts);
    FrameTimes::print("the fund board still", boardStill);
    FrameTimes::print("the fund board counts", boardCounts);
    FrameTimes::print("the window still", windowStill);
    FrameTimes::print("the three dice roll", diceRoll);
    const auto median = [](const std::vector<double>& spent) { return spent[spent.size() / 2]; };
    std::printf("  %-30s %5.2f× the idle lobby's median frame\n", "the ticker counting", median(tickerCounts) / still);
    std::printf("  %-30s %5.2f× the idle lobby's, %4.2f× the still board's\n", "the board counting",
                median(boardCounts) / still, median(boardCounts) / median(boardStill));
    std::printf("  %-30s %5.2f× the idle lobby's, %4.2f× the still window's\n", "the dice rolling",
                median(diceRoll) / still, median(diceRoll) / median(windowStill));
    return sound ? 0 : 1;
}
