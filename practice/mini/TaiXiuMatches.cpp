/*
 * Runs the endless cycle of betting, balancing and showing, and tells the subscribers of it. The
 * clock calls tick(), which counts m_left down, and at zero enter() sets the next phase and does
 * its work: a new match, the refunds or the settlement. The phases share m_bets, which is filled
 * while betting, marked with refunds in balancing, read by the settlement and cleared by the next
 * match. Requests come in through the callbacks given to the rooms, and start() must be called
 * before time passes by itself.
 */
#include "TaiXiuMatches.h"

#include "Chips.h"
#include "PortalDice.h"
#include "PortalLobby.h"
#include "PortalPlaces.h"

#include <QSet>
#include <algorithm>

namespace {
using Places = PortalPlaces;
const QString matchKey = QStringLiteral("matchId");
const QString roomKey = QStringLiteral("room");

}  // namespace

std::optional<QList<qint64>> TaiXiuMatches::balance(const QList<Bet>& bets)
{
    Chips onTai, onXiu;
    for (const Bet& bet : bets)
        (bet.pot == tai ? onTai : onXiu) += bet.stake;
    if (!onTai.valid() || !onXiu.valid())
        return std::nullopt;
    // Equal sides count as Xỉu here, which does no harm: the excess is 0 and nothing is refunded.
    const qint32 larger = *onTai > *onXiu ? tai : xiu;
    qint64 excess = larger == tai ? *onTai - *onXiu : *onXiu - *onTai;
    QList<qint64> refunds(bets.size(), 0);
    // With Tài 5000, Tài 3000, Xỉu 2000 and Tài 4000, the excess is 10000. Going backwards, 4000
    // and 3000 are refunded whole and 3000 of the first bet, leaving 2000 against 2000.
    for (qsizetype i = bets.size() - 1; i >= 0 && excess > 0; --i) {
        if (bets[i].pot != larger)
            continue;
        refunds[i] = std::min(excess, bets[i].stake);
        excess -= refunds[i];
    }
    return refunds;
}

TaiXiuMatches::TaiXiuMatches(GameServer& server, PortalSessions& sessions, AccountBook& book, MiniGameRooms& rooms,
                             const QString& path)
    : m_server(server), m_sessions(sessions), m_book(book), m_rooms(rooms), m_records(path)
{
    // Numbering goes on from the kept records. This first match opens without startMatch(), which
    // is why start() plans its bots.
    m_matchId = m_records.lastMatch() + 1;
    m_history = m_records.lastResults(historyKept);
    rooms.play(code, {.answer = [this](const PortalRequest& request, qint32 type) { return answer(request, type); },
                      .joined =
                          [this] {
                              return QJsonObject{{matchKey, m_matchId},
                                                 {roomKey, room()},
                                                 {QStringLiteral("history"), m_history}};
                          },
                      .left =
                          [this](qint32 session) {
                              m_server.pushTo(session, Places::notice(notice, {{Places::typeKey, unsubscribed},
                                                                               {matchKey, m_matchId}}));
                          }});
    QObject::connect(&m_clock, &QTimer::timeout, &m_server, [this] { tick(); });
}

void TaiXiuMatches::start(double pace, bool bots)
{
    m_bots = bots;
    if (m_bots && m_phase == betting)
        planBots();
    m_second = std::max(1, static_cast<int>(1000.0 / pace));
    m_clock.start(m_second);
}

bool TaiXiuMatches::hurry(int times)
{
    if (times < 1 || times > mostHurried)
        return false;
    // Counted from m_second, so repeated calls do not multiply: at 1000 ms, 4 times gives 250 ms
    // however often it is asked. enter() puts the pace back.
    m_clock.setInterval(std::max(1, m_second / times));
    return true;
}

QJsonObject TaiXiuMatches::room() const
{
    Chips onTai, onXiu;
    QSet<qint32> taiPlayers, xiuPlayers;
    // A player counts once on a side however many bets he has there, and still counts after a full
    // refund. The amounts shrink to the matched stakes once payBack() has run.
    for (const Bet& bet : m_bets) {
        const qint64 matched = bet.stake - bet.refund;
        (bet.pot == tai ? onTai : onXiu) += matched;
        (bet.pot == tai ? taiPlayers : xiuPlayers).insert(bet.accountId);
    }
    return {{QStringLiteral("chipType"), MiniGameRooms::chipType},
            {QStringLiteral("state"), m_phase == betting ? 0 : 1},
            {QStringLiteral("timeCountDown"), m_left},
            {QStringLiteral("maxBet"), onTai.value().value_or(0)},
            {QStringLiteral("minBet"), onXiu.value().value_or(0)},
            {QStringLiteral("maxCount"), static_cast<qint32>(taiPlayers.size())},
            {QStringLiteral("minCount"), static_cast<qint32>(xiuPlayers.size())}};
}

