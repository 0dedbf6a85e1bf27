/*
 * Answers the super jackpot's requests and the fund board, and lets a control set players'
 * tickets. A request goes through answer(), which finds the account and checks the level before
 * joined(), played() or listed() runs; these rely on that check. A play reads the level's fund,
 * throws the dice and works out the three money changes, then hands them to the account book with
 * its row in one call. Funds live in the book as open pots, found or opened by potOf(), so this
 * class holds no amounts itself. Its own state is a throw fixed in advance and the reader of the
 * mini games' funds.
 */
#include "JackpotPlays.h"

#include "PortalDice.h"
#include "PortalPlaces.h"
#include "mini/MiniGameRooms.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcJackpot, "practice.jackpot")

using Places = PortalPlaces;

/// The fund board's zones that the book holds funds for: a lobby whose pots are its levels' funds, or a
/// mini game whose funds are read from it (seeded on the first ask), its stake levels in order as the
/// board's three. A game whose funds the book comes to hold joins here under its zone's name.
struct Zone {
    // A zone with miniGame at 0 is filled from the open pots of lobbyId; any other value sends
    // board() to m_readFunds and leaves lobbyId unused.
    const char* name;
    qint32 lobbyId;
    quint8 miniGame = 0;
};
constexpr Zone zones[] = {
    {"SIEUHUTHANTAI", AccountBook::jackpotLobby},
    {"SLOT", 18},
    {"SLOT2", 30},
    {"SLOT3", 37},
    {"MINI_POKER", 0, MiniGameRooms::miniPoker},
    {"CAOTHAP", 0, MiniGameRooms::highLow},
};

// Matched by position: levelIndex() picks the key for a pot, and a mini game's stake levels take
// the keys in their own order.
constexpr const char* levelKeys[] = {"fund_100", "fund_1k", "fund_10k"};

// The index serves as the place in the ticket array, as the place in levelKeys and as the number
// given to openPot(), so the order of jackpotLevels ties all three together. An unknown level
// gives -1, which callers must rule out before indexing.
int levelIndex(qint64 level)
{
    const auto found = std::ranges::find(AccountBook::jackpotLevels, level);
    return found == std::end(AccountBook::jackpotLevels) ? -1 : int(found - std::begin(AccountBook::jackpotLevels));
}

QString playedAt(const QDateTime& when)
{
    return when.toLocalTime().toString(QStringLiteral("HH:mm dd/MM/yyyy"));
}
}  // namespace

JackpotPlays::JackpotPlays(GameServer& server, PortalSessions& sessions, AccountBook& accounts)
    : m_server(server), m_sessions(sessions), m_accounts(accounts)
{
    // The two handlers and the ticketEarned callback capture this object's address, so it has to
    // live as long as the server or the book may call them.
    server.handle(jackpotCode, [this](const PortalRequest& request) { return answer(request); });
    server.handle(fundBoardCode, [this](const PortalRequest& request) { return board(request); });
    accounts.ticketEarned = [this](const QString& username, qint64 level, const std::array<qint32, 3>& tickets) {
        tellTicket(username, level, tickets);
    };
}

void JackpotPlays::tellTicket(const QString& username, qint64 level, const std::array<qint32, 3>& tickets)
{
    // Session 0 stands for a player who is not connected; he gets no notice, and nothing is kept
    // here to tell him later.
    const qint32 session = m_sessions.sessionOf(username);
    if (session == 0)
        return;
    m_server.pushTo(session, Places::notice(ticketNotice,
                                            {{QStringLiteral("bet"), level},
                                             {QStringLiteral("message"),
                                              QStringLiteral("Bạn nhận được vé Siêu Hũ mức %1").arg(level)},
                                             {QStringLiteral("statistic"), ticketsOf(tickets)}}));
}

bool JackpotPlays::fixThrow(const JackpotRules::Faces& faces)
{
    // Refused faces leave an earlier fixed throw in place. An accepted one replaces it and waits
    // for the next play, whoever makes it and at whichever level.
    if (!JackpotRules::sound(faces))
        return false;
    m_fixed = faces;
    return true;
}

