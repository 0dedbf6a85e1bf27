// The card mini games' common ground: their requests, funds, records and deck.
#include "MiniCardGames.h"

#include "PortalDice.h"
#include "PortalPlaces.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcMiniCards, "practice.minicards")

using Places = PortalPlaces;
}  // namespace

MiniCardGames::MiniCardGames(GameServer& server, PortalSessions& sessions, AccountBook& book, MiniGameRooms& rooms,
                             QObject* parent)
    : QObject(parent), m_server(server), m_sessions(sessions), m_book(book), m_rooms(rooms)
{
    // The rooms read funds through this callback, so `MiniGameRooms::jackpot` reaches `potOf`, and
    // a player's first look at a level can open and seed its pot.
    rooms.readFunds([this](qint32 game, qint64 level) { return fund(game, level); });
    for (const quint8 game : {miniPoker, highLow}) {
        MiniGameRooms::Plays plays;
        plays.answer = [this, game](const PortalRequest& request, qint32 type) -> ScriptedReply {
            const QJsonObject body = Places::body(request);
            // The rooms pass on plays from subscribers alone, so the level found here is one
            // `MiniGameRooms::levels` allows; 0 is only the fallback.
            const qint64 level = m_rooms.subscription(request.sessionId, game).value_or(0);
            if (type == ownHistory || type == fundWins)
                return history(request, game, type);
            if (game == miniPoker && type == play)
                return spin(request, level);
            // A body without `isNew` reads as false and counts as a guess.
            if (game == highLow && type == play)
                return body.value(QLatin1String("isNew")).toBool() ? start(request, level) : guess(request, body);
            if (game == highLow && type == collect) {
                if (!m_games.contains(request.sessionId))
                    return Places::reply(game, notNow, {{Places::typeKey, collect}});
                // The end follows its answer.
                const qint32 session = request.sessionId;
                // Queued on this object, so the call runs from the event loop after the answer
                // below is returned, and is dropped if the object is destroyed first.
                QMetaObject::invokeMethod(this, [this, session] { collectFor(session); }, Qt::QueuedConnection);
                return Places::reply(game, Places::success, {{Places::typeKey, collect}});
            }
            qCInfo(lcMiniCards) << "operation" << type << "of" << game << "is refused";
            return Places::reply(game, Places::badRequest, {{Places::typeKey, type}});
        };
        // Only the high-low game needs this hook: a mini poker spin is settled within its own
        // request and leaves nothing pending.
        if (game == highLow)
            plays.left = [this](qint32 session) { collectFor(session); };
        rooms.play(game, std::move(plays));
    }
    // A player who goes collects what rides on his game.
    connect(&server, &GameServer::sessionLost, this, [this](qint32 session) { collectFor(session); });
    connect(&server, &GameServer::requestReceived, this, [this](const PortalRequest& request) {
        if (request.code == PortalSessions::signOutCode)
            collectFor(request.sessionId);
    });
    sessions.onDisplaced([this](qint32 session) { collectFor(session); });
}

// Looks in the cache first, then among the book's open pots, and only then opens a new one. A
// refusal is not cached, so the next call looks again.
qint64 MiniCardGames::potOf(qint32 game, qint64 level)
{
    if (const auto found = m_pots.find({game, level}); found != m_pots.end())
        return found->second;
    const qint32 lobby = game == miniPoker ? pokerLobby : highLowLobby;
    // A fund outlives the portal: the level's open pot is its fund.
    for (const AccountBook::Pot& pot : m_book.openPots())
        if (pot.lobbyId == lobby && pot.tableId == level)
            return m_pots[{game, level}] = pot.id;
    // Level 100 of mini poker is seeded with 100 × 1000 = 100000, as is level 1000 of the other
    // game with 1000 × 100. A product that does not fit leaves `pot` at 0, and the test below then
    // stops before it reads `*seed`.
    const Chips seed = Chips(level) * (game == miniPoker ? pokerSeed : highLowSeed);
    const qint64 pot = seed.valid() ? m_book.openPot(lobby, qint32(level), level) : 0;
    if (pot == 0 || !m_book.stakeIntoPot(pot, {AccountBook::house, *seed, false})) {
        qCWarning(lcMiniCards) << "level" << level << "of" << game << "has no fund:" << m_book.error();
        return 0;
    }
    return m_pots[{game, level}] = pot;
}

