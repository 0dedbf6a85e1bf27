// The seats around a card table's match: who is removed and when, money that
// moves between two seated players, seats held for a player who went
// mid-match, and the portal's own players coming and going between matches.
#include "PortalTables.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcSeats, "practice.seats")

using Places = PortalPlaces;

QJsonObject aboutUser(qint32 accountId) { return {{QStringLiteral("userId"), accountId}}; }
}  // namespace

void PortalTables::followMatches()
{
    // After the end's own notices, so the players hear the end before who goes.
    m_matches.onEnded = [this](qint32 tableId) {
        // The zero timer runs afterMatch from the event loop, once the code that reported the end
        // has returned. With m_afterMatch as its context, a timer still waiting is dropped when
        // the tables are destroyed. Only the id is captured, so the table is looked up afresh.
        QTimer::singleShot(0, &m_afterMatch, [this, tableId] { afterMatch(tableId); });
    };
    m_matches.movesFor = [this](qint32 accountId) { return m_away.contains(accountId); };
}

void PortalTables::standUpOrHold(qint32 session)
{
    Places::Table* table = m_places.tableOf(session);
    // During a match only the account id is noted and the seat keeps its session, which afterMatch
    // later needs to stand the player up.
    if (table && table->started) {
        m_away.insert(table->player(session)->accountId);
        qCInfo(lcSeats) << "a player's seat at table" << table->id << "waits for the match's end";
        return;
    }
    standUp(session);
}

Places::Player* PortalTables::heldSeat(Places::Table& table, qint32 accountId, qint32 session)
{
    // A seat already under the asking session does not count as held, nor does a bot's. The
    // pointer leads into table.players and holds only until that list changes.
    for (Places::Player& seated : table.players)
        if (!seated.bot && seated.accountId == accountId && seated.session != session)
            return &seated;
    return nullptr;
}

qint64 PortalTables::balanceOf(const Places::Player& player) const
{
    if (player.bot)
        return player.gold;
    // A person whose account is not in the book counts as having 0, so he fails any positive
    // stake.
    const std::optional<AccountBook::Account> account = m_accounts.find(player.username);
    return account ? account->gold : 0;
}

void PortalTables::afterMatch(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    // If another match has begun by the time the timer fires, nothing is done and the marks in
    // m_away stay for the next end.
    if (!table || table->started)
        return;
    // Ids are gathered first because kick and standUp change the list being walked. Someone who
    // went is never counted as poor, so he leaves without the removal notice. With a stake of
    // 1000, a balance of 999 is removed and 1000 stays.
    QList<qint32> poor, gone;
    for (const Places::Player& seated : table->players) {
        if (m_away.contains(seated.accountId))
            gone << seated.accountId;
        else if (balanceOf(seated) < table->bet)
            poor << seated.accountId;
    }
    for (const qint32 accountId : std::as_const(poor))
        kick(tableId, accountId);
    for (const qint32 accountId : std::as_const(gone)) {
        m_away.remove(accountId);
        // The table is looked up again for each departure, since the one before may have changed
        // what is there. The break after standUp matters too: the loop must not go on over a list
        // that has just lost a player.
        if (Places::Table* stays = m_places.table(tableId))
            for (const Places::Player& seated : stays->players)
                if (seated.accountId == accountId) {
                    standUp(seated.session);
                    break;
                }
    }
    if (Places::Table* stays = m_places.table(tableId); stays && stays->hasHuman())
        botsComeAndGo(*stays);
}

void PortalTables::botsComeAndGo(Places::Table& table)
{
    if (!botsBetweenMatches)
        return;
    const qint32 tableId = table.id;
    const std::optional<PortalBots::Change> change = botsBetweenMatches(table);
    if (!change)
        return;
    // Getting up goes through standUp, which tells those who stay. For sitting down nothing here
    // adds the bot to the table, so the callback must have seated it before returning; the arrival
    // notice is built from the table after that.
    if (!change->sits) {
        qCInfo(lcSeats) << "a bot gets up at table" << tableId;
        standUp(change->bot.session);
        return;
    }
    qCInfo(lcSeats) << "a bot sits down at table" << tableId;
    QJsonObject arrival = Places::users(table);
    arrival.insert(QStringLiteral("userId"), change->bot.accountId);
    tellTable(table, Places::notice(joined, arrival));
    m_matches.consider(tableId);
}

bool PortalTables::botsChange(qint32 tableId)
{
    Places::Table* table = m_places.table(tableId);
    if (!table || table->started || !botsBetweenMatches)
        return false;
    const qsizetype before = table->players.size();
    botsComeAndGo(*table);
    return table->players.size() != before;
}

bool PortalTables::kick(qint32 tableId, qint32 accountId)
{
    Places::Table* table = m_places.table(tableId);
    if (!table)
        return false;
    const auto seated = std::find_if(table->players.begin(), table->players.end(),
                                     [accountId](const Places::Player& player) { return player.accountId == accountId; });
    if (seated == table->players.end())
        return false;
    // The session is copied because standUp takes the player off the list, and the iterator is not
    // to be used after that.
    const qint32 session = seated->session;
    qCInfo(lcSeats) << "a player is removed from table" << tableId;
    // He hears it too: it is what takes him away from the table.
    tellTable(*table, Places::notice(removed, aboutUser(accountId)));
    m_away.remove(accountId);
    standUp(session);
    return true;
}

std::optional<QString> PortalTables::moveChips(qint32 tableId, qint32 from, qint32 to, qint64 amount)
{
    Places::Table* table = m_places.table(tableId);
    if (!table)
        return QStringLiteral("no table %1").arg(tableId);
    Places::Player* payer = nullptr;
    Places::Player* payee = nullptr;
    for (Places::Player& seated : table->players) {
        if (seated.accountId == from)
            payer = &seated;
        if (seated.accountId == to)
            payee = &seated;
    }
    if (!payer || !payee || from == to)
        return QStringLiteral("both must sit at the table, apart");
    if (amount <= 0 || balanceOf(*payer) < amount)
        return QStringLiteral("the payer has not that much");
    // Both balances are read before booking, because afterwards balanceOf would give a person's
    // changed balance.
    const qint64 payerBefore = balanceOf(*payer), payeeBefore = balanceOf(*payee);
    if (!(Chips(payeeBefore) + amount).valid())
        return QStringLiteral("the payee cannot hold that much");
    // The people's sides go into the book together; a bot's money is his seat's.
    QList<AccountBook::Entry> entries;
    if (!payer->bot)
        entries.append({from, -amount});
    if (!payee->bot)
        entries.append({to, amount});
    // Between two bots there are no entries and the book is not asked. A refusal returns before
    // any seat's gold changes or the table is told.
    if (!entries.isEmpty() && !m_accounts.book(entries, AccountBook::matchSettled, table->lobbyId))
        return QStringLiteral("the book refused the change");
    // With 500 and 200 and an amount of 100, the seats end at 400 and 300, while the notice
    // carries 500 with -100 and 200 with +100.
    payer->gold = payerBefore - amount;
    payee->gold = payeeBefore + amount;
    // Each balance is the one the change starts from: the client counts the change onto it.
    const QJsonArray users{
        QJsonObject{{QStringLiteral("id"), from}, {QStringLiteral("chipChange"), -amount}, {QStringLiteral("gold"), payerBefore}},
        QJsonObject{{QStringLiteral("id"), to}, {QStringLiteral("chipChange"), amount}, {QStringLiteral("gold"), payeeBefore}}};
    tellTable(*table, Places::notice(chipsChanged, {{QStringLiteral("users"), users}}));
    return std::nullopt;
}
