#pragma once
#include "BaCayMatch.h"
#include "MatchSettlement.h"
#include "PhomMatches.h"
#include "LiengMatch.h"
#include "MauBinhMatch.h"
#include "PokerMatch.h"
#include "PortalPlaces.h"
#include "SheddingGame.h"
#include "XiDachMatch.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>
#include <map>
#include <memory>

/// The match loop of the card tables where the first out of cards wins: a
/// countdown once two sit, the deal, declarations where the game takes them,
/// turns in seat order, plays judged by the game's rules, passes, a series
/// won when all others pass, and the end when one is out of cards, settled in
/// one booking. Bots move by the rules after a human's pause; a human idle
/// for a whole turn passes, or leads his lowest card.
class CardMatches {
public:
    // Notices
    static constexpr quint8 countdown = 80;
    static constexpr quint8 countdownStopped = 81;
    static constexpr quint8 started = 6;
    static constexpr quint8 ended = 10;
    static constexpr quint8 played = 11;
    static constexpr quint8 passed = 12;
    static constexpr quint8 turn = 13;
    static constexpr quint8 wonAsDealt = 22;
    /// An end's `reason` when a hand won as it was dealt.
    static constexpr qint32 whiteWinReason = 2;
    // Actions, in "type"
    static constexpr qint32 pass = 203;
    static constexpr qint32 submit = 204;
    /// Seconds of a turn, and of the window for declarations, as the rings show them: the pace leaves them whole.
    static constexpr int turnSeconds = 30;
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
        m_phom.setPace(pace);
        m_mauBinh.setPace(pace);
        m_baCay.setPace(pace);
        m_lieng.setPace(pace);
        m_poker.setPace(pace);
        m_xiDach.setPace(pace);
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
    static const SheddingGame::Rules* rulesOf(qint32 lobbyId);
    /// Starts or stops the countdown at a table as its players come and go.
    void consider(qint32 tableId);
    /// Deals these hands, by seat order, at the next match of the lobby; the rest of the deck goes to the others.
    /// At Phỏm the hands are dealt in order, ten to the opener, and what follows them is the pile's top.
    void fixDeal(qint32 lobbyId, const QList<QList<PortalCard>>& hands);
    /// A player's play or pass; an answer for the player, or none when the notices answer him.
    std::optional<ScriptedReply> act(qint32 session, qint32 type, const QJsonObject& body);
    /// A player leaves a table mid-match: the match ends there.
    void abandon(qint32 tableId);
    /// Ends the running match at a table as if the mover had gone out, with no money moved: the
    /// roads' own end. False when none runs there.
    bool finishNow(qint32 tableId);

    // Around the match
    /// Mậu Binh's match, whose money the settlement books.
    MauBinhMatch& mauBinh() { return m_mauBinh; }
    /// Ba Cây's match, with its stakes and the chicken pot.
    BaCayMatch& baCay() { return m_baCay; }
    /// Told when a match has ended at a table, before the rest that leads to the next.
    std::function<void(qint32 tableId)> onEnded;
    /// Whether a seated player is away and the portal moves for him, as for its own players.
    std::function<bool(qint32 accountId)> movesFor;
    /// What a player who comes back to a running match finds: his hand, each
    /// one's count and the play on the board, and whose turn it is; added to
    /// `room`, the room's information. False when no match runs at the table.
    bool describe(qint32 tableId, qint32 accountId, QJsonObject& room) const;

private:
    struct Match;
    Match& matchOf(qint32 tableId);
    void tick(qint32 tableId);
    void deal(PortalPlaces::Table& table);
    void giveTurn(qint32 tableId, qint32 accountId, bool newTurn);
    // The declarations before the first turn
    void openDeclarations(qint32 tableId);
    void declare(qint32 tableId, qint32 accountId, bool declares);
    void closeDeclarations(qint32 tableId);
    /// What the portal does for one who lets his turn run out.
    void idleMove(qint32 tableId, qint32 accountId, int serial);
    void play(qint32 tableId, qint32 accountId, const QList<PortalCard>& cards);
    void passTurn(qint32 tableId, qint32 accountId);
    void advance(qint32 tableId);
    /// Ends the match won by `winner` (0 for nobody); `settles` moves its money by the game's rules.
    void finish(qint32 tableId, qint32 winner, qint32 reason = 0, bool settles = true);
    /// The player dealt a hand that wins at once, if any.
    std::optional<qint32> dealtWinner(const Match& match) const;
    void winAsDealt(qint32 tableId, qint32 winner);
    void botMove(qint32 tableId, qint32 accountId);
    /// Runs `fn` after `seconds`, divided by the pace unless the time is a turn's, which the players' rings show whole.
    void later(qint32 tableId, double seconds, std::function<void()> fn, bool paced = true);
    void tell(const PortalPlaces::Table& table, const ScriptedReply& notice);

    GameServer& m_server;
    PortalPlaces& m_places;
    MatchSettlement m_settlement;
    double m_pace = 1;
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
    std::map<qint32, std::unique_ptr<Match>> m_matches;
    QHash<qint32, QList<QList<PortalCard>>> m_fixed;
    /// Phỏm's matches, once a countdown at its tables has run.
    PhomMatches m_phom{m_server, m_places, m_settlement};
};
