#pragma once
#include "GameServer.h"
#include "SqliteFile.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <optional>

class AccountBook;
class PortalSessions;

/// The rewards of real play: lifetime achievements and today's missions per
/// lobby, read from the ledger (a match or a spin is its settlement entry in
/// its lobby, a win a positive one), and the month's login calendar with its
/// streak chests. Each reward is credited once by its reference, in the same
/// transaction as the record of its claim; the login days are kept beside the
/// account book, one row a day an account logged in.
class PortalRewards {
public:
    static constexpr quint8 claimStreak = 7, dailyBonus = 67, achievementBonus = 68, achievements = 40,
                            missions = 66, currentLogin = 70, promotion = 71;
    static constexpr quint8 alreadyClaimed = 27, notClaimable = 26;
    /// The causes of the entries a claim books.
    static constexpr qint32 achievementCause = 21, missionCause = 22, streakCause = 23, giftCause = 24;
    /// The kinds of a claim (7): a login streak, or a gift that came by mail.
    static constexpr int streakClaim = 0, mailClaim = 1;
    /// An achievement's tiers: the wins that reach each and what each pays.
    static constexpr qint32 tierTargets[] = {10, 50, 200, 1000};
    static constexpr qint64 tierGold[] = {5'000, 20'000, 100'000, 500'000};
    /// A mission: so many wins today in the lobby, for so much.
    static constexpr qint32 missionTarget = 1;
    static constexpr qint64 missionGold = 2'000;
    /// The streaks' keys and the days each asks for (0: every day of the calendar).
    static constexpr const char* streakKeys[] = {"2", "5", "10", "20", "all"};
    static constexpr int streakDays[] = {2, 5, 10, 20, 0};
    static constexpr qint64 streakGold[] = {2'000, 5'000, 10'000, 30'000, 100'000};

    PortalRewards(GameServer& server, PortalSessions& sessions, AccountBook& accounts, const QString& bookFile);
    bool isOpen() const { return m_file.isOpen(); }

    /// The portal's clock; tests may set it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    /// Counts today as a day the account logged in.
    void signedIn(const QString& username);
    /// Marks the first `days` days of this month as logged in; false for an unknown account.
    bool markLogins(const QString& username, int days);
    /// The control's `logins USERNAME DAYS`: an answer, or none for another command.
    std::optional<QString> perform(const QString& command, const QStringList& words);

    /// The gold a gift mail of the account's still holds, and the mail kept once its gold is booked; set where the mailboxes are.
    std::function<std::optional<qint64>(qint32 accountId, qint64 mailId)> giftOf;
    std::function<void(qint32 accountId, qint64 mailId)> giftTaken;

    /// The lists as the account sees them now.
    QJsonArray achievementsOf(qint32 accountId) const;
    QJsonArray missionsOf(qint32 accountId) const;
    QJsonObject loginStatsOf(qint32 accountId) const;
    static QJsonObject promotionOf(const QDate& today);
    /// A day's reward on the calendar.
    static qint64 dayAmount(int day) { return day % 7 == 0 ? 5'000 : 1'000; }

private:
    struct Goal {
        qint32 id = 0;
        qint32 lobbyId = 0;
        QString desc;
        qint32 target = 0;
        qint64 actual = 0;
        qint64 gold = 0;
        QString reference;
    };
    QList<Goal> achievementGoals(qint32 accountId) const;
    QList<Goal> missionGoals(qint32 accountId) const;
    static QJsonArray listed(QList<Goal> goals);
    qint64 winsIn(qint32 accountId, qint32 lobbyId, const QDateTime& from = {}) const;
    QList<int> loginDays(qint32 accountId, const QDate& month) const;
    bool claimedPayment(const QString& kind, const QString& reference) const;

    ScriptedReply answer(quint8 code, const PortalRequest& request);
    ScriptedReply claimGoal(quint8 code, qint32 accountId, qint32 id);
    ScriptedReply claimStreakOf(qint32 accountId, const QString& key);
    ScriptedReply claimMailOf(qint32 accountId, const QString& mailId);
    /// Books `gold` once by kind and reference; the reply's code, and the notice of the money moved into `notice`.
    quint8 credit(qint32 accountId, const QString& kind, const QString& reference, qint64 gold, qint32 cause,
                  ScriptedReply& notice);

    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    SqliteFile m_file;
};
