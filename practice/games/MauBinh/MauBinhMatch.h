#pragma once
#include "MatchSettlement.h"
#include "MauBinhRules.h"
#include "PortalPlaces.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <functional>
#include <map>
#include <memory>
#include <optional>

/// A Mậu Binh match at one of the portal's tables: thirteen cards each, the
/// arrangement while the clock runs, submissions and take-backs heard by
/// everyone, then the chi compared one at a time and the match settled. A
/// player who never submits plays his cards as dealt; a special hand needs
/// no arrangement. Bots arrange after a human's pause, and now and then take
/// their arrangement back once.
class MauBinhMatch {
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

    /// Divides the bots' thinking and the compare's pauses; the arrangement's clock runs whole.
    void setPace(double pace) { m_pace = pace; }
    /// Deals the table; `fixed` hands go by seat order, the others from the rest of the deck.
    void deal(PortalPlaces::Table& table, const QList<QList<PortalCard>>& fixed);
    /// A submission or a take-back; an answer for the player, or none when the notices answer him.
    std::optional<ScriptedReply> act(qint32 session, qint32 type, const QJsonObject& body);
    bool running(qint32 tableId) const;
    /// A returning player's view: his hand, and who has submitted.
    bool describe(qint32 tableId, qint32 accountId, QJsonObject& room) const;
    /// Ends the arrangement now: every silent player plays as dealt.
    bool finishNow(qint32 tableId);
    /// A player left mid-match: the match is compared as it stands.
    void abandon(qint32 tableId);

    /// Told when a match has ended at a table.
    std::function<void(qint32 tableId)> onEnded;
    /// Whether a seated player is away and the portal arranges for him.
    std::function<bool(qint32 accountId)> movesFor;

private:
    struct Match;
    Match& matchOf(qint32 tableId);
    /// A pause of the match; an unpaced one runs whole whatever the pace, as the table's clock shows it.
    void later(qint32 tableId, double seconds, std::function<void()> fn, bool paced = true);
    void tell(const PortalPlaces::Table& table, const ScriptedReply& notice);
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

    GameServer& m_server;
    PortalPlaces& m_places;
    MatchSettlement& m_settlement;
    double m_pace = 1;
    std::map<qint32, std::unique_ptr<Match>> m_matches;
};
