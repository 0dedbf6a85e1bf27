// Mini Tài Xỉu's money: a stake taken into the match's pot at once, the
// balancing's refunds out of it, and the result that empties it.
#include "TaiXiuMatches.h"

#include "Chips.h"
#include "PortalDice.h"
#include "PortalPlaces.h"

#include <QDateTime>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcTaiXiuMoney, "practice.taixiu")

using Places = PortalPlaces;

// A request is answered with one of these. Its phase is checked before its content, so a malformed
// bet sent after betting closes gets notBetting. belowMinimum also answers a pot that is neither
// Tài nor Xỉu.
constexpr quint8 notBetting = 23, beyondBalance = 24, belowMinimum = 22;
// The place of a name in this list fixes its account id, so a name inserted in the middle shifts
// the ids of those after it.
const char* const botNames[] = {"Tuấn Anh", "Mai Hoa", "Bảo Long", "Thu Trang", "Quốc Huy", "Ngọc Lan",
                                "Đức Minh", "Kim Chi", "Hải Nam", "Phương Thảo"};
// Ids run downwards from here: name 0 bets as -10, name 3 as -13 and name 9 as -19.
constexpr qint32 firstBot = -10;
constexpr qsizetype historyShown = 50, topShown = 10;

ScriptedReply refused(quint8 result, qint32 type)
{
    return Places::reply(TaiXiuMatches::code, result, {{Places::typeKey, type}});
}
}  // namespace

ScriptedReply TaiXiuMatches::answer(const PortalRequest& request, qint32 type)
{
    switch (type) {
    case placeBet: return bet(request);
    case ownHistory: {
        // A session without an account still gets a success reply, with both lists empty.
        const std::optional<AccountBook::Account> account = m_book.find(m_sessions.usernameOf(request.sessionId));
        // The window's board reads "data", the shared history list "history": the same lines.
        const QJsonArray lines = account ? m_records.playerHistory(account->id, historyShown) : QJsonArray();
        QJsonArray shared;
        for (const QJsonValue& line : lines) {
            QJsonObject row;
            for (const char* key : {"id", "time", "betMax", "betMin", "win", "payback"})
                row.insert(QLatin1String(key), line[QLatin1String(key)]);
            shared.append(row);
        }
        return Places::reply(code, Places::success,
                             {{Places::typeKey, ownHistory},
                              {QStringLiteral("success"), true},
                              {QStringLiteral("data"), lines},
                              {QStringLiteral("history"), shared}});
    }
    case topWinners: {
        // Local midnight in milliseconds, so the list starts afresh with the calendar day and does
        // not cover the last 24 hours.
        const qint64 today = QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch();
        return Places::reply(code, Places::success,
                             {{Places::typeKey, topWinners}, {QStringLiteral("data"), m_records.topWinners(today, topShown)}});
    }
    // These types share one handler, which tells them apart again by the type passed on.
    case winDay:
    case winMonth:
    case loseDay:
    case loseMonth:
    case matchBoard:
    case topPlayers:
    case trendBoard: return board(request, type);
    default:
        qCInfo(lcTaiXiuMoney) << "operation" << type << "of mini Tài Xỉu is refused";
        return refused(Places::badRequest, type);
    }
}

