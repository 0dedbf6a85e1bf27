/*
 * Plays one spin at a slot table, tells players when a fund moves, and answers the two histories.
 * A spin is checked, drawn, evaluated and turned into balanced changes for player, house and fund,
 * which the account book settles in one booking. Only after that do the free spins, the history,
 * the seated player's gold and the fund notice follow, so a refused booking leaves them as they
 * were. The one-shot settings for refusal, faces and delay are each used up at a different point
 * of this path.
 */
#include "SlotTables.h"

#include "PortalTables.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcSlotSpin, "practice.slot")

using Places = PortalPlaces;

// The line numbers of a JSON array, or none if it is no array, holds anything but whole numbers,
// or is no sound choice.
std::optional<QList<qint32>> linesOf(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<qint32> lines;
    for (const QJsonValue& line : value.toArray()) {
        // toInt gives 0 for a fraction or a number beyond its range, so 3.5 and 5e9 differ from
        // their own toInt and are refused. A real 0 passes here and fails in soundLines.
        if (!line.isDouble() || line.toDouble() != double(line.toInt()))
            return std::nullopt;
        lines << line.toInt();
    }
    return SlotRules::soundLines(lines) ? std::optional(lines) : std::nullopt;
}

// Builds the result object for both trial and paid spins. `staked` is what the lines cost, even
// when a free spin took nothing, and `freeSpins` is what the player holds after the spin, not what
// this spin won.
QJsonObject resultOf(const SlotRules::Faces& faces, const SlotRules::Outcome& outcome, qint64 win, qint64 staked,
                     qint32 freeSpins)
{
    QJsonArray rows;
    for (const auto& row : faces)
        rows.append(QJsonArray{row[0], row[1], row[2], row[3], row[4]});
    QJsonArray payLines;
    for (const SlotRules::PayLine& pay : outcome.payLines) {
        QJsonArray matched;
        for (const qint32 cell : pay.matched)
            matched.append(cell);
        payLines.append(QJsonObject{{QStringLiteral("line"), pay.line},
                                    {QStringLiteral("face"), pay.face},
                                    {QStringLiteral("matched"), matched}});
    }
    return {{QStringLiteral("slots"), QJsonObject{{QStringLiteral("faces"), rows}}},
            {QStringLiteral("payLines"), payLines},
            {QStringLiteral("winChips"), win},
            {QStringLiteral("betChips"), staked},
            {QStringLiteral("freeSpins"), freeSpins},
            {QStringLiteral("isWinJackpot"), outcome.wonJackpot}};
}
}  // namespace

