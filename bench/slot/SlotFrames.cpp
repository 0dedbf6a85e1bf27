// The frames of the slot machine while its five reels spin onto a result and
// its paying lines light one after another, and while a spin wins the room's
// fund and its panel shows, beside the idle machine's in turns with them; each
// stepped and drawn, as shares of a 60 Hz frame; and each reel's pool, whose
// 80 items must all be back after, idle or on the resting strip. Run by
// halvex-bench; prints its own lines.
#include "FrameTimes.h"
#include "PlaceState.h"
#include "ShellState.h"
#include "reels/KivoLoopingList.h"
#include "slot/SlotGameManager.h"
#include "slot/SlotMachine.h"
#include "slot/UISlot.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickWindow>
#include <cstdio>

namespace {
/// A spin's reply as the server sends it: the faces row by row, the lines that pay and what they pay.
QJsonObject spinReply(const QList<QList<int>>& faces, const QList<std::pair<int, QList<int>>>& lines, qint64 win,
                      bool fund)
{
    QJsonArray rows;
    for (const QList<int>& row : faces)
        rows.append(QJsonArray::fromVariantList(QVariantList(row.begin(), row.end())));
    QJsonArray payLines;
    for (const auto& [line, cells] : lines) {
        QJsonArray matched;
        for (const int cell : cells)
            matched.append(cell);
        payLines.append(QJsonObject{{"line", line}, {"face", fund ? 1 : 5}, {"matched", matched}});
    }
    const QJsonObject result{{"slots", QJsonObject{{"faces", rows}}},
                             {"payLines", payLines},
                             {"winChips", win},
                             {"betChips", 2000},
                             {"freeSpins", 0},
                             {"isWinJackpot", fund}};
    return {{"type", 202}, {"chips", 1'000'000 + win}, {"result", result}};
}
}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    FrameTimes::Stage stage;
    SteppedDriver& driver = stage.driver;
    QQuickWindow& window = stage.window;
    // A machine with no connection: it asks the server nothing.
    PlaceState::currentLobby = std::make_shared<Lobby>(Lobby{.id = 18, .name = QStringLiteral("SLOT")});
    auto room = std::make_shared<Room>();
    room->room.id = 18001;
    room->room.bet = 100;
    PlaceState::currentRoom = room;
    auto me = std::make_shared<UserData>();
    me->id = 1;
    me->gold = 1'000'000;
    ShellState::me = me;
    stage.open(QStringLiteral("_Scene_DapHu"), QUrl(QStringLiteral("qrc:/qt/qml/Halvex/App/SlotTableScene.qml")));
    UISlot* slot = UISlot::instance;
    if (!slot || !slot->gameManager || !slot->slotMachine)
        return 1;
    slot->Select_Tat();
    FrameTimes::frames(driver, window, 30);

    std::vector<double> idle;
    const auto idleStretch = [&] { FrameTimes::add(idle, FrameTimes::frames(driver, window, 30)); };
    // Three 5s on the middle row, on three lines: the reels run to 3.3 s, the lines light from 3.8 s.
    const QJsonObject lines = spinReply({{6, 7, 4, 6, 7}, {5, 5, 5, 2, 4}, {3, 6, 3, 7, 3}},
                                        {{1, {5, 6, 7}}, {3, {10, 6, 12}}, {9, {5, 11, 7}}}, 600, false);
    const QJsonObject fund = spinReply({{6, 7, 4, 6, 7}, {1, 1, 1, 1, 1}, {7, 6, 5, 7, 4}},
                                       {{1, {5, 6, 7, 8, 9}}}, 208000, true);
    idleStretch();
    slot->gameManager->_wc_OnSlotStart(lines);
    const std::vector<double> spinning = FrameTimes::frames(driver, window, 200);
    const std::vector<double> lighting = FrameTimes::frames(driver, window, 200);
    idleStretch();
    slot->gameManager->_wc_OnSlotStart(fund);
    FrameTimes::frames(driver, window, 200);
    const std::vector<double> bigWin = FrameTimes::frames(driver, window, 200);
    FrameTimes::frames(driver, window, 300);
    idleStretch();

    std::printf("slot machine, five reels onto a result and its lines, stepped and drawn (%s)\n",
                qPrintable(QGuiApplication::platformName()));
    FrameTimes::print("idle machine", idle);
    FrameTimes::print("the reels spin", spinning);
    FrameTimes::print("the paying lines light", lighting);
    FrameTimes::print("the fund's panel", bigWin);
    bool whole = true;
    for (const KivoLoopingList* column : slot->slotMachine->columns) {
        const int resting = static_cast<int>(column->items().size());
        std::printf("  %-30s %8d idle and %d at rest, of %d\n", "a reel's pool", column->poolIdle(), resting,
                    column->poolMade());
        whole = whole && column->poolIdle() + resting == column->spinItems();
    }
    return whole && !slot->slotMachine->columns.isEmpty() ? 0 : 1;
}