ScriptedReply TaiXiuMatches::bet(const PortalRequest& request)
{
    // A missing or unreadable field becomes -1, which fails the checks below: -1 is under the
    // minimum stake and is neither pot.
    const QJsonObject body = Places::body(request);
    const qint64 amount = body.value(QLatin1String("bet")).toInteger(-1);
    const qint32 pot = body.value(QLatin1String("pot")).toInt(-1);
    if (m_phase != betting)
        return refused(notBetting, placeBet);
    if ((pot != tai && pot != xiu) || amount < minimumBet)
        return refused(belowMinimum, placeBet);
    const std::optional<AccountBook::Account> account = m_book.find(m_sessions.usernameOf(request.sessionId));
    if (!account)
        return refused(Places::invalidSession, placeBet);
    // The balance is compared here to refuse early with a logged amount. The book has the last
    // word when take() stakes the money.
    if (amount > account->gold) {
        qCInfo(lcTaiXiuMoney) << "a bet of" << amount << "is refused: beyond the balance";
        return refused(beyondBalance, placeBet);
    }
    // The id is used up even when take() refuses the bet, so ids may have gaps but do not repeat
    // while this object lives. The refund starts at 0 and changes in payBack().
    Bet placed{m_nextBet++, account->id, request.sessionId, account->displayName, pot, amount, 0,
               QDateTime::currentMSecsSinceEpoch()};
    // Every refusal from take() is answered as beyondBalance, including a full pot or one that
    // could not be opened.
    if (!take(placed))
        return refused(beyondBalance, placeBet);
    // The sums are made after take() has appended the bet, so they include it. If a player has
    // 5000 on Tài and adds 3000 while another holds 2000 there, the reply says total 8000 and
    // totalPot 10000.
    Chips own, all;
    for (const Bet& on : std::as_const(m_bets))
        if (on.pot == pot) {
            all += on.stake;
            if (on.accountId == account->id)
                own += on.stake;
        }
    return Places::reply(code, Places::success,
                         {{Places::typeKey, placeBet},
                          {QStringLiteral("pot"), pot},
                          {QStringLiteral("total"), own.value().value_or(0)},
                          {QStringLiteral("totalPot"), all.value().value_or(0)}});
}

bool TaiXiuMatches::botBet(qint32 pot, qint64 amount)
{
    // There is no balance check for these players, so the amount is bounded by the book's cap
    // instead. The cap on the whole pot follows in take().
    if (m_phase != betting || (pot != tai && pot != xiu) || amount < minimumBet || amount > AccountBook::cap)
        return false;
    const qint32 which = static_cast<qint32>(PortalDice::miniDice().bounded(static_cast<quint32>(std::size(botNames))));
    // Session 0 marks the bet as a bot's: bot() reads it, and the money and refund notices skip
    // such bets.
    Bet placed{m_nextBet++, firstBot - which, 0, QString::fromUtf8(botNames[which]), pot, amount, 0,
               QDateTime::currentMSecsSinceEpoch()};
    return take(placed);
}

// Holds a stake in the match's pot, for subscribers and bots alike. The order matters: the sum is
// checked, the pot opened if need be, the book takes the money, and then the bet joins m_bets. A
// false return leaves m_bets unchanged.
bool TaiXiuMatches::take(Bet& placed)
{
    // The pot's sum is checked before anything is held: a stake that would wrap it is refused.
    Chips held = placed.stake;
    // Both sides count, because one pot holds them all. The cap therefore limits Tài and Xỉu
    // together.
    for (const Bet& on : std::as_const(m_bets))
        held += on.stake;
    if (!held.valid() || *held > AccountBook::cap)
        return false;
    // The pot is opened by the first stake, so a match without bets has none and settle() books
    // nothing for it. If the stake is then refused, the open pot is kept for the next one.
    if (m_potId == 0)
        m_potId = m_book.openPot(lobbyId, 0, minimumBet);
    if (m_potId == 0)
        return false;
    // The bet's row is written in the stake's own transaction: a bet kept before books nothing, and a
    // stake the book refuses leaves no row.
    const TaiXiuRecords::BetRow row{m_matchId, placed.id, placed.accountId, placed.name, placed.pot, placed.stake,
                                    placed.time};
    const std::optional<qint64> total =
        m_book.stakeIntoPot(m_potId, {placed.accountId, placed.stake, !placed.bot()},
                            [this, &row](const QSqlDatabase& book) { return m_records.keepBet(row, book); });
    if (!total) {
        qCWarning(lcTaiXiuMoney).noquote() << "the book refused a stake:" << m_book.error();
        return false;
    }
    // Appended once the book holds the money, so a refused stake is not counted by balancing or
    // settlement. Appending also keeps the list oldest first, which balance() relies on to find
    // the newest bets.
    m_bets.append(placed);
    if (!placed.bot())
        tellMoney(placed.session, *total, -placed.stake);
    return true;
}

