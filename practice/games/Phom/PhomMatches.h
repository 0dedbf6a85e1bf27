#pragma once
#include "PhomRules.h"
#include "TableMatches.h"

#include <QHash>
#include <QJsonObject>
#include <optional>

/// One table's Phỏm match, kept by PhomMatches.
struct PhomTableMatch;
extern template class TableMatches<PhomTableMatch>;

/// The Phỏm matches of the card tables, once their countdown has run: the
/// deal, four rounds of a draw or a take and a discard, the lay-down and the
/// attachments of the fourth round, Ù and ù khan, and the places at the end.
/// Bots and players who are away move by the rules after a human's pause; a
/// human who lets his turn run out draws and lets go of his highest loose card.
class PhomMatches : public TableMatches<PhomTableMatch> {
public:
    // Notices
    static constexpr quint8 started = 6;
    static constexpr quint8 ended = 10;
    static constexpr quint8 discarded = 11;
    static constexpr quint8 turn = 13;
    static constexpr quint8 drew = 29;
    static constexpr quint8 took = 30;
    static constexpr quint8 attached = 31;
    static constexpr quint8 laid = 32;
    static constexpr quint8 cardsChanged = 33;
    static constexpr quint8 showHand = 35;
    static constexpr quint8 layDownStep = 36;
    static constexpr quint8 keyTurn = 37;
    static constexpr quint8 uKhan = 48;
    // Actions, in "type"
    static constexpr qint32 discard = 204;
    static constexpr qint32 draw = 208;
    static constexpr qint32 take = 209;
    static constexpr qint32 attach = 210;
    static constexpr qint32 layDown = 211;
    /// Seconds a human's turn runs before the portal moves for him.
    static constexpr double turnSeconds = 30;

    PhomMatches(GameServer& server, PortalPlaces& places, MatchSettlement& settlement);
    ~PhomMatches();

    static bool plays(qint32 lobbyId) { return lobbyId == 9 || lobbyId == 26; }
    static bool isAction(qint32 type) { return type == discard || (type >= draw && type <= layDown); }

    /// The next deal at the lobby's tables starts from these cards, in order:
    /// the hands by seat order (ten to the opener), then the pile.
    void fixDeal(qint32 lobbyId, const QList<PortalCard>& deck) { m_fixed[lobbyId] = deck; }
    /// Deals at a table whose countdown ran out.
    void start(PortalPlaces::Table& table);
    /// A player's action; an answer for him, or none when the notices answer him.
    std::optional<ScriptedReply> act(qint32 session, qint32 type, const QJsonObject& body);
    /// A player left mid-match: the match ends there and no money moves.
    void abandon(qint32 tableId);
    /// Ends the running match now, placing the players by the points they hold.
    bool finishNow(qint32 tableId);
    /// The match as it stands for one who comes back, added to `room`.
    bool describe(qint32 tableId, qint32 accountId, QJsonObject& room) const;
private:
    void tellOne(const PortalPlaces::Table& table, qint32 accountId, const ScriptedReply& notice);

    void giveTurn(qint32 tableId, qint32 accountId);
    void drawCard(qint32 tableId, qint32 accountId);
    void takeCard(qint32 tableId, qint32 accountId);
    /// After a draw or a take: an outright win, or in the fourth round the lay-down step.
    void afterPick(qint32 tableId, qint32 accountId);
    void lay(qint32 tableId, qint32 accountId, const QList<QList<PortalCard>>& melds);
    void attachTo(qint32 tableId, qint32 accountId, int meld, const QList<PortalCard>& cards);
    void discardCard(qint32 tableId, qint32 accountId, PortalCard card);
    void botMove(qint32 tableId, qint32 accountId, bool whole);
    /// The melds laid by everyone but `accountId`.
    QList<int> othersMelds(const Match& match, qint32 accountId) const;

    enum class End { Points, U, UKhan, Abandoned };
    void finish(qint32 tableId, End kind, qint32 winner = 0);

    QHash<qint32, QList<PortalCard>> m_fixed;
};
