#pragma once
#include "MauBinhRules.h"
#include "TableMatches.h"

#include <QJsonObject>
#include <optional>

/// One table's Mậu Binh match, kept by MauBinhMatch.
struct MauBinhTableMatch;
extern template class TableMatches<MauBinhTableMatch>;

/// A Mậu Binh match at one of the portal's tables: thirteen cards each, the
/// arrangement while the clock runs, submissions and take-backs heard by
/// everyone, then the chi compared one at a time and the match settled. A
/// player who never submits plays his cards as dealt; a special hand needs
/// no arrangement. Bots arrange after a human's pause, and now and then take
/// their arrangement back once.
class MauBinhMatch : public TableMatches<MauBinhTableMatch> {
public:
    static constexpr qint32 lobbyId = 13;
    // Actions, in "type"
    static constexpr qint32 submitSuite = 211;
    static constexpr qint32 cancelSuite = 218;
    // Notices
    static constexpr quint8 started = 6;
    static constexpr quint8 ended = 10;
    static constexpr quint8 submitted = 32;
    static constexpr quint8 cancelled = 44;
    static constexpr quint8 compared = 45;
    /// Seconds to arrange.
    static constexpr double arrangementSeconds = 90;
    /// Seconds between the compare notices, and from the last to the end.
    static constexpr double compareGap = 1.5;

    MauBinhMatch(GameServer& server, PortalPlaces& places, MatchSettlement& settlement);
    ~MauBinhMatch();

    /// Deals the table; `fixed` hands go by seat order, the others from the rest of the deck.
    void deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed);
    /// A submission or a take-back; an answer for the player, or none when the notices answer him.
    std::optional<ScriptedReply> act(qint32 session, qint32 type, const QJsonObject& body);
    /// A returning player's view: his hand, and who has submitted.
    bool describe(qint32 tableId, qint32 accountId, QJsonObject& room) const;
    /// Ends the arrangement now: every silent player plays as dealt.
    bool finishNow(qint32 tableId);
    /// That bot takes his arrangement back: now if he has laid it out, else a beat after he does; he
    /// lays it out again after his usual pause. False when he is no bot of an arrangement still open.
    bool makeTakeBack(qint32 tableId, qint32 accountId);
    /// A player left mid-match: the match is compared as it stands.
    void abandon(qint32 tableId);

private:
    void botArrange(qint32 tableId, qint32 accountId);
    void botTakesBack(qint32 tableId, qint32 accountId);
    void submit(qint32 tableId, qint32 accountId, const QList<QList<PortalCard>>& suites);
    void takeBack(qint32 tableId, qint32 accountId);
    /// When everyone who must has arranged, the compare begins.
    void considerCompare(qint32 tableId);
    void compare(qint32 tableId);
    void sendChi(qint32 tableId, int index);
    void finish(qint32 tableId);
    /// Settles the match's chi in money and tells each seat its change and balance.
    QJsonObject settleAndTell(PortalPlaces::Table& table, const Match& match);

};
