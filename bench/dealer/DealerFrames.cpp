// The frames of a Bầu Cua table of the house while 100 chips fly from the
// seats to the six pots and, pot by pot one after another, home again, and
// through a whole match run by its controller (the deal's shake, the bets,
// the bowl lifting on its dice, the board cleared), beside the idle table's in turns with them;
// each stepped and drawn, as shares of a 60 Hz frame; and the chip pool,
// which must hold its 100 after. Run by halvex-bench; prints its own lines.
#include "FrameTimes.h"
#include "PlaceState.h"
#include "ShellState.h"
#include "dealer/CasinoGameManager.h"
#include "dealer/IGUIM_Casino.h"
#include "pool/ObjectPool.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>

namespace {
constexpr int chips = 100, pots = 6, seats = 6;
constexpr qint32 ownId = 1, dealerId = 2;

QList<UserData> room()
{
    QList<UserData> users;
    const auto add = [&users](qint32 id, qint32 seatOrder) {
        UserData user;
        user.id = id;
        user.seatOrder = seatOrder;
        user.displayName = QStringLiteral("Người %1").arg(id);
        user.avatar = QString::number(id);
        user.gold = 1'000'000;
        users.append(user);
    };
    add(dealerId, UserData::dealerSeat);
    for (qint32 seat = 0; seat < seats; ++seat)
        add(dealerId + 1 + seat, seat);
    add(ownId, UserData::standing);
    return users;
}
}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    FrameTimes::Stage stage;
    SteppedDriver& driver = stage.driver;
    QQuickWindow& window = stage.window;
    // A table of the house with no connection: it asks the server nothing.
    PlaceState::currentLobby = std::make_shared<Lobby>(Lobby{.id = 29, .name = QStringLiteral("BAUCUA")});
    ShellState::me = std::make_shared<UserData>(room().back());
    stage.open(QStringLiteral("_Scene_Casino_Casino"), QUrl(QStringLiteral("qrc:/qt/qml/Halvex/App/DealerTableScene.qml")));
    IGUIM_Casino* table = IGUIM_Casino::instance();
    if (!table || !table->chipPool())
        return 1;
    IGUIM_Casino::SetUsers(room());
    auto info = std::make_shared<RoomInfo>();
    info->id = 29002;
    info->bet = 1000;
    info->stateNew = 2;
    info->potSlots = {{1, 0}};
    IGUIM_Casino::SetRoomData(info);
    if (table->anim)
        table->anim->setVisible(true);
    FrameTimes::frames(driver, window, 30);

    // The idle table is measured in turns with the cases: a stretch of its frames before each.
    std::vector<double> idle;
    const auto idleStretch = [&] { FrameTimes::add(idle, FrameTimes::frames(driver, window, 15)); };
    idleStretch();
    for (int chip = 0; chip < chips; ++chip)
        IGUIM_Casino::SpawnChipSprite(dealerId + 1 + chip % seats, 1 + chip % pots, -2);
    const std::vector<double> toPots = FrameTimes::frames(driver, window, 45);
    IGUIM_Casino::TakeChipToUser(true, {1, 2, 3, 4, 5, 6});
    const std::vector<double> home = FrameTimes::frames(driver, window, 180);

    // A whole match, state by state as the server sends them, the controller acting on each.
    auto* manager = qobject_cast<CasinoGameManager*>(table->gameManager.data());
    if (!manager)
        return 1;
    const auto enter = [&](qint32 state, qint32 countdown) {
        RoomInfo next = *info;
        next.stateNew = state;
        next.timeCountDownNew = countdown;
        manager->HandleRoomState(next, true);
    };
    idleStretch();
    enter(1, 0);
    const std::vector<double> deal = FrameTimes::frames(driver, window, 60);
    enter(2, 20);
    for (int chip = 0; chip < chips; ++chip)
        IGUIM_Casino::SpawnChipSprite(dealerId + 1 + chip % seats, 1 + chip % pots, -2);
    const std::vector<double> bets = FrameTimes::frames(driver, window, 60);
    enter(5, 8);
    IGUIM_Casino::SetVis({2, 3, 5});
    const std::vector<double> lifted = FrameTimes::frames(driver, window, 60);
    enter(6, 5);
    const std::vector<double> settled = FrameTimes::frames(driver, window, 180);
    idleStretch();

    const ObjectPool& pool = *table->chipPool();
    std::printf("dealer table, %d chips to six pots and home, stepped and drawn (%s)\n", chips,
                qPrintable(QGuiApplication::platformName()));
    FrameTimes::print("idle table", idle);
    FrameTimes::print("chips to the pots", toPots);
    FrameTimes::print("chips home, one after another", home);
    FrameTimes::print("a match: the deal's shake", deal);
    FrameTimes::print("a match: 100 bets", bets);
    FrameTimes::print("a match: the bowl lifts", lifted);
    FrameTimes::print("a match: the board clears", settled);
    std::printf("  %-30s %8d made, %d idle\n", "chip pool", pool.size(), pool.idleCount());
    return pool.size() == IGUIM_Casino::chipPoolSize && pool.idleCount() == IGUIM_Casino::chipPoolSize ? 0 : 1;
}