// Finds the level's open pot, or opens one and moves the seed into it from the house. Even a
// caller that only wants to read a fund can therefore write to the book.
std::optional<qint64> JackpotPlays::potOf(qint64 level)
{
    // A fund outlives the portal: the level's open pot is its fund.
    for (const AccountBook::Pot& pot : m_accounts.openPots())
        if (pot.lobbyId == AccountBook::jackpotLobby && pot.bet == level)
            return pot.id;
    const Chips seed = JackpotRules::seedOf(level);
    // A seed that does not fit skips the opening and joins the failure path through pot 0. At
    // level 100 the seed is 1,000,000.
    const qint64 pot = seed.valid() ? m_accounts.openPot(AccountBook::jackpotLobby, levelIndex(level), level) : 0;
    if (pot == 0 || !m_accounts.stakeIntoPot(pot, {AccountBook::house, *seed, false})) {
        qCWarning(lcJackpot) << "level" << level << "has no fund:" << m_accounts.error();
        return std::nullopt;
    }
    return pot;
}

std::optional<qint64> JackpotPlays::fund(qint64 level)
{
    // Checked before potOf(), which would otherwise try to open a pot for an unknown level, under
    // index -1.
    if (levelIndex(level) < 0)
        return std::nullopt;
    const std::optional<qint64> pot = potOf(level);
    return pot ? std::optional(m_accounts.heldIn(*pot)) : std::nullopt;
}

QJsonObject JackpotPlays::ticketsOf(const std::array<qint32, 3>& tickets)
{
    return {{QStringLiteral("bet_100"), tickets[0]},
            {QStringLiteral("bet_1k"), tickets[1]},
            {QStringLiteral("bet_10k"), tickets[2]}};
}

ScriptedReply JackpotPlays::answer(const PortalRequest& request)
{
    const QJsonObject body = Places::body(request);
    const int type = body.value(QLatin1String("type")).toInt();
    const qint64 level = body.value(QLatin1String("bet")).toInteger();
    // The account is looked up afresh on each request, so played() works from the gold as it
    // stands when the request is handled.
    const std::optional<AccountBook::Account> account = m_accounts.find(m_sessions.usernameOf(request.sessionId));
    if (!account)
        return Places::reply(jackpotCode, Places::invalidSession, {{QStringLiteral("type"), type}});
    // Handled ahead of the level check, so a player can leave without naming a bet.
    if (type == leave) {
        // Leaving has nothing to answer.
        ScriptedReply nothing;
        nothing.withhold = true;
        return nothing;
    }
    // Past this point the level has a valid index and the kind is one of four, which is why the
    // switch below can leave history and rating to its default.
    if (levelIndex(level) < 0 || (type != join && type != play && type != history && type != rating)) {
        qCInfo(lcJackpot) << "a request of kind" << type << "is refused: it names no level";
        return Places::reply(jackpotCode, Places::badRequest, {{QStringLiteral("type"), type}});
    }
    switch (type) {
    case join: return joined(account->id, level);
    case play: return played(*account, level);
    default: return listed(level, type == rating);
    }
}

ScriptedReply JackpotPlays::joined(qint32 accountId, qint64 level)
{
    // The first join at a level may open and seed its fund; the join fails when the book cannot do
    // so.
    const std::optional<qint64> held = fund(level);
    if (!held)
        return Places::reply(jackpotCode, Places::badRequest, {{QStringLiteral("type"), join}});
    QJsonObject data = ticketsOf(m_accounts.jackpotTicketsOf(accountId));
    data.insert(QStringLiteral("jackpot"), *held);
    return Places::reply(jackpotCode, Places::success,
                         {{QStringLiteral("type"), join}, {QStringLiteral("bet"), level}, {QStringLiteral("data"), data}});
}

