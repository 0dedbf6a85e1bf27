#pragma once
#include "BaCayMatch.h"
#include "MatchSettlement.h"
#include "PhomMatches.h"
#include "LiengMatch.h"
#include "MauBinhMatch.h"
#include "PacedPause.h"
#include "PokerMatch.h"
#include "PortalPlaces.h"
#include "SheddingMatch.h"
#include "XiDachMatch.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <map>
#include <memory>

/// The card tables' matches, whatever their game: a countdown once two sit
/// and one of them is human, the deal by the table's game, and each player's
/// action, view and leaving passed to the game's own matches; the rest
/// between a match's end and the next countdown.
class CardMatches {
public:
    // Notices
    static constexpr quint8 countdown = 80;
    static constexpr quint8 countdownStopped = 81;
    /// Seconds counted down before a deal.
    static constexpr int countdownSeconds = 5;

    CardMatches(GameServer& server, PortalPlaces& places, AccountBook& book);
    ~CardMatches();

    /// Where every game's match settles its money.
    MatchSettlement& settlement() { return m_settlement; }
    /// Divides every pause: the countdown's seconds, the bots' thinking, the rest between matches.
    void setPace(double pace)
    {
        m_pace = pace;
        paceGames(pace);
        repace();
    }
    /// How many times faster a hurried match runs.
    static constexpr double hurried = 4;
    /// The match running at a table, and any other of its game, runs its pauses (the portal's
    /// players' thinking among them, what is left of it too) `hurried` times as fast until it ends; the rest and the
    /// countdown after it are as ever. The roads' way past a hand the player no longer plays in.
    /// False when no match runs there.
    bool hurry(qint32 tableId);
    /// Makes those pauses pass `times` faster still at one lobby's tables, from now on and what is
    /// left of those already running (a bot's thought begun at the deal, the rest after a match),
    /// for the roads; a turn's time and every clock the players see keep counting whole.
    /// False for a lobby whose matches are not played here.
    bool quicken(qint32 lobbyId, double times)
    {
        if (!plays(lobbyId))
            return false;
        m_quickened.insert(lobbyId, times);
        m_phom.quicken(lobbyId, times);
        m_mauBinh.quicken(lobbyId, times);
        m_baCay.quicken(lobbyId, times);
        m_lieng.quicken(lobbyId, times);
        m_poker.quicken(lobbyId, times);
        m_xiDach.quicken(lobbyId, times);
        m_shedding.quicken(lobbyId, times);
        repace();
        return true;
    }
    /// Whether a lobby's tables play matches here.
    static bool plays(qint32 lobbyId)
    {
        return rulesOf(lobbyId) != nullptr || PhomMatches::plays(lobbyId) || lobbyId == MauBinhMatch::lobbyId
               || BaCayMatch::plays(lobbyId) || lobbyId == LiengMatch::lobbyId
               || lobbyId == PokerMatch::lobbyId || lobbyId == XiDachMatch::lobbyId;
    }
    /// The cards a hand holds at a lobby whose tables play Tiến Lên, Sâm, Mậu Binh, Ba Cây, Liêng or Poker.
    static int handSize(qint32 lobbyId)
    {
        if (lobbyId == PokerMatch::lobbyId)
            return PokerRules::holeSize;
        if (BaCayMatch::plays(lobbyId))
            return BaCayRules::handSize;
        if (lobbyId == LiengMatch::lobbyId)
            return LiengRules::handSize;
        if (lobbyId == XiDachMatch::lobbyId)
            return XiDachRules::handSize;
        const SheddingGame::Rules* rules = rulesOf(lobbyId);
        return rules ? rules->handSize : MauBinhRules::handSize;
    }
    /// The game a lobby's tables play; none for a lobby whose matches are not played here.
    static const SheddingGame::Rules* rulesOf(qint32 lobbyId) { return SheddingMatch::rulesOf(lobbyId); }
    /// Starts or stops the countdown at a table as its players come and go.
    void consider(qint32 tableId);
    /// Deals these hands, by seat order, at the next match of the lobby; the rest of the deck goes to the others.
    /// At Phỏm the hands are dealt in order, ten to the opener, and what follows them is the pile's top.
    void fixDeal(qint32 lobbyId, const QList<QList<PortalCard>>& hands);
    /// A player's play or pass; an answer for the player, or none when the notices answer him.
    std::optional<ScriptedReply> act(qint32 session, qint32 type, const QJsonObject& body);
    /// A player leaves a table mid-match: the match goes on without him or ends, as the table's game has it.
    void abandon(qint32 tableId);
    /// Ends the countdown running at each of a lobby's tables: the deal comes now, the roads' own
    /// hurry. False when none counts down there and no match with a human runs there either.
    bool dealNow(qint32 lobbyId);
    /// Ends the running match at a table as if the mover had gone out, with no money moved: the
    /// roads' own end. False when none runs there.
    bool finishNow(qint32 tableId);
    /// Whether a table's countdown to its deal runs now.
    bool countingDown(qint32 tableId) const;

