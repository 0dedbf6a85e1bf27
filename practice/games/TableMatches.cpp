/*
 * Helpers for card matches: they seat and deal the players, find who comes next or before in an
 * order, and build the replies and per-user entries sent to a table. They keep no match state;
 * callers pass in the table, the order or the JSON to fill. Shuffling and thinking times draw on
 * the same PortalDice generator.
 */
#include "TableMatches.h"

#include "PortalDice.h"
#include "PortalTables.h"

namespace TablePlay {

// The pointers lead into table.players, so they hold only while that list is unchanged.
QList<const PortalPlaces::Player*> bySeat(const PortalPlaces::Table& table)
{
    QList<const PortalPlaces::Player*> seated;
    for (const PortalPlaces::Player& player : table.players)
        seated.append(&player);
    std::sort(seated.begin(), seated.end(),
              [](const PortalPlaces::Player* a, const PortalPlaces::Player* b) { return a->seat < b->seat; });
    return seated;
}

const PortalPlaces::Player* seatedAs(const PortalPlaces::Table& table, qint32 accountId)
{
    for (const PortalPlaces::Player& seated : table.players)
        if (seated.accountId == accountId)
            return &seated;
    return nullptr;
}

QList<QList<PortalCard>> deal(QList<PortalCard> deck, const QList<const PortalPlaces::Player*>& seated,
                              const QList<QList<PortalCard>>& fixed, qsizetype handSize)
{
    // The deck is a copy, so the caller's stays in order. Fixed cards leave it before any hand is
    // drawn, or one could be dealt twice.
    std::shuffle(deck.begin(), deck.end(), PortalDice::dice());
    for (const QList<PortalCard>& hand : fixed)
        for (const PortalCard& card : hand)
            deck.removeOne(card);
    QList<QList<PortalCard>> hands;
    for (const PortalPlaces::Player* player : seated) {
        // Looked up by seat number, not by place in seated; a seat past the end of fixed gets an
        // empty list and so draws from the deck.
        QList<PortalCard> hand = fixed.value(player->seat);
        if (hand.isEmpty()) {
            hand = deck.mid(0, handSize);
            deck.remove(0, hand.size());
        }
        hands.append(hand);
    }
    return hands;
}

void dropGone(QList<qint32>& order, const PortalPlaces::Table* table)
{
    // Without a table everyone counts as gone and the order is emptied.
    order.removeIf([&](qint32 id) { return !table || !seatedAs(*table, id); });
}

std::optional<qint32> nextAfter(const QList<qint32>& order, qint32 from, const std::function<bool(qint32 id)>& takes)
{
    // With order 4, 7, 9 and from 7, the tries are 9, 4 and then 7 itself. An id not in the order
    // counts as the first place.
    const qsizetype at = std::max<qsizetype>(0, order.indexOf(from));
    for (qsizetype step = 1; step <= order.size(); ++step) {
        const qint32 who = order[(at + step) % order.size()];
        if (takes(who))
            return who;
    }
    return std::nullopt;
}

std::optional<qint32> seatBefore(const QList<qint32>& before, qint32 gone, const QList<qint32>& now)
{
    // before must still contain gone. With 4, 7, 9 and 4 gone, step 1 gives (0 - 1 + 3) % 3 = 2,
    // so 9 is tried first; adding the size keeps the index from going negative.
    const qsizetype at = before.indexOf(gone);
    for (qsizetype step = 1; step < before.size(); ++step) {
        const qint32 who = before[(at - step + before.size()) % before.size()];
        if (now.contains(who))
            return who;
    }
    return std::nullopt;
}

QJsonObject back() { return {{QStringLiteral("card"), -1}, {QStringLiteral("face"), -1}}; }

QJsonArray backs(qsizetype count)
{
    QJsonArray list;
    for (qsizetype i = 0; i < count; ++i)
        list.append(back());
    return list;
}

// bounded leaves out its upper limit, hence the + 1; 1000 and 3000 give 1.0 to 3.0 seconds.
double thought(int shortestMs, int longestMs) { return PortalDice::dice().bounded(shortestMs, longestMs + 1) / 1000.0; }

ScriptedReply refused(qint32 type, const QString& why, quint8 result)
{
    return PortalPlaces::reply(PortalTables::updatePeers, result, {{QStringLiteral("type"), type}, {QStringLiteral("desc"), why}});
}

ScriptedReply refused(qint32 type, const char* why, quint8 result)
{
    return refused(type, QString::fromUtf8(why), result);
}

void eachUser(QJsonObject& room, const std::function<void(qint32 id, QJsonObject& entry)>& fn)
{
    // Qt's JSON values are copies, so each entry is written back to the array and the array to the
    // room, or fn's changes would be lost.
    QJsonArray users = room.value(QLatin1String("users")).toArray();
    for (QJsonValueRef user : users) {
        QJsonObject entry = user.toObject();
        fn(entry.value(QLatin1String("id")).toInt(), entry);
        user = entry;
    }
    room.insert(QStringLiteral("users"), users);
}

QJsonObject endBody(const PortalPlaces::Table& table, const std::optional<MatchSettlement::Outcome>& settled,
                    const std::function<void(qint32 id, QJsonObject& entry)>& fn)
{
    QJsonObject body = PortalPlaces::users(table);
    eachUser(body, [&](qint32 id, QJsonObject& entry) {
        // Someone without a booked change gets 0 and no new gold value. fn runs afterwards, so it
        // may overwrite either.
        const MatchSettlement::Change* change = settled ? settled->of(id) : nullptr;
        entry.insert(QStringLiteral("chipChange"), change ? change->chipChange : 0);
        if (change)
            entry.insert(QStringLiteral("gold"), change->gold);
        fn(id, entry);
    });
    // Defaults that a caller can replace in the returned body.
    body.insert(QStringLiteral("reason"), 0);
    body.insert(QStringLiteral("specialty"), 0);
    return body;
}
}  // namespace TablePlay
