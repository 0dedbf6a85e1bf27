/*
 * Runs the lottery's room: takes bets, lists past draws and a player's bets, and makes a draw each
 * day or on command. It puts itself in front of the join and update handlers already on the server
 * and passes on what is not the lottery's. A bet is checked, given its draw date and booked at
 * once, then waits in the account book. drawDue() and drawNow() choose which waiting bets take
 * part, and both end in draw(), which prices them, books the result and tells the winners who are
 * connected.
 */
#include "LotteryDraws.h"

#include "PortalDice.h"
#include "PortalLobby.h"
#include "PortalTables.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcLottery, "practice.lottery")

using Places = PortalPlaces;

// JSON numbers arrive as doubles. The bound of 9.0e15 lies just under 2^53, where a double still
// holds each whole number exactly, so the cast loses nothing. 2.5 and NaN fail the floor test, and
// infinity fails the bounds.
std::optional<qint64> wholeOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < -9.0e15 || number > 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(number);
}

// Checks the form of a bet only: a known kind, a whole stake and numbers from 0 to 99. Whether
// they suit the kind is asked of LotteryRules::refusal() in bet(), so the result must not be
// booked before that.
std::optional<LotteryRules::Bet> betOf(const QJsonObject& body)
{
    const std::optional<qint64> kind = wholeOf(body.value(QLatin1String("betType")));
    const std::optional<qint64> value = wholeOf(body.value(QLatin1String("value")));
    const QJsonValue numbers = body.value(QLatin1String("numbers"));
    // The kind is bounded here, ahead of its cast to 32 bits. The test takes Duoi as the highest
    // kind, so one added after it would be refused until this changes.
    if (!kind || !value || !numbers.isArray() || *kind < 0 || *kind > LotteryRules::Duoi)
        return std::nullopt;
    LotteryRules::Bet bet{static_cast<qint32>(*kind), {}, *value};
    for (const QJsonValue& number : numbers.toArray()) {
        const std::optional<qint64> whole = wholeOf(number);
        if (!whole || *whole < 0 || *whole > 99)
            return std::nullopt;
        bet.numbers << static_cast<qint32>(*whole);
    }
    return bet;
}

QString numbersText(const QList<qint32>& numbers, qint32 kind)
{
    QStringList parts;
    // Dau and Duoi show single digits: 7 appears as "7" there and as "07" for the other kinds.
    const int width = kind == LotteryRules::Dau || kind == LotteryRules::Duoi ? 1 : 2;
    for (const qint32 number : numbers)
        parts << QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
    return parts.join(QStringLiteral(", "));
}
}  // namespace

// The earlier handlers are copied in the initializer list, before the body replaces them. The code
// that registers them must therefore run first; otherwise the copies are empty and other lobbies'
// joins and updates are answered with badRequest.
LotteryDraws::LotteryDraws(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places,
                           QObject* parent)
    : QObject(parent), m_server(server), m_sessions(sessions), m_accounts(accounts), m_places(places),
      m_passJoin(server.handler(PortalTables::joinRoom)), m_passUpdate(server.handler(PortalTables::updatePeers))
{
    server.handle(PortalTables::joinRoom, [this](const PortalRequest& request) { return join(request); });
    server.handle(betCode, [this](const PortalRequest& request) { return bet(request); });
    server.handle(PortalTables::updatePeers, [this](const PortalRequest& request) { return update(request); });
    // The timer fires once per start, and drawDue() sets it again for the following draw.
    m_drawTimer.setSingleShot(true);
    connect(&m_drawTimer, &QTimer::timeout, this, &LotteryDraws::drawDue);
    scheduleDraw();
}

QDate LotteryDraws::drawDateOf(const QDateTime& when)
{
    const QDateTime local = when.toLocalTime();
    // The comparison is strict, so a bet placed exactly at the draw's minute already belongs to
    // tomorrow's draw. Local time is used here and in scheduleDraw(), and the two must agree.
    return local.time() < QTime(drawHour, drawMinute) ? local.date() : local.date().addDays(1);
}

ScriptedReply LotteryDraws::join(const PortalRequest& request)
{
    // This handler sees the joins of all lobbies; those for another go to the handler that was
    // there before.
    if (m_places.lobbyOfJoin(request) != lobbyId)
        return m_passJoin ? m_passJoin(request) : Places::reply(PortalTables::joinRoom, Places::badRequest);
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(PortalTables::joinRoom, Places::invalidSession);
    QJsonObject reply = Places::users(m_places.ownTable(lobbyId, *player, request.sessionId));
    reply.insert(QStringLiteral("userId"), player->accountId);
    return Places::reply(PortalTables::joinRoom, Places::success, reply);
}

