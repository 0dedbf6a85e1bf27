#pragma once
#include "GameServer.h"
#include "PortalSessions.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <functional>
#include <map>
#include <optional>

/// The mini games' rooms: mini Tài Xỉu (96), mini poker (98) and Trên Dưới
/// (110). A player subscribes one stake level of a game and hears its jackpot
/// while subscribed; he leaves by unsubscribing, signing out or dropping his
/// connection. One subscription a game a player, so what a session holds is
/// bounded by the three games. The games that keep a jackpot fund for each
/// stake level read it to the rooms; a fund that moves is told to the
/// subscribers of its level alone.
class MiniGameRooms {
public:
    static constexpr quint8 miniTaiXiu = 96, miniPoker = 98, highLow = 110;
    static constexpr quint8 games[] = {miniTaiXiu, miniPoker, highLow};
    // Operations, in "type"
    static constexpr qint32 subscribe = 23, unsubscribe = 24;
    /// The notice of a fund that moved.
    static constexpr quint8 roomChanged = 62;
    static constexpr qint32 chipType = 1;

    /// Answers `server`'s mini-game requests; both must outlive it.
    MiniGameRooms(GameServer& server, PortalSessions& sessions);

    /// The stake levels of a game; none for a code that is no mini game.
    static QList<qint64> levels(qint32 game);
    /// Where the games' funds are read: none for a level without one.
    using Funds = std::function<std::optional<qint64>(qint32 game, qint64 level)>;
    void readFunds(Funds funds) { m_readFunds = std::move(funds); }
    /// The fund of a level, none for a level the game lacks (mini Tài Xỉu keeps none).
    std::optional<qint64> jackpot(qint32 game, qint64 level) const;
    /// Tells the subscribers of a game's level its fund as it stands now.
    void tellJackpot(qint32 game, qint64 level, qint64 fund);
    /// The level a session holds in a game, none when it holds none.
    std::optional<qint64> subscription(qint32 session, qint32 game) const;
    /// The sessions subscribed to a game, in no order.
    QList<qint32> subscribers(qint32 game) const;
    /// Ends every subscription of a session.
    void leaveAll(qint32 session) { m_subscribed.erase(session); }

    /// A game's own plays beside its subscription: its answer to a subscriber's
    /// request of any other type, what it adds to the subscription's reply, and
    /// what it does once a subscriber has left by his own request.
    struct Plays {
        std::function<ScriptedReply(const PortalRequest& request, qint32 type)> answer;
        std::function<QJsonObject()> joined;
        std::function<void(qint32 session)> left;
    };
    void play(qint32 game, Plays plays) { m_plays[game] = std::move(plays); }

private:
    ScriptedReply answer(quint8 game, const PortalRequest& request);

    GameServer& m_server;
    PortalSessions& m_sessions;
    /// Session to game to its stake level.
    std::map<qint32, QHash<qint32, qint64>> m_subscribed;
    Funds m_readFunds;
    QHash<qint32, Plays> m_plays;
};