ScriptedReply JackpotPlays::played(const AccountBook::Account& account, qint64 level)
{
    const qint32 accountId = account.id;
    // A refusal the player should read goes out as a success with a desc and no data; the failures
    // below that carry no text use badRequest.
    const auto refused = [level](const QString& why) {
        return Places::reply(jackpotCode, Places::success,
                             {{QStringLiteral("type"), play}, {QStringLiteral("bet"), level}, {QStringLiteral("desc"), why}});
    };
    // Comes before the fund and the dice, so a player without a ticket neither opens a pot nor
    // uses up a fixed throw.
    if (m_accounts.jackpotTicketsOf(accountId)[levelIndex(level)] <= 0)
        return refused(QStringLiteral("Bạn không còn vé ở mức này"));
    const std::optional<qint64> pot = potOf(level);
    if (!pot)
        return Places::reply(jackpotCode, Places::badRequest, {{QStringLiteral("type"), play}});
    // The exchange empties m_fixed as it reads it, so a fixed throw serves one play. It is gone
    // even when that play is then refused over its money or not booked.
    const JackpotRules::Faces faces =
        m_fixed ? *std::exchange(m_fixed, std::nullopt) : JackpotRules::roll(PortalDice::jackpotDice());
    const JackpotRules::Win won = JackpotRules::winOf(faces);
    const bool jackpot = won == JackpotRules::Win::Jackpot;

    // The ticket adds the level to the fund at the house's cost; three 6s take the fund with it,
    // and the house seeds the fund again.
    const qint64 fundBefore = m_accounts.heldIn(*pot);
    // The changes to player, fund and house add up to zero. A pair at level 100 gives the player
    // 200 and the fund 100, and costs the house 300. Three 6s on a fund of 1,500,000 give the
    // player 1,500,100, change the fund by -500,000 to reach its seed of 1,000,000, and cost the
    // house 1,000,100.
    const Chips seed = jackpot ? JackpotRules::seedOf(level) : Chips(0);
    const Chips win = jackpot ? Chips(fundBefore) + level : JackpotRules::housePay(won, level);
    const Chips fundChange = jackpot ? seed - fundBefore : Chips(level);
    const Chips houseChange = -(win + fundChange);
    const Chips balance = Chips(account.gold) + win;
    // Every sum is tested before it is dereferenced for the booking, and the player's new balance
    // may not pass the book's cap. The refusal comes before playJackpot(), so nothing has been
    // booked by then.
    if (!win.valid() || !fundChange.valid() || !houseChange.valid() || !balance.valid() || *balance > AccountBook::cap) {
        qCWarning(lcJackpot) << "a play at" << level << "is refused: its money would not fit";
        return refused(QStringLiteral("Không thể trả thưởng lượt này, vui lòng thử lại sau"));
    }
    // The player's entry stands first, and the reply reads his new gold from the first of the
    // returned totals. Changing the order here means changing that too.
    AccountBook::Settlement booking{AccountBook::jackpotLobby, levelIndex(level), level,
                                    {{accountId, *win, true, *win}, {AccountBook::house, *houseChange, false}},
                                    0, AccountBook::Entry{AccountBook::potAccount(*pot), *fundChange, false}};
    booking.takesFee = false;
    booking.potId = *pot;
    AccountBook::JackpotPlay row{0, accountId, level, JackpotRules::text(faces), *win, jackpot, {}, {}};
    qint32 left = 0;
    // Row, money and ticket go to the book in this single call; `left` receives the tickets that
    // remain at the level.
    const std::optional<QList<qint64>> totals = m_accounts.playJackpot(row, booking, &left);
    if (!totals) {
        qCWarning(lcJackpot) << "a play at" << level << "is not booked:" << m_accounts.error();
        return Places::reply(jackpotCode, Places::badRequest, {{QStringLiteral("type"), play}});
    }
    qCInfo(lcJackpot) << "play" << row.id << "at" << level << "pays" << *win;
    // The fund is read again after the booking, so new_fund already includes this play: a fund
    // just won shows its fresh seed.
    const QJsonObject data{{QStringLiteral("faces"), row.faces},
                           {QStringLiteral("winning_amount"), *win},
                           {QStringLiteral("new_gold"), totals->first()},
                           {QStringLiteral("new_ticket"), left},
                           {QStringLiteral("new_fund"), m_accounts.heldIn(*pot)},
                           {QStringLiteral("jackpot"), jackpot}};
    return Places::reply(jackpotCode, Places::success,
                         {{QStringLiteral("type"), play}, {QStringLiteral("bet"), level}, {QStringLiteral("data"), data}});
}