void TaiXiuMatches::tellAll(const QJsonObject& body)
{
    QJsonObject told = body;
    told.insert(matchKey, m_matchId);
    const ScriptedReply said = Places::notice(notice, told);
    for (const qint32 session : m_rooms.subscribers(code))
        m_server.pushTo(session, said);
}

void TaiXiuMatches::tick()
{
    if (m_phase == betting && m_bots)
        while (!m_botsDue.isEmpty() && m_botsDue.constFirst() >= m_left) {
            m_botsDue.removeFirst();
            const qint64 amount = 1000 * PortalDice::miniDice().bounded(1, 201);
            botBet(PortalDice::miniDice().bounded(2), amount);
        }
    if (--m_left <= 0) {
        // enter() sends the new phase's own notices and resets m_left, so this second ends here.
        enter(m_phase == betting ? balancing : m_phase == balancing ? showing : betting);
        return;
    }
    // True when 3 of the 5 seconds are left, two ticks into balancing.
    if (m_phase == balancing && m_left == lengths[balancing] - paybackAfter)
        tellPaidBack();
    if (m_phase != showing)
        tellAll({{Places::typeKey, updated}, {roomKey, room()}});
}

void TaiXiuMatches::endPhase()
{
    // Above 3 seconds left, tick() has not yet told the refunds. From 3 down it has, and telling
    // them again would repeat the notice.
    if (m_phase == balancing && m_left > lengths[balancing] - paybackAfter)
        tellPaidBack();
    enter(m_phase == betting ? balancing : m_phase == balancing ? showing : betting);
}

void TaiXiuMatches::enter(Phase phase)
{
    m_phase = phase;
    // Phase and time are set before the work below, because room() reads both for the notices.
    m_left = lengths[phase];
    if (m_clock.isActive() && m_clock.interval() != m_second)
        m_clock.setInterval(m_second);
    switch (phase) {
    case betting: startMatch(); break;
    case balancing:
        // Refunds come before the notice, so that the room shows balanced sides.
        payBack();
        tellAll({{Places::typeKey, updated}, {roomKey, room()}});
        break;
    case showing: settle(); break;
    }
}

void TaiXiuMatches::startMatch()
{
    // Raised before tellAll(), which stamps the notice with the current match.
    ++m_matchId;
    m_bets.clear();
    m_potId = 0;
    if (m_bots)
        planBots();
    QJsonObject opened{{QStringLiteral("chipType"), MiniGameRooms::chipType},
                       {QStringLiteral("state"), 0},
                       {QStringLiteral("timeCountDown"), lengths[betting]}};
    tellAll({{Places::typeKey, started}, {roomKey, opened}});
}

void TaiXiuMatches::planBots()
{
    // Three to ten of them, one to six seconds apart, while bets are open.
    m_botsDue.clear();
    // Steps of 3, 6 and 1 give bets at 47, 41 and 40 seconds left. Ten long steps would pass 50
    // seconds, so the plan stops at zero.
    const qint32 count = PortalDice::miniDice().bounded(3, 11);
    qint32 at = lengths[betting];
    for (qint32 i = 0; i < count; ++i) {
        at -= PortalDice::miniDice().bounded(1, 7);
        if (at <= 0)
            break;
        m_botsDue.append(at);
    }
}

bool TaiXiuMatches::fixDice(const QList<qint32>& faces)
{
    // A refused list leaves an earlier fixed throw in place.
    if (faces.size() != 3 || std::any_of(faces.begin(), faces.end(), [](qint32 f) { return f < 1 || f > 6; }))
        return false;
    m_fixed = faces;
    return true;
}

void TaiXiuMatches::tellMoney(qint32 session, qint64 total, qint64 change)
{
    // The change is signed: a stake comes in negative, a refund positive.
    m_server.pushTo(session, Places::notice(PortalLobby::moneyChanged, PortalLobby::moneyBody(total, change, AccountBook::potStake)));
}
