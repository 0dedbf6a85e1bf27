#pragma once
#include "AccountBook.h"
#include "GameServer.h"
#include "PortalSessions.h"
#include "mini/MiniGameRooms.h"
#include "mini/TaiXiuRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QTimer>
#include <array>
#include <optional>

/// Mini Tài Xỉu's one endless run of matches, played by the game's
/// subscribers and the portal's own players: fifty seconds of bets on Tài
/// (a sum of three dice from 11 to 18) or Xỉu, five seconds in which the
/// house balances the two sides, paying the larger one's excess back from its
/// newest bets, and fifteen seconds of the result. The house takes no side:
/// every winner is paid twice his matched stake out of the match's pot, which
/// the account book holds from the first stake until the result empties it.
class TaiXiuMatches {
public:
    static constexpr quint8 code = MiniGameRooms::miniTaiXiu, notice = 59;
    // Requests, in "type"
    static constexpr qint32 placeBet = 214, ownHistory = 222, topWinners = 223;
    // The boards' requests, in "type"
    static constexpr qint32 winDay = 1, winMonth = 2, loseDay = 3, loseMonth = 4, matchBoard = 6, topPlayers = 7,
                            trendBoard = 235;
    // Notices, in "type"
    static constexpr qint32 updated = 1, started = 2, ended = 3, unsubscribed = 6, paidBack = 7;
    /// Pots: 1 is Tài, 0 is Xỉu.
    static constexpr qint32 tai = 1, xiu = 0;
    static constexpr qint64 minimumBet = 1000;
    /// The lobby the mini game stands in, which the book's entries name.
    static constexpr qint32 lobbyId = 21;
    enum Phase : qint32 { betting, balancing, showing };
    /// A phase's length in seconds at pace 1.
    static constexpr std::array<qint32, 3> lengths{50, 5, 15};
    /// Into balancing, when the refunded players hear of it.
    static constexpr qint32 paybackAfter = 2;
    /// Results a subscription shows.
    static constexpr qsizetype historyKept = 20;

    struct Bet {
        qint64 id = 0;
        qint32 accountId = 0;
        /// 0 for one of the portal's own players.
        qint32 session = 0;
        QString name;
        qint32 pot = tai;
        qint64 stake = 0;
        qint64 refund = 0;
        qint64 time = 0;
        bool bot() const { return session == 0; }
    };
    /// What balancing pays back, bet by bet (in the order given): the larger
    /// side's excess over the smaller, from its newest bets first, the last
    /// one partly. None when a side's sum would not fit.
    static std::optional<QList<qint64>> balance(const QList<Bet>& bets);
    static bool isTai(qint32 point) { return point > 10; }
    /// A player's longest run of matches won (or lost) in a row, from his results in match order.
    struct Streak {
        qint32 accountId = 0;
        QString name;
        qint64 count = 0;
        /// The sum of the run's results: won, or (negative) lost.
        qint64 amount = 0;
        /// The run reaches his last match.
        bool last = false;
    };
    /// Each player's longest streak, longest first; a result of 0 ends one.
    static QList<Streak> streaks(const QList<TaiXiuRecords::Played>& played, bool winning);

    TaiXiuMatches(GameServer& server, PortalSessions& sessions, AccountBook& book, MiniGameRooms& rooms,
                  const QString& path);
    TaiXiuMatches(const TaiXiuMatches&) = delete;
    TaiXiuMatches& operator=(const TaiXiuMatches&) = delete;

    bool isOpen() const { return m_records.isOpen(); }
    /// Runs the clock, a second each 1/`pace` s, with the portal's own players when `bots`.
    void start(double pace, bool bots);
    /// One second of the match passes.
    void tick();
    /// Ends the running phase now.
    void endPhase();
    /// The running phase's seconds pass `times` (1 to `mostHurried`) as fast until it ends; false for another count.
    bool hurry(int times = 4);
    static constexpr int mostHurried = 20;
    /// Fixes the next throw; false unless three faces from 1 to 6.
    bool fixDice(const QList<qint32>& faces);
    /// A bet of one of the portal's own players; false when bets are closed or the amount is out of range.
    bool botBet(qint32 pot, qint64 amount);

    qint64 matchId() const { return m_matchId; }
    Phase phase() const { return m_phase; }
    qint32 secondsLeft() const { return m_left; }
    const QList<Bet>& bets() const { return m_bets; }
    /// The room as the notices tell it.
    QJsonObject room() const;
    /// The last results, oldest first, as `{faces, point}`.
    const QJsonArray& history() const { return m_history; }

private:
    ScriptedReply answer(const PortalRequest& request, qint32 type);
    ScriptedReply bet(const PortalRequest& request);
    ScriptedReply board(const PortalRequest& request, qint32 type);
    void tellAll(const QJsonObject& body);
    void enter(Phase phase);
    void startMatch();
    void payBack();
    void tellPaidBack();
    void settle();
    bool take(Bet& bet);
    QHash<qint32, qint64> matchedBy(qint32 accountId) const;
    void planBots();
    void tellMoney(qint32 session, qint64 total, qint64 change);

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_book;
    MiniGameRooms& m_rooms;
    TaiXiuRecords m_records;
    QTimer m_clock;
    /// A second's length on the clock at the portal's pace, in ms.
    int m_second = 1000;
    bool m_bots = false;
    qint64 m_matchId = 0;
    qint64 m_potId = 0;
    qint64 m_nextBet = 1;
    Phase m_phase = betting;
    qint32 m_left = lengths[betting];
    QList<Bet> m_bets;
    /// Seconds left in betting at which a bot bets.
    QList<qint32> m_botsDue;
    std::optional<QList<qint32>> m_fixed;
    QJsonArray m_history;
};