// Runs once on entering balancing, when no more bets are taken. It books the refunds at once; the
// players are told later by tellPaidBack().
void TaiXiuMatches::payBack()
{
    const std::optional<QList<qint64>> refunds = balance(m_bets);
    if (!refunds)
        return;
    // The refunds stand in the order of m_bets, so the same index names the bet and its refund.
    // The list must not be reordered between the two.
    for (qsizetype i = 0; i < m_bets.size(); ++i) {
        Bet& bet = m_bets[i];
        const qint64 refund = refunds->at(i);
        if (refund <= 0)
            continue;
        // The refund's mark is written in the refund's own transaction: one marked before books nothing.
        const std::optional<qint64> total =
            m_book.returnFromPot(m_potId, {bet.accountId, refund, !bet.bot()}, [&](const QSqlDatabase& book) {
                return m_records.keepRefund(m_matchId, bet.id, refund, book);
            });
        if (!total) {
            qCWarning(lcTaiXiuMoney).noquote() << "the book refused a refund:" << m_book.error();
            continue;
        }
        // Set after the book has paid, because room(), tellPaidBack() and settle() all take stake
        // less refund as what is still matched.
        bet.refund = refund;
        if (!bet.bot())
            tellMoney(bet.session, *total, refund);
    }
}

// Called once in a balancing phase, by tick() or, when the phase is cut short, by endPhase(). It
// reads the refunds that payBack() marked on the bets.
void TaiXiuMatches::tellPaidBack()
{
    // Each refunded player hears his own refund on each side.
    QHash<qint32, QHash<qint32, qint64>> back;
    QHash<qint32, qint32> sessionOf;
    for (const Bet& bet : std::as_const(m_bets))
        if (!bet.bot() && bet.refund > 0) {
            // Refunds of several bets on one side add up to one notice: 2000 and 1500 back on Tài
            // are told as 3500. When the bets came from different sessions, the newest refunded
            // bet's session hears it.
            back[bet.accountId][bet.pot] += bet.refund;
            sessionOf.insert(bet.accountId, bet.session);
        }
    for (auto player = back.cbegin(); player != back.cend(); ++player)
        for (auto side = player->cbegin(); side != player->cend(); ++side)
            m_server.pushTo(sessionOf.value(player.key()),
                            Places::notice(notice, {{Places::typeKey, paidBack},
                                                    {QStringLiteral("matchId"), m_matchId},
                                                    {QStringLiteral("pot"), side.key()},
                                                    {QStringLiteral("payback"), side.value()}}));
}

QHash<qint32, qint64> TaiXiuMatches::matchedBy(qint32 accountId) const
{
    QHash<qint32, qint64> matched;
    for (const Bet& bet : m_bets)
        if (bet.accountId == accountId)
            matched[bet.pot] += bet.stake - bet.refund;
    return matched;
}

