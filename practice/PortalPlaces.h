#pragma once
#include <functional>
#include "AccountBook.h"
#include "Chips.h"
#include "GameServer.h"
#include "PortalSessions.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <map>
#include <optional>

/// The lobbies the portal offers, the tables in them and where each session
/// is: which lobby it watches and at which table it sits. A player sits at one
/// table at a time. Tables that the portal opens with each lobby stay when
/// they empty; tables that players create close with their last player.
class PortalPlaces {
public:
    /// The portal's own numbers of the protocol: it shares no header with the client.
    static constexpr quint8 success = 0;
    static constexpr quint8 invalidSession = 2;
    static constexpr quint8 badRequest = 4;
    static constexpr quint8 roomStarted = 12;
    static constexpr quint8 notInTheRoom = 14;
    static constexpr quint8 invalidChip = 15;
    static constexpr quint8 invalidMaxPlayer = 16;
    static constexpr quint8 invalidPassword = 18;
    /// The body's key that names a request's or notice's operation.
    static inline const QString typeKey = QStringLiteral("type");

    /// The tab groups the client filters on.
    enum Group : qint32 { cardGames = 1, miniGames = 2, slotGames = 4, folkGames = 5 };
    struct Lobby {
        qint32 id;
        /// The game's code name: the client picks its table's rules by it.
        const char* code;
        Group group;
        /// What the portal calls it in its own replies.
        const char* title;
        qint32 seats;
        /// Shown in the lobby list; a table dealt by the house is entered only by its number.
        bool listed = true;
        /// Its tables count in a range of their own (23001, 23002 …), as an unlisted lobby's do: lobbies
        /// added after the rest move no other table's number.
        bool ownNumbers = false;
    };
    struct Player {
        /// 0 for a bot of the portal's own, which no connection hears.
        qint32 session = 0;
        qint32 accountId = 0;
        QString username;
        QString displayName;
        qint64 gold = 0;
        bool ready = false;
        bool owner = false;
        /// One of the portal's own players, who sits and leaves by itself.
        bool bot = false;
        qint32 avatar = 0;
        /// The seat he keeps while he sits: others leaving do not move him.
        qint32 seat = 0;
    };
    struct Table {
        qint32 id = 0;
        qint32 lobbyId = 0;
        qint64 bet = 0;
        QString name;
        QString password;
        qint32 seats = 0;
        bool started = false;
        /// Opened by the portal with its lobby; it stays when it empties.
        bool standing = false;
        QList<Player> players;

        Player* player(qint32 session);
        const Player* owner() const;
        bool isFull() const { return players.size() >= seats; }
        bool hasHuman() const;
        /// Every human seated here hears `notice` but `except`; bots hear nothing, no connection being theirs.
        void tell(GameServer& server, const ScriptedReply& notice, qint32 except = 0) const;
        /// The money a player needs to sit: ten stakes, or more than anyone holds when that would not fit.
        qint64 minGold() const
        {
            return (Chips(bet) * stakesToSit).value().value_or(std::numeric_limits<qint64>::max());
        }
        /// The first of the lobby's seat orders that nobody holds; -1 when full.
        qint32 freeSeat() const;
    };

    /// The seat orders of a lobby's tables: four at the card tables, two at
    /// the games for two, where Phỏm and Sâm face each other across the table.
    static QList<qint32> seatOrders(qint32 lobbyId);

    /// Whether the portal's own players may own a table of the lobby: Ba Cây's and Xì Dách's, where the owner banks.
    static bool anyoneBanks(qint32 lobbyId) { return lobbyId == 11 || lobbyId == 17 || lobbyId == 34; }

    /// The stakes of the tables each lobby opens with.
    static constexpr qint64 openingStakes[] = {100, 1000, 10000};
    /// The one stake of the house's old tables (Xóc Đĩa, Bầu Cua and the dealer's Tài Xỉu).
    static constexpr qint64 houseStake = 500;
    /// The stakes a player must hold to sit at a table.
    static constexpr qint64 stakesToSit = 10;
    /// The house's old tables, one table each at the house's stake.
    static bool isHouseLobby(qint32 lobbyId) { return lobbyId == 19 || lobbyId == 20 || lobbyId == 33; }
    /// Whether `bet` is one of the stakes a table of the lobby plays at.
    static bool isStakeOf(qint32 lobbyId, qint64 bet);
    /// Whether a player holding `gold` may sit at a table of `bet`: ten stakes, checked.
    static bool affords(qint64 gold, qint64 bet) { return bet > 0 && Chips::covers(gold, bet, stakesToSit); }

    PortalPlaces();

    static const QList<Lobby>& lobbies();
    static const Lobby* lobby(qint32 id);

    Table* table(qint32 id);
    /// The table `session` sits at.
    Table* tableOf(qint32 session);
    QList<const Table*> tablesOf(qint32 lobbyId) const;
    qint32 playersIn(qint32 lobbyId) const;
    Table& open(qint32 lobbyId, qint64 bet, const QString& password);
    /// Takes `session` off its table; the table goes when nobody is left and nobody opened it for good.
    /// The table's id, or none when the session sat nowhere.
    std::optional<qint32> stand(qint32 session);
    /// The sessions under which a player sits anywhere.
    QList<qint32> seatsOf(qint32 accountId) const;
    /// The lobby a join asks for: the room's when it names one, else the lobby it names, or for a quick
    /// join the one its session watches; -1 for none.
    qint32 lobbyOfJoin(const PortalRequest& request);
    /// The table of his own that `player` has in a lobby that gives one to each who comes (the roulette,
    /// the lottery): the one he sits at there, or a new one, any other seat of his ended first.
    /// Whether it is new in `made`.
    Table& ownTable(qint32 lobbyId, Player player, qint32 session, bool* made = nullptr);

    void watch(qint32 session, qint32 lobbyId) { m_watching[session] = lobbyId; }
    void stopWatching(qint32 session) { m_watching.remove(session); }
    std::optional<qint32> watched(qint32 session) const;
    QList<qint32> watchers(qint32 lobbyId) const;

    /// The player a request comes from, as he would sit down; none when its session is not live.
    static std::optional<Player> playerOf(const PortalRequest& request, const PortalSessions& sessions,
                                          const AccountBook& accounts);
    /// The JSON object a request carries; empty when it carries none.
    static QJsonObject body(const PortalRequest& request);

    // What the messages carry
    static QJsonObject roomInfo(const Table& table);
    static QJsonObject user(const Player& player);
    /// The social-network id linked to a person's account, which his record names; set where profiles are kept.
    static inline std::function<QString(qint32 accountId)> socialIdOf;
    static QJsonObject users(const Table& table);
    static ScriptedReply reply(quint8 code, quint8 result, const QJsonObject& body = {});
    static ScriptedReply notice(quint8 code, const QJsonObject& body);

private:
    std::map<qint32, Table> m_tables;  // a node each, so a table stays put while others come and go
    QHash<qint32, qint32> m_watching;  // session to lobby id
    qint32 m_nextId = 1;
};