ScriptedReply LotteryDraws::bet(const PortalRequest& request)
{
    const QJsonObject refusedType{{QStringLiteral("type"), betType}};
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(betCode, Places::invalidSession, refusedType);
    // The checks run from form to rules to balance. Each refusal carries the type, and the reason
    // goes to the log alone.
    const std::optional<LotteryRules::Bet> asked = betOf(Places::body(request));
    if (!asked) {
        qCInfo(lcLottery) << "a bet is refused: it is not a kind, a stake and numbers";
        return Places::reply(betCode, Places::badRequest, refusedType);
    }
    if (const std::optional<QString> why = LotteryRules::refusal(*asked)) {
        qCInfo(lcLottery) << "a bet is refused:" << *why;
        return Places::reply(betCode, Places::badRequest, refusedType);
    }
    // Tells a stake beyond the balance apart before the book is asked; the booking below can still
    // fail and gets the same reply code.
    if (asked->value > player->gold) {
        qCInfo(lcLottery) << "a bet is refused: its stake is beyond the balance";
        return Places::reply(betCode, Places::invalidChip, refusedType);
    }
    // The draw date is fixed when the bet is placed. The id starts at 0, and placed is handed to
    // the book, after which its id is logged.
    AccountBook::LotteryBet placed{0, player->accountId, asked->kind, asked->numbers, asked->value,
                                   dateText(drawDateOf(QDateTime::currentDateTime()))};
    const std::optional<qint64> total = m_accounts.placeLotteryBet(placed);
    if (!total) {
        qCWarning(lcLottery) << "a bet is not booked:" << m_accounts.error();
        return Places::reply(betCode, Places::invalidChip, refusedType);
    }
    qCInfo(lcLottery) << "bet" << placed.id << "waits for the draw of" << placed.drawDate;
    return Places::reply(betCode, Places::success, {{QStringLiteral("type"), betType}, {QStringLiteral("gold"), *total}});
}

ScriptedReply LotteryDraws::update(const PortalRequest& request)
{
    // Only a player in the lottery's room, or watching its lobby from no table, asks it anything.
    const Places::Table* table = m_places.tableOf(request.sessionId);
    // The table decides when the player sits at one; the watched lobby counts only without a
    // table. A player seated in another game is thus passed on even if he watched the lottery
    // before.
    if (table ? table->lobbyId != lobbyId : m_places.watched(request.sessionId) != lobbyId)
        return m_passUpdate ? m_passUpdate(request)
                            : Places::reply(PortalTables::updatePeers, Places::badRequest,
                                            {{QStringLiteral("desc"), QStringLiteral("not at a table")}});
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player)
        return Places::reply(PortalTables::updatePeers, Places::invalidSession);
    const std::optional<qint64> type = wholeOf(Places::body(request).value(QLatin1String("type")));
    // An empty optional equals neither type, so a missing or fractional type ends in the last
    // reply.
    if (type == resultsType)
        return results();
    if (type == historyType)
        return history(player->accountId);
    return Places::reply(PortalTables::updatePeers, Places::badRequest, {{QStringLiteral("desc"), QStringLiteral("no such request")}});
}

ScriptedReply LotteryDraws::results() const
{
    QJsonArray list;
    // The list keeps the order in which the book returns the draws and holds at most resultsKept
    // of them.
    for (const AccountBook::LotteryDraw& draw : m_accounts.lotteryDraws(resultsKept))
        list.append(LotteryRules::results(draw.date, draw.prizes));
    return Places::reply(PortalTables::updatePeers, Places::success, {{QStringLiteral("type"), resultsType}, {QStringLiteral("results"), list}});
}

ScriptedReply LotteryDraws::history(qint32 accountId) const
{
    QJsonArray list;
    for (const AccountBook::LotteryBet& bet : m_accounts.lotteryBetsOf(accountId, historyKept))
        list.append(QJsonObject{{QStringLiteral("id"), bet.id},
                                {QStringLiteral("time"), bet.placedAt.toLocalTime().toString(Qt::ISODate)},
                                {QStringLiteral("dateTime"), bet.placedAt.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))},
                                {QStringLiteral("type"), bet.kind},
                                {QStringLiteral("numbers"), numbersText(bet.numbers, bet.kind)},
                                {QStringLiteral("value"), bet.value},
                                {QStringLiteral("win"), bet.win}});
    return Places::reply(PortalTables::updatePeers, Places::success, {{QStringLiteral("type"), historyType}, {QStringLiteral("history"), list}});
}