std::optional<qint64> MiniCardGames::fund(qint32 game, qint64 level)
{
    // `potOf` does not check its arguments, so this test is what keeps a pot from being opened for
    // a level the game lacks.
    if ((game != miniPoker && game != highLow) || !MiniGameRooms::levels(game).contains(level))
        return std::nullopt;
    const qint64 pot = potOf(game, level);
    return pot != 0 ? std::optional(m_book.heldIn(pot)) : std::nullopt;
}

void MiniCardGames::tellFund(qint32 game, qint64 level)
{
    if (const std::optional<qint64> now = fund(game, level))
        m_rooms.tellJackpot(game, level, *now);
}

bool MiniCardGames::fixPoker(const QList<PortalCard>& cards)
{
    if (cards.size() != 5 || !PortalCard::distinct(cards))
        return false;
    m_fixedPoker = cards;
    return true;
}

// Replaces whatever was still queued. Repeated cards are accepted, because real draws come from
// separate decks and can repeat too; an empty list leaves the queue as it was.
bool MiniCardGames::fixDraws(const QList<PortalCard>& cards)
{
    if (cards.isEmpty())
        return false;
    m_fixedDraws.assign(cards.begin(), cards.end());
    return true;
}

QList<PortalCard> MiniCardGames::shuffled()
{
    QList<PortalCard> deck = PortalCard::deck();
    QRandomGenerator& dice = PortalDice::miniCards();
    // Each place from the last down swaps with one at or below it. `bounded` excludes its limit,
    // so i + 1 lets a card stay put: for i = 3 it yields 0 to 3. With i alone, some orders could
    // never come up.
    for (qsizetype i = deck.size() - 1; i > 0; --i)
        deck.swapItemsAt(i, qsizetype(dice.bounded(quint32(i + 1))));
    return deck;
}

PortalCard MiniCardGames::draw()
{
    if (!m_fixedDraws.empty()) {
        const PortalCard card = m_fixedDraws.front();
        m_fixedDraws.pop_front();
        return card;
    }
    // Each draw is from a fresh deck.
    return shuffled().first();
}

// Ids come from one counter shared by both games and all accounts, so no two lines have the same
// one. Once 50 lines are held, each new one pushes out the oldest.
void MiniCardGames::keep(qint32 accountId, quint8 game, QJsonObject line)
{
    line.insert(QStringLiteral("id"), m_nextLine++);
    line.insert(QStringLiteral("time"), QDateTime::currentDateTime().toString(QStringLiteral("dd/MM HH:mm:ss")));
    std::deque<QJsonObject>& lines = m_history[{accountId, game}];
    lines.push_back(line);
    while (qsizetype(lines.size()) > historyShown)
        lines.pop_front();
}

// Fund wins are the same list for everyone, while own plays are found by account, so they do not
// depend on the session that made them. Both are stored newest last and walked backwards to send
// the newest first. An unknown account or one without plays gets an empty list, not a refusal.
ScriptedReply MiniCardGames::history(const PortalRequest& request, quint8 game, qint32 type)
{
    QJsonArray list;
    if (type == fundWins) {
        const std::deque<QJsonObject>& wins = m_fundWins[game];
        for (auto line = wins.rbegin(); line != wins.rend(); ++line)
            list.append(*line);
    } else if (const std::optional<AccountBook::Account> account =
                   m_book.find(m_sessions.usernameOf(request.sessionId))) {
        const auto lines = m_history.find({account->id, game});
        if (lines != m_history.end())
            for (auto line = lines->second.rbegin(); line != lines->second.rend(); ++line)
                list.append(*line);
    }
    return Places::reply(game, Places::success, {{Places::typeKey, type}, {QStringLiteral("history"), list}});
}
