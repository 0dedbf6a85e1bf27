/*
 * Turns the server's spin replies into a timed show on the slot screen. A reply is parsed into a
 * Playback and the reels start at once; the rest runs on delays counted from the reply. A result
 * with paylines shows its win at 3.3 s and its lines at 3.8 s, while one without them ends through
 * ResultLost at 4.2 s. The screen may be gone by the time a delay runs out, so the delayed steps
 * check it again before they touch it.
 */
#include "SlotGameManager.h"

#include "CheckedCoins.h"
#include "Engine.h"
#include "KivoMessagePack.h"
#include "Scheduler.h"
#include "UIManager.h"
#include "UISlot.h"
#include "Ultility.h"
#include "WarpClient.h"
#include "ZODIR.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {
/// A row of faces: five whole numbers, each a symbol.
std::optional<std::array<qint32, 5>> rowOf(const QJsonValue& value)
{
    // A value that is no array becomes an empty one, which the size check then refuses.
    const QJsonArray row = value.toArray();
    if (row.size() != 5)
        return std::nullopt;
    std::array<qint32, 5> faces{};
    for (int i = 0; i < 5; ++i) {
        // Anything that is no whole number reads as -1 and so fails the range check with the other
        // bad symbols.
        const int face = row[i].toInt(-1);
        if (face < 1 || face > 7)
            return std::nullopt;
        faces[i] = face;
    }
    return faces;
}
}  // namespace

void SlotGameManager::AddListener()
{
    // Drops the subscriptions of an earlier call, so that a repeated AddListener does not handle
    // each notice twice.
    m_listening.renew();
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    client->OnSlotStart.subscribe(m_listening, [this](const QJsonValue& data) { _wc_OnSlotStart(data); });
    client->OnSlotStartFailed.subscribe(m_listening, [this] { _wc_OnSlotStartFailed(); });
    client->OnRoomStateChanged.subscribe(m_listening, [this](const QByteArray& payLoad, WarpContentTypeCode type) {
        _wc_OnRoomStateChanged(payLoad, type);
    });
}

void SlotGameManager::RemoveListener() { m_listening.renew(); }

std::optional<SlotGameManager::Playback> SlotGameManager::read(const QJsonValue& data)
{
    if (!data.isObject())
        return std::nullopt;
    // Missing keys read as undefined values, and the conversions below turn those into empty
    // arrays, 0 or false. Only a reply that is no object is refused outright.
    const QJsonValue result = data[QLatin1String("result")];
    Playback playback;
    const QJsonArray rows = result[QLatin1String("slots")][QLatin1String("faces")].toArray();
    // Three sound rows or none: a part of the faces is no spin to show.
    for (const QJsonValue& row : rows) {
        const std::optional<std::array<qint32, 5>> faces = rowOf(row);
        if (!faces) {
            playback.faces.clear();
            break;
        }
        playback.faces.append(*faces);
    }
    if (playback.faces.size() != 3)
        playback.faces.clear();
    for (const QJsonValue& line : result[QLatin1String("payLines")].toArray()) {
        PayLine pay;
        pay.line = line[QLatin1String("line")].toInt();
        pay.face = line[QLatin1String("face")].toInt();
        // Cells are numbered row × 5 + reel, so 7 is row 1, reel 2, and 14 is the last. Other
        // numbers are dropped one by one, and the rest of the line stays.
        for (const QJsonValue& cell : line[QLatin1String("matched")].toArray())
            if (const int number = cell.toInt(-1); number >= 0 && number < 15)
                pay.matched.append(number);
        // A line without a number reads as 0 and is left out here.
        if (pay.line >= 1 && pay.line <= 20)
            playback.paylines.append(pay);
    }
    playback.chip = result[QLatin1String("winChips")].toInteger();
    playback.bet = result[QLatin1String("betChips")].toInteger();
    playback.freeSpin = result[QLatin1String("freeSpins")].toInt();
    playback.isWinJackpot = result[QLatin1String("isWinJackpot")].toBool();
    // The balance stands beside the result, not in it. Without one the gold already known is
    // shown, or 0 when there is no player.
    playback.userCoin = data[QLatin1String("chips")].toInteger(ZODIR::me ? ZODIR::me->gold : 0);
    return playback;
}

int SlotGameManager::coinRains(qint64 chip, qint64 bet)
{
    // Keeps the division below from a zero stake.
    if (bet < 1)
        return 0;
    // Half the win's multiple of the stake, held between 1 and 4: at a stake of 100, a win of 50
    // gives 0 and is raised to 1, 500 gives 2, and 5000 gives 25 and is cut to 4.
    return int(std::clamp<qint64>(chip / bet / 2, 1, coinRainsAtMost));
}

