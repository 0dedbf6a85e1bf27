#include "LobbyShell.h"
#include "NetFeedback.h"
#include "ResponseFamilies.h"
#include "ResponseRows.h"
#include "TypedReplies.h"
#include "ShellState.h"
#include "codes/GameCodes.h"
#include "codes/PayloadTypes.h"

#include <QJsonObject>

// The replies of the floating mini games (each told with the game's request code), the Tài Xỉu boards, the lucky wheel
// and the lottery bet. The games' replies end in one shared block.

namespace ResponseFamilies {
using namespace ResponseRows;
using namespace TypedReplies;

namespace {
using namespace std::chrono_literals;
using Code = WarpRequestTypeCode;

/// The mini-game operation a reply names is the key its request waited under:
/// its name, or for the end of a Trên Dưới game, whose request waits under the
/// number, its digits.
void cancelOperation(WarpClient& client, qint32 operation)
{
    client.StopTimeOut(fromNumber<MINIGAME>(operation));
    if (operation == qint32(MINIGAME::CAOTHAP_END_MATCH))
        client.StopTimeOut(operation);
}

void histories(WarpClient& client, Code code, const Mini_RootData& reply)
{
    if (!reply.history)
        return;
    const LobbyId game = fromNumber<LobbyId>(static_cast<qint32>(code));
    if (reply.type == qint32(MINIGAME::GET_USER_HISTORY) && client.OnUserHistory.hasSubscribers()) {
        client.StopTimeOut(MINIGAME::GET_USER_HISTORY);
        client.OnUserHistory.raise(*reply.history, game);
    } else if (reply.type == qint32(MINIGAME::GET_JACKPOT_HISTORY) && client.OnJackpotHistory.hasSubscribers()) {
        client.StopTimeOut(MINIGAME::GET_JACKPOT_HISTORY);
        client.OnJackpotHistory.raise(*reply.history, game);
    }
}

void played(WarpClient& client, Code code, const QByteArray& payLoad)
{
    const Reply<Mini_RootData> reply = decode<Mini_RootData>(client, payLoad);
    if (!reply)
        return refuse(code, QStringLiteral("the game's reply is not readable"));
    cancelOperation(client, reply->type);
    if (reply->type == qint32(MINIGAME::HISTORY_SOICAU_TAIXIU))
        if (Reply<DataSoiCau> trend = decode<DataSoiCau>(client, payLoad);
            trend && client.OnEnemaHistorySoiCau.hasSubscribers())
            client.OnEnemaHistorySoiCau.raise(trend);
    if (client.OnMinigameResponse.hasSubscribers())
        client.OnMinigameResponse.raise(reply, 0, code);
    histories(client, code, *reply);
}

/// A refused subscription leaves the game's window.
void refusedSubscription(WarpClient& client, Code code, const QByteArray&)
{
    auto left = std::make_shared<Mini_RootData>();
    left->type = qint32(MINIGAME::UNSUBSCRIBE_ROOM);
    client.StopTimeOut(MINIGAME::UNSUBSCRIBE_ROOM);
    if (client.OnMinigameResponse.hasSubscribers())
        client.OnMinigameResponse.raise(left, 4, code);
}

void betWhileReady(WarpClient& client, Code code, const QByteArray& payLoad)
{
    const Reply<Mini_RootData> reply = decode<Mini_RootData>(client, payLoad);
    if (!reply)
        return refuse(code, QStringLiteral("the game's reply is not readable"));
    cancelOperation(client, reply->type);
    if (client.OnMinigameResponse.hasSubscribers())
        client.OnMinigameResponse.raise(reply, 23, code);
}

void stakeTooLow(WarpClient& client, Code code, const QByteArray& payLoad)
{
    const Reply<BaseData> reason = decode<BaseData>(client, payLoad);
    if (!reason)
        return refuse(code, QStringLiteral("the refusal is not readable"));
    cancelOperation(client, reason->type);
    if (client.OnMinigameResponse.hasSubscribers())
        client.OnMinigameResponse.raise(nullptr, 24, code);
}

/// The block every mini game's reply ends in: the game's own key, then the result.
void miniGameReply(WarpClient& client, Code code, int resultCode, const QByteArray& payLoad)
{
    client.StopTimeOut(code);
    using Branch = void (*)(WarpClient&, Code, const QByteArray&);
    static const QHash<int, Branch> byResult{
        {0, played}, {4, refusedSubscription}, {23, betWhileReady}, {24, stakeTooLow}};
    if (const Branch branch = byResult.value(resultCode, nullptr))
        return branch(client, code, payLoad);
    client.feedback().log(QStringLiteral("MINIGAME requestType: ")
                              + nameOf(fromNumber<MINIGAME_ID>(static_cast<qint32>(code)))
                              + QStringLiteral("    resultCode: ") + QString::number(resultCode),
                          false);
}

Steps taiXiuBoards(WarpClient& c)
{
    return {
        {1, raiseWith(c, c.OnListTopSeriWinDailyDone)},  {2, raiseWith(c, c.OnListTopSeriWinMountDone)},
        {3, raiseWith(c, c.OnListTopSeriLoseDailyDone)}, {4, raiseWith(c, c.OnListTopSeriLoseMountDone)},
        {6, raiseWith(c, c.OnHitoryMatchTaiXiuDone)},    {7, raiseWith(c, c.OnListUserTopRankTaiXiu)},
        {222, raiseWith(c, c.OnHitoryUserPlayerTaiXiu)}, {223, raiseWith(c, c.OnListTopWinerTaiXiuDone)},
    };
}

Steps luckyWheel(WarpClient& c)
{
    return {{23, raiseWith(c, c.OnListValueRotationLuckyDone)}, {202, raiseWith(c, c.OnSpinRotationLuckyDone)}};
}

/// A board or wheel reply, then the shared block.
using Selector = bool (*)(WarpClient&, Code, const Steps&, const QByteArray&);

ResponseDispatcher::Handler selectedThenShared(WarpClient& client, Steps steps, Selector select)
{
    return [&client, steps = std::move(steps), select](Code code, int resultCode, const QByteArray& payLoad) {
        if (select(client, code, steps, payLoad))
            miniGameReply(client, code, resultCode, payLoad);
    };
}

/// The lottery bet: the player hears at once, and an accepted bet shows the money left.
void lotteryBet(WarpClient& client, Code code, int resultCode, const QByteArray& payLoad)
{
    client.StopTimeOut(code);
    // The bet waited under the lottery's action name; the reply ends that wait too.
    client.StopTimeOut(GameRequestTypesCode_LOTTERY::USER_SET_BET);
    auto notify = [&client](const char* text) {
        client.feedback().toast(QString::fromUtf8(text), NetFeedback::ToastKind::Notification, 1s);
    };
    if (resultCode != 0)
        return notify("Bạn đã đặt cược thất bại vui lòng đặt cược lại");
    const QJsonObject tree = KivoMessagePack::DeserializeObject(payLoad).value_or(QJsonValue()).toObject();
    const QJsonValue type = tree.value(QLatin1String("type"));
    if (!type.isDouble() || static_cast<qint32>(type.toDouble()) != 214)
        return;
    notify("Bạn đã đặt cược thành công vui lòng chờ đến 18h30 sẽ trảo thưởng");
    const QJsonValue gold = tree.value(QLatin1String("gold"));
    if (!gold.isDouble())
        return;
    // A balance is 64-bit: the whole amount the server reports, never cut to 32 bits.
    const qint64 balance = gold.toInteger(static_cast<qint64>(gold.toDouble()));
    if (ShellState::me)
        ShellState::me->gold = balance;
    if (LobbyShell* shell = LobbyShell::live("the player's balance"))
        shell->fillOwnMoney(balance);
}
}  // namespace
}  // namespace ResponseFamilies

void ResponseFamilies::addMiniGames(ResponseDispatcher& dispatcher)
{
    WarpClient& c = dispatcher.client();
    dispatcher.route(Code::TAI_XIU, selectedThenShared(c, taiXiuBoards(c), selectBy<TypeTaiXiu>));
    dispatcher.route(Code::ROTATION_LUCKY, selectedThenShared(c, luckyWheel(c), selectBy<DataRotationLucky<qint32>>));
    auto shared = [&c](Code code, int resultCode, const QByteArray& payLoad) {
        miniGameReply(c, code, resultCode, payLoad);
    };
    dispatcher.route(fromNumber<Code>(qint32(MINIGAME_ID::MINI_POKER)), shared);
    dispatcher.route(fromNumber<Code>(qint32(MINIGAME_ID::MINI_CAOTHAP)), shared);
    dispatcher.route(Code::LOTTERY, [&c](Code code, int resultCode, const QByteArray& payLoad) {
        lotteryBet(c, code, resultCode, payLoad);
    });
}
