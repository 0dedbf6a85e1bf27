#pragma once
#include "records/AccountRecords.h"
#include "records/LobbyRecords.h"
#include "records/SocialRecords.h"

#include <QList>
#include <QString>
#include <optional>

/// What the ranking screens decide about their rows, apart from the widgets
/// that show them: pictures, texts, which rows wear medals, when the own row
/// shows, and a leaderboard reply made ready for its rows.
namespace RankingRows {

/// Rows in view at once: the top players' board and the weekly top's lists.
inline constexpr int boardRowsInView = 7;
inline constexpr int weeklyRowsInView = 6;
/// How far a list is pulled down past its top to load it again.
inline constexpr double pullToReload = -60;
/// The leaderboard's own tabs: the richest and the highest overall levels.
inline constexpr qint32 richestLobby = 9999;
inline constexpr qint32 levelsLobby = 999;

/// The avatar a row shows for an avatar number sent as text: avatar 1 for one that is not a picture there is.
int avatarOf(const QString& avatar);
/// An amount on the top players' board: grouped from 1.000 on.
QString boardAmount(double totalGold);
/// The row a list shows first, from its content's y and its row height, halves to the even row.
int firstRowInView(double contentY, double rowHeight);
/// Whether the own row shows: the player is in no row of those in view.
bool ownRowShown(int userIndex, int firstRow, int rowsInView);
/// The rows a board builds of `entries`: at most `maxItem`, yet one at least once an entry came.
qsizetype rowsToBuild(qsizetype entries, int maxItem);
/// Whether a ranking reply is one of `kind` that a board takes: an error record is of none.
bool takes(const BaseTopRank& reply, qint32 kind);
/// The ranking kinds a top-rank reply names: the top players, the weekly top.
inline constexpr qint32 topPlayersKind = 7;
inline constexpr qint32 weeklyKind = 4;
/// The 1-based place of `userId` in the list, -1 when it is not there.
int userIndexOf(const QList<BaseTopRankUsers>& users, qint32 userId);

/// How a weekly row shows its rank: a medal (0 to 4, for ranks 1 to 5) and its scale, or a text.
struct WeeklyRank {
    std::optional<int> medal;
    double medalScale = 1;
    QString text;
};
WeeklyRank weeklyRank(double position);

/// A leaderboard reply made ready for its rows: the own entry appended when
/// the list lacks it, each entry's level percent, badges and status text.
QList<UserData> leaderboardRows(const RootTopUser& reply, qint32 lobbyId, const QString& moneyName);
/// The leaderboard's subtitle for its tab's lobby.
QString leaderboardTitle(const Lobby& lobby, const QString& moneyName);
/// The leaderboard's tabs: the richest, the levels, then the games of `lobbies` that have one.
QList<Lobby> leaderboardTabs(const QList<Lobby>& lobbies, const QString& moneyName, bool showSolo = false);

}  // namespace RankingRows