// Throws the dice, records each bet's result, empties the pot to the winners and tells the
// subscribers. It relies on payBack() having run, since what a bet wins or loses is its stake less
// its refund.
void TaiXiuMatches::settle()
{
    // A fixed throw is taken out as it is used, so it decides one match and the next is random
    // again.
    const QList<qint32> faces = m_fixed ? *std::exchange(m_fixed, std::nullopt)
                                        : QList<qint32>{static_cast<qint32>(PortalDice::miniDice().bounded(1, 7)),
                                                        static_cast<qint32>(PortalDice::miniDice().bounded(1, 7)),
                                                        static_cast<qint32>(PortalDice::miniDice().bounded(1, 7))};
    const qint32 point = faces[0] + faces[1] + faces[2];
    const qint32 winner = isTai(point) ? tai : xiu;
    // Winners are paid twice their matched stake from the pot, which the payment empties.
    AccountBook::Settlement booking{lobbyId, 0, minimumBet, {}, 0, std::nullopt};
    // No fee is taken, so the payments can use up the whole pot. With 8000 on Tài and 5000 on Xỉu,
    // 3000 goes back in balancing, the pot holds 10000 and the winning side is paid 2 x 5000.
    booking.takesFee = false;
    QHash<qint32, qint32> seatOf;
    QHash<qint32, qint64> changeOf;
    for (const Bet& bet : std::as_const(m_bets)) {
        const qint64 matched = bet.stake - bet.refund;
        // This is the net result, not the payment: a matched 5000 counts as +5000 or -5000. A bet
        // refunded in full counts as 0 whichever side wins.
        const qint64 change = bet.pot == winner ? matched : -matched;
        m_records.keepChange(m_matchId, bet.id, change);
        changeOf[bet.accountId] += change;
        // A loser's stake left his balance when he bet, so he needs no entry here.
        if (bet.pot != winner || matched == 0)
            continue;
        // An account gets one seat however many winning bets it has, and their payments add up in
        // it.
        if (!seatOf.contains(bet.accountId)) {
            seatOf.insert(bet.accountId, static_cast<qint32>(booking.seats.size()));
            booking.seats.append({bet.accountId, 0, !bet.bot()});
        }
        // Twice the matched stake, because the stake itself was already taken: a matched 5000
        // brings back 10000, a gain of 5000.
        booking.seats[seatOf.value(bet.accountId)].change += 2 * matched;
    }
    m_records.keepMatch(m_matchId, faces, QDateTime::currentMSecsSinceEpoch());
    if (m_potId != 0) {
        // The amount is read from the book, not summed from m_bets, so the entry below takes out
        // exactly what the pot holds.
        const qint64 held = m_book.heldIn(m_potId);
        booking.held = AccountBook::Entry{AccountBook::potAccount(m_potId), -held, false};
        booking.potId = m_potId;
        booking.closesPot = true;
        if (!m_book.settle(booking))
            qCWarning(lcTaiXiuMoney).noquote() << "the book refused match" << m_matchId << m_book.error();
    }
    m_history.append(QJsonObject{{QStringLiteral("faces"), QJsonArray{faces[0], faces[1], faces[2]}},
                                 {QStringLiteral("point"), point}});
    // Drops the oldest results, so a new subscriber is shown at most historyKept of them, the
    // newest last.
    while (m_history.size() > historyKept)
        m_history.removeFirst();
    const QJsonObject result{{QStringLiteral("faces"), QJsonArray{faces[0], faces[1], faces[2]}},
                             {QStringLiteral("point"), point}};
    const QJsonObject shown{{QStringLiteral("chipType"), MiniGameRooms::chipType},
                            {QStringLiteral("state"), 1},
                            {QStringLiteral("timeCountDown"), lengths[showing]}};
    // Each subscriber hears his own change and balance; no money notice, which would tell the dice early.
    for (const qint32 session : m_rooms.subscribers(code)) {
        // Looked up after the booking, so the balance told already includes the winnings. A
        // subscriber who did not bet gets a chipChange of 0.
        const std::optional<AccountBook::Account> account = m_book.find(m_sessions.usernameOf(session));
        if (!account)
            continue;
        m_server.pushTo(session, Places::notice(notice, {{Places::typeKey, ended},
                                                         {QStringLiteral("matchId"), m_matchId},
                                                         {QStringLiteral("room"), shown},
                                                         {QStringLiteral("vi"), result},
                                                         {QStringLiteral("chip"), account->gold},
                                                         {QStringLiteral("chipChange"), changeOf.value(account->id)}}));
    }
    qCInfo(lcTaiXiuMoney) << "match" << m_matchId << "throws" << point;
}
