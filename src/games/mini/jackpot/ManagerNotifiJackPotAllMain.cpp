/*
 * Keeps the lobby ticker's figures up to date. While the component is active, a repeating timer
 * asks for the funds, and both reply signals end in OnNotifiJackPotAlDone, which works out a start
 * and a target for each amount and runs one tween between them. The displayed texts are themselves
 * the state: the next count parses its start back out of them. Each write goes through announce,
 * which tells QML.
 */
#include "ManagerNotifiJackPotAllMain.h"

#include "AppUtils.h"
#include "Engine.h"
#include "WarpClient.h"
#include "WarpRequest.h"

void ManagerNotifiJackPotAllMain::activated()
{
    if (WarpClient* client = WarpClient::wc) {
        // The fund board's replies, its first and its later ones alike, feed the ticker while it shows.
        const auto take = [this](const std::shared_ptr<JackpotSuperBig>& data, const auto&) {
            if (data)
                OnNotifiJackPotAlDone(sceneOf(*data));
        };
        whileActive(client->OnJackPotSuperBigDone, take);
        whileActive(client->OnNotifiJackPotAllDone, take);
    }
    requestFrames();
    // A timeSendMess of 0 or less falls back to 10 seconds.
    const Seconds every(timeSendMess > 0 ? timeSendMess : 10);
    invokeRepeating(QStringLiteral("askFunds"), Seconds(0), every, [] { WarpRequest::GetTopFund(100); });
}

void ManagerNotifiJackPotAllMain::deactivated()
{
    requestFrames(false);
    cancelInvoke(QStringLiteral("askFunds"));
    if (m_count)
        m_count->kill();
}

void ManagerNotifiJackPotAllMain::frame()
{
    if (const bool covered = engine().covers().up(); covered != m_covered) {
        m_covered = covered;
        emit coveredChanged();
    }
}

JackpotAllMainScene ManagerNotifiJackPotAllMain::sceneOf(const JackpotSuperBig& data)
{
    JackpotAllMainScene scene;
    scene.time = data.next;
    // A missing fund still appends a record of zeros, so an index in the list stays the board's
    // row.
    for (const std::optional<StatisticItem>& fund : ManagerJackpotSuperBig::fundsOf(data))
        scene.data.append(fund ? ItemJackPotAll{fund->fund_100, fund->fund_1k, fund->fund_10k} : ItemJackPotAll{});
    return scene;
}

void ManagerNotifiJackPotAllMain::OnNotifiJackPotAlDone(const JackpotAllMainScene& data)
{
    // A running count stops first, or two tweens would write the same texts.
    if (m_count)
        m_count->kill();
    using Row = std::array<qint64, 3>;
    std::array<Row, rowCount> from{}, to{};
    for (int row = 0; row < rowCount; ++row) {
        const ItemJackPotAll item = data.data.value(row);
        to[row] = {item.jackpot1, item.jackpot2, item.jackpot3};
        // The old presence is read before it is replaced: it decides whether the row's text holds
        // a figure to count from.
        const bool had = m_present[row];
        m_present[row] = item.jackpot1 > 0 || item.jackpot2 > 0 || item.jackpot3 > 0;
        // A zone shown for the first time starts at its figure; one shown before counts from what it shows.
        for (int level = 0; level < 3; ++level)
            from[row][level] = had ? AppUtils::FormartStringDeleteByComa(inforViewAllObjecs[row][level]).toLongLong()
                                   : to[row][level];
    }
    // At t 0.5 an amount going from 1000 to 1500 shows 1250. Passing the targets as both arguments
    // gives them exactly, whatever t is.
    const auto write = [this](const std::array<Row, rowCount>& amounts, const std::array<Row, rowCount>& targets,
                              double t) {
        for (int row = 0; row < rowCount; ++row)
            for (int level = 0; level < 3; ++level)
                inforViewAllObjecs[row][level] =
                    m_present[row] ? AppUtils::FormatStringByComma(
                                         amounts[row][level]
                                         + qint64(double(targets[row][level] - amounts[row][level]) * t))
                                   : QString();
        announce();
    };
    write(from, to, 0);
    if (data.time <= 0 || !hasEngine() || from == to)
        return write(to, to, 0);
    m_count = tweenValue(0, 1, Seconds(data.time), [write, from, to](double t) { write(from, to, t); });
    m_count->onComplete([write, to] { write(to, to, 0); });
}

void ManagerNotifiJackPotAllMain::announce()
{
    emit rowsChanged();
    if (m_present != m_presentTold) {
        m_presentTold = m_present;
        emit presentChanged();
    }
}