// Refusals come before the draw where they can, so a spin refused for its lines or its stake uses
// up neither the fixed faces nor a step of the reels. A prepared refusal comes before all else and
// is spent even on a request that would have failed anyway.
ScriptedReply SlotTables::spin(PortalPlaces::Table& table, const PortalPlaces::Player& player, const QJsonObject& body,
                               qint32 session)
{
    const QJsonObject refusedType{{QStringLiteral("type"), spinType}};
    if (const std::optional<quint8> refusal = std::exchange(m_refusal, std::nullopt))
        return Places::reply(PortalTables::updatePeers, *refusal, refusedType);
    const std::optional<QList<qint32>> lines = linesOf(body.value(QLatin1String("line")));
    if (!lines) {
        qCInfo(lcSlotSpin) << "a spin is refused: its lines are not one to twenty, each once";
        return Places::reply(PortalTables::updatePeers, Places::badRequest,
                             {{QStringLiteral("type"), spinType}, {QStringLiteral("desc"), QStringLiteral("no lines")}});
    }
    // Only a deal of 0 asks for a trial; a missing or non-numeric deal counts as 1, a paid spin.
    const bool trial = body.value(QLatin1String("deal")).toInt(1) == 0;
    const std::optional<AccountBook::Account> account = m_accounts.find(player.username);
    // This may open and seed the room's fund, even for a trial.
    const std::optional<qint64> pot = potOf(table);
    if (!account || !pot)
        return Places::reply(PortalTables::updatePeers, Places::badRequest, refusedType);
    // Two amounts from here on: `staked` is the price of the lines, `stake` what is really taken.
    // 20 lines at 100 make both 2000, but a free spin has a stake of 0.
    const Chips staked = Chips(table.bet) * qint64(lines->size());
    // The lookup makes an entry of 0 for a newcomer. It is held by reference so that the count can
    // be changed once the booking stands.
    qint32& held = m_free[{player.accountId, table.id}];
    const bool free = !trial && held > 0;
    const Chips stake = trial || free ? Chips(0) : staked;
    // A free spin or a trial passes with an empty balance, since its stake is 0, yet its line
    // price must still be a valid amount because the result shows it.
    if (!staked.valid() || *stake > account->gold) {
        qCInfo(lcSlotSpin) << "a spin is refused: its stake is beyond the balance";
        return Places::reply(PortalTables::updatePeers, Places::invalidChip, refusedType);
    }

    const SlotRules::Faces faces = m_fixed ? *std::exchange(m_fixed, std::nullopt) : SlotRules::draw(m_reels);
    const SlotRules::Outcome outcome = SlotRules::evaluate(faces, *lines, table.bet);
    // Read before the booking, because the win and the fund's change are both reckoned from the
    // old amount.
    const qint64 fundBefore = m_accounts.heldIn(*pot);
    if (trial) {
        // A trial spin shows what the lines would pay and moves nothing.
        const Chips win = outcome.wonJackpot ? outcome.win + fundBefore : outcome.win;
        if (!win.valid())
            return Places::reply(PortalTables::updatePeers, Places::invalidChip, refusedType);
        return Places::reply(PortalTables::updatePeers, Places::success,
                             {{QStringLiteral("type"), spinType},
                              {QStringLiteral("chips"), account->gold},
                              {QStringLiteral("result"), resultOf(faces, outcome, *win, *staked, held)}});
    }

    // The fund takes 1 % of the stake; five 1s take the fund with that share, and the house seeds it again.
    const Chips share = Chips(*stake / 100);
    const Chips seed = outcome.wonJackpot ? Chips(table.bet) * seedLines : Chips(0);
    const Chips fundWon = outcome.wonJackpot ? Chips(fundBefore) + share : Chips(0);
    const Chips win = outcome.win + fundWon;
    const Chips playerChange = win - stake;
    // The three changes must sum to zero. A stake of 2000 that wins 3000 gives the player +1000,
    // the house -1020 and the fund +20. If five 1s are the only win, with 200500 in the fund and a
    // line bet of 100, the player gets +198520, the house -198020 and the fund -500.
    const Chips houseChange = stake - share - outcome.win - seed;
    const Chips fundChange = outcome.wonJackpot ? seed - fundBefore : share;
    const Chips balance = Chips(account->gold) + playerChange;
    if (!playerChange.valid() || !houseChange.valid() || !fundChange.valid() || !balance.valid()
        || *balance > AccountBook::cap) {
        qCWarning(lcSlotSpin) << "a spin in room" << table.id << "is refused: its money would not fit";
        return Places::reply(PortalTables::updatePeers, Places::invalidChip, refusedType);
    }
    // The player's entry must stay first: totals->first() is read below as his new balance.
    AccountBook::Settlement booking{table.lobbyId, table.id, table.bet,
                                    {{player.accountId, *playerChange, true, std::max<qint64>(*playerChange, 0)},
                                     {AccountBook::house, *houseChange, false}},
                                    0, AccountBook::Entry{AccountBook::potAccount(*pot), *fundChange, false}};
    booking.takesFee = false;
    booking.potId = *pot;
    // What he paid counts toward the super jackpot's tickets; a free spin pays nothing.
    booking.ticketStake = *stake;
    qint64 spinId = 0;
    const std::optional<QList<qint64>> totals = m_accounts.settleWithPot(booking, &spinId);
    if (!totals) {
        qCWarning(lcSlotSpin) << "a spin in room" << table.id << "is not booked:" << m_accounts.error();
        return Places::reply(PortalTables::updatePeers, Places::badRequest, refusedType);
    }
    // Changed only once the booking stands. A player who holds 1 and wins 3 on that free spin has
    // 1 + 3 - 1 = 3.
    held += outcome.freeSpins - (free ? 1 : 0);
    // The money is settled: a spin the history cannot keep is only missing from it.
    const qint32 code = outcome.wonJackpot ? SlotSpinRecords::Fund
                        : free             ? SlotSpinRecords::Free
                        : *win > 0         ? SlotSpinRecords::Won
                                           : SlotSpinRecords::Lost;
    if (!m_records.keep({spinId, player.accountId, player.displayName, table.lobbyId, table.id,
                         QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")), table.bet, *stake,
                         *win, code}))
        qCWarning(lcSlotSpin) << "spin" << spinId << "is not kept in the history:" << m_records.error();
    // `player` is the caller's copy, so the new balance is written to the table's own record.
    if (Places::Player* seated = table.player(session))
        seated->gold = totals->first();
    qCInfo(lcSlotSpin) << "spin" << spinId << "in room" << table.id << "pays" << *win;
    // A fund won moves even when the seed comes back to what it was.
    if (*fundChange != 0 || outcome.wonJackpot)
        tellFund(table, m_accounts.heldIn(*pot));

    const ScriptedReply reply = Places::reply(PortalTables::updatePeers, Places::success,
                                              {{QStringLiteral("type"), spinType},
                                               {QStringLiteral("id"), spinId},
                                               {QStringLiteral("chips"), totals->first()},
                                               {QStringLiteral("result"), resultOf(faces, outcome, *win, *staked, held)}});
    // Only the answer waits; money, history and fund notice are done by now. The timer has this
    // object as its context, so it does not fire once the object is gone. The empty reply is
    // marked withheld because the real one is pushed later.
    if (const std::optional<std::chrono::milliseconds> delay = std::exchange(m_delay, std::nullopt)) {
        QTimer::singleShot(*delay, this, [this, session, reply] { m_server.pushTo(session, reply); });
        ScriptedReply later;
        later.withhold = true;
        return later;
    }
    return reply;
}