void SlotGameManager::_wc_OnSlotStart(const QJsonValue& data)
{
    // The reply holds the player's balance: its size goes to the log, never its content.
    qCInfo(lcTable) << "OnSlotStart:" << QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact).size() << "bytes";
    if (!screen)
        return;
    const std::optional<Playback> result = read(data);
    if (!result) {
        qCWarning(lcTable) << "a spin's reply is no object; the screen is freed";
        screen->OnSpinRefused();
        return;
    }
    screen->ResetSpin();
    // Unusable faces leave the reels still, but the win or loss below is played all the same, so
    // the balance is still brought up to date.
    if (!result->faces.isEmpty())
        screen->DoSpin(result->faces);
    if (result->paylines.isEmpty()) {
        engine().scheduler().start(life(), ResultLost(result->chip, result->freeSpin, result->userCoin));
        return;
    }
    // Both steps carry the machine's tween id, the one its own delayed ShowLine uses, so they can
    // be ended together with it.
    const QString id = screen->slotMachine ? screen->slotMachine->resultTweenId : QString();
    // The steps run after this method has returned, so they hold their own copy of the result.
    const Playback kept = *result;
    engine().tweener().delayedCall(life(), winStep, [this, kept] { winStepOf(kept); }).id(id);
    QPointer<UISlot> shown = screen;
    engine().tweener().delayedCall(life(), linesStep, [shown, kept] {
        if (shown)
            shown->ShowLine(kept.paylines);
    }).id(id);
}

// Shows the new balance first, then takes one of three ways: jackpot, big win, or an ordinary win
// with sound, coin rain and floating texts. The first two return early, so they bring no texts.
void SlotGameManager::winStepOf(const Playback& result)
{
    if (!screen)
        return;
    screen->SetWinCoinAndSpinAndUserCoin(result.chip, result.freeSpin, result.userCoin);
    QPointer<UISlot> shown = screen;
    const qint64 chip = result.chip;
    if (result.isWinJackpot) {
        engine().scheduler().start(life(), ShowWinBig(bigWinDelay, [shown, chip] {
                                       UIManager::PlaySound(QStringLiteral("white_win"));
                                       if (shown)
                                           shown->CreateSpecialEfx(0, chip);
                                   }));
        return;
    }
    const qint64 lineBet = ZODIR::currentRoom ? ZODIR::currentRoom->room.bet : 0;
    // At a line bet of 100 the limit is 80 × 100 = 8000: a win of 8000 is still ordinary and 8001
    // is big. With no room, no bet or no limit from the checked product, the win counts as
    // ordinary.
    if (const std::optional<qint64> limit = CheckedCoins::multiply(bigWinLines, lineBet); lineBet > 0 && limit && chip > *limit) {
        engine().scheduler().start(life(), ShowWinBig(bigWinDelay, [shown, chip] {
                                       UIManager::PlaySound(QStringLiteral("white_win"));
                                       if (shown)
                                           shown->CreateSpecialEfx(1, chip);
                                   }));
        return;
    }
    QStringList toastStrs;
    if (chip >= 1 && result.bet >= 1) {
        UIManager::PlaySound(QStringLiteral("winchip"));
        toastStrs.append(Ultility::CoinToString(chip) + QStringLiteral(" Đồng"));
        const QString id = screen->slotMachine ? screen->slotMachine->resultTweenId : QString();
        // The rains start 0.7 s apart, the first at 0.7 s and a fourth at 2.8 s.
        for (int i = 1; i <= coinRains(chip, result.bet); ++i)
            engine().tweener().delayedCall(life(), Seconds(coinRainStep * i), [shown] {
                if (shown)
                    shown->CreateCoinRainEfx();
            }).id(id);
    }
    if (result.freeSpin >= 1)
        toastStrs.append(QStringLiteral("Bạn nhận được miễn phí %1 dòng cược!").arg(result.freeSpin));
    QVector3D at;
    // The anchor's centre is mapped into the screen's coordinates, as the texts are placed there.
    // Without an anchor they start from the origin.
    if (QQuickItem* anchor = screen->poEffectSpawnTextEfx) {
        const QPointF centre = screen->mapFromItem(anchor, QPointF(anchor->width() / 2, anchor->height() / 2));
        at = QVector3D(float(centre.x()), float(centre.y()), 0);
    }
    for (const QString& text : std::as_const(toastStrs)) {
        screen->SpawnTextEfx(text, at);
        // Moves the next text 58 down, so that a win and a free spin notice do not cover each
        // other.
        at.setY(at.y() + textStep);
    }
}

Routine SlotGameManager::ShowWinBig(Seconds seconds, std::function<void()> action)
{
    co_await wait(seconds);
    if (action)
        action();
}

Routine SlotGameManager::ResultLost(qint64 chip, qint32 freeSpin, qint64 userCoin)
{
    co_await wait(lostStep);
    // The screen may have been destroyed during the wait.
    if (!screen)
        co_return;
    screen->SetWinCoinAndSpinAndUserCoin(chip, freeSpin, userCoin);
    // With no lines to play, this routine itself tells the screen that the spin is over.
    screen->OnSpinCompleted();
}

void SlotGameManager::_wc_OnSlotStartFailed()
{
    if (screen)
        screen->OnSpinRefused();
}

void SlotGameManager::_wc_OnRoomStateChanged(const QByteArray& payLoad, WarpContentTypeCode type)
{
    WarpClient* client = WarpClient::wc;
    // The decoder reports through the client, so without a client the notice is not decoded and
    // falls out at the check below.
    const std::optional<SLOT_ResultData> data =
        client ? KivoMessagePack::DeserializeObject<SLOT_ResultData>(payLoad, type, client->feedback()) : std::nullopt;
    // A fund below nothing is no fund: the label keeps the last true one.
    if (!data || !screen || data->roomId == 0 || data->jackpot < 0)
        return;
    screen->UpdateJackpotValue(data->roomId, data->jackpot);
}
