#pragma once
#include "AccountBook.h"
#include "GameServer.h"
#include "JackpotRules.h"
#include "PortalSessions.h"

#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <optional>

/// The super jackpot (request 122): a ticket of a level, 100, 1.000 or
/// 10.000, throws three dice. Each level keeps a fund that the book holds as
/// a pot; the ticket spent, the play's pay and the fund's change are one
/// transaction. It answers the fund board too (request 115): every fund the
/// portal keeps, by zone and level, and the player's tickets. A player whose
/// stakes earn a ticket hears of it.
class JackpotPlays {
public:
    static constexpr quint8 jackpotCode = 122, fundBoardCode = 115;
    static constexpr int join = 23, leave = 24, play = 202, history = 221, rating = 223;
    static constexpr int historyKept = 50, ratingKept = 20;
    /// How many seconds the board waits before it asks again.
    static constexpr int boardNext = 10;
    /// The notice of a ticket won by stakes.
    static constexpr quint8 ticketNotice = 75;
    /// The share of an amount given to another player that the house keeps.
    static constexpr double givingGoldFee = 0.05;

    JackpotPlays(GameServer& server, PortalSessions& sessions, AccountBook& accounts);

    /// A level's fund, seeding it when the level has none yet; none when the book refuses.
    std::optional<qint64> fund(qint64 level);
    /// The next play throws these faces.
    bool fixThrow(const JackpotRules::Faces& faces);
    /// Where the mini games' funds are read, by game and stake level: none for a level without one.
    using Funds = std::function<std::optional<qint64>(qint32 game, qint64 level)>;
    void readFunds(Funds funds) { m_readFunds = std::move(funds); }
    /// The control `ticket USERNAME LEVEL COUNT` (`*` for every connected player): an answer, or none for another command.
    std::optional<QString> perform(const QString& command, const QStringList& words);

private:
    ScriptedReply answer(const PortalRequest& request);
    ScriptedReply joined(qint32 accountId, qint64 level);
    ScriptedReply played(const AccountBook::Account& account, qint64 level);
    ScriptedReply listed(qint64 level, bool best) const;
    ScriptedReply board(const PortalRequest& request);
    std::optional<qint64> potOf(qint64 level);
    static QJsonObject ticketsOf(const std::array<qint32, 3>& tickets);
    /// Tells the player, when connected, of a ticket his stakes earned.
    void tellTicket(const QString& username, qint64 level, const std::array<qint32, 3>& tickets);

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    std::optional<JackpotRules::Faces> m_fixed;
    Funds m_readFunds;
};