// Collects the sessions first and sends afterwards, so that someone who both watches a lobby and
// sits in a room hears it once. It covers every slot lobby, not just the one the room belongs to,
// and leaves out bots.
void SlotTables::tellFund(const PortalPlaces::Table& table, qint64 fund)
{
    // Those who watch a slot lobby or sit at a slot machine hear it; nobody at another table.
    const ScriptedReply notice =
        Places::notice(fundChanged, {{QStringLiteral("roomId"), table.id}, {QStringLiteral("jackpot"), fund}});
    QList<qint32> told;
    for (const qint32 lobbyId : lobbyIds) {
        for (const qint32 session : m_places.watchers(lobbyId))
            if (!told.contains(session) && (!m_places.tableOf(session) || isSlotLobby(m_places.tableOf(session)->lobbyId)))
                told << session;
        for (const PortalPlaces::Table* room : m_places.tablesOf(lobbyId))
            for (const PortalPlaces::Player& seated : room->players)
                if (!seated.bot && !told.contains(seated.session))
                    told << seated.session;
    }
    for (const qint32 session : told)
        m_server.pushTo(session, notice);
}

// Any type but the player's own spins gives the funds won, so the caller must let only those two
// types through. Both lists cover the table's whole lobby, not the one room. The win shown for a
// fund includes what the other lines paid on that spin.
ScriptedReply SlotTables::history(const PortalPlaces::Table& table, const PortalPlaces::Player& player,
                                  qint32 type) const
{
    QJsonArray rows;
    if (type == ownSpinsType) {
        for (const SlotSpinRecords::Spin& spin : m_records.newest(player.accountId, table.lobbyId, historyLength))
            rows.append(QJsonObject{{QStringLiteral("id"), spin.id},
                                    {QStringLiteral("time"), spin.time},
                                    {QStringLiteral("bet"), spin.bet},
                                    {QStringLiteral("sub"), spin.sub},
                                    {QStringLiteral("add"), spin.add},
                                    {QStringLiteral("code"), spin.code}});
    } else {
        for (const SlotSpinRecords::Spin& spin : m_records.fundWins(table.lobbyId, historyLength))
            rows.append(QJsonObject{{QStringLiteral("displayName"), spin.name},
                                    {QStringLiteral("time"), spin.time},
                                    {QStringLiteral("bet"), spin.bet},
                                    {QStringLiteral("win"), spin.add}});
    }
    return Places::reply(PortalTables::updatePeers, Places::success,
                         {{QStringLiteral("type"), type}, {QStringLiteral("slotHistory"), rows}});
}
