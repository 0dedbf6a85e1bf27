#pragma once
#include "BaCayRules.h"
#include "TableMatches.h"

#include <QHash>
#include <QJsonObject>
#include <optional>

/// One table's Ba Cây match, kept by BaCayMatch.
struct BaCayTableMatch;
extern template class TableMatches<BaCayTableMatch>;

/// A Ba Cây match at one of the portal's tables: three cards face down to
/// each, every player shows his hand within his ring (the portal shows a hand
/// still hidden when it ends), and the end settles. At Ba Cây the owner
/// banks: every other player stakes 1 to 10 room bets between matches and
/// plays his hand against the banker's. At Ba Cây gà every player antes a room
/// bet into the chicken pot at the deal, the best hand takes a room bet from
/// each other, and a SÁP takes the pot too. The antes are stakes into a pot
/// that the book holds under an id of its own, each booked as it is paid; a
/// pot taken closes, and the next ante opens a new one; a table that closes
/// pays its pot back to those who paid it in.
class BaCayMatch : public TableMatches<BaCayTableMatch> {
public:
    static constexpr qint32 lobbyId = 11;
    static constexpr qint32 chickenLobbyId = 17;
    static bool plays(qint32 lobby) { return lobby == lobbyId || lobby == chickenLobbyId; }
    // Actions, in "type"
    static constexpr qint32 show = 204;
    static constexpr qint32 setBet = 214;
    // Notices
    static constexpr quint8 started = 6;
    static constexpr quint8 ended = 10;
    static constexpr quint8 shown = 11;
    static constexpr quint8 betSet = 38;
    static constexpr quint8 chickenBet = 39;
    /// An end's `specialty` when a SÁP took the chicken pot.
    static constexpr qint32 potTaken = 1;
    /// Seconds of a player's ring: a hand still hidden then is shown for him.
    static constexpr double showSeconds = 30;
    /// The most room bets a stake spans.
    static constexpr qint64 mostBets = 10;

    BaCayMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement);
    ~BaCayMatch();

    /// Deals the table; `fixed` hands go by seat order, the others from the rest of the deck.
    void deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed);
    /// A player shows his hand; an answer for the player, or none when the notices answer him.
    std::optional<ScriptedReply> act(qint32 session, qint32 type, const QJsonObject& body);
    /// A stake between matches at Ba Cây: everyone hears it, the player too.
    ScriptedReply stake(qint32 session, const QJsonObject& body);
    /// Each user's stake and shown hand, the chicken pot, and mid-match the asker's own cards; true when a match runs.
    bool describe(qint32 tableId, qint32 accountId, QJsonObject& room) const;
    /// Shows every hidden hand and ends the match now: the roads' own end.
    bool finishNow(qint32 tableId);
    /// A player left mid-match: the match goes on without him, or ends when one is left.
    void abandon(qint32 tableId);
    /// The table is gone: the pot it held goes back to those who paid it.
    void closed(qint32 tableId);
    /// What the bots do between matches: each who plays against the banker stakes anew.
    void betweenMatches(qint32 tableId);

private:
    /// Books each seat's ante into the table's pot; those who paid it, in seat order.
    QList<const PortalPlaces::Player*> stakeAntes(PortalPlaces::Table& table, const QList<const PortalPlaces::Player*>& seated);
    void ante(PortalPlaces::Table& table, Match& match);
    void showHand(qint32 tableId, qint32 accountId);
    void considerEnd(qint32 tableId);
    void finish(qint32 tableId);
    QJsonObject settleAndTell(PortalPlaces::Table& table, const Match& match);
    qint64 stakeOf(const PortalPlaces::Table& table, qint32 accountId) const;

    /// Each table's stakes, kept from match to match.
    QHash<qint32, QHash<qint32, qint64>> m_stakes;
    /// The open pot of each Ba Cây gà table, by table id.
    QHash<qint32, qint64> m_pots;
};
