#pragma once
#include "TableMatches.h"
#include "XiDachRules.h"

#include <QJsonObject>
#include <optional>

/// One table's Xì Dách match, kept by XiDachMatch.
struct XiDachTableMatch;
extern template class TableMatches<XiDachTableMatch>;

/// A Xì Dách match at one of the portal's tables: the owner banks. Two cards
/// each, an ante of a room bet for every other player, then turns from the
/// owner's left, the owner last: a player draws up to five cards or stands.
/// In his turn the owner draws too and, from 16 points or with NGŨ LINH,
/// checks one player or all who are left; each check settles those players
/// against him at once, and the match ends when none is left. An owner dealt
/// XÌ BÀNG or XÌ DÁCH settles with everyone at the deal.
class XiDachMatch : public TableMatches<XiDachTableMatch> {
public:
    static constexpr qint32 lobbyId = 34;
    // Actions, in "type"
    static constexpr qint32 draw = 208;
    static constexpr qint32 stand = 204;
    static constexpr qint32 check = 234;
    // Notices
    static constexpr quint8 started = 6;
    static constexpr quint8 ended = 10;
    static constexpr quint8 shown = 11;
    static constexpr quint8 stood = 12;
    static constexpr quint8 turn = 13;
    static constexpr quint8 drawn = 29;
    static constexpr quint8 ante = 39;
    static constexpr quint8 checked = 74;
    /// A check's `specialty` when the owner's dealt hand settled everyone at once.
    static constexpr qint32 dealtWin = 1;
    /// Seconds of a human's turn, as his ring shows them: the pace leaves them whole.
    static constexpr int turnSeconds = 30;

    XiDachMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement);
    ~XiDachMatch();

    /// Deals the table: `fixed` holds two cards for each seat by its number; the groups past the
    /// table's seats are the top of the draw pile, in order; the rest comes from the deck.
    void deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed);
    /// A draw, a stand or the owner's check; an answer for the player, or none when the notices answer him.
    std::optional<ScriptedReply> act(qint32 session, qint32 type, const QJsonObject& body);
    /// A returning player's view: whose turn it is and his own cards alone.
    bool describe(qint32 tableId, qint32 accountId, QJsonObject& room) const;
    /// The owner checks everyone left now: the roads' own end.
    bool finishNow(qint32 tableId);
    /// A player left mid-match: he is out of it, unsettled; the match ends when the owner is left alone.
    void abandon(qint32 tableId);

private:
    void giveTurn(qint32 tableId, qint32 accountId);
    /// The next player's turn, or the owner's while anyone is left unsettled.
    void advance(qint32 tableId);
    void idleMove(qint32 tableId, qint32 accountId, int serial);
    void botMove(qint32 tableId, qint32 accountId, int serial);
    void doDraw(qint32 tableId, qint32 accountId);
    void doStand(qint32 tableId, qint32 accountId);
    /// Settles `who` (0: everyone left) against the owner in one booking and tells the table.
    void doCheck(qint32 tableId, qint32 who, qint32 specialty = 0);
    void finish(qint32 tableId);

};