ScriptedReply JackpotPlays::listed(qint64 level, bool best) const
{
    QJsonArray rows;
    for (const AccountBook::JackpotPlay& played : m_accounts.jackpotPlays(level, best ? ratingKept : historyKept, best)) {
        QJsonObject row{{QStringLiteral("date"), playedAt(played.playedAt)},
                        {QStringLiteral("faces"), played.faces},
                        {QStringLiteral("winning_amount"), played.win}};
        // The ranking names its players, while the history leaves out who made each play. Both are
        // lists for the level as a whole, not for the player who asks.
        if (best) {
            row.insert(QStringLiteral("user_id"), played.accountId);
            row.insert(QStringLiteral("fullname"), played.name);
        }
        rows.append(row);
    }
    const QString key = best ? QStringLiteral("rank_table") : QStringLiteral("history");
    return Places::reply(jackpotCode, Places::success,
                         {{QStringLiteral("type"), best ? rating : history},
                          {QStringLiteral("bet"), level},
                          {QStringLiteral("data"), QJsonObject{{key, rows}}}});
}

ScriptedReply JackpotPlays::board(const PortalRequest& request)
{
    const std::optional<AccountBook::Account> account = m_accounts.find(m_sessions.usernameOf(request.sessionId));
    if (!account)
        return Places::reply(fundBoardCode, Places::invalidSession);
    // Called for the seeding alone, with the result dropped. It has to come before openPots()
    // below, or a fund opened by this request would be absent from the list.
    for (const qint64 level : AccountBook::jackpotLevels)
        fund(level);
    QJsonObject funds;
    const QList<AccountBook::Pot> pots = m_accounts.openPots();
    for (const Zone& zone : zones) {
        QJsonObject levels;
        if (zone.miniGame != 0) {
            const QList<qint64> stakes = MiniGameRooms::levels(zone.miniGame);
            // Stops at the shorter of the two lists, so a fourth stake level would not run past
            // levelKeys. A level whose fund cannot be read, or any level while no reader is set,
            // is left out.
            for (qsizetype i = 0; i < stakes.size() && i < qsizetype(std::size(levelKeys)); ++i)
                if (const std::optional<qint64> held = m_readFunds ? m_readFunds(zone.miniGame, stakes[i]) : std::nullopt)
                    levels.insert(QLatin1String(levelKeys[i]), *held);
        }
        // A lobby may hold pots at bets that are not jackpot levels; these are skipped before the
        // index is used. Were two pots open at one level, the later in the list would replace the
        // earlier.
        for (const AccountBook::Pot& pot : pots)
            if (zone.miniGame == 0 && pot.lobbyId == zone.lobbyId && levelIndex(pot.bet) >= 0)
                levels.insert(QLatin1String(levelKeys[levelIndex(pot.bet)]), m_accounts.heldIn(pot.id));
        // A zone without a fund is absent from the reply and not sent empty.
        if (!levels.isEmpty())
            funds.insert(QLatin1String(zone.name), levels);
    }
    return Places::reply(fundBoardCode, Places::success,
                         {{QStringLiteral("type"), Places::body(request).value(QLatin1String("type")).toInt()},
                          {QStringLiteral("next"), boardNext},
                          {QStringLiteral("zones"), funds},
                          {QStringLiteral("superJarTicketOfUser"), ticketsOf(m_accounts.jackpotTicketsOf(account->id))},
                          {QStringLiteral("givingGoldFee"), givingGoldFee}});
}

std::optional<QString> JackpotPlays::perform(const QString& command, const QStringList& words)
{
    if (command != QLatin1String("ticket"))
        return std::nullopt;
    // value() gives an empty string for a missing word, so a short command fails in parsing;
    // words[0] is read only after the count is known to be 3.
    bool levelOk = false, countOk = false;
    const qint64 level = words.value(1).toLongLong(&levelOk);
    const qint32 count = words.value(2).toInt(&countOk);
    if (words.size() != 3 || !levelOk || !countOk || levelIndex(level) < 0 || count < 0)
        return QStringLiteral("fail: ticket takes a user name (or * for every connected player), a level of 100, "
                              "1000 or 10000 and a count of 0 or more");
    const QStringList players =
        words[0] == QLatin1String("*") ? m_sessions.liveUsernames() : QStringList{words[0]};
    if (players.isEmpty())
        return QStringLiteral("fail: no player is connected");
    // Stops at the first failure and undoes nothing: with *, players handled before it keep their
    // new count.
    for (const QString& player : players) {
        const std::optional<AccountBook::Account> account = m_accounts.find(player);
        if (!account || !m_accounts.setJackpotTickets(account->id, level, count))
            return QStringLiteral("fail: no account ") + player;
    }
    return QStringLiteral("ok");
}
