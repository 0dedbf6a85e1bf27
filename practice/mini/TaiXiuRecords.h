#pragma once
#include "SqliteFile.h"

#include <QJsonArray>
#include <QList>
#include <QString>

/// Mini Tài Xỉu's matches and bets, in the account book's file in tables of
/// their own: a match's dice, and each bet's player, side, stake, time, what
/// balancing paid back and what the result moved. A bet is kept once under its
/// match and its number, and its refund once. Every statement binds its values.
class TaiXiuRecords {
public:
    struct BetRow {
        qint64 matchId = 0;
        qint64 betId = 0;
        qint32 accountId = 0;
        QString name;
        qint32 pot = 0;
        qint64 stake = 0;
        /// Milliseconds since the epoch.
        qint64 time = 0;
    };

    explicit TaiXiuRecords(const QString& path);
    bool isOpen() const { return m_file.isOpen(); }
    QString error() const { return m_file.error(); }

    /// The highest match number kept; 0 for none.
    qint64 lastMatch() const;
    /// The last `count` results, oldest first, as `{faces, point}`.
    QJsonArray lastResults(qsizetype count) const;
    bool keepMatch(qint64 matchId, const QList<qint32>& faces, qint64 time);
    /// Keeps a bet on `on`, the account book's connection inside the transaction that books its
    /// stake; false when that bet of that match is kept already.
    bool keepBet(const BetRow& bet, const QSqlDatabase& on);
    /// Marks a bet's refund on `on`, inside the transaction that books it; false when it was marked before.
    bool keepRefund(qint64 matchId, qint64 betId, qint64 refund, const QSqlDatabase& on);
    bool keepChange(qint64 matchId, qint64 betId, qint64 change);

    /// A player's last `count` matches, newest first, as the history board shows them.
    QJsonArray playerHistory(qint32 accountId, qsizetype count) const;
    /// Since `since` (ms since the epoch), the largest wins of a player in a match, largest first.
    QJsonArray topWinners(qint64 since, qsizetype count) const;

    // The boards behind the window's buttons, all read from what is kept.
    /// One finished match bet by bet, as the match board shows it; `matchId`
    /// 0 for the newest. Empty for an unknown match.
    QJsonObject matchBoard(qint64 matchId) const;
    /// The last `count` matches as runs of one side, oldest first: `{Tai:[points]}` or `{Xiu:[points]}`.
    QJsonObject trend(qsizetype count) const;
    /// Per player, from `from` to `to` (ms since the epoch), the net result of
    /// each match he bet in, in match order: the streaks are read from these.
    struct Played {
        qint32 accountId = 0;
        QString name;
        qint64 matchId = 0;
        qint64 change = 0;
    };
    QList<Played> played(qint64 from, qint64 to) const;

private:
    SqliteFile m_file;
};
