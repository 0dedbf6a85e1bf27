#pragma once
#include "SheddingGame.h"
#include "TableMatches.h"

#include <QJsonObject>
#include <optional>

/// One table's match of a game where the first out of cards wins, kept by SheddingMatch.
struct SheddingTableMatch;
extern template class TableMatches<SheddingTableMatch>;

/// The matches of the card tables where the first out of cards wins, once
/// their countdown has run: the deal, declarations where the game takes them,
/// turns in seat order, plays judged by the game's rules, passes, a series won
/// when all others pass, and the end when one is out of cards, settled in one
/// booking. Bots move by the rules after a human's pause; a human idle for a
/// whole turn passes, or leads his lowest card.
class SheddingMatch : public TableMatches<SheddingTableMatch> {
public:
    // Notices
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

    SheddingMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement);
    ~SheddingMatch();

    /// The game a lobby's tables play; none for a lobby whose matches are not these.
    static const SheddingGame::Rules* rulesOf(qint32 lobbyId);
    /// Deals the table; `fixed` hands go by seat order, the others from the rest of the deck.
    void deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed);
    /// A player's play, pass or declaration; an answer for him, or none when the notices answer him.
    std::optional<ScriptedReply> act(qint32 session, qint32 type, const QJsonObject& body);
    /// What a player who comes back to a running match finds: his hand, each
    /// one's count and the play on the board, and whose turn it is.
    bool describe(qint32 tableId, qint32 accountId, QJsonObject& room) const;
    /// A player left mid-match: the match ends there with no winner, and nobody leads the next by right.
    void abandon(qint32 tableId);
    /// Ends the running match as if the mover had gone out, with no money moved: the roads' own end.
    bool finishNow(qint32 tableId);

private:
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
};