// Settles every waiting bet whatever its draw date, unlike drawDue(), and leaves the timer alone,
// so the day's own draw still follows. The caller may pass null for the error.
bool LotteryDraws::drawNow(const std::optional<QStringList>& prizes, QString* error)
{
    QStringList drawn = prizes.value_or(QStringList());
    // Only prizes given by the caller are checked; without them the draw makes its own.
    if (prizes && !LotteryRules::soundPrizes(drawn)) {
        if (error)
            *error = QStringLiteral("a draw is 27 prizes of five digits, the special first");
        return false;
    }
    if (!prizes)
        drawn = LotteryRules::draw(PortalDice::lotteryDraws());
    return draw(dateText(QDate::currentDate()), drawn, m_accounts.waitingLotteryBets(), error);
}

void LotteryDraws::drawDue()
{
    const QDate today = QDate::currentDate();
    QList<AccountBook::LotteryBet> due;
    for (const AccountBook::LotteryBet& bet : m_accounts.waitingLotteryBets()) {
        // Dates are kept as text with the day first, so they are parsed before comparing: as text,
        // 02/01 would sort before 31/12 of the year before.
        const QDate date = QDate::fromString(bet.drawDate, QStringLiteral("dd/MM/yyyy"));
        // Bets from earlier days are taken as well, so a draw missed while the program was down is
        // made up at the next one. A date that cannot be read counts as due and does not wait
        // forever.
        if (!date.isValid() || date <= today)
            due << bet;
    }
    QString error;
    if (!draw(dateText(today), LotteryRules::draw(PortalDice::lotteryDraws()), due, &error))
        qCWarning(lcLottery) << "the day's draw is not made:" << error;
    // Runs after a failed draw too; without it one failure would stop the daily draws, as the
    // timer is single-shot.
    scheduleDraw();
}

void LotteryDraws::scheduleDraw()
{
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime next(now.date(), QTime(drawHour, drawMinute));
    // At the draw's exact minute this moves on a day and does not start a timer of 0 ms, which
    // would draw again at once.
    if (next <= now)
        next = next.addDays(1);
    m_drawTimer.start(std::chrono::milliseconds(now.msecsTo(next)));
}

bool LotteryDraws::draw(const QString& date, const QStringList& prizes, const QList<AccountBook::LotteryBet>& bets,
                        QString* error)
{
    // A copy, because each bet's win is written into it before the book receives the list.
    QList<AccountBook::LotteryBet> drawn = bets;
    for (AccountBook::LotteryBet& bet : drawn) {
        const Chips win = LotteryRules::pay({bet.kind, bet.numbers, bet.value}, prizes);
        // All pays are worked out before the book is touched, so one that does not fit stops the
        // draw with nothing booked.
        if (!win.valid()) {
            if (error)
                *error = QStringLiteral("bet %1's pay would not fit").arg(bet.id);
            return false;
        }
        bet.win = *win;
    }
    // The draw and its priced bets go to the book in one call, and winners are told only once it
    // has succeeded.
    const std::optional<QList<AccountBook::LotteryPaid>> paid = m_accounts.drawLottery({date, prizes}, drawn);
    if (!paid) {
        if (error)
            *error = m_accounts.error();
        return false;
    }
    qCInfo(lcLottery) << "the draw of" << date << "settles" << drawn.size() << "bets," << paid->size() << "won";
    tellWinners(*paid);
    return true;
}

void LotteryDraws::tellWinners(const QList<AccountBook::LotteryPaid>& paid)
{
    // Goes through the connected players, so a winner who is away gets no notice; his pay is
    // already booked by then.
    for (const QString& username : m_sessions.liveUsernames()) {
        const std::optional<AccountBook::Account> account = m_accounts.find(username);
        if (!account)
            continue;
        // A player who won on several bets hears each, the last with his balance now.
        for (const AccountBook::LotteryPaid& pay : paid)
            if (pay.accountId == account->id)
                m_server.pushTo(m_sessions.sessionOf(username),
                                Places::notice(PortalLobby::moneyChanged,
                                               PortalLobby::moneyBody(pay.total, pay.win, AccountBook::lotteryPay)));
    }
}

std::optional<QString> LotteryDraws::perform(const QString& command, const QStringList& words)
{
    if (command != QLatin1String("draw"))
        return std::nullopt;
    // Takes one word or 28: the lobby's number alone, or followed by the 27 prizes. An empty list
    // fails on the first test, since value(0) then gives an empty string.
    if (words.value(0) != QString::number(lobbyId) || (words.size() != 1 && words.size() != 1 + LotteryRules::prizeCount))
        return QStringLiteral("fail: draw 23 takes nothing or the 27 prizes, five digits each, the special first");
    QString error;
    // Passing none, and not an empty list, is what makes drawNow() draw prizes itself; an empty
    // list would be judged as given prizes.
    const std::optional<QStringList> prizes = words.size() == 1 ? std::nullopt : std::optional(words.mid(1));
    return drawNow(prizes, &error) ? QStringLiteral("ok") : QStringLiteral("fail: ") + error;
}
