#pragma once
#include "AccountBook.h"
#include "GameServer.h"
#include "PortalPlaces.h"
#include "PortalSessions.h"
#include "SlotRules.h"
#include "SlotSpinRecords.h"

#include <QJsonObject>
#include <QObject>
#include <chrono>
#include <map>
#include <optional>
#include <random>

/// The house's slot machines (lobbies 18, 30 and 37): three rooms each, at
/// 100, 1.000 and 10.000 a line, shared by whoever joins. Each room keeps a
/// fund that the book holds as a pot: 1 % of every paid stake goes in, five
/// 1s take it all, and the house seeds it again at 2.000 lines. A spin's
/// money, the fund's share and any fund won are one booking; each spin is
/// kept for the histories, a player's own and the funds won.
class SlotTables : public QObject {
    Q_OBJECT

public:
    static constexpr qint32 lobbyIds[] = {18, 30, 37};
    static constexpr qint32 spinType = 202;
    static constexpr qint32 fundWinsType = 221, ownSpinsType = 222;
    /// The spins a history holds.
    static constexpr qsizetype historyLength = 50;
    /// The notice of a room's fund that moved.
    static constexpr quint8 fundChanged = 14;
    /// A fund's seed, in line bets.
    static constexpr qint64 seedLines = 2000;
    static bool isSlotLobby(qint32 lobbyId);

    /// Takes over the room lists, joins and spins of the slot lobbies, passing all others to the
    /// handlers `server` has now; every argument must outlive it. The spins are kept in `recordsPath`.
    SlotTables(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places,
               const QString& recordsPath, QObject* parent = nullptr);
    bool isOpen() const { return m_records.isOpen(); }

    /// The room's fund, seeding it when the room has none yet; none when the book refuses.
    std::optional<qint64> fund(const PortalPlaces::Table& table);
    /// The largest fund of a slot lobby's rooms as the book holds them, a room not seeded yet counting
    /// the seed it will get; none for another lobby. Books nothing.
    std::optional<qint64> largestFund(qint32 lobbyId) const;
    /// The free spins a player holds in a room.
    qint32 freeSpins(qint32 accountId, qint32 tableId) const;

    /// The next spin shows these faces.
    bool fixFaces(const SlotRules::Faces& faces);
    void delayNext(std::chrono::milliseconds delay) { m_delay = delay; }
    void refuseNext(quint8 result) { m_refusal = result; }
    /// Seeds the reels, so that a test's spins are known.
    void seedReels(quint32 seed) { m_reels.seed(seed); }

private:
    ScriptedReply rooms(const PortalRequest& request);
    ScriptedReply join(const PortalRequest& request);
    ScriptedReply act(const PortalRequest& request);
    ScriptedReply spin(PortalPlaces::Table& table, const PortalPlaces::Player& player, const QJsonObject& body,
                       qint32 session);
    ScriptedReply history(const PortalPlaces::Table& table, const PortalPlaces::Player& player, qint32 type) const;
    std::optional<qint64> potOf(const PortalPlaces::Table& table);
    void tellFund(const PortalPlaces::Table& table, qint64 fund);

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    PortalPlaces& m_places;
    SlotSpinRecords m_records;
    GameServer::Handler m_passRooms, m_passJoin, m_passAct;
    /// Room to the pot that holds its fund.
    std::map<qint32, qint64> m_pots;
    /// Player and room to his free spins there.
    std::map<std::pair<qint32, qint32>, qint32> m_free;
    std::optional<SlotRules::Faces> m_fixed;
    std::optional<std::chrono::milliseconds> m_delay;
    std::optional<quint8> m_refusal;
    std::mt19937 m_reels{std::random_device{}()};
};
