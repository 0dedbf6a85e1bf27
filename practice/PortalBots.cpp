#include "PortalBots.h"

#include "PortalDice.h"

#include <QRandomGenerator>
#include <algorithm>
#include <array>

namespace {
constexpr std::array names{
    "Thuỳ Dương", "Bảo Long", "Minh Thư",  "Hoàng Nam", "Khánh Linh", "Đức Anh",  "Ngọc Hân", "Tuấn Kiệt",
    "Phương Vy",  "Quốc Bảo", "Lan Chi",   "Gia Huy",   "Mai Anh",    "Trung Kiên", "Hải Yến", "Thành Đạt",
};
constexpr qint32 avatars = 32;
constexpr qint32 firstBotAccount = 900'000;

QRandomGenerator& dice() { return PortalDice::dice(); }
}  // namespace

PortalBots::PortalBots(PortalPlaces& places, QObject* parent) : QObject(parent), m_places(places)
{
    m_clock.setInterval(250);
    connect(&m_clock, &QTimer::timeout, this, &PortalBots::tick);
}

namespace {
constexpr qint32 pokerLobby = 35;
}  // namespace

void PortalBots::start(double pace)
{
    m_pace = pace > 0 ? pace : 1;
    for (const PortalPlaces::Lobby& lobby : PortalPlaces::lobbies())
        for (const PortalPlaces::Table* shown : m_places.tablesOf(lobby.id)) {
            PortalPlaces::Table* table = m_places.table(shown->id);
            if (!table->standing)
                continue;
            // Before anyone comes, the same company at each lobby: two at the lowest and highest
            // stakes, one at the middle one (one at a table for two); Poker's middle table waits
            // with three, for a full table's showdown.
            const bool middle = table->bet == PortalPlaces::openingStakes[1];
            const int company = middle ? (table->lobbyId == pokerLobby ? 3 : 1) : 2;
            const int seated = std::min(company, table->seats - 1);
            for (int i = 0; i < seated; ++i)
                seat(*table);
        }
    m_clock.start();
}

std::chrono::milliseconds PortalBots::nextPause() const
{
    const auto shortest = std::chrono::milliseconds(shortestStay).count();
    const auto longest = std::chrono::milliseconds(longestStay).count();
    return std::chrono::milliseconds(
        static_cast<qint64>(static_cast<double>(dice().bounded(static_cast<qint64>(shortest), static_cast<qint64>(longest + 1))) / m_pace));
}

PortalPlaces::Player PortalBots::fresh(const PortalPlaces::Table& table)
{
    // A negative session is nobody's connection; the account numbers lie far above the people's,
    // and above 0, as the client takes only such a number for a player whose turn it is.
    --m_next;
    // A name nobody at the table carries: a table seats fewer than the names.
    QStringList free;
    for (const char* name : names)
        if (const QString named = QString::fromUtf8(name); std::none_of(
                table.players.cbegin(), table.players.cend(),
                [&named](const PortalPlaces::Player& present) { return present.displayName == named; }))
            free << named;
    if (free.isEmpty())
        free << QString::fromUtf8(names[0]);
    return {.session = m_next,
            .accountId = firstBotAccount - m_next,
            .username = QStringLiteral("bot%1").arg(-m_next),
            .displayName = free[dice().bounded(static_cast<int>(free.size()))],
            .gold = 50'000 + 1'000 * static_cast<qint64>(dice().bounded(950)),
            .ready = true,
            .bot = true,
            .avatar = 1 + dice().bounded(avatars)};
}

bool PortalBots::lonely(const PortalPlaces::Table& table)
{
    const QList<PortalPlaces::Lobby>& lobbies = PortalPlaces::lobbies();
    const bool cards = std::any_of(lobbies.begin(), lobbies.end(), [&](const PortalPlaces::Lobby& lobby) {
        return lobby.id == table.lobbyId && lobby.group == PortalPlaces::cardGames;
    });
    return cards && table.players.size() == 1 && !table.players.first().bot && !table.started && table.password.isEmpty()
           && table.seats >= 2;
}

bool PortalBots::seat(PortalPlaces::Table& table)
{
    // A seat stays free for a human, but a human alone gets company at a table for two too.
    if (table.players.size() >= table.seats - 1 && !lonely(table))
        return false;
    PortalPlaces::Player bot = fresh(table);
    bot.seat = table.freeSeat();
    // At a banker's game the first to sit banks, the portal's own players too.
    bot.owner = PortalPlaces::anyoneBanks(table.lobbyId) && table.owner() == nullptr;
    table.players.append(bot);
    return true;
}

bool PortalBots::seatAtHouse(PortalPlaces::Table& table)
{
    // The player watches standing there: no seat needs keeping for him.
    const qint32 free = table.freeSeat();
    if (free < 0)
        return false;
    PortalPlaces::Player bot = fresh(table);
    bot.seat = free;
    table.players.append(bot);
    return true;
}

bool PortalBots::change(PortalPlaces::Table& table)
{
    if (!table.standing || table.hasHuman())
        return false;
    const bool leave = table.players.size() >= table.seats - 1 || (!table.players.isEmpty() && dice().bounded(2) == 0);
    if (!leave)
        return seat(table);
    if (table.players.isEmpty())
        return false;
    m_places.stand(table.players[dice().bounded(static_cast<int>(table.players.size()))].session);
    return true;
}

std::optional<PortalBots::Change> PortalBots::betweenMatches(PortalPlaces::Table& table)
{
    QList<const PortalPlaces::Player*> bots;
    for (const PortalPlaces::Player& seated : table.players)
        if (seated.bot)
            bots.append(&seated);
    const bool canSit = table.players.size() < table.seats - 1 || lonely(table);
    const bool canLeave = !bots.isEmpty() && table.players.size() > 2;
    if (!canSit && !canLeave)
        return std::nullopt;
    if (canSit && (!canLeave || dice().bounded(2) == 0)) {
        seat(table);
        return Change{.sits = true, .bot = table.players.last()};
    }
    return Change{.sits = false, .bot = *bots[dice().bounded(static_cast<int>(bots.size()))]};
}

void PortalBots::tick()
{
    const auto now = std::chrono::steady_clock::now();
    for (const PortalPlaces::Lobby& lobby : PortalPlaces::lobbies()) {
        // Lobbies added after the rest take no bot, and draw no chance that would move the others' play.
        if (lobby.ownNumbers)
            continue;
        for (const PortalPlaces::Table* shown : m_places.tablesOf(lobby.id)) {
            if (!lonely(*shown)) {
                m_lonely.remove(shown->id);
            } else if (const auto wait = m_lonely.find(shown->id); wait == m_lonely.end()) {
                m_lonely.insert(shown->id, Lonely{.counted = now, .left = lonelyWait});
            } else {
                wait->left -= (now - wait->counted) * m_pace * m_quickened.value(lobby.id, 1.0);
                wait->counted = now;
                if (wait->left.count() <= 0 && joinLonely) {
                    m_lonely.erase(wait);
                    // The table may go with the change: nothing of it is touched after.
                    joinLonely(shown->id);
                    continue;
                }
            }
            const auto due = m_due.constFind(shown->id);
            if (due == m_due.cend()) {
                m_due.insert(shown->id, now + nextPause());
                continue;
            }
            if (*due > now)
                continue;
            change(*m_places.table(shown->id));
            m_due.insert(shown->id, now + nextPause());
        }
    }
}