    // Around the match
    /// Mậu Binh's match, whose money the settlement books.
    MauBinhMatch& mauBinh() { return m_mauBinh; }
    /// Ba Cây's match, with its stakes and the chicken pot.
    BaCayMatch& baCay() { return m_baCay; }
    /// Told when a match has ended at a table, before the rest that leads to the next.
    std::function<void(qint32 tableId)> onEnded;
    /// Whether a seated player is away and the portal moves for him, as for its own players.
    std::function<bool(qint32 accountId)> movesFor;
    /// What a player who comes back to a running match finds, as the table's
    /// game tells it, added to `room`, the room's information; at Poker, the
    /// countdown as it stands. False when no match runs at the table.
    bool describe(qint32 tableId, qint32 accountId, QJsonObject& room) const;

private:
    /// A table's countdown.
    struct Countdown;
    Countdown& countdownOf(qint32 tableId);
    void tick(qint32 tableId);
    void deal(PortalPlaces::Table& table);
    /// The game's own early end of the match running at a table; false when none runs.
    bool finishRunning(qint32 tableId);
    /// Runs `fn` on the table's countdown clock after `seconds`, divided by the pace unless `paced` is false.
    void later(qint32 tableId, double seconds, std::function<void()> fn, bool paced = true);
    /// The pace of a table's countdown and rest: the portal's, quickened where its lobby is.
    double paceOf(qint32 tableId) const;
    /// The countdowns' and rests' running pauses take up their table's pace as it now is.
    void repace();
    void tell(const PortalPlaces::Table& table, const ScriptedReply& notice);
    void paceGames(double pace)
    {
        m_phom.setPace(pace);
        m_mauBinh.setPace(pace);
        m_baCay.setPace(pace);
        m_lieng.setPace(pace);
        m_poker.setPace(pace);
        m_xiDach.setPace(pace);
        m_shedding.setPace(pace);
    }

    GameServer& m_server;
    PortalPlaces& m_places;
    MatchSettlement m_settlement;
    double m_pace = 1;
    /// The table whose match was hurried, until it ends; 0 for none.
    qint32 m_hurried = 0;
    QHash<qint32, double> m_quickened;
    /// Mậu Binh's tables arrange and compare rather than take turns.
    MauBinhMatch m_mauBinh{m_server, m_places, m_settlement};
    /// Ba Cây's tables show their hands against the banker or for the chicken pot.
    BaCayMatch m_baCay{m_server, m_places, m_settlement};
    /// Liêng's tables bet rather than take turns at plays.
    LiengMatch m_lieng{m_server, m_places, m_settlement};
    /// Poker's tables bet round by round over a growing board.
    PokerMatch m_poker{m_server, m_places, m_settlement};
    /// Xì Dách's tables draw against the owner, who checks them.
    XiDachMatch m_xiDach{m_server, m_places, m_settlement};
    /// Tiến Lên's and Sâm's tables take turns at plays until one is out of cards.
    SheddingMatch m_shedding{m_server, m_places, m_settlement};
    std::map<qint32, std::unique_ptr<Countdown>> m_countdowns;
    QHash<qint32, QList<QList<PortalCard>>> m_fixed;
    /// Phỏm's matches, once a countdown at its tables has run.
    PhomMatches m_phom{m_server, m_places, m_settlement};
};
