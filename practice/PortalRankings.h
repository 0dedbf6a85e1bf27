#pragma once
#include "PortalPlaces.h"

#include <QDateTime>
#include <QJsonObject>
#include <functional>
#include <utility>

class AccountBook;
class GameServer;
class PortalSessions;

/// The portal's rankings, each read from the account book as it stands, so
/// they hold across a restart: the top players by their lifetime gains, the
/// week's and last week's by gains since a Monday 00:00 of the portal's local
/// time, the day's winners, the richest and the players' levels, over every
/// lobby or one. Only accounts are ranked: the portal's own players keep none.
class PortalRankings {
public:
    static constexpr quint8 topRank = 120;
    static constexpr quint8 topWinners = 116;
    static constexpr quint8 topGold = 89;
    static constexpr quint8 topLevel = 84;
    static constexpr quint8 topLevelByGame = 62;
    /// The kinds a top-rank request names.
    static constexpr qint32 lifetimeKind = 7;
    static constexpr qint32 weeklyKind = 4;
    /// The most rows a list hands out.
    static constexpr int mostRows = 20;
    /// A level's experience: so much a settled match, as much again a win.
    static constexpr qint64 expPerMatch = 10;
    static constexpr qint64 expPerWin = 10;
    static constexpr qint64 expPerLevel = 100;

    PortalRankings(GameServer& server, PortalSessions& sessions, AccountBook& accounts);

    /// The week that holds `now` (local time), from its Monday 00:00 up to now;
    /// with `lastWeek` the whole week before it, Monday 00:00 to the next.
    static std::pair<QDateTime, QDateTime> weekOf(const QDateTime& now, bool lastWeek);

    /// The portal's clock; tests may set it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    /// An account's avatar number; set where profiles are kept.
    std::function<qint32(qint32 accountId)> avatarOf;

    /// The replies, as a client asking as `accountId` gets them.
    QJsonObject topRankOf(qint32 accountId, const QJsonObject& request) const;
    QJsonArray winnersOfToday() const;
    QJsonObject richest(qint32 accountId) const;
    QJsonObject levels(qint32 accountId, qint32 lobbyId) const;

private:
    ScriptedReply answer(quint8 code, const PortalRequest& request);
    QString avatarText(qint32 accountId) const;

    PortalSessions& m_sessions;
    AccountBook& m_accounts;
};
